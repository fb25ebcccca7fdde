// The tables that bind keys to calculator operations. Buttons, hot keys,
// key-down codes, the command line and the tests all name an operation by a
// KeyAction and press it through CCalculatorPanel::Press.
#pragma once

#include "UiText.h"

enum class KeyAction {
    kDigit1,
    kDigit2,
    kDigit3,
    kDigit4,
    kDigit5,
    kDigit6,
    kDigit7,
    kDigit8,
    kDigit9,
    kZero,        // "0"
    kThreeZeros,  // "000"
    kPoint,
    kClear,
    kBackspace,
    kAdd,
    kMinus,          // the "－" button (and the keypad minus hot key)
    kKeyboardMinus,  // the keyboard's minus key; it has no button
    kMultiply,
    kDivide,
    kPower,
    kEquals,
    kMem1Store,
    kMem1Recall,
    kMem1Add,
    kMem1Subtract,
    kMem1Clear,
    kMem2Store,
    kMem2Recall,
    kMem2Add,
    kMem2Subtract,
    kMem2Clear,
    kSqrt,
    kSin,
    kCos,
    kTan,
    kPi,
    kArcSin,
    kArcCos,
    kArcTan,
    kLog10,
    kExp,
    kFactorial,
    kLn,
    kDegrees,  // the angle unit of the trigonometric keys
    kRadians,
};

// Where a key stands on the page: its block of buttons, then row and
// column on a wide screen and on a phone held upright, and the columns it
// spans. Block kNone: no button on the page.
struct PagePlace {
    enum Block { kNone, kFunctions, kMemories, kKeypad, kUnits };
    Block block = kNone;
    int row = 0;
    int column = 0;
    int phoneRow = 0;
    int phoneColumn = 0;
    int span = 1;
};

// One key of the calculator.
struct KeyRow {
    KeyAction action;
    int controlId;                         // the button's control id; 0 for a key without a button
    const char* token;                     // its name on the command line
    const char* caption;                   // the button's caption (UI text); nullptr without a button
    const char* englishCaption = nullptr;  // its English caption where that differs
    const char* tip = nullptr;             // the button's tooltip; nullptr for none
    const char* englishTip = nullptr;
    const char* olderToken = nullptr;  // a name it had before, still pressed on the command line
    PagePlace page;
    // A function key's expression on the tape: '#' stands for the operand,
    // '@' for the angle with its unit ("30°", "1 rad"); nullptr for the
    // other keys. A form that begins with the operand brackets a negative one.
    const char* tapeForm = nullptr;
};

// The caption a button shows in a language.
const char* CaptionIn(const KeyRow& row, UiLanguage language);
// Its tooltip in a language; nullptr for none.
const char* TipIn(const KeyRow& row, UiLanguage language);

// What a key does in words, for whoever cannot take it from the caption (a
// screen reader, the page's buttons): "square root" for the root key, "store
// in M1" for M1<. "" for a key whose caption says it (the digits).
const char* KeyNameIn(KeyAction action, UiLanguage language);
// The tip a window shows on a key: its row's tooltip where it has one (the
// longer words), else its name; "" for none.
const char* KeyTipIn(const KeyRow& row, UiLanguage language);

// A hot key id of the keypad, Enter and Backspace (WM_HOTKEY). The window
// takes these keys typed, through kTypedKeyRows, so that no key overtakes
// one typed before it; a WM_HOTKEY with one of these ids presses the same.
struct HotKeyRow {
    int hotKeyId;  // 8000..8016
    int virtualKey;
    KeyAction action;
};

// A virtual-key code of a key-down that reaches the window itself.
struct KeyDownRow {
    int virtualKey;
    KeyAction action;
};

extern const KeyRow kKeyRows[];
extern const int kKeyRowCount;

// Ids contiguous from kFirstHotKeyId.
constexpr int kFirstHotKeyId = 8000;
constexpr int kHotKeyCount = 17;
extern const HotKeyRow kHotKeyRows[kHotKeyCount];

extern const KeyDownRow kKeyDownRows[];
extern const int kKeyDownRowCount;

// A key a person types into any of the program's windows, as the window
// receives it: the character it typed (so '+' and '*' work on every layout,
// whichever keys make them), or, for a key that types none of ours, its
// virtual-key code (Enter, Backspace, Delete, the numeric keypad). One table
// for the calculator, the digits window and the history window.
struct TypedKeyRow {
    char32_t character;  // 0 for a key matched by its virtual-key code
    int virtualKey;      // 0 for a key matched by its character
    KeyAction action;
};

extern const TypedKeyRow kTypedKeyRows[];
extern const int kTypedKeyRowCount;

// Lookups; nullptr when nothing matches.
const KeyRow* FindKeyByControlId(int controlId);
const KeyRow* FindKeyByAction(KeyAction action);
const KeyRow* FindKeyByName(const char* name);  // a token, an older token or a caption
const HotKeyRow* FindHotKey(int hotKeyId);
const KeyDownRow* FindKeyDown(int virtualKey);
const TypedKeyRow* FindTypedCharacter(char32_t character);  // a typed character, e.g. '+' or '５'
const TypedKeyRow* FindTypedKey(int virtualKey);            // Enter, Backspace, Delete, the keypad
