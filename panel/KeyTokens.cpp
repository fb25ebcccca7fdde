#include "KeyTokens.h"

#include <cstring>

namespace {

const char* PastedText(const char* token) {
    const size_t prefix = sizeof(kPasteTokenPrefix) - 1;
    return std::strncmp(token, kPasteTokenPrefix, prefix) == 0 ? token + prefix : nullptr;
}

bool IsDigitRun(const char* token) {
    if (*token == '\0') return false;
    for (; *token; ++token)
        if (!(*token >= '0' && *token <= '9') && *token != '.') return false;
    return true;
}

KeyAction DigitRunKey(char c) {
    if (c == '.') return KeyAction::kPoint;
    if (c == '0') return KeyAction::kZero;
    return static_cast<KeyAction>(static_cast<int>(KeyAction::kDigit1) + (c - '1'));
}

}  // namespace

bool IsKeyToken(const char* token) {
    return FindKeyByName(token) != nullptr || PastedText(token) != nullptr || IsDigitRun(token);
}

bool PressKeyToken(CCalculatorPanel& panel, const char* token) {
    if (const KeyRow* row = FindKeyByName(token)) {
        panel.Press(row->action);
    } else if (const char* text = PastedText(token)) {
        panel.PasteText(text);
    } else if (IsDigitRun(token)) {
        for (const char* c = token; *c; ++c) panel.Press(DigitRunKey(*c));
    } else {
        return false;
    }
    return true;
}
