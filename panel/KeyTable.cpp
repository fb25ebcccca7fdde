/*
 * Defines the const tables that bind buttons, hot key ids, key-down codes, typed characters and
 * command-line names to a KeyAction, with linear lookups over them and each key's caption, tooltip
 * and name in a language. Each Find function scans one table in order and returns a pointer to the
 * first matching row, or nullptr. The rows are static and const, so the pointers stay valid for
 * the whole run. Only kKeyRows holds captions and page places; the other tables hold only codes
 * and an action.
 */
#include "KeyTable.h"

#include <cstring>
#include <initializer_list>

#include "UiText.h"
#include "resource.h"

namespace {

// Virtual-key codes (the Windows values; the portable core has no Windows headers).
constexpr int kVkBack = 0x08;
constexpr int kVkReturn = 0x0D;
constexpr int kVkDelete = 0x2E;
// The keypad digit keys have consecutive codes, so kVkNumpad0 + n is keypad digit n in every table
// below; kVkMultiply through kVkDivide are the keypad's operator keys.
constexpr int kVkNumpad0 = 0x60;
constexpr int kVkMultiply = 0x6A;
constexpr int kVkAdd = 0x6B;
constexpr int kVkSubtract = 0x6D;
constexpr int kVkDecimal = 0x6E;
constexpr int kVkDivide = 0x6F;
// kVkDigit0 + n is the main-row key of digit n and the same number as the character '0' + n, so
// '5' and kVkDigit0 + 5 are one code.
constexpr int kVkDigit0 = 0x30;  // the main keyboard's digit row, '0'..'9'

}  // namespace

// Page places: {block, row, column, phone row, phone column, span}.
constexpr PagePlace::Block kFn = PagePlace::kFunctions;
// kFn, kMem and kPad shorten the block of each PagePlace; no row uses kUnits, because the deg and
// rad keys stand in the functions block at row 5.
constexpr PagePlace::Block kMem = PagePlace::kMemories;
// A row that stops before page, as the keyboard minus row does after its caption, gets block kNone
// and so no button. Only the Backspace row sets span: with 2, it takes two columns of keypad row
// 5.
constexpr PagePlace::Block kPad = PagePlace::kKeypad;

// clang-format off
const KeyRow kKeyRows[] = {
    {KeyAction::kDigit1, IDC_KEY_1, "1", "1", nullptr, nullptr, nullptr, nullptr, {kPad, 3, 1, 3, 1}},
    {KeyAction::kDigit2, IDC_KEY_2, "2", "2", nullptr, nullptr, nullptr, nullptr, {kPad, 3, 2, 3, 2}},
    {KeyAction::kDigit3, IDC_KEY_3, "3", "3", nullptr, nullptr, nullptr, nullptr, {kPad, 3, 3, 3, 3}},
    {KeyAction::kDigit4, IDC_KEY_4, "4", "4", nullptr, nullptr, nullptr, nullptr, {kPad, 2, 1, 2, 1}},
    {KeyAction::kDigit5, IDC_KEY_5, "5", "5", nullptr, nullptr, nullptr, nullptr, {kPad, 2, 2, 2, 2}},
    {KeyAction::kDigit6, IDC_KEY_6, "6", "6", nullptr, nullptr, nullptr, nullptr, {kPad, 2, 3, 2, 3}},
    {KeyAction::kDigit7, IDC_KEY_7, "7", "7", nullptr, nullptr, nullptr, nullptr, {kPad, 1, 1, 1, 1}},
    {KeyAction::kDigit8, IDC_KEY_8, "8", "8", nullptr, nullptr, nullptr, nullptr, {kPad, 1, 2, 1, 2}},
    {KeyAction::kDigit9, IDC_KEY_9, "9", "9", nullptr, nullptr, nullptr, nullptr, {kPad, 1, 3, 1, 3}},
    {KeyAction::kZero, IDC_KEY_0, "0", "0", nullptr, nullptr, nullptr, nullptr, {kPad, 4, 3, 4, 3}},
    {KeyAction::kThreeZeros, IDC_KEY_000, "000", "000", nullptr, nullptr, nullptr, nullptr, {kPad, 4, 1, 4, 1}},
    {KeyAction::kPoint, IDC_KEY_POINT, ".", ".", nullptr, nullptr, nullptr, nullptr, {kPad, 4, 2, 4, 2}},
    {KeyAction::kClear, IDC_KEY_CLEAR, "C", "C", nullptr, nullptr, nullptr, nullptr, {kPad, 1, 5, 1, 5}},
    {KeyAction::kBackspace, IDC_KEY_BACKSPACE, "BS", "一文字消す", "Backspace", nullptr, nullptr, nullptr, {kPad, 5, 1, 5, 1, 2}},
    {KeyAction::kAdd, IDC_KEY_PLUS, "+", kCaptionAdd, nullptr, nullptr, nullptr, nullptr, {kPad, 4, 4, 4, 4}},
    {KeyAction::kMinus, IDC_KEY_MINUS, "-", kCaptionMinus, nullptr, nullptr, nullptr, nullptr, {kPad, 3, 4, 3, 4}},
    {KeyAction::kKeyboardMinus, 0, "KEY-", nullptr},
    {KeyAction::kMultiply, IDC_KEY_MULTIPLY, "*", kCaptionMultiply, nullptr, nullptr, nullptr, nullptr, {kPad, 2, 4, 2, 4}},
    {KeyAction::kDivide, IDC_KEY_DIVIDE, "/", kCaptionDivide, nullptr, nullptr, nullptr, nullptr, {kPad, 1, 4, 1, 4}},
    {KeyAction::kPower, IDC_KEY_POWER, "pow(^)", "pow(^)", nullptr, nullptr, nullptr, nullptr, {kFn, 4, 3, 3, 4}},
    {KeyAction::kEquals, IDC_KEY_EQUALS, "=", kCaptionEquals, nullptr, nullptr, nullptr, nullptr, {kPad, 5, 4, 5, 4}},
    {KeyAction::kMem1Store, IDC_M1_STORE, "M1<", "M1<", nullptr, nullptr, nullptr, nullptr, {kMem, 1, 2, 1, 1}},
    {KeyAction::kMem1Recall, IDC_M1_RECALL, "M1>", "M1>", nullptr, nullptr, nullptr, nullptr, {kMem, 2, 2, 1, 2}},
    {KeyAction::kMem1Add, IDC_M1_ADD, "M1+", "M1+", nullptr, nullptr, nullptr, nullptr, {kMem, 3, 2, 1, 3}},
    {KeyAction::kMem1Subtract, IDC_M1_SUBTRACT, "M1-", "M1-", nullptr, nullptr, nullptr, nullptr, {kMem, 4, 2, 1, 4}},
    {KeyAction::kMem1Clear, IDC_M1_CLEAR, "M1C", "M1C", nullptr, nullptr, nullptr, nullptr, {kMem, 5, 2, 1, 5}},
    {KeyAction::kMem2Store, IDC_M2_STORE, "M2<", "M2<", nullptr, nullptr, nullptr, nullptr, {kMem, 1, 1, 2, 1}},
    {KeyAction::kMem2Recall, IDC_M2_RECALL, "M2>", "M2>", nullptr, nullptr, nullptr, nullptr, {kMem, 2, 1, 2, 2}},
    {KeyAction::kMem2Add, IDC_M2_ADD, "M2+", "M2+", nullptr, nullptr, nullptr, nullptr, {kMem, 3, 1, 2, 3}},
    {KeyAction::kMem2Subtract, IDC_M2_SUBTRACT, "M2-", "M2-", nullptr, nullptr, nullptr, nullptr, {kMem, 4, 1, 2, 4}},
    {KeyAction::kMem2Clear, IDC_M2_CLEAR, "M2C", "M2C", nullptr, nullptr, nullptr, nullptr, {kMem, 5, 1, 2, 5}},
    {KeyAction::kSqrt, IDC_FN_ROOT, "sqrt", "√", nullptr, "平方根", "square root", "route", {kFn, 1, 1, 1, 1}, "\xE2\x88\x9A(#)"},
    {KeyAction::kSin, IDC_FN_SIN, "sin()", "sin()", nullptr, nullptr, nullptr, nullptr, {kFn, 2, 1, 1, 2}, "sin(@)"},
    {KeyAction::kCos, IDC_FN_COS, "cos()", "cos()", nullptr, nullptr, nullptr, nullptr, {kFn, 3, 1, 1, 3}, "cos(@)"},
    {KeyAction::kTan, IDC_FN_TAN, "tan()", "tan()", nullptr, nullptr, nullptr, nullptr, {kFn, 4, 1, 1, 4}, "tan(@)"},
    {KeyAction::kPi, IDC_FN_PI, "PI", "PI", nullptr, nullptr, nullptr, nullptr, {kFn, 1, 2, 2, 1}, "\xCF\x80"},
    {KeyAction::kArcSin, IDC_FN_ARCSIN, "arcsin()", "arcsin()", nullptr, nullptr, nullptr, nullptr, {kFn, 2, 2, 2, 2}, "arcsin(#)"},
    {KeyAction::kArcCos, IDC_FN_ARCCOS, "arccos()", "arccos()", nullptr, nullptr, nullptr, nullptr, {kFn, 3, 2, 2, 3}, "arccos(#)"},
    {KeyAction::kArcTan, IDC_FN_ARCTAN, "arctan()", "arctan()", nullptr, nullptr, nullptr, nullptr, {kFn, 4, 2, 2, 4}, "arctan(#)"},
    {KeyAction::kLog10, IDC_FN_LOG10, "log10", "log10", nullptr, nullptr, nullptr, nullptr, {kFn, 1, 3, 3, 1}, "log10(#)"},
    {KeyAction::kExp, IDC_FN_EXP, "exp", "exp", nullptr, nullptr, nullptr, nullptr, {kFn, 2, 3, 3, 2}, "exp(#)"},
    {KeyAction::kFactorial, IDC_FN_FACTORIAL, "n!", "n!", nullptr, "整数部の階乗", "factorial of the integer part", "log2", {kFn, 3, 3, 3, 3}, "#!"},
    {KeyAction::kLn, IDC_FN_LN, "ln", "ln", nullptr, "自然対数", "natural logarithm", nullptr, {kFn, 5, 3, 4, 1}, "ln(#)"},
    {KeyAction::kDegrees, IDC_UNIT_DEG, "deg", "DEG", nullptr, "sin、cos、tan とその逆関数の角度を度で", "angles of sin, cos, tan and their inverses in degrees", nullptr, {kFn, 5, 1, 4, 3}},
    {KeyAction::kRadians, IDC_UNIT_RAD, "rad", "RAD", nullptr, "sin、cos、tan とその逆関数の角度をラジアンで", "angles of sin, cos, tan and their inverses in radians", nullptr, {kFn, 5, 2, 4, 4}},
};
// clang-format on
const int kKeyRowCount = sizeof(kKeyRows) / sizeof(kKeyRows[0]);

// One hot key a row. The window registers none of them (keys pressed
// through the typed-key table keep their order); WM_HOTKEY with these ids
// still presses the keys.
// clang-format off
const HotKeyRow kHotKeyRows[kHotKeyCount] = {
    {8000, kVkNumpad0 + 0, KeyAction::kZero},
    {8001, kVkNumpad0 + 1, KeyAction::kDigit1},
    {8002, kVkNumpad0 + 2, KeyAction::kDigit2},
    {8003, kVkNumpad0 + 3, KeyAction::kDigit3},
    {8004, kVkNumpad0 + 4, KeyAction::kDigit4},
    {8005, kVkNumpad0 + 5, KeyAction::kDigit5},
    {8006, kVkNumpad0 + 6, KeyAction::kDigit6},
    {8007, kVkNumpad0 + 7, KeyAction::kDigit7},
    {8008, kVkNumpad0 + 8, KeyAction::kDigit8},
    {8009, kVkNumpad0 + 9, KeyAction::kDigit9},
    {8010, kVkDecimal, KeyAction::kPoint},
    {8011, kVkAdd, KeyAction::kAdd},
    {8012, kVkSubtract, KeyAction::kMinus},  // the button's minus, not the keyboard's
    {8013, kVkMultiply, KeyAction::kMultiply},
    {8014, kVkDivide, KeyAction::kDivide},
    {8015, kVkReturn, KeyAction::kEquals},
    {8016, kVkBack, KeyAction::kBackspace},
};
// clang-format on

// The operator keys are matched both as keypad codes and as the character
// codes of their symbols ('*' 0x2A, '+' 0x2B, '-' 0x2D, '.' 0x2E, '/' 0x2F,
// '=' 0x3D), taken as virtual-key codes.
const KeyDownRow kKeyDownRows[] = {
    {kVkDigit0 + 0, KeyAction::kZero},
    {kVkDigit0 + 1, KeyAction::kDigit1},
    {kVkDigit0 + 2, KeyAction::kDigit2},
    {kVkDigit0 + 3, KeyAction::kDigit3},
    {kVkDigit0 + 4, KeyAction::kDigit4},
    {kVkDigit0 + 5, KeyAction::kDigit5},
    {kVkDigit0 + 6, KeyAction::kDigit6},
    {kVkDigit0 + 7, KeyAction::kDigit7},
    {kVkDigit0 + 8, KeyAction::kDigit8},
    {kVkDigit0 + 9, KeyAction::kDigit9},
    {kVkNumpad0 + 0, KeyAction::kZero},
    {kVkNumpad0 + 1, KeyAction::kDigit1},
    {kVkNumpad0 + 2, KeyAction::kDigit2},
    {kVkNumpad0 + 3, KeyAction::kDigit3},
    {kVkNumpad0 + 4, KeyAction::kDigit4},
    {kVkNumpad0 + 5, KeyAction::kDigit5},
    {kVkNumpad0 + 6, KeyAction::kDigit6},
    {kVkNumpad0 + 7, KeyAction::kDigit7},
    {kVkNumpad0 + 8, KeyAction::kDigit8},
    {kVkNumpad0 + 9, KeyAction::kDigit9},
    {'*', KeyAction::kMultiply},
    {kVkMultiply, KeyAction::kMultiply},
    {'+', KeyAction::kAdd},
    {kVkAdd, KeyAction::kAdd},
    {'-', KeyAction::kKeyboardMinus},
    {kVkSubtract, KeyAction::kKeyboardMinus},
    {'.', KeyAction::kPoint},
    {kVkDecimal, KeyAction::kPoint},
    {'/', KeyAction::kDivide},
    {kVkDivide, KeyAction::kDivide},
    {kVkReturn, KeyAction::kEquals},
    {'=', KeyAction::kEquals},
};
// No code appears twice in kKeyDownRows, so its order does not change FindKeyDown. Both the '-'
// code and the keypad subtract give kKeyboardMinus here, whereas hot key 8012 gives the button's
// kMinus; Backspace and Delete have no row, so a key-down of either finds nothing.
const int kKeyDownRowCount = sizeof(kKeyDownRows) / sizeof(kKeyDownRows[0]);

// What people type: the ASCII characters, their full-width forms (what a
// Japanese input method in full-width mode types) and the multiplication
// and division signs of the buttons' captions. Enter is "＝" and Delete
// clears, as on other calculators; Esc is left to the dialog (it ends the
// program). The numeric keypad goes by its key codes, as its hot keys do
// (its minus is the "－" button), and with them, in the order typed.
const TypedKeyRow kTypedKeyRows[] = {
    {U'0', 0, KeyAction::kZero},
    {U'1', 0, KeyAction::kDigit1},
    {U'2', 0, KeyAction::kDigit2},
    {U'3', 0, KeyAction::kDigit3},
    {U'4', 0, KeyAction::kDigit4},
    {U'5', 0, KeyAction::kDigit5},
    {U'6', 0, KeyAction::kDigit6},
    {U'7', 0, KeyAction::kDigit7},
    {U'8', 0, KeyAction::kDigit8},
    {U'9', 0, KeyAction::kDigit9},
    {U'.', 0, KeyAction::kPoint},
    {U'+', 0, KeyAction::kAdd},
    {U'-', 0, KeyAction::kKeyboardMinus},
    {U'*', 0, KeyAction::kMultiply},
    {U'/', 0, KeyAction::kDivide},
    {U'=', 0, KeyAction::kEquals},
    {U'\uFF10', 0, KeyAction::kZero},
    {U'\uFF11', 0, KeyAction::kDigit1},
    {U'\uFF12', 0, KeyAction::kDigit2},
    {U'\uFF13', 0, KeyAction::kDigit3},
    {U'\uFF14', 0, KeyAction::kDigit4},
    {U'\uFF15', 0, KeyAction::kDigit5},
    {U'\uFF16', 0, KeyAction::kDigit6},
    {U'\uFF17', 0, KeyAction::kDigit7},
    {U'\uFF18', 0, KeyAction::kDigit8},
    {U'\uFF19', 0, KeyAction::kDigit9},
    {U'\uFF0E', 0, KeyAction::kPoint},          // ．
    {U'\uFF0B', 0, KeyAction::kAdd},            // ＋
    {U'\uFF0D', 0, KeyAction::kKeyboardMinus},  // －
    {U'\u2212', 0, KeyAction::kKeyboardMinus},  // − (minus sign)
    {U'\uFF0A', 0, KeyAction::kMultiply},       // ＊
    {U'\u00D7', 0, KeyAction::kMultiply},       // ×
    {U'\uFF0F', 0, KeyAction::kDivide},         // ／
    {U'\u00F7', 0, KeyAction::kDivide},         // ÷
    {U'\uFF1D', 0, KeyAction::kEquals},         // ＝
    {0, kVkReturn, KeyAction::kEquals},
    {0, kVkBack, KeyAction::kBackspace},
    {0, kVkDelete, KeyAction::kClear},
    {0, kVkNumpad0 + 0, KeyAction::kZero},
    {0, kVkNumpad0 + 1, KeyAction::kDigit1},
    {0, kVkNumpad0 + 2, KeyAction::kDigit2},
    {0, kVkNumpad0 + 3, KeyAction::kDigit3},
    {0, kVkNumpad0 + 4, KeyAction::kDigit4},
    {0, kVkNumpad0 + 5, KeyAction::kDigit5},
    {0, kVkNumpad0 + 6, KeyAction::kDigit6},
    {0, kVkNumpad0 + 7, KeyAction::kDigit7},
    {0, kVkNumpad0 + 8, KeyAction::kDigit8},
    {0, kVkNumpad0 + 9, KeyAction::kDigit9},
    {0, kVkDecimal, KeyAction::kPoint},
    {0, kVkAdd, KeyAction::kAdd},
    {0, kVkSubtract, KeyAction::kMinus},
    {0, kVkMultiply, KeyAction::kMultiply},
    {0, kVkDivide, KeyAction::kDivide},
};
// Every character row holds virtualKey 0 and every key-code row holds character 0, which is why
// FindTypedCharacter and FindTypedKey refuse 0. Each virtual key of kHotKeyRows has a key-code row
// here with the same action, so the keypad subtract gives kMinus whether typed or sent as a hot
// key, while a typed '-' or '－' gives kKeyboardMinus. Delete is the one key-code row without a hot
// key, and it gives kClear.
const int kTypedKeyRowCount = sizeof(kTypedKeyRows) / sizeof(kTypedKeyRows[0]);

// English takes englishCaption where the row has one, else the row's caption, so "1" shows in both
// languages and Backspace shows "Backspace" in English and "一文字消す" otherwise. The keyboard minus
// row has no caption, so nullptr comes back for it in either language.
const char* CaptionIn(const KeyRow& row, UiLanguage language)
{
    return language == UiLanguage::kEnglish && row.englishCaption != nullptr ? row.englishCaption : row.caption;
}

// Unlike CaptionIn, this has no fallback: English gives englishTip as it stands. Every row that
// sets tip also sets englishTip, so a key has a tip in both languages or in neither.
const char* TipIn(const KeyRow& row, UiLanguage language) { return language == UiLanguage::kEnglish ? row.englishTip : row.tip; }
namespace {

// clang-format off
const TextRow<KeyAction> kKeyNames[] = {
    {KeyAction::kPoint,         "小数点",             "decimal point"},
    {KeyAction::kClear,         "クリア",             "clear"},
    {KeyAction::kBackspace,     "一文字消す",         "delete the last character"},
    {KeyAction::kAdd,           "足す",               "plus"},
    {KeyAction::kMinus,         "引く",               "minus"},
    {KeyAction::kMultiply,      "掛ける",             "times"},
    {KeyAction::kDivide,        "割る",               "divided by"},
    {KeyAction::kPower,         "べき乗",             "to the power of"},
    {KeyAction::kEquals,        "イコール",           "equals"},
    {KeyAction::kMem1Store,     "M1 に記憶",          "store in M1"},
    {KeyAction::kMem1Recall,    "M1 を呼び出す",      "recall M1"},
    {KeyAction::kMem1Add,       "M1 に足す",          "add to M1"},
    {KeyAction::kMem1Subtract,  "M1 から引く",        "subtract from M1"},
    {KeyAction::kMem1Clear,     "M1 を消す",          "clear M1"},
    {KeyAction::kMem2Store,     "M2 に記憶",          "store in M2"},
    {KeyAction::kMem2Recall,    "M2 を呼び出す",      "recall M2"},
    {KeyAction::kMem2Add,       "M2 に足す",          "add to M2"},
    {KeyAction::kMem2Subtract,  "M2 から引く",        "subtract from M2"},
    {KeyAction::kMem2Clear,     "M2 を消す",          "clear M2"},
    {KeyAction::kSqrt,          "平方根",             "square root"},
    {KeyAction::kSin,           "サイン",             "sine"},
    {KeyAction::kCos,           "コサイン",           "cosine"},
    {KeyAction::kTan,           "タンジェント",       "tangent"},
    {KeyAction::kPi,            "円周率",             "pi"},
    {KeyAction::kArcSin,        "アークサイン",       "arcsine"},
    {KeyAction::kArcCos,        "アークコサイン",     "arccosine"},
    {KeyAction::kArcTan,        "アークタンジェント", "arctangent"},
    {KeyAction::kLog10,         "常用対数",           "common logarithm"},
    {KeyAction::kExp,           "指数関数",           "exponential"},
    {KeyAction::kFactorial,     "階乗",               "factorial"},
    {KeyAction::kLn,            "自然対数",           "natural logarithm"},
    {KeyAction::kDegrees,       "度数法",             "degrees"},
    {KeyAction::kRadians,       "弧度法",             "radians"},
};
// clang-format on

}  // namespace

// The digits, "000" and the keyboard minus have no row in kKeyNames, so their text is whatever
// TextIn gives for an action it does not find; each of the other 33 actions has exactly one row.
const char* KeyNameIn(KeyAction action, UiLanguage language) { return TextIn(kKeyNames, action, language); }

// The row's tip in the language wins, else the key's name: in Japanese the factorial key shows
// "整数部の階乗" from its tip, and M1<, which has no tip, shows "M1 に記憶" from kKeyNames.
const char* KeyTipIn(const KeyRow& row, UiLanguage language)
{
    const char* tip = TipIn(row, language);
    return tip != nullptr ? tip : KeyNameIn(row.action, language);
}

// Scans kKeyRows for the button's control id and returns the first row that has it.
const KeyRow* FindKeyByControlId(int controlId)
{
    // Refusing 0 first keeps a control id of 0 from finding the keyboard minus row, the one row
    // whose controlId is 0.
    if (controlId == 0) return nullptr;  // 0 marks the keys without a button
    for (const KeyRow& row : kKeyRows)
        if (row.controlId == controlId) return &row;
    return nullptr;
}

// Each of the 45 KeyAction enumerators has exactly one row in kKeyRows, so nullptr comes back only
// for a value cast from outside the enumeration.
const KeyRow* FindKeyByAction(KeyAction action)
{
    for (const KeyRow& row : kKeyRows)
        if (row.action == action) return &row;
    return nullptr;
}

// Rows are tried in table order, and in each row the token, older token, caption and English
// caption, skipping null ones; the first exact, case-sensitive match wins. "sqrt", "√" and "route"
// all give the root key, while "SQRT" gives nullptr. name must not be null, since strcmp compares
// it with every row's token.
const KeyRow* FindKeyByName(const char* name)
{
    for (const KeyRow& row : kKeyRows)
        for (const char* known : {row.token, row.olderToken, row.caption, row.englishCaption})
            if (known && std::strcmp(known, name) == 0) return &row;
    return nullptr;
}

// The ids run from 8000 to 8016 in table order, so row i holds kFirstHotKeyId + i, but the scan
// compares every id and does not rely on that; 7999 or 8017 gives nullptr.
const HotKeyRow* FindHotKey(int hotKeyId)
{
    for (const HotKeyRow& row : kHotKeyRows)
        if (row.hotKeyId == hotKeyId) return &row;
    return nullptr;
}

// 0x65 (keypad 5) and 0x35 (main-row 5) both give kDigit5; 0x0D (Enter) gives kEquals.
const KeyDownRow* FindKeyDown(int virtualKey)
{
    for (const KeyDownRow& row : kKeyDownRows)
        if (row.virtualKey == virtualKey) return &row;
    return nullptr;
}

const TypedKeyRow* FindTypedCharacter(char32_t character)
{
    // Without this check, 0 would match the key-code rows, whose character is 0, and find the
    // Enter row, pressing kEquals.
    if (character == 0) return nullptr;  // 0 marks the rows matched by key code
    // U+FF15, the full-width five, gives kDigit5; U+2212 and U+FF0D give kKeyboardMinus.
    for (const TypedKeyRow& row : kTypedKeyRows)
        if (row.character == character) return &row;
    return nullptr;
}

const TypedKeyRow* FindTypedKey(int virtualKey)
{
    // Without this check, 0 would match the character rows, whose virtualKey is 0, and find the
    // '0' row, pressing kZero.
    if (virtualKey == 0) return nullptr;
    // 0x2E (Delete) gives kClear; 0x6D (keypad subtract) gives kMinus here, where FindKeyDown
    // gives kKeyboardMinus.
    for (const TypedKeyRow& row : kTypedKeyRows)
        if (row.virtualKey == virtualKey) return &row;
    return nullptr;
}
