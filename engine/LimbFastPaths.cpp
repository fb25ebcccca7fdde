// CLimbNumber's fast paths, each giving the text the plain operators give:
// the short product (only the limbs the cut keeps), quotients that leave out
// limbs below the cut, sums, products and quotients formed in the
// destination's own limbs, and a sum with a quotient formed no longer than
// the sum keeps.
#include "LimbNumberOps.h"

#include <cassert>
#include <cstring>

#include "LimbFinish.h"
#include "SwitchPoints.h"

using limb::Limb;

// A product that the cut will shorten needs only its high limbs. Taken
// as a natural number P with f = 9 (Fx + Fy) digits after the point (the
// padding below the texts' last digits is stripped like any trailing
// zeros), d digits and i = max(1, d - f) <= 997 integer digits, the cut
// keeps f' = 998 - i decimals: P's lowest s = f - f' digits go, whatever
// trailing zeros were stripped first, as long as a digit below 10^(s-1)
// is not zero (else the stripped text might fit uncut). With i >= 999 it
// keeps the first 999 digits, no point, and marks i > 999. The high part
// from column `low` on falls short of the product by less than a bound
// far below 10^(s-1); when neither the digits from 10^(s-1) up nor a
// nonzero digit below it can move within that bound, they are the
// product's. Otherwise (and for short operands) the caller forms the
// whole product.
bool CLimbNumberOps::ShortProduct(const CLimbNumber& x, const CLimbNumber& y, CLimbNumber& r)
{
    constexpr int kGuardLimbs = 3;
    if (x.m_size < limb::kMinLimbs || y.m_size < limb::kMinLimbs) return false;
    const CLimbNumber& a = x.m_size >= y.m_size ? x : y;
    const CLimbNumber& b = x.m_size >= y.m_size ? y : x;
    int F = x.m_fractionLimbs + y.m_fractionLimbs;
    const int f = limb::kDigits * F;
    const int topDigits = limb::digit_count(a.m_limbs, a.m_size) + limb::digit_count(b.m_limbs, b.m_size);  // d or d + 1
    int leastIntegers = topDigits - 1 - f;
    if (leastIntegers < 1) leastIntegers = 1;
    const int leastDropped = f - (kMaxDigits - 1) + leastIntegers;  // s for the smaller d
    const int low = (leastDropped - 1) / limb::kDigits - kGuardLimbs;
    if (low < 1) return false;

    const int n = a.m_size + b.m_size;
    Limb lo[2 * kWideLimbs + 2];
    Limb hi[2 * kWideLimbs + 2];
    limb::mul_high(lo, a.m_limbs, a.m_size, b.m_limbs, b.m_size, low);
    for (int k = 0; k < low; ++k) lo[k] = 0;
    lo[n] = 0;
    // hi = lo + (nb + 1) B^(low+1), above the product.
    std::memcpy(hi, lo, sizeof(Limb) * (n + 1));
    uint64_t carry = uint64_t(b.m_size) + 1;
    int carriedTop = low;  // hi and lo agree above this limb
    for (int k = low + 1; k <= n && carry; ++k) {
        const uint64_t t = hi[k] + carry;
        carry = t / limb::kBase;
        hi[k] = Limb(t - carry * limb::kBase);
        carriedTop = k;
    }
    const int nlo = limb::normalized_size(lo, n + 1);
    const int nhi = limb::normalized_size(hi, n + 1);
    if (nlo != nhi) return false;
    const int d = limb::digit_count(lo, nlo);
    const int integerDigits = d - f > 1 ? d - f : 1;
    if (integerDigits == kMaxDigits - 1) return false;  // a trailing point or not: the stripped zeros decide
    // With 999 integer digits or more, the cut keeps the first 999
    // digits whatever zeros were stripped, and no point.
    const bool integerOnly = integerDigits >= kMaxDigits;
    const int s = integerOnly ? d - kMaxDigits : f - (kMaxDigits - 1) + integerDigits;
    const int t = integerOnly ? s : s - 1;  // the digits from 10^t up must be settled
    if (t / limb::kDigits <= low) return false;
    const int limbAt = t / limb::kDigits;
    const Limb unit = limb::kPowersOfTen[t % limb::kDigits];
    for (int k = nlo - 1 < carriedTop ? nlo - 1 : carriedTop; k > limbAt; --k)
        if (lo[k] != hi[k]) return false;
    if (lo[limbAt] / unit != hi[limbAt] / unit) return false;
    if (!integerOnly) {
        bool nonzeroBelow = lo[limbAt] % unit != 0;
        for (int k = low; k < limbAt && !nonzeroBelow; ++k) nonzeroBelow = lo[k] != 0;
        if (!nonzeroBelow) return false;
    }

    Limb* m = lo;
    int size;
    if (integerOnly) {
        size = ShiftDown(lo, nlo, s);
        F = 0;
    } else {
        size = CutFraction(m, nlo, F, f - s);
    }
    // Cut already: stored as the finish stores (a product that reaches the
    // cut is not zero).
    const int32_t status = ResultStatus(integerDigits > kMaxDigits, x.m_nStatus | y.m_nStatus, false);
    Store(m, size, F, integerOnly ? 0 : f - s, !integerOnly, x.m_negative != y.m_negative, status, r);
    return true;
}

// Quotients by one limb with a long integer part keep few decimals
// through the cut. The scaled dividend X B^e ends in e zero limbs; those
// whose quotient digits all lie below the cut are left out (the
// remainder then says whether the quotient's digits there are zero).
// Whatever the quotient's exact length, at least 999 - i decimals stay
// represented, i the fewest integer digits it can have, so the cut
// always happens and drops the stand-in digit.
int CLimbNumberOps::SkippableLimbs(const CLimbNumber& x, const CLimbNumber& y, int e)
{
    const int dividendDigits = limb::digit_count(x.m_limbs, x.m_size) + limb::kDigits * e;
    int leastIntegers = dividendDigits - limb::digit_count(y.m_limbs, y.m_size) - kQuotientDecimals;
    if (leastIntegers < 1) leastIntegers = 1;
    int limbs = (leastIntegers - 9) / limb::kDigits;
    if (limbs > e) limbs = e;
    return limbs > 0 ? limbs : 0;
}

// r = x + y, or x - y as x + (-y), as the operator and the assignment
// leave it, when x's magnitude is the larger one or the signs are alike
// (a partial sum and its next term), r is not y, and both fit r's limbs
// once lined up: y is added into or taken from x's limbs where they lie,
// without copying the sum. x may be r. False, r untouched, otherwise.
bool CLimbNumberOps::SumInPlace(CLimbNumber& r, const CLimbNumber& x, const CLimbNumber& y, bool subtract)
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
    if (FinishLimbs(r.m_limbs, n, F, fraction, point, negative, marks, r)) r.Trim();
    return true;
}

// r = x * y as the operator and the assignment leave it, when one factor
// is one limb (a counter or a short constant) and is not r: one pass of
// mul_1 from the other factor's limbs into r's, then the finish and the
// trim in place. The other factor may be r. False, r untouched, for
// other operands.
bool CLimbNumberOps::ProductInPlace(CLimbNumber& r, const CLimbNumber& x, const CLimbNumber& y)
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
    if (FinishLimbs(r.m_limbs, n + 1, F, fraction, fraction > 0, negative, marks, r)) r.Trim();
    return true;
}

// r = x / y the same way, when y is one limb, x is not zero, and the
// quotient before its cut fits r's limbs (integer parts of a few limbs):
// x's limbs are placed at the scaled position in r's and divided there.
// Quotients whose low limbs Divide would leave out, and those that
// come out zero, take the operator.
bool CLimbNumberOps::QuotientInPlace(CLimbNumber& r, const CLimbNumber& x, const CLimbNumber& y)
{
    if (y.m_size != 1 || &y == &r || x.m_size == 0) return false;
    const int quotientLimbs = FractionLimbs(kQuotientDecimals);
    const int padding = limb::kDigits * quotientLimbs - kQuotientDecimals;
    const int e = quotientLimbs - x.m_fractionLimbs + y.m_fractionLimbs;
    const int nu = x.m_size + e;
    if (nu < 1 || nu > CLimbNumber::kCapacity + 1) return false;
    if (e > 0 && SkippableLimbs(x, y, e) > 0) return false;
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
    if (FinishLimbs(q, nu, quotientLimbs, limb::kDigits * quotientLimbs - padding, true, negative, marks, r)) r.Trim();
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
CLimbNumber CLimbNumberOps::PlusQuotient(const CLimbNumber& g, const CLimbNumber& x, const CLimbNumber& y)
{
    constexpr int kGuardDigits = 9;
    const bool positive = !g.m_negative && !x.m_negative && !y.m_negative && g.m_size > 0 && x.m_size > 0 && y.m_size > 0;
    if (positive) {
        const int ig = g.IntegerDigits();
        const int k = kMaxDigits + 1 - ig + kGuardDigits;
        int quotientIntegers = x.IntegerDigits() - y.IntegerDigits() + 1;  // at most this many
        if (quotientIntegers < 1) quotientIntegers = 1;
        const int leastKept =
            quotientIntegers <= kMaxDigits - kQuotientDecimals ? kQuotientDecimals : kMaxDigits - 1 - quotientIntegers;
        if (k < leastKept && quotientIntegers < ig) {
            CLimbNumber q = Divide(x, y, k);
            if (q.m_fraction > kMaxDigits + 1 - ig) return g + q;
        }
    }
    return g + Divide(x, y);
}

CLimbNumber& CLimbNumber::AssignSum(const CLimbNumber& x, const CLimbNumber& y)
{
    if (!CLimbNumberOps::SumInPlace(*this, x, y, false)) *this = x + y;
    return *this;
}

CLimbNumber& CLimbNumber::AssignDifference(const CLimbNumber& x, const CLimbNumber& y)
{
    if (!CLimbNumberOps::SumInPlace(*this, x, y, true)) *this = x - y;
    return *this;
}

CLimbNumber& CLimbNumber::AssignProduct(const CLimbNumber& x, const CLimbNumber& y)
{
    if (!CLimbNumberOps::ProductInPlace(*this, x, y)) {
        CLimbNumberOps::MultiplyInto(x, y, *this);  // what *this = x * y leaves, without the copy
        Trim();
    }
    return *this;
}

CLimbNumber& CLimbNumber::AssignQuotient(const CLimbNumber& x, const CLimbNumber& y)
{
    if (!CLimbNumberOps::QuotientInPlace(*this, x, y)) *this = x / y;
    return *this;
}

CLimbNumber CLimbNumber::PlusQuotient(const CLimbNumber& dividend, const CLimbNumber& divisor) const
{
    return CLimbNumberOps::PlusQuotient(*this, dividend, divisor);
}
