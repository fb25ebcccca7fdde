// The calculator's register logic: every key, memory, function key, paste
// and self-test computation, on the program-wide registers, with no window
// system. The window (or the command line) supplies the display sink; the
// panel carries the calculator's pi for the elementary functions.
#pragma once

#include "DisplaySink.h"
#include "Elementary.h"
#include "KeyTable.h"
#include "Registers.h"
#include "StateRecord.h"

constexpr int kPasteMaxChars = 1023;  // characters of a paste taken into the entry

class CCalculatorPanel : public CPiSource {
public:
    explicit CCalculatorPanel(IDisplaySink& display);

    // What opening the window does: nothing pending, display "0" (the entry
    // stays empty), both memories empty, pi with 998 decimals.
    void Start();

    // After Start: the numbers kept from the last run. The memories get
    // their texts; a kept result becomes the entry and is shown, as a paste
    // would put it there (the next digit is appended to it, an operator or
    // a function key takes it as operand). A text that is not a number text
    // (IsKeptNumberText) leaves its register as Start left it.
    void RestoreNumbers(const CKeptNumbers& kept);
    // The numbers to keep at exit: both memories and the displayed text when
    // it is a number other than "0" (an error text or the "0" of a fresh
    // start keep no result).
    CKeptNumbers NumbersToKeep() const;

    // Cuts the register in place to 999 digits and shows its text.
    void ShowNumber(CDecNumber& reg);

    // Keypad.
    void PressDigit(char digit);  // '1'..'9'
    void PressZeros(int count);   // 1 for "0", 3 for "000"
    void PressPoint();
    void PressClear();
    void PressBackspace();
    void PressOperator(int op);  // kOpAdd, kOpMultiply, kOpDivide, kOpPower
    void PressMinus();           // the "－" button
    void PressKeyboardMinus();   // the keyboard's minus key
    void PressEquals();

    // Memories: store, recall, add and subtract the displayed value, clear.
    // Adding or subtracting an error text changes nothing.
    void MemoryStore(CDecNumber& memory);
    void MemoryRecall(CDecNumber& memory);
    void MemoryAdd(CDecNumber& memory);
    void MemorySubtract(CDecNumber& memory);
    void MemoryClear(CDecNumber& memory);

    // Runs one key of the key table: the one entry point of the buttons, the
    // hot keys, the key-down codes, the command line and the tests. A key
    // that would leave a register holding a value marked too large
    // (kStatusOverflow) is undone: every register stays as it was before
    // the key and the display shows kTextErrorOverflow.
    void Press(KeyAction action);

    // A function key (kSqrt .. kFactorial): reads the displayed text, shows
    // the result or an error text, and puts a result into the entry. On a
    // display that is not a number it changes nothing.
    void PressFunction(KeyAction action);

    // Runs what the button with this control id does (keypad, memories,
    // function keys 1039..1050). Returns false for any other id.
    bool PressControl(int controlId);
    // Hot key ids 8000..8016; returns false for any other id.
    bool PressHotKey(int hotKeyId);
    // Virtual-key codes of a key-down that reaches the window; false when unbound.
    bool PressVirtualKey(int virtualKey);

    // Reads utf8 as a number (ReadPastedNumber): replaces the entry by the
    // first kPasteMaxChars characters of its plain text, shows it and
    // returns true; refuses any other text, changing nothing, and returns
    // false.
    bool PasteText(const char* utf8);

    // Hidden self-test commands (1000 add, 1002 subtract, 1005 multiply,
    // 1006 divide, 1007 square-root steps). They touch no register and
    // return the text to show in the display. a and b are the operand
    // fields; count is the steps field of the square-root test, read as atoi
    // reads it but saturating where atoi would overflow; at most 10,001 steps
    // are run (every non-negative operand has settled long before, see
    // SelfTest.cpp). Fields of any length are taken safely.
    // A result of 10^999 or more comes back as the text kTextErrorOverflow;
    // an operand field that holds no number gives kTextError, computing
    // nothing.
    static CDecNumber SelfTest(int commandId, const char* a, const char* b, const char* count);

    IDisplaySink& Display() { return m_display; }

private:
    void Dispatch(KeyAction action);  // Press without the overflow guard
    void ApplyPendingOp();            // accumulator (op) entry into the accumulator, codes 1..4
    // Copies the displayed text (at most kPasteMaxChars characters, more than
    // any number or error text the display shows).
    void ReadDisplay(char (&text)[kPasteMaxChars + 1]) const;

    IDisplaySink& m_display;
};
