#include "PastedNumber.h"

#include <cstddef>

#include "DecNumber.h"

namespace {

// A character no number holds: every byte that does not map onto the
// number's ASCII alphabet becomes this, and the parse refuses it.
constexpr char kForeign = '\x01';

// The full-width forms (U+FF0B '＋' .. U+FF19 '９') in UTF-8: EF BC 8B..99.
char FullWidthForm(unsigned char third)
{
    switch (third) {
    case 0x8B: return '+';
    case 0x8C: return ',';
    case 0x8D: return '-';
    case 0x8E: return '.';
    default: break;
    }
    if (third >= 0x90 && third <= 0x99) return static_cast<char>('0' + (third - 0x90));
    return kForeign;
}

// The text with each character mapped onto ASCII: ASCII stays, the
// full-width forms and U+2212 become their ASCII forms, the full-width
// blank U+3000 a blank, anything else kForeign.
std::string ToAscii(const char* utf8)
{
    std::string out;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8);
    while (*p != 0) {
        if (*p < 0x80) {
            out += static_cast<char>(*p++);
        } else if (p[0] == 0xEF && p[1] == 0xBC && p[2] >= 0x80 && p[2] <= 0xBF) {
            out += FullWidthForm(p[2]);
            p += 3;
        } else if (p[0] == 0xE2 && p[1] == 0x88 && p[2] == 0x92) {
            out += '-';  // U+2212 MINUS SIGN
            p += 3;
        } else if (p[0] == 0xE3 && p[1] == 0x80 && p[2] == 0x80) {
            out += ' ';  // U+3000 IDEOGRAPHIC SPACE, a blank
            p += 3;
        } else {
            out += kForeign;  // one byte at a time: whatever follows is foreign as well or gets its own look
            ++p;
        }
    }
    return out;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Integer digits with optional grouping commas, from text[at]; appends the
// digits to digits and moves at past them. False when commas are present
// but the groups are not one to three digits, then threes.
bool ReadIntegerDigits(const std::string& text, size_t& at, std::string& digits)
{
    size_t group = 0;
    bool grouped = false;
    bool firstGroup = true;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (IsDigit(c)) {
            digits += c;
            ++group;
        } else if (c == ',') {
            if (firstGroup ? (group < 1 || group > 3) : group != 3) return false;
            grouped = true;
            firstGroup = false;
            group = 0;
        } else {
            break;
        }
    }
    return !grouped || group == 3;
}

// Exponent digits, saturated far beyond any exponent a 999-digit text allows.
long ReadExponent(const std::string& text, size_t& at)
{
    constexpr long kSaturated = 1000000;
    long value = 0;
    for (; at < text.size() && IsDigit(text[at]); ++at)
        if (value < kSaturated) value = value * 10 + (text[at] - '0');
    return value;
}

// The plain text of (sign) 0.D x 10^pointAt, D the mantissa digits without
// leading zeros, pointAt the number of them before the point; false when
// it has more than kMaxDigits digits.
bool WritePlain(bool negative, const std::string& mantissa, long pointAt, std::string& plain)
{
    size_t first = 0;
    while (first < mantissa.size() && mantissa[first] == '0') {
        ++first;
        --pointAt;
    }
    size_t end = mantissa.size();
    while (end > first && mantissa[end - 1] == '0' && static_cast<long>(end - first) > pointAt) --end;
    const std::string digits = mantissa.substr(first, end - first);
    std::string out = negative ? "-" : "";
    if (digits.empty()) {
        out += '0';
    } else if (pointAt <= 0) {
        if (1 + (-pointAt) + static_cast<long>(digits.size()) > kMaxDigits) return false;
        out += "0.";
        out.append(static_cast<size_t>(-pointAt), '0');
        out += digits;
    } else if (pointAt >= static_cast<long>(digits.size())) {
        if (pointAt > kMaxDigits) return false;
        out += digits;
        out.append(static_cast<size_t>(pointAt) - digits.size(), '0');
    } else {
        if (static_cast<long>(digits.size()) > kMaxDigits) return false;
        out += digits.substr(0, static_cast<size_t>(pointAt));
        out += '.';
        out += digits.substr(static_cast<size_t>(pointAt));
    }
    plain = out;
    return true;
}

}  // namespace

bool ReadPastedNumber(const char* utf8, std::string& plain)
{
    const std::string whole = ToAscii(utf8 ? utf8 : "");
    size_t begin = 0;
    size_t end = whole.size();
    while (begin < end && IsBlank(whole[begin])) ++begin;
    while (end > begin && IsBlank(whole[end - 1])) --end;
    const std::string text = whole.substr(begin, end - begin);

    size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';

    std::string integer;
    if (!ReadIntegerDigits(text, at, integer)) return false;
    bool point = false;
    std::string fraction;
    if (at < text.size() && text[at] == '.') {
        point = true;
        for (++at; at < text.size() && IsDigit(text[at]); ++at) fraction += text[at];
    }
    if (integer.empty() && fraction.empty()) return false;  // a lone sign or point, or nothing

    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        bool negativeExponent = false;
        if (at < text.size() && (text[at] == '-' || text[at] == '+')) negativeExponent = text[at++] == '-';
        const size_t exponentStart = at;
        const long exponent = ReadExponent(text, at);
        if (at == exponentStart || at != text.size()) return false;
        const long pointAt = static_cast<long>(integer.size()) + (negativeExponent ? -exponent : exponent);
        return WritePlain(negative, integer + fraction, pointAt, plain);
    }
    if (at != text.size()) return false;

    std::string out = negative ? "-" : "";
    out += integer.empty() ? "0" : integer;
    if (point) out += '.' + fraction;
    plain = out;
    return true;
}
