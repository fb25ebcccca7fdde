// Text helpers shared by the number value and the kernels: the bounded
// length of a stored text and the cut of a bare text to the digit limit.
#pragma once

#include <cstring>

#include "DecNumber.h"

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

// Cuts text (length characters, NUL-terminated) in place to kMaxDigits
// digits without rounding and returns the new length. A text that needs the
// cut ends at most 1000 characters long when it begins with '-', else 999.
int CutToDigitLimit(char* text, int length);

// The length CutToDigitLimit would leave, without writing: the cut of a text
// read in place.
int DigitLimitLength(const char* text, int length);

// True when a result text whose superfluous leading zeros are gone has more
// than kMaxDigits integer digits: its value reaches 10^999 and the cut would
// drop integer digits. The kernels mark such a result (kStatusOverflow).
inline bool IntegerPartOverLimit(const char* text, int length)
{
    if (length <= kMaxDigits) return false;
    const void* point = std::memchr(text, '.', length);
    int integerDigits = point ? static_cast<int>(static_cast<const char*>(point) - text) : length;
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
// in result.
inline void FinishKernelText(char* text, int length, CDecNumber& result)
{
    text[length] = '\0';
    int leadingZeros = CDecNumber::Normalize(text, length);
    length = static_cast<int>(std::strlen(text));  // Normalize may have shortened it
    if (leadingZeros > length - 1) leadingZeros = length > 0 ? length - 1 : 0;
    text += leadingZeros;
    length -= leadingZeros;
    const bool overLimit = IntegerPartOverLimit(text, length);
    length = CutToDigitLimit(text, length);  // at most 1001 characters
    std::memcpy(result.m_szText, text, length);
    result.m_szText[length] = '\0';
    result.m_nStatus = ResultStatus(overLimit, 0, false);  // over the limit is never zero
}
