// The rules every number text follows, below the value and its kernels:
// the bounded length of a stored text, the trim of trailing fraction zeros
// (Normalize), the cut to the digit limit, the overflow mark of a result,
// the magnitude order, and the finish of a kernel's raw result by all of
// them. Internal to the engine.
#pragma once

#include <cassert>
#include <cstdint>
#include <cstring>

#include "NumberLimits.h"

// Longest text a number can hold (its buffer less the terminator).
constexpr int kMaxTextLength = kTextCapacity - 1;

// A length handed to a kernel, clamped to [0, kMaxTextLength].
inline int ClampedLength(int length)
{
    if (length < 0) return 0;
    return length > kMaxTextLength ? kMaxTextLength : length;
}

// Length of a text, never counting beyond kMaxTextLength characters.
inline int BoundedLength(const char* text) { return static_cast<int>(strnlen(text, kMaxTextLength)); }

// The length Normalize leaves: a text that does not begin with '-' and has a
// point loses its trailing zeros and then a trailing point. Nothing is
// written. A text that ends in another character keeps its length, so the
// search for the point is only made when there is something to strip.
inline int TrimmedLength(const char* text, int length)
{
    if (length <= 0 || text[0] == '-') return length;
    const char last = text[length - 1];
    if (last != '0' && last != '.') return length;
    if (std::memchr(text, '.', length) == nullptr) return length;
    int end = length;
    while (end > 0 && text[end - 1] == '0') --end;
    if (end > 0 && text[end - 1] == '.') --end;
    return end;
}

// Normalize's trim in place; returns the new length.
inline int TrimText(char* text, int length)
{
    const int end = TrimmedLength(text, length);
    if (end != length) text[end] = '\0';
    return end;
}

// Normalize: trims text in place (TrimText) unless it begins with '-', and
// returns the count of its superfluous leading zeros, which it keeps.
int NormalizeText(char* text, int length);

// The length CutToDigitLimit would leave, without writing: the cut of a text
// read in place. A text that needs the cut ends at most 1000 characters long
// when it begins with '-', else 999.
inline int DigitLimitLength(const char* text, int length)
{
    constexpr int kMaxLengthUncut = kMaxDigits + 2;  // '-', 999 digits and a point
    if (length <= kMaxDigits) return length;         // too short to hold more than 999 digits
    const bool negative = text[0] == '-';
    const char* point = static_cast<const char*>(std::memchr(text, '.', length));
    const int digits = length - (negative ? 1 : 0) - (point ? 1 : 0);
    if (length <= kMaxLengthUncut && digits <= kMaxDigits) return length;

    const int excess = digits - kMaxDigits;
    const int keepAllIntegerDigits = (negative ? 1 : 0) + kMaxDigits;
    if (point) {
        const int fractionDigits = length - static_cast<int>(point - text) - 1;
        length = fractionDigits >= excess ? length - excess : keepAllIntegerDigits;
    } else {
        length = keepAllIntegerDigits;
    }
    // The clamp: at most 1000 characters behind a '-', 999 otherwise.
    const int clamp = negative ? kMaxDigits + 1 : kMaxDigits;
    return length > clamp ? clamp : length;
}

// Cuts text (length characters, NUL-terminated) in place to kMaxDigits
// digits without rounding and returns the new length. A text that needs
// the cut always gets shorter, so the new length differs exactly when there
// is a terminator to write.
inline int CutToDigitLimit(char* text, int length)
{
    const int cut = DigitLimitLength(text, length);
    if (cut != length) text[cut] = '\0';
    return cut;
}

// True when a result text whose superfluous leading zeros are gone has more
// than kMaxDigits integer digits: its value reaches 10^999 and the cut would
// drop integer digits. The kernels mark such a result (kStatusOverflow).
inline bool IntegerPartOverLimit(const char* text, int length)
{
    if (length <= kMaxDigits) return false;
    const void* point = std::memchr(text, '.', length);
    const int integerDigits = point ? static_cast<int>(static_cast<const char*>(point) - text) : length;
    return integerDigits > kMaxDigits;
}

// The status of an arithmetic result: marked too large when its integer
// part went over the limit or an operand was marked, unless it is zero.
// Every route (the text kernels with their sign, CLimbNumber's finish and
// its short product) marks by this one rule.
inline int32_t ResultStatus(bool overLimit, int32_t operandMarks, bool zero)
{
    return (overLimit || (operandMarks & kStatusOverflow) != 0) && !zero ? kStatusOverflow : 0;
}

// The last step of every magnitude kernel, on its raw result text (length
// characters, with room for a terminator): normalise it (trailing fraction
// zeros, a trailing point), drop its superfluous leading zeros, mark it when
// its integer part is over the limit, cut it to the digit limit and store it
// in out (kTextCapacity bytes) and status.
inline void FinishKernelText(char* text, int length, char* out, int32_t& status)
{
    assert(length >= 0 && text != out);
    text[length] = '\0';
    int leadingZeros = NormalizeText(text, length);
    length = static_cast<int>(std::strlen(text));  // Normalize may have shortened it
    if (leadingZeros > length - 1) leadingZeros = length > 0 ? length - 1 : 0;
    text += leadingZeros;
    length -= leadingZeros;
    const bool overLimit = IntegerPartOverLimit(text, length);
    length = CutToDigitLimit(text, length);
    assert(length <= kMaxDigits + 2);  // the cut leaves '-', 999 digits and a point at most
    std::memcpy(out, text, length);
    out[length] = '\0';
    status = ResultStatus(overLimit, 0, false);  // over the limit is never zero
}

// Order of two differing characters, compared as signed chars.
inline int CharacterOrder(char a, char b) { return static_cast<signed char>(a) > static_cast<signed char>(b) ? 1 : -1; }

// The first index below n at which a and b differ, or n; eight characters
// at a time while they agree.
inline int FirstDifference(const char* a, const char* b, int n)
{
    int k = 0;
    for (; k + 8 <= n; k += 8) {
        std::uint64_t wa, wb;
        std::memcpy(&wa, a + k, 8);
        std::memcpy(&wb, b + k, 8);
        if (wa != wb) break;
    }
    while (k < n && a[k] == b[k]) ++k;
    return k;
}

// A magnitude is zero when it holds no character but '0' and '.'. A
// difference of nearly equal values is a long run of zeros: eight at a time.
inline bool IsZeroMagnitude(const char* m, int length)
{
    constexpr std::uint64_t kEightZeros = 0x3030303030303030u;
    int k = 0;
    for (; k + 8 <= length; k += 8) {
        std::uint64_t word;
        std::memcpy(&word, m + k, 8);
        if (word == kEightZeros) continue;
        for (int j = k; j < k + 8; ++j)
            if (m[j] != '0' && m[j] != '.') return false;
    }
    for (; k < length; ++k)
        if (m[k] != '0' && m[k] != '.') return false;
    return true;
}

// Textual magnitude order of two unsigned texts: integer lengths first, then
// characters with the points lined up. Returns 1, 0 or -1.
int CompareMagnitude(const char* a, int la, const char* b, int lb);

// Value order of two unsigned texts: leading zeros, trailing fraction zeros
// and a trailing point do not count, and a missing integer part is 0. This
// is CompareMagnitude on the canonical forms, without building them.
int CompareCanonicalMagnitudes(const char* a, int la, const char* b, int lb);
