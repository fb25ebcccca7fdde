// The calculator's register logic: every key, memory, function key, paste
// and self-test computation, on the program-wide registers, with no window
// system. The window (or the command line) supplies the display sink; the
// panel carries the calculator's pi for the elementary functions.
#pragma once

#include <optional>

#include "AngleUnit.h"
#include "DisplaySink.h"
#include "Elementary.h"
#include "KeptNumbers.h"
#include "KeyTable.h"
#include "Registers.h"
#include "Tape.h"
#include "UiText.h"

constexpr int kPasteMaxChars = 1023;  // characters of a paste taken into the entry

// What a hidden self test gives: a value, or an error in its place.
struct SelfTestOutcome {
    ErrorKind error = ErrorKind::kNone;
    CDecNumber value;  // when error is kNone: cut to the digit limit
};

class CCalculatorPanel : public CPiSource {
public:
    explicit CCalculatorPanel(IDisplaySink& display);

    // What opening the window does: nothing pending, display "0" (the entry
    // stays empty), both memories empty, pi with 998 decimals.
    void Start();

    // After Start: the numbers kept from the last run. The memories get
    // their texts; a kept result is shown and held as "＝" leaves a result,
    // in the accumulator with the entry empty (a digit starts a new number,
    // an operator goes on from it). A text that is not a number text
    // (IsKeptNumberText) leaves its register as Start left it.
    void RestoreNumbers(const CKeptNumbers& kept);
    // The numbers to keep at exit: both memories and the displayed text when
    // it is a number other than "0" (an error text or the "0" of a fresh
    // start keep no result).
    CKeptNumbers NumbersToKeep() const;

    // Cuts the register in place to 999 digits and shows its text.
    void ShowNumber(CDecNumber& reg);

    // The language of the error texts (Japanese unless set). An error on
    // the display is shown again in the new language.
    void SetLanguage(UiLanguage language);
    UiLanguage Language() const { return m_language; }
    // The error the display shows, or ErrorKind::kNone while it shows a
    // number (or nothing). The function keys and M+/M- change nothing while
    // it shows an error.
    ErrorKind ShownError() const { return m_shownError; }

    // The unit of the trigonometric keys (degrees unless set). Changing it
    // changes no register and nothing shown.
    void SetAngleUnit(EAngleUnit unit) { m_angleUnit = unit; }
    EAngleUnit AngleUnit() const { return m_angleUnit; }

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
    // whose result has no value is undone: every register stays as it was
    // before the key and the display shows the error. That is a register
    // left holding a value marked too large (kStatusOverflow): the overflow
    // error; a division by zero (the empty entry counts as zero) or 0 to a
    // negative power: the undefined error; a negative base with a power
    // that is not whole: the domain error. The function keys show their
    // errors (route or factorial of a negative: the domain error) without
    // writing a register.
    void Press(KeyAction action);

    // A function key (kSqrt .. kFactorial): reads the displayed text, shows
    // the result or an error, and puts a result into the entry. While the
    // display shows an error it changes nothing.
    void PressFunction(KeyAction action);

    // Runs what the button with this control id does (keypad, memories,
    // function keys 1039..1050). Returns false for any other id.
    bool PressControl(int controlId);
    // Hot key ids 8000..8016; returns false for any other id.
    bool PressHotKey(int hotKeyId);
    // Virtual-key codes of a key-down that reaches the window; false when unbound.
    bool PressVirtualKey(int virtualKey);
    // A key a person typed (kTypedKeyRows): a character, or a key that
    // types none of ours by its virtual-key code. False when unbound.
    bool PressTypedCharacter(char32_t character);
    bool PressTypedKey(int virtualKey);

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
    // A result of 10^999 or more comes back as ErrorKind::kOverflow, a
    // division by zero (an empty divisor too) as kUndefined, the square-root
    // test of a negative operand as kDomain; an operand field that holds no
    // number gives kPlain, computing nothing. Any other id gives the empty
    // text.
    static SelfTestOutcome SelfTest(int commandId, const char* a, const char* b, const char* count);
    // Runs SelfTest and shows its value or error in the display.
    void ShowSelfTest(int commandId, const char* a, const char* b, const char* count);

    IDisplaySink& Display() { return m_display; }

    // The entries of the calculations of this run (and those restored at
    // start). Each "＝" that completes an operation and shows its result,
    // and each function key that shows a result, adds one after its key
    // has run; a key undone by an error adds none, and so does a "＝" that
    // leaves the display blank ("5 × ="). The listener, when set, is told
    // of each.
    CTape& Tape() { return m_tape; }
    const CTape& Tape() const { return m_tape; }
    void SetTapeListener(ITapeListener* listener) { m_tapeListener = listener; }

private:
    void Dispatch(KeyAction action);  // Press without the guard that undoes a key
    // Presses the row's key; false for no row.
    template <typename Row>
    bool PressRow(const Row* row)
    {
        if (row == nullptr) return false;
        Press(row->action);
        return true;
    }
    void ApplyPendingOp();  // accumulator (op) entry into the accumulator, codes 1..4
    void CompletePower();   // accumulator to the power of the entry into the accumulator
    // Copies the displayed text (at most kPasteMaxChars characters, more than
    // any number the display shows).
    void ReadDisplay(char (&text)[kPasteMaxChars + 1]) const;
    // Every write of the display goes through these two, so m_shownError
    // always tells what the display holds.
    void ShowText(const char* text);
    void ShowError(ErrorKind error);

    // Keys that may change the expression in progress; Press keeps a copy
    // of it across them to undo it with the key.
    static bool BuildsExpression(KeyAction action);

    IDisplaySink& m_display;
    UiLanguage m_language = UiLanguage::kJapanese;
    EAngleUnit m_angleUnit = EAngleUnit::Degrees;
    ErrorKind m_shownError = ErrorKind::kNone;
    ErrorKind m_keyError = ErrorKind::kNone;  // set during a key whose result has no value; Press undoes the key
    CCalculationExpression m_calculation;
    std::optional<TapeEntry> m_keyEntry;  // recorded by the key running; added to the tape when it stands
    CTape m_tape;
    ITapeListener* m_tapeListener = nullptr;
};
