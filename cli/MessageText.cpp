#include "MessageText.h"

#include <cstdio>

namespace {

// Length of the well-formed UTF-8 sequence at the start of text and its code
// point; 0 when the first byte does not begin one (overlong forms,
// surrogates and values above U+10FFFF included).
size_t DecodeUtf8(std::string_view text, char32_t& code)
{
    const unsigned char b0 = static_cast<unsigned char>(text[0]);
    size_t n;
    char32_t min;
    if (b0 < 0x80) {
        code = b0;
        return 1;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2, code = b0 & 0x1F, min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3, code = b0 & 0x0F, min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4, code = b0 & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < n) return 0;
    for (size_t i = 1; i < n; ++i) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        if ((b & 0xC0) != 0x80) return 0;
        code = (code << 6) | (b & 0x3F);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return n;
}

// Control characters, the characters that reorder or break lines, and the
// spaces that look like a blank or like nothing (no-break, thin, narrow,
// zero-width), which would hide why a text was refused.
bool NeedsEscape(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xA0 || (c >= 0x2000 && c <= 0x200F) || c == 0x2028 || c == 0x2029 ||
           (c >= 0x202A && c <= 0x202F) || c == 0x205F || (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
}

void AppendEscape(std::string& out, const char* format, unsigned value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, format, value);
    out += buffer;
}

}  // namespace

std::string EscapeForMessage(std::string_view text, size_t maxChars)
{
    std::string out;
    size_t chars = 0;
    while (!text.empty()) {
        if (chars == maxChars) {
            out += "...";
            break;
        }
        char32_t code = 0;
        const size_t n = DecodeUtf8(text, code);
        if (n == 0) {
            AppendEscape(out, "\\x%02X", static_cast<unsigned char>(text[0]));
            text.remove_prefix(1);
        } else {
            if (code == '\\') out += "\\\\";
            else if (code == '\t') out += "\\t";
            else if (code == '\n') out += "\\n";
            else if (code == '\r') out += "\\r";
            else if (NeedsEscape(code)) AppendEscape(out, code < 0x80 ? "\\x%02X" : "\\u%04X", static_cast<unsigned>(code));
            else out.append(text.data(), n);
            text.remove_prefix(n);
        }
        ++chars;
    }
    return out;
}
