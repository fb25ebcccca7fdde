// The limits every decimal value keeps, and its overflow mark: shared by
// the number types and by the engine's text and limb kernels below them.
#pragma once

#include <cstdint>

constexpr int kMaxDigits = 999;         // digit limit of every value
constexpr int kQuotientDecimals = 990;  // a quotient is truncated after this many fraction digits
constexpr int kTextCapacity = 2004;     // bytes in a number's text buffer
constexpr int kClearedBytes = 2001;     // bytes zeroed by construction

// Status word bit: the value is too large. An arithmetic result (+ - * /)
// carries it when the exact result's magnitude reaches 10^999 (its integer
// part, without leading zeros, has more than 999 digits; the text then
// holds the first 999 of them), and when either operand carries it, unless
// the result is zero: x * 0 and 1 / a marked number (which truncates to 0)
// are right. The kernels mark the first case, the operators the second.
// Texts, ints and doubles never carry it (a typed or pasted entry's cut is
// an input limit); copies and assignments from a number keep it.
constexpr int32_t kStatusOverflow = 1;
