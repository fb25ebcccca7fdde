// The finish of every CLimbNumber result, as the text kernels finish their
// texts: trailing fraction zeros and a bare point go, the cut keeps 999
// digits (998 when a point stays), the kernel marks an integer part over the
// limit, and the operator adds the operands' marks unless the result is
// zero (ResultStatus, the rule of every route). The short product, which
// cuts as it forms its limbs, ends in the same Store. Also the reads of a
// value's fields that every operator shares (its integer digits, its text's
// length, the trim, the fields' agreement). Inline: every operator and fast
// path ends in it, and for short operands it is a good part of the work.
// Internal to the engine.
#pragma once

#include <cassert>
#include <cstdint>
#include <cstring>

#include "AlignedLimbs.h"
#include "LimbNumber.h"
#include "TextRules.h"

struct LimbFinish {
    // The integer digits of x's text (at least the one "0").
    static int IntegerDigits(const CLimbNumber& x)
    {
        const int integerDigits = limb::digit_count(x.m_limbs, x.m_size) - limb::kDigits * x.m_fractionLimbs;
        return integerDigits > 1 ? integerDigits : 1;
    }

    // The text's length without its sign: the integer digits, and the
    // point and fraction when there is a point.
    static int MagnitudeLength(const CLimbNumber& x) { return IntegerDigits(x) + (x.m_point ? 1 + x.m_fraction : 0); }

    // The fields agree with one another (see CLimbNumber's members); every
    // finish asserts it.
    static bool FieldsConsistent(const CLimbNumber& x)
    {
        if (x.m_size < 0 || x.m_size > CLimbNumber::kCapacity || (x.m_size > 0 && x.m_limbs[x.m_size - 1] == 0)) return false;
        for (int k = 0; k < x.m_size; ++k)
            if (x.m_limbs[k] >= limb::kBase) return false;
        if (x.m_fraction < 0 || x.m_fractionLimbs != FractionLimbs(x.m_fraction) || (x.m_fraction > 0 && !x.m_point))
            return false;
        const int padding = limb::kDigits * x.m_fractionLimbs - x.m_fraction;
        if (x.m_size > 0 && x.m_limbs[0] % limb::kPowersOfTen[padding] != 0) return false;
        if (IntegerDigits(x) + x.m_fraction > kMaxDigits) return false;
        return x.m_nStatus == 0 || (x.m_nStatus == kStatusOverflow && x.m_size > 0);
    }

    // Normalize: a non-negative text loses its trailing fraction zeros and a
    // bare point.
    static void Trim(CLimbNumber& x)
    {
        if (x.m_negative || !x.m_point) return;
        int zeros = x.m_size == 0 ? x.m_fraction
                                  : TrailingZeroDigits(x.m_limbs, x.m_size) - (limb::kDigits * x.m_fractionLimbs - x.m_fraction);
        if (zeros > x.m_fraction) zeros = x.m_fraction;
        if (zeros > 0) {  // only zero limbs go: a recount and a move
            x.m_fraction -= zeros;
            const int drop = x.m_fractionLimbs - FractionLimbs(x.m_fraction);
            if (drop > 0) {
                x.m_size = x.m_size > drop ? x.m_size - drop : 0;
                std::memmove(x.m_limbs, x.m_limbs + drop, sizeof(limb::Limb) * x.m_size);
                x.m_fractionLimbs -= drop;
            }
        }
        x.m_point = x.m_fraction > 0;
        assert(FieldsConsistent(x));
    }

    // Normalise, mark, cut and store a raw result, as the kernels and
    // ComposeResult do with their texts.
    static void Finish(Raw& raw, int32_t operandMarks, CLimbNumber& r)
    {
        limb::Limb* m = raw.limbs;
        int n = limb::normalized_size(m, raw.size);
        int F = raw.fractionLimbs;
        int f = raw.fraction;
        if (F < 0) {  // a quotient whose low zero limbs were left out: they come back
            std::memmove(m - F, m, sizeof(limb::Limb) * n);
            std::memset(m, 0, sizeof(limb::Limb) * -F);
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
    static bool FinishLimbs(limb::Limb* m, int n, int F, int f, bool point, bool negative, int32_t operandMarks, CLimbNumber& r)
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
    static void Store(const limb::Limb* m, int n, int F, int f, bool point, bool negative, int32_t status, CLimbNumber& r)
    {
        r.m_negative = negative;
        r.m_point = point;
        r.m_fraction = f;
        r.m_fractionLimbs = F;
        r.m_size = n;
        assert(n <= CLimbNumber::kCapacity);  // at most 999 digits, each side of the point in whole limbs
        if (m != r.m_limbs) std::memmove(r.m_limbs, m, sizeof(limb::Limb) * n);
        r.m_nStatus = status;
        assert(FieldsConsistent(r));
    }
};
