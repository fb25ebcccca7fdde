// CLimbNumber's operators on its representation: the reader of a text into
// limbs and the four operations, each ending in the finish (LimbFinish.h).
// Internal to the engine.
#pragma once

#include <cstdint>

#include "LimbNumber.h"
#include "NumberText.h"

struct LimbOperators {
    static CLimbNumber AddOrSubtract(const CLimbNumber& x, const CLimbNumber& y, bool subtract);
    static CLimbNumber Multiply(const CLimbNumber& x, const CLimbNumber& y);
    static void MultiplyInto(const CLimbNumber& x, const CLimbNumber& y, CLimbNumber& r);
    static CLimbNumber Divide(const CLimbNumber& x, const CLimbNumber& y, int decimals = kQuotientDecimals);
    // A text in the form's own shape (an integer digit, no superfluous
    // leading zero) into out; false, out unchanged, for any other.
    static bool Parse(const char* text, int length, CLimbNumber& out);
    // The value of any number text of at most 999 digits besides leading
    // zeros ('', '-', '.5', '007' too), an integer digit counted for a
    // value below 1, into out; false (out unchanged) for a longer one.
    static bool Read(const NumberText& parts, CLimbNumber& out);
    // Gives a parsed operand the overflow marks of the number it stands for.
    static void Mark(CLimbNumber& x, int32_t marks) { x.m_nStatus = marks; }
    static bool BelowOne(const CLimbNumber& x) { return x.m_size <= x.m_fractionLimbs; }
    static int CompareMagnitudes(const CLimbNumber& x, const CLimbNumber& y);

    // The product's high limbs alone, when the cut drops the rest: false
    // (r untouched) when the whole product must be formed.
    static bool ShortProduct(const CLimbNumber& x, const CLimbNumber& y, CLimbNumber& r);
    // The zero limbs of the scaled dividend x B^e that a quotient by the
    // one-limb y may leave out.
    static int SkippableLimbs(const CLimbNumber& x, const CLimbNumber& y, int e);
};
