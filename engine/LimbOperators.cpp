// CLimbNumber's four operators on its limbs: each computes the exact result
// (the quotient truncated after 990 decimals) and hands it to the finish;
// the product forms only the limbs the cut keeps when that is less work
// (ShortProduct), and the quotient by one limb leaves out limbs below the
// cut (SkippableLimbs). Also the reader of a text into limbs.
#include "LimbOperators.h"

#include <cassert>
#include <cstdint>
#include <cstring>

#include "AlignedLimbs.h"
#include "DigitWords.h"
#include "LimbFinish.h"
#include "SwitchPoints.h"

using limb::Limb;

// x + y, or x - y as x + (-y), with CDecNumber's choice of sign: like
// signs add; unlike signs take the smaller magnitude from the larger, in
// the text order, which puts the longer of two texts of equal value
// first ('1.50' above '1.5'), a tie going to the unsigned result. The
// operands line up by whole limbs.
CLimbNumber LimbOperators::AddOrSubtract(const CLimbNumber& x, const CLimbNumber& y, bool subtract)
{
    const bool yNegative = y.m_negative != subtract;
    Raw raw;
    raw.fraction = x.m_fraction > y.m_fraction ? x.m_fraction : y.m_fraction;
    raw.fractionLimbs = x.m_fractionLimbs > y.m_fractionLimbs ? x.m_fractionLimbs : y.m_fractionLimbs;
    raw.point = x.m_point || y.m_point;
    const int dx = raw.fractionLimbs - x.m_fractionLimbs;
    const int dy = raw.fractionLimbs - y.m_fractionLimbs;
    if (x.m_negative == yNegative) {
        raw.negative = x.m_negative;
        raw.size = PlaceShifted(raw.limbs, x.m_limbs, x.m_size, dx);
        raw.size = AddShifted(raw.limbs, raw.size, y.m_limbs, y.m_size, dy);
    } else {
        const int valueOrder = CompareShifted(x.m_limbs, x.m_size, dx, y.m_limbs, y.m_size, dy);
        int order = valueOrder;
        if (order == 0) {
            const int lx = LimbFinish::MagnitudeLength(x), ly = LimbFinish::MagnitudeLength(y);
            order = lx == ly ? 0 : (lx > ly ? 1 : -1);
        }
        const bool xLarger = x.m_negative ? order > 0 : order >= 0;
        raw.negative = xLarger ? x.m_negative : yNegative;
        raw.size = 0;
        if (valueOrder != 0) {  // equal values leave zero
            const CLimbNumber& larger = xLarger ? x : y;
            const CLimbNumber& smaller = xLarger ? y : x;
            raw.size = PlaceShifted(raw.limbs, larger.m_limbs, larger.m_size, xLarger ? dx : dy);
            SubtractShifted(raw.limbs, raw.size, smaller.m_limbs, smaller.m_size, xLarger ? dy : dx);
        }
    }
    CLimbNumber r;
    LimbFinish::Finish(raw, x.m_nStatus | y.m_nStatus, r);
    return r;
}

CLimbNumber LimbOperators::Multiply(const CLimbNumber& x, const CLimbNumber& y)
{
    CLimbNumber r;
    MultiplyInto(x, y, r);
    return r;
}

// r = x * y, finished but not trimmed; r may be x or y: both are read
// in full before r is written.
void LimbOperators::MultiplyInto(const CLimbNumber& x, const CLimbNumber& y, CLimbNumber& r)
{
    if (ShortProduct(x, y, r)) return;
    Raw raw;
    raw.negative = x.m_negative != y.m_negative;
    raw.fraction = x.m_fraction + y.m_fraction;
    raw.fractionLimbs = x.m_fractionLimbs + y.m_fractionLimbs;
    raw.point = raw.fraction > 0;
    raw.size = 0;
    if (x.m_size > 0 && y.m_size > 0) {
        const CLimbNumber& a = x.m_size >= y.m_size ? x : y;
        const CLimbNumber& b = x.m_size >= y.m_size ? y : x;
        if (b.m_size == 1)  // a counter or a small constant: one pass
            raw.limbs[a.m_size] = limb::mul_1(raw.limbs, a.m_limbs, a.m_size, b.m_limbs[0]);
        else limb::mul_basecase(raw.limbs, a.m_limbs, a.m_size, b.m_limbs, b.m_size);
        raw.size = a.m_size + b.m_size;
    }
    LimbFinish::Finish(raw, x.m_nStatus | y.m_nStatus, r);
}

// floor(x * 10^d / y) / 10^d, d = decimals (990 for the operator); a
// zero on either side gives "0". On aligned limbs that is floor(X B^e /
// Y) with D = d / 9 (rounded up) fraction limbs, X and Y the operands'
// limbs and e = D - Fx + Fy: the scaling moves whole limbs. Past the d-th
// decimal the lowest limb's digits are then dropped (a floor of a floor).
CLimbNumber LimbOperators::Divide(const CLimbNumber& x, const CLimbNumber& y, int decimals)
{
    const int quotientLimbs = FractionLimbs(decimals);
    const int padding = limb::kDigits * quotientLimbs - decimals;
    Raw raw;
    raw.negative = x.m_negative != y.m_negative;
    raw.fraction = 0;
    raw.fractionLimbs = 0;
    raw.point = false;
    raw.size = 0;
    if (x.m_size > 0 && y.m_size > 0) {
        const int e = quotientLimbs - x.m_fractionLimbs + y.m_fractionLimbs;
        Limb u[kWideLimbs + 1];
        int nu;
        int skipped = 0;  // zero limbs of the scaled dividend left out below
        if (e >= 0) {
            skipped = y.m_size == 1 && decimals == kQuotientDecimals ? SkippableLimbs(x, y, e) : 0;
            nu = PlaceShifted(u, x.m_limbs, x.m_size, e - skipped);
        } else {
            // floor(floor(X / B^-e) / Y) = floor(X / (B^-e Y)): the low limbs go.
            nu = x.m_size > -e ? x.m_size + e : 0;
            std::memcpy(u, x.m_limbs - e, sizeof(Limb) * nu);
        }
        const int nv = y.m_size;
        raw.fractionLimbs = quotientLimbs - skipped;
        raw.fraction = limb::kDigits * raw.fractionLimbs - padding;
        raw.point = true;
        if (nu >= nv) {
            Limb remainder = 0;
            if (nv == 1) remainder = limb::divrem_1(raw.limbs, u, nu, y.m_limbs[0]);
            else if (nv == 2) limb::divrem(raw.limbs, nullptr, u, nu, y.m_limbs, nv);
            else limb::div_q(raw.limbs, u, nu, y.m_limbs, nv);
            raw.size = nu - nv + 1;
            if (padding > 0) raw.limbs[0] -= raw.limbs[0] % limb::kPowersOfTen[padding];
            if (skipped > 0 && remainder != 0) {
                // The quotient goes on below with digits that are not all
                // zero: one nonzero limb stands for them, beyond the cut.
                std::memmove(raw.limbs + 1, raw.limbs, sizeof(Limb) * raw.size);
                raw.limbs[0] = 1;
                raw.size += 1;
                raw.fractionLimbs += 1;
                raw.fraction += limb::kDigits;
            }
        }
    }
    CLimbNumber r;
    LimbFinish::Finish(raw, x.m_nStatus | y.m_nStatus, r);
    return r;
}

// Reads a well-formed text: optional '-', an integer part ("0" or
// digits without a leading zero), optionally a point and digits.
bool LimbOperators::Parse(const char* text, int length, CLimbNumber& out)
{
    NumberText parts;
    if (length < 0 || !ReadNumberText(text, size_t(length), parts)) return false;
    // The form keeps a text's shape, which these spellings would lose.
    if (parts.integerDigits < 1 || (parts.integerDigits > 1 && parts.leadingZeros > 0)) return false;
    return Read(parts, out);
}

bool LimbOperators::Read(const NumberText& parts, CLimbNumber& out)
{
    // Superfluous leading zeros hold no limb; an integer part without
    // digits is 0.
    const int zeros = parts.leadingZeros < parts.integerDigits ? parts.leadingZeros : parts.integerDigits;
    const char* integer = parts.integer + zeros;
    const int integerDigits = parts.integerDigits - zeros;
    const int fraction = parts.fractionDigits;
    // The form counts the '0' of a number below 1 among its 999 digits, as
    // the cut does: a bare '.' and 999 decimals is one it cannot hold.
    if ((integerDigits > 1 ? integerDigits : 1) + fraction > kMaxDigits) return false;
    const char* digits = parts.fraction;
    // The limbs from the digits in place: first the lowest fraction limb,
    // whose digits are followed by zeros up to the limb's end, then the
    // whole fraction limbs, then the integer part.
    const int fractionLimbs = FractionLimbs(fraction);
    const int partial = fraction % limb::kDigits;
    Limb* m = out.m_limbs;
    int n = 0;
    if (partial > 0) {
        Limb low = 0;
        for (int k = fraction - partial; k < fraction; ++k) low = low * 10 + Limb(digits[k] - '0');
        m[n++] = low * limb::kPowersOfTen[limb::kDigits - partial];
    }
    if (fraction > partial) n += limb::from_digits(m + n, digits, fraction - partial);
    n += limb::from_digits(m + n, integer, integerDigits);
    out.m_size = limb::normalized_size(m, n);
    out.m_negative = parts.negative;
    out.m_point = parts.point;
    out.m_fraction = fraction;
    out.m_fractionLimbs = fractionLimbs;
    out.m_nStatus = 0;
    assert(LimbFinish::FieldsConsistent(out));
    return true;
}

// Value order of the magnitudes.
int LimbOperators::CompareMagnitudes(const CLimbNumber& x, const CLimbNumber& y)
{
    const int F = x.m_fractionLimbs > y.m_fractionLimbs ? x.m_fractionLimbs : y.m_fractionLimbs;
    return CompareShifted(x.m_limbs, x.m_size, F - x.m_fractionLimbs, y.m_limbs, y.m_size, F - y.m_fractionLimbs);
}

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
bool LimbOperators::ShortProduct(const CLimbNumber& x, const CLimbNumber& y, CLimbNumber& r)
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
    LimbFinish::Store(m, size, F, integerOnly ? 0 : f - s, !integerOnly, x.m_negative != y.m_negative, status, r);
    return true;
}

// Quotients by one limb with a long integer part keep few decimals
// through the cut. The scaled dividend X B^e ends in e zero limbs; those
// whose quotient digits all lie below the cut are left out (the
// remainder then says whether the quotient's digits there are zero).
// Whatever the quotient's exact length, at least 999 - i decimals stay
// represented, i the fewest integer digits it can have, so the cut
// always happens and drops the stand-in digit.
int LimbOperators::SkippableLimbs(const CLimbNumber& x, const CLimbNumber& y, int e)
{
    const int dividendDigits = limb::digit_count(x.m_limbs, x.m_size) + limb::kDigits * e;
    int leastIntegers = dividendDigits - limb::digit_count(y.m_limbs, y.m_size) - kQuotientDecimals;
    if (leastIntegers < 1) leastIntegers = 1;
    int limbs = (leastIntegers - 9) / limb::kDigits;
    if (limbs > e) limbs = e;
    return limbs > 0 ? limbs : 0;
}
