// The finish of every CLimbNumber result, as the text kernels finish their
// texts: trailing fraction zeros and a bare point go, the cut keeps 999
// digits (998 when a point stays), the kernel marks an integer part over the
// limit, and the operator adds the operands' marks unless the result is
// zero (ResultStatus, the rule of every route). The short product, which
// cuts as it forms its limbs, ends in the same Store. Inline: every
// operator and fast path ends in it, and for short operands it is a good
// part of the work. Internal to the engine.
#pragma once

#include <cassert>
#include <cstring>

#include "DigitLimit.h"
#include "LimbNumberOps.h"

// Normalise, mark, cut and store a raw result, as the kernels and
// ComposeResult do with their texts.
inline void CLimbNumberOps::Finish(Raw& raw, int32_t operandMarks, CLimbNumber& r)
{
    Limb* m = raw.limbs;
    int n = limb::normalized_size(m, raw.size);
    int F = raw.fractionLimbs;
    int f = raw.fraction;
    if (F < 0) {  // a quotient whose low zero limbs were left out: they come back
        std::memmove(m - F, m, sizeof(Limb) * n);
        std::memset(m, 0, sizeof(Limb) * -F);
        n -= F;
        F = 0;
        f = 0;
    }
    FinishLimbs(m, n, F, f, raw.point, raw.negative, operandMarks, r);
}

// Finish on the limbs m[0..n) (F >= 0), which may lie in r's own limbs:
// the cut then moves them down within r. Returns whether a cut kept
// part of the fraction: only then can the result end in zeros, which an
// assignment would strip from a non-negative one.
inline bool CLimbNumberOps::FinishLimbs(Limb* m, int n, int F, int f, bool point, bool negative, int32_t operandMarks,
                                        CLimbNumber& r)
{
    n = limb::normalized_size(m, n);
    if (point) {  // trailing fraction zeros (the limbs' padding is not the text's), then a bare point
        int zeros = n == 0 ? f : TrailingZeroDigits(m, n) - (limb::kDigits * F - f);
        if (zeros > f) zeros = f;
        f -= zeros;
        point = f > 0;
    }
    n = DropZeroLimbs(m, n, F, f);  // zero limbs below the last decimal go
    const int digits = limb::digit_count(m, n);
    const int integerDigits = digits - limb::kDigits * F > 1 ? digits - limb::kDigits * F : 1;
    const bool overLimit = integerDigits > kMaxDigits;
    bool cutFraction = false;
    if (integerDigits + f > kMaxDigits) {
        const int excess = integerDigits + f - kMaxDigits;
        if (point && f >= excess) {
            // The last excess decimals go; the text is then one character
            // over, and the clamp takes one more decimal, or the point
            // when no decimal is left.
            const int keep = f - excess;
            f = keep > 0 ? keep - 1 : 0;
            point = keep > 0;
            n = CutFraction(m, n, F, f);
            cutFraction = point;
        } else {
            // The integer part alone is over the limit: its first 999
            // digits, a decimal shift (only on overflow).
            m += F;
            n -= F;
            F = 0;
            n = ShiftDown(m, n, integerDigits - kMaxDigits);
            f = 0;
            point = false;
        }
    }
    Store(m, n, F, f, point, negative, ResultStatus(overLimit, operandMarks, n == 0), r);
    return cutFraction;
}

// Puts a normalised and cut result (m[0..n), F fraction limbs, f decimals)
// into r, m possibly in r's own limbs.
inline void CLimbNumberOps::Store(const Limb* m, int n, int F, int f, bool point, bool negative, int32_t status, CLimbNumber& r)
{
    r.m_negative = negative;
    r.m_point = point;
    r.m_fraction = f;
    r.m_fractionLimbs = F;
    r.m_size = n;
    assert(n <= CLimbNumber::kCapacity);  // at most 999 digits, each side of the point in whole limbs
    if (m != r.m_limbs) std::memmove(r.m_limbs, m, sizeof(Limb) * n);
    r.m_nStatus = status;
    assert(r.FieldsConsistent());
}
