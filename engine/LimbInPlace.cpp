// CLimbNumber's in-place forms, each giving the text the plain operators
// and the assignment give: sums, products and quotients formed in the
// destination's own limbs, and a sum with a quotient formed no longer than
// the sum keeps.
#include "LimbInPlace.h"

#include <cassert>
#include <cstdint>
#include <cstring>

#include "AlignedLimbs.h"
#include "LimbFinish.h"
#include "LimbOperators.h"

using limb::Limb;

// r = x + y, or x - y as x + (-y), as the operator and the assignment
// leave it, when x's magnitude is the larger one or the signs are alike
// (a partial sum and its next term), r is not y, and both fit r's limbs
// once lined up: y is added into or taken from x's limbs where they lie,
// without copying the sum. x may be r. False, r untouched, otherwise.
bool LimbInPlace::Sum(CLimbNumber& r, const CLimbNumber& x, const CLimbNumber& y, bool subtract)
{
    if (&y == &r) return false;
    const bool yNegative = y.m_negative != subtract;
    const int F = x.m_fractionLimbs > y.m_fractionLimbs ? x.m_fractionLimbs : y.m_fractionLimbs;
    const int dx = F - x.m_fractionLimbs;
    const int dy = F - y.m_fractionLimbs;
    if (x.m_size + dx > CLimbNumber::kCapacity || y.m_size + dy > CLimbNumber::kCapacity) return false;
    const bool alike = x.m_negative == yNegative;
    if (!alike && CompareShifted(x.m_limbs, x.m_size, dx, y.m_limbs, y.m_size, dy) <= 0) return false;
    const int32_t marks = x.m_nStatus | y.m_nStatus;
    const bool negative = x.m_negative;
    const int fraction = x.m_fraction > y.m_fraction ? x.m_fraction : y.m_fraction;
    const bool point = x.m_point || y.m_point;
    if (dx > 0 || &x != &r) {
        std::memmove(r.m_limbs + dx, x.m_limbs, sizeof(Limb) * x.m_size);
        std::memset(r.m_limbs, 0, sizeof(Limb) * dx);
    }
    int n = x.m_size + dx;
    if (alike) n = AddShifted(r.m_limbs, n, y.m_limbs, y.m_size, dy);
    else SubtractShifted(r.m_limbs, n, y.m_limbs, y.m_size, dy);
    if (LimbFinish::FinishLimbs(r.m_limbs, n, F, fraction, point, negative, marks, r)) LimbFinish::Trim(r);
    return true;
}

// r = x * y as the operator and the assignment leave it, when one factor
// is one limb (a counter or a short constant) and is not r: one pass of
// mul_1 from the other factor's limbs into r's, then the finish and the
// trim in place. The other factor may be r. False, r untouched, for
// other operands.
bool LimbInPlace::Product(CLimbNumber& r, const CLimbNumber& x, const CLimbNumber& y)
{
    // The one-limb factor may stand on either side (the product's value,
    // sign and length are the same); the other one is read into r.
    const bool yShort = y.m_size == 1 && &y != &r;
    if (!yShort && (x.m_size != 1 || &x == &r)) return false;
    const CLimbNumber& a = yShort ? x : y;
    const Limb m = (yShort ? y : x).m_limbs[0];
    const int32_t marks = x.m_nStatus | y.m_nStatus;
    const bool negative = x.m_negative != y.m_negative;
    const int fraction = x.m_fraction + y.m_fraction;
    const int F = x.m_fractionLimbs + y.m_fractionLimbs;
    const int n = a.m_size;
    if (m == 1) {  // a sign change (x * -1) or a shift by whole limbs: the limbs stay
        if (&a != &r) std::memcpy(r.m_limbs, a.m_limbs, sizeof(Limb) * n);
        r.m_limbs[n] = 0;
    } else {
        r.m_limbs[n] = limb::mul_1(r.m_limbs, a.m_limbs, n, m);
    }
    if (LimbFinish::FinishLimbs(r.m_limbs, n + 1, F, fraction, fraction > 0, negative, marks, r)) LimbFinish::Trim(r);
    return true;
}

// r = x / y the same way, when y is one limb, x is not zero, and the
// quotient before its cut fits r's limbs (integer parts of a few limbs):
// x's limbs are placed at the scaled position in r's and divided there.
// Quotients whose low limbs Divide would leave out, and those that
// come out zero, take the operator.
bool LimbInPlace::Quotient(CLimbNumber& r, const CLimbNumber& x, const CLimbNumber& y)
{
    if (y.m_size != 1 || &y == &r || x.m_size == 0) return false;
    const int quotientLimbs = FractionLimbs(kQuotientDecimals);
    const int padding = limb::kDigits * quotientLimbs - kQuotientDecimals;
    const int e = quotientLimbs - x.m_fractionLimbs + y.m_fractionLimbs;
    const int nu = x.m_size + e;
    if (nu < 1 || nu > CLimbNumber::kCapacity + 1) return false;
    if (e > 0 && LimbOperators::SkippableLimbs(x, y, e) > 0) return false;
    const int32_t marks = x.m_nStatus | y.m_nStatus;
    const bool negative = x.m_negative != y.m_negative;
    Limb* q = r.m_limbs;
    if (e >= 0) {
        std::memmove(r.m_limbs + e, x.m_limbs, sizeof(Limb) * x.m_size);
        std::memset(r.m_limbs, 0, sizeof(Limb) * e);
        limb::divrem_1(q, q, nu, y.m_limbs[0]);
    } else if (&x == &r) {
        // floor(X / B^-e) / Y: the low limbs go; the quotient takes the
        // place of the dividend's limbs and the finish moves it down.
        q = r.m_limbs - e;
        limb::divrem_1(q, q, nu, y.m_limbs[0]);
    } else {
        limb::divrem_1(q, x.m_limbs - e, nu, y.m_limbs[0]);
    }
    if (padding > 0) q[0] -= q[0] % limb::kPowersOfTen[padding];
    if (LimbFinish::FinishLimbs(q, nu, quotientLimbs, limb::kDigits * quotientLimbs - padding, true, negative, marks, r))
        LimbFinish::Trim(r);
    return true;
}

// g + x / y as the two operators give it, for positive operands whose
// quotient lies well below g (Newton's step towards a square root from
// above). The sum's cut keeps at most 999 - I decimals, I >= g's integer
// digits Ig, and g has no digit past 999 - Ig; so the quotient's digits
// past k = 1000 - Ig + 9 never reach the sum (the floor of a floor) and
// the quotient is formed to k decimals only. That holds when the sum is
// cut either way: the quotient has a nonzero digit past 1000 - Ig, which
// the 9 guard digits show (else the whole quotient is formed). The
// quotient's own cut keeps at least 998 - Iq decimals, more than k here.
CLimbNumber LimbInPlace::PlusQuotient(const CLimbNumber& g, const CLimbNumber& x, const CLimbNumber& y)
{
    constexpr int kGuardDigits = 9;
    const bool positive = !g.m_negative && !x.m_negative && !y.m_negative && g.m_size > 0 && x.m_size > 0 && y.m_size > 0;
    if (positive) {
        const int ig = LimbFinish::IntegerDigits(g);
        const int k = kMaxDigits + 1 - ig + kGuardDigits;
        int quotientIntegers = LimbFinish::IntegerDigits(x) - LimbFinish::IntegerDigits(y) + 1;  // at most this many
        if (quotientIntegers < 1) quotientIntegers = 1;
        const int leastKept =
            quotientIntegers <= kMaxDigits - kQuotientDecimals ? kQuotientDecimals : kMaxDigits - 1 - quotientIntegers;
        if (k < leastKept && quotientIntegers < ig) {
            CLimbNumber q = LimbOperators::Divide(x, y, k);
            if (q.m_fraction > kMaxDigits + 1 - ig) return LimbOperators::AddOrSubtract(g, q, false);
        }
    }
    return LimbOperators::AddOrSubtract(g, LimbOperators::Divide(x, y), false);
}
