// Plain decimal texts: the one check that a text is digits with at most one
// point, shared by the magnitude kernels and CLimbNumber's reader.
// Internal to the engine.
#pragma once

#include <cstring>

#include "DigitWords.h"

// An unsigned decimal text: digits with at most one point.
struct DecimalText {
    const char* text;
    int intDigits;     // characters before the point (all of them without one)
    int fracDigits;    // characters after the point
    int leadingZeros;  // '0' digits before the first other digit, across the point
    bool hasPoint;

    const char* Fraction() const { return text + intDigits + (hasPoint ? 1 : 0); }
};

// Checks one part of an operand (digits only) and counts its leading zeros;
// returns -1 when it holds any other character.
inline int ScanDigitPart(const char* part, int length)
{
    const int zeros = limb::leading_zeros(part, length);
    return limb::all_digits(part + zeros, length - zeros) ? zeros : -1;
}

// The one test of a plain decimal text: digits with at most one point
// (either part may be empty: '.5', '5.', '007'), no sign. True, with op
// describing the text, or false (op unchanged). Reads the leading zeros on
// the way: a series term is mostly zeros, and this check and count take
// them eight bytes at a time.
inline bool ReadDecimalText(const char* text, int length, DecimalText& op)
{
    if (length < 0) return false;
    const char* point = static_cast<const char*>(std::memchr(text, '.', length));
    const int intDigits = point ? int(point - text) : length;
    const int fracDigits = point ? length - intDigits - 1 : 0;
    // A second point fails the digit test of the fraction.
    const int intZeros = ScanDigitPart(text, intDigits);
    if (intZeros < 0) return false;
    int leadingZeros = intZeros;
    if (point) {
        if (intZeros == intDigits) {
            const int fracZeros = ScanDigitPart(point + 1, fracDigits);
            if (fracZeros < 0) return false;
            leadingZeros += fracZeros;
        } else if (!limb::all_digits(point + 1, fracDigits)) {
            return false;
        }
    }
    op.text = text;
    op.hasPoint = point != nullptr;
    op.intDigits = intDigits;
    op.fracDigits = fracDigits;
    op.leadingZeros = leadingZeros;
    return true;
}
