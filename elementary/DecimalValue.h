// A number's exact value read from its decimal text as significant digits
// and a power of ten, for the proofs that a logarithm or a power is exact.
#pragma once

#include <cstdint>
#include <string>

#include "DecNumber.h"
#include "LimbNumber.h"

struct CDecimalValue {
    bool negative = false;
    std::string digits;  // without leading or trailing zeros; empty for zero
    int exponent = 0;    // the value is digits * 10^exponent
};

// Reads an optional '-', digits and at most one point; false for any other
// text (the empty one included) and for a number that carries a mark.
bool ReadDecimalValue(const CDecNumber& number, CDecimalValue& value);
bool ReadDecimalValue(const CLimbNumber& number, CDecimalValue& value);

// The place of the value's leading digit: the value lies in
// [10^(place - 1), 10^place). Meaningless for zero.
inline int64_t LeadingPlace(const CDecimalValue& value) { return int64_t(value.digits.size()) + value.exponent; }

// The plain text of value * 10^shift ("-0.00123", "4500"); "0" for zero.
std::string ShiftedText(const CDecimalValue& value, int64_t shift);

// The number of a text as a number made from it holds it: normalised and cut
// to 999 digits (a value below the last place the number keeps becomes 0).
template <class N>
N NumberFromText(const std::string& text)
{
    CDecNumber number(text.c_str());
    return N(number.m_szText);
}
