#include "PastedNumber.h"

#include <cstddef>

#include "DecNumber.h"

namespace {

// A character no number holds: every byte that does not map onto the
// number's ASCII alphabet becomes this, and the parse refuses it.
constexpr char kForeign = '\x01';
// The spaces beside the ASCII blank, each kept apart: which may stand
// around the number and which between groups of three digits differs.
constexpr char kNoBreakSpace = '\x02';        // U+00A0: around, and between groups
constexpr char kThinSpace = '\x03';           // U+2009: around, and between groups
constexpr char kNarrowNoBreakSpace = '\x04';  // U+202F: between groups only
constexpr char kIdeographicSpace = '\x05';    // U+3000: around only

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
// full-width forms and U+2212 become their ASCII forms, the spaces above
// their own marks, anything else kForeign.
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
            out += kIdeographicSpace;
            p += 3;
        } else if (p[0] == 0xC2 && p[1] == 0xA0) {
            out += kNoBreakSpace;
            p += 2;
        } else if (p[0] == 0xE2 && p[1] == 0x80 && p[2] == 0x89) {
            out += kThinSpace;
            p += 3;
        } else if (p[0] == 0xE2 && p[1] == 0x80 && p[2] == 0xAF) {
            out += kNarrowNoBreakSpace;
            p += 3;
        } else {
            out += kForeign;  // one byte at a time: whatever follows is foreign as well or gets its own look
            ++p;
        }
    }
    return out;
}

// What may stand around the number.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == kNoBreakSpace || c == kThinSpace || c == kIdeographicSpace;
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// What may stand between groups of three integer digits.
bool IsGroupSeparator(char c)
{
    return c == ',' || c == ' ' || c == kNoBreakSpace || c == kThinSpace || c == kNarrowNoBreakSpace;
}

// Integer digits with optional group separators, from text[at]; appends
// the digits to digits and moves at past them. False when separators are
// present but the groups are not one to three digits, then threes, or when
// the separators are not all the same character.
bool ReadIntegerDigits(const std::string& text, size_t& at, std::string& digits)
{
    size_t group = 0;
    char separator = '\0';
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (IsDigit(c)) {
            digits += c;
            ++group;
        } else if (IsGroupSeparator(c) && (separator == '\0' || c == separator)) {
            if (separator == '\0' ? (group < 1 || group > 3) : group != 3) return false;
            separator = c;
            group = 0;
        } else {
            break;
        }
    }
    return separator == '\0' || group == 3;
}

// Exponent digits, read exactly: false when the value has more than
// kExponentDigits digits after its leading zeros, far beyond any shift a
// text in memory could make up for (the caller refuses the number unless
// its mantissa is zero).
constexpr int kExponentDigits = 15;
bool ReadExponent(const std::string& text, size_t& at, long long& value)
{
    value = 0;
    int significant = 0;
    for (; at < text.size() && IsDigit(text[at]); ++at) {
        if (significant == 0 && text[at] == '0') continue;
        if (++significant <= kExponentDigits) value = value * 10 + (text[at] - '0');
    }
    return significant <= kExponentDigits;
}

// The plain text of (sign) 0.D x 10^pointAt, D the mantissa digits without
// leading zeros, pointAt the number of them before the point; false when
// it has more than kMaxDigits digits.
bool WritePlain(bool negative, const std::string& mantissa, long long pointAt, std::string& plain)
{
    size_t first = 0;
    while (first < mantissa.size() && mantissa[first] == '0') {
        ++first;
        --pointAt;
    }
    size_t end = mantissa.size();
    while (end > first && mantissa[end - 1] == '0' && static_cast<long long>(end - first) > pointAt) --end;
    const std::string digits = mantissa.substr(first, end - first);
    std::string out = negative ? "-" : "";
    if (digits.empty()) {
        out += '0';
    } else if (pointAt <= 0) {
        if (1 + (-pointAt) + static_cast<long long>(digits.size()) > kMaxDigits) return false;
        out += "0.";
        out.append(static_cast<size_t>(-pointAt), '0');
        out += digits;
    } else if (pointAt >= static_cast<long long>(digits.size())) {
        if (pointAt > kMaxDigits) return false;
        out += digits;
        out.append(static_cast<size_t>(pointAt) - digits.size(), '0');
    } else {
        if (static_cast<long long>(digits.size()) > kMaxDigits) return false;
        out += digits.substr(0, static_cast<size_t>(pointAt));
        out += '.';
        out += digits.substr(static_cast<size_t>(pointAt));
    }
    plain = out;
    return true;
}

}  // namespace

PasteVerdict ReadPastedNumber(const char* utf8, std::string& plain)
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
    if (!ReadIntegerDigits(text, at, integer)) return PasteVerdict::kNoNumber;
    bool point = false;
    std::string fraction;
    if (at < text.size() && text[at] == '.') {
        point = true;
        for (++at; at < text.size() && IsDigit(text[at]); ++at) fraction += text[at];
    }
    if (integer.empty() && fraction.empty()) return PasteVerdict::kNoNumber;  // a lone sign or point, or nothing

    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        bool negativeExponent = false;
        if (at < text.size() && (text[at] == '-' || text[at] == '+')) negativeExponent = text[at++] == '-';
        const size_t exponentStart = at;
        long long exponent = 0;
        const bool exponentFits = ReadExponent(text, at, exponent);
        if (at == exponentStart || at != text.size()) return PasteVerdict::kNoNumber;
        const std::string mantissa = integer + fraction;
        if (!exponentFits) {
            // Zero times any power of ten is zero; anything else is out of reach.
            if (mantissa.find_first_not_of('0') != std::string::npos) return PasteVerdict::kTooLong;
            exponent = 0;
        }
        const long long pointAt = static_cast<long long>(integer.size()) + (negativeExponent ? -exponent : exponent);
        return WritePlain(negative, mantissa, pointAt, plain) ? PasteVerdict::kNumber : PasteVerdict::kTooLong;
    }
    if (at != text.size()) return PasteVerdict::kNoNumber;

    // Zeros after the last non-zero decimal and leading zeros hold no digit
    // of the value: where the entry's cut would count them (integer and
    // fraction digits beyond the limit together) they go, so the cut keeps
    // the value's own digits. Within the limit the number stays as written.
    if (integer.size() + fraction.size() > static_cast<size_t>(kMaxDigits)) {
        fraction.erase(fraction.find_last_not_of('0') + 1);  // npos + 1: every digit is a zero
        point = !fraction.empty();
    }
    const size_t firstDigit = integer.find_first_not_of('0');
    const size_t valueDigits = firstDigit == std::string::npos ? 0 : integer.size() - firstDigit;
    if (valueDigits > static_cast<size_t>(kMaxDigits)) return PasteVerdict::kTooLong;
    if (integer.size() + fraction.size() > static_cast<size_t>(kMaxDigits))
        integer.erase(0, firstDigit == std::string::npos ? integer.size() - 1 : firstDigit);

    std::string out = negative ? "-" : "";
    out += integer.empty() ? "0" : integer;
    if (point) out += '.' + fraction;
    plain = out;
    return PasteVerdict::kNumber;
}
