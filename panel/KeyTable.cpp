#include "KeyTable.h"

#include <cstring>

#include "UiText.h"

namespace {

// Virtual-key codes (the Windows values; the portable core has no Windows headers).
constexpr int kVkBack = 0x08;
constexpr int kVkReturn = 0x0D;
constexpr int kVkNumpad0 = 0x60;
constexpr int kVkMultiply = 0x6A;
constexpr int kVkAdd = 0x6B;
constexpr int kVkSubtract = 0x6D;
constexpr int kVkDecimal = 0x6E;
constexpr int kVkDivide = 0x6F;
constexpr int kVkDigit0 = 0x30;  // the main keyboard's digit row, '0'..'9'

}  // namespace

const KeyRow kKeyRows[] = {
    {KeyAction::kDigit1, 1015, "1", "1"},
    {KeyAction::kDigit2, 1016, "2", "2"},
    {KeyAction::kDigit3, 1017, "3", "3"},
    {KeyAction::kDigit4, 1012, "4", "4"},
    {KeyAction::kDigit5, 1028, "5", "5"},
    {KeyAction::kDigit6, 1014, "6", "6"},
    {KeyAction::kDigit7, 1009, "7", "7"},
    {KeyAction::kDigit8, 1010, "8", "8"},
    {KeyAction::kDigit9, 1011, "9", "9"},
    {KeyAction::kZero, 1020, "0", "0"},
    {KeyAction::kThreeZeros, 1018, "000", "000"},
    {KeyAction::kPoint, 1019, ".", "."},
    {KeyAction::kClear, 1030, "C", "C"},
    {KeyAction::kBackspace, 1027, "BS", kCaptionBackspace},
    {KeyAction::kAdd, 1024, "+", kCaptionAdd},
    {KeyAction::kMinus, 1023, "-", kCaptionMinus},
    {KeyAction::kKeyboardMinus, 0, "KEY-", nullptr},
    {KeyAction::kMultiply, 1021, "*", kCaptionMultiply},
    {KeyAction::kDivide, 1022, "/", kCaptionDivide},
    {KeyAction::kPower, 1050, "pow(^)", "pow(^)"},
    {KeyAction::kEquals, 1025, "=", kCaptionEquals},
    {KeyAction::kMem1Store, 1026, "M1<", "M1<"},
    {KeyAction::kMem1Recall, 1029, "M1>", "M1>"},
    {KeyAction::kMem1Add, 1031, "M1+", "M1+"},
    {KeyAction::kMem1Subtract, 1032, "M1-", "M1-"},
    {KeyAction::kMem1Clear, 1033, "M1C", "M1C"},
    {KeyAction::kMem2Store, 1034, "M2<", "M2<"},
    {KeyAction::kMem2Recall, 1035, "M2>", "M2>"},
    {KeyAction::kMem2Add, 1036, "M2+", "M2+"},
    {KeyAction::kMem2Subtract, 1037, "M2-", "M2-"},
    {KeyAction::kMem2Clear, 1038, "M2C", "M2C"},
    {KeyAction::kSqrt, 1039, "route", "route"},
    {KeyAction::kSin, 1040, "sin()", "sin()"},
    {KeyAction::kCos, 1041, "cos()", "cos()"},
    {KeyAction::kTan, 1042, "tan()", "tan()"},
    {KeyAction::kPi, 1043, "PI", "PI"},
    {KeyAction::kArcSin, 1044, "arcsin()", "arcsin()"},
    {KeyAction::kArcCos, 1045, "arccos()", "arccos()"},
    {KeyAction::kArcTan, 1046, "arctan()", "arctan()"},
    {KeyAction::kLog10, 1047, "log10", "log10"},
    {KeyAction::kExp, 1048, "exp", "exp"},
    {KeyAction::kFactorial, 1049, "log2", "log2"},
};
const int kKeyRowCount = sizeof(kKeyRows) / sizeof(kKeyRows[0]);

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
const int kKeyDownRowCount = sizeof(kKeyDownRows) / sizeof(kKeyDownRows[0]);

const KeyRow* FindKeyByControlId(int controlId) {
    if (controlId == 0) return nullptr;  // 0 marks the keys without a button
    for (const KeyRow& row : kKeyRows)
        if (row.controlId == controlId) return &row;
    return nullptr;
}

const KeyRow* FindKeyByAction(KeyAction action) {
    for (const KeyRow& row : kKeyRows)
        if (row.action == action) return &row;
    return nullptr;
}

const KeyRow* FindKeyByName(const char* name) {
    for (const KeyRow& row : kKeyRows)
        if (std::strcmp(row.token, name) == 0 || (row.caption && std::strcmp(row.caption, name) == 0))
            return &row;
    return nullptr;
}

const HotKeyRow* FindHotKey(int hotKeyId) {
    for (const HotKeyRow& row : kHotKeyRows)
        if (row.hotKeyId == hotKeyId) return &row;
    return nullptr;
}

const KeyDownRow* FindKeyDown(int virtualKey) {
    for (const KeyDownRow& row : kKeyDownRows)
        if (row.virtualKey == virtualKey) return &row;
    return nullptr;
}
