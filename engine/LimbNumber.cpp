// CLimbNumber's operators. Each computes the exact result on limbs (the
// quotient truncated after 990 decimals), then finishes it as the text
// kernels finish their texts: trailing fraction zeros and a bare point go,
// the cut keeps 999 digits (998 when a point stays), the kernel marks an
// integer part over the limit, and the operator adds the operands' marks
// unless the result is zero.
#include "LimbNumber.h"

#include <cassert>
#include <cstring>

#include "SwitchPoints.h"

namespace {

using limb::Limb;

constexpr int kWideLimbs = limb::kMaxLimbs;
// Every exact result fits a wide buffer: a scaled dividend has at most two
// operands' limbs and the quotient's 110 fraction limbs.
static_assert(kWideLimbs > 2 * CLimbNumber::kCapacity + kQuotientDecimals / limb::kDigits,
              "wide buffers hold every exact result");

constexpr Limb kPowers[limb::kDigits] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

// Digits of the value a[0..n), n normalised: 0 for zero.
int DigitCount(const Limb* a, int n)
{
    if (n == 0) return 0;
    const Limb top = a[n - 1];
    int count = limb::kDigits * (n - 1) + 1;
    for (int k = 1; k < limb::kDigits; ++k) count += top >= kPowers[k];  // compares, no divisions
    return count;
}

// Limbs after the point for f fraction digits.
constexpr int FractionLimbs(int f) { return (f + limb::kDigits - 1) / limb::kDigits; }

// a = floor(a / 10^k); returns the new size.
int ShiftDown(Limb* a, int n, int k)
{
    const int whole = k / limb::kDigits;
    if (whole >= n) return 0;
    if (whole > 0) {
        std::memmove(a, a + whole, sizeof(Limb) * (n - whole));
        n -= whole;
    }
    // floor(a / 10^rest) = floor(a 10^(9-rest) / B): a multiplication and a
    // move instead of a division.
    const int rest = k % limb::kDigits;
    if (rest > 0) {
        const Limb top = limb::mul_1(a, a, n, kPowers[limb::kDigits - rest]);
        std::memmove(a, a + 1, sizeof(Limb) * (n - 1));
        a[n - 1] = top;
    }
    return limb::normalized_size(a, n);
}

// Zero digits at the bottom of a[0..n) (n > 0, a not zero).
int TrailingZeroDigits(const Limb* a, int n)
{
    int count = 0;
    int i = 0;
    while (i < n && a[i] == 0) {
        count += limb::kDigits;
        ++i;
    }
    // At most 8 in a nonzero limb: 4 + 4 + 2 + 1, each a division by a constant.
    Limb v = a[i];
    if (v % 10000 == 0) {
        v /= 10000;
        count += 4;
    }
    if (v % 10000 == 0) {
        v /= 10000;
        count += 4;
    }
    if (v % 100 == 0) {
        v /= 100;
        count += 2;
    }
    if (v % 10 == 0) count += 1;
    return count;
}

// Order of a B^da and b B^db, both normalised.
int CompareShifted(const Limb* a, int na, int da, const Limb* b, int nb, int db)
{
    if (na == 0 || nb == 0) return na == nb ? 0 : (na > 0 ? 1 : -1);
    const int top = na + da;
    if (top != nb + db) return top > nb + db ? 1 : -1;
    const int bottom = da < db ? da : db;
    for (int k = top - 1; k >= bottom; --k) {
        const Limb u = k >= da ? a[k - da] : 0;
        const Limb v = k >= db ? b[k - db] : 0;
        if (u != v) return u > v ? 1 : -1;
    }
    return 0;
}

// Whether a B^da and b B^db (both normalised) are equal, compared from the
// low limbs up: two partial sums of a series differ there, and their long
// common top would make a comparison from the top read every limb.
bool EqualShifted(const Limb* a, int na, int da, const Limb* b, int nb, int db)
{
    if (na == 0 || nb == 0) return na == nb;
    if (na + da != nb + db) return false;
    if (da == db) return std::memcmp(a, b, sizeof(Limb) * na) == 0;
    const int top = na + da;
    for (int k = da < db ? da : db; k < top; ++k) {
        const Limb u = k >= da ? a[k - da] : 0;
        const Limb v = k >= db ? b[k - db] : 0;
        if (u != v) return false;
    }
    return true;
}

// r = a B^d, zero-filled below; returns the size.
int PlaceShifted(Limb* r, const Limb* a, int n, int d)
{
    std::memset(r, 0, sizeof(Limb) * d);
    std::memcpy(r + d, a, sizeof(Limb) * n);
    return n + d;
}

// r[0..nr) += b[0..nb) B^at; r has room for the sum. Returns its size.
int AddShifted(Limb* r, int nr, const Limb* b, int nb, int at)
{
    if (nb == 0) return nr;
    const int end = at + nb;
    if (nr < end) {
        std::memset(r + nr, 0, sizeof(Limb) * (end - nr));
        nr = end;
    }
    Limb carry = limb::add_n(r + at, r + at, b, nb);
    for (int i = end; i < nr && carry; ++i) {
        r[i] += 1;
        carry = r[i] == limb::kBase;
        if (carry) r[i] = 0;
    }
    if (carry) r[nr++] = 1;
    return nr;
}

// r[0..nr) -= b[0..nb) B^at, where r is at least that much (so at + nb <= nr).
void SubtractShifted(Limb* r, int nr, const Limb* b, int nb, int at)
{
    Limb borrow = limb::sub_n(r + at, r + at, b, nb);
    for (int i = at + nb; i < nr && borrow; ++i) {
        borrow = r[i] == 0;
        r[i] = borrow ? limb::kBase - 1 : r[i] - 1;
    }
}

// Truncates the value m[0..n) B^-F to f <= 9F decimals: the whole limbs
// below go (m moves up) and the lowest kept limb loses its digits past the
// f-th. Returns the new size; F becomes f / 9 rounded up.
int CutFraction(Limb*& m, int n, int& F, int f)
{
    const int keepLimbs = FractionLimbs(f);
    const int drop = F - keepLimbs;
    m += drop;
    n = n > drop ? n - drop : 0;
    F = keepLimbs;
    const int padding = limb::kDigits * keepLimbs - f;
    if (padding > 0 && n > 0) m[0] -= m[0] % kPowers[padding];
    return limb::normalized_size(m, n);
}

// CutFraction where the value has no nonzero digit past the f-th decimal:
// only whole limbs go, and no digit is cleared (that would cost a division
// by a power of ten that is not a constant).
int DropZeroLimbs(Limb*& m, int n, int& F, int f)
{
    const int keepLimbs = FractionLimbs(f);
    const int drop = F - keepLimbs;
    m += drop;
    n = n > drop ? n - drop : 0;
    F = keepLimbs;
    assert(n == 0 || m[0] % kPowers[limb::kDigits * keepLimbs - f] == 0);
    return limb::normalized_size(m, n);
}

// An exact result before the kernels' finish: sign, limbs aligned to the
// point, the text's fraction digits (the limbs' lowest 9 fractionLimbs -
// fraction digits are zero), point.
struct Raw {
    bool negative;
    bool point;
    int fraction;
    int fractionLimbs;
    int size;
    Limb limbs[kWideLimbs + 1];
};

}  // namespace

// The operators' shared parts, with access to the representation.
struct CLimbNumberOps {
    // Normalise, mark, cut and store a raw result, as the kernels and
    // ComposeResult do with their texts.
    static void Finish(Raw& raw, int32_t operandMarks, CLimbNumber& r)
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
    static bool FinishLimbs(Limb* m, int n, int F, int f, bool point, bool negative, int32_t operandMarks, CLimbNumber& r)
    {
        n = limb::normalized_size(m, n);
        if (point) {  // trailing fraction zeros (the limbs' padding is not the text's), then a bare point
            int zeros = n == 0 ? f : TrailingZeroDigits(m, n) - (limb::kDigits * F - f);
            if (zeros > f) zeros = f;
            f -= zeros;
            point = f > 0;
        }
        n = DropZeroLimbs(m, n, F, f);  // zero limbs below the last decimal go
        const int digits = DigitCount(m, n);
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
        r.m_negative = negative;
        r.m_point = point;
        r.m_fraction = f;
        r.m_fractionLimbs = F;
        r.m_size = n;
        assert(n <= CLimbNumber::kCapacity);  // at most 999 digits, each side of the point in whole limbs
        if (m != r.m_limbs) std::memmove(r.m_limbs, m, sizeof(Limb) * n);
        r.m_nStatus = (overLimit || (operandMarks & kStatusOverflow) != 0) && n != 0 ? kStatusOverflow : 0;
        assert(r.FieldsConsistent());
        return cutFraction;
    }

    // x + y, or x - y as x + (-y), with CDecNumber's choice of sign: like
    // signs add; unlike signs take the smaller magnitude from the larger, in
    // the text order, which puts the longer of two texts of equal value
    // first ('1.50' above '1.5'), a tie going to the unsigned result. The
    // operands line up by whole limbs.
    static CLimbNumber AddOrSubtract(const CLimbNumber& x, const CLimbNumber& y, bool subtract)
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
                const int lx = x.MagnitudeLength(), ly = y.MagnitudeLength();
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
        Finish(raw, x.m_nStatus | y.m_nStatus, r);
        return r;
    }

    static CLimbNumber Multiply(const CLimbNumber& x, const CLimbNumber& y)
    {
        CLimbNumber r;
        MultiplyInto(x, y, r);
        return r;
    }

    // r = x * y, finished but not trimmed; r may be x or y: both are read
    // in full before r is written.
    static void MultiplyInto(const CLimbNumber& x, const CLimbNumber& y, CLimbNumber& r)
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
        Finish(raw, x.m_nStatus | y.m_nStatus, r);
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
    static bool ShortProduct(const CLimbNumber& x, const CLimbNumber& y, CLimbNumber& r)
    {
        constexpr int kGuardLimbs = 3;
        if (x.m_size < limb::kMinLimbs || y.m_size < limb::kMinLimbs) return false;
        const CLimbNumber& a = x.m_size >= y.m_size ? x : y;
        const CLimbNumber& b = x.m_size >= y.m_size ? y : x;
        int F = x.m_fractionLimbs + y.m_fractionLimbs;
        const int f = limb::kDigits * F;
        const int topDigits = DigitCount(a.m_limbs, a.m_size) + DigitCount(b.m_limbs, b.m_size);  // d or d + 1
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
        const int d = DigitCount(lo, nlo);
        const int integerDigits = d - f > 1 ? d - f : 1;
        if (integerDigits == kMaxDigits - 1) return false;  // a trailing point or not: the stripped zeros decide
        // With 999 integer digits or more, the cut keeps the first 999
        // digits whatever zeros were stripped, and no point.
        const bool integerOnly = integerDigits >= kMaxDigits;
        const int s = integerOnly ? d - kMaxDigits : f - (kMaxDigits - 1) + integerDigits;
        const int t = integerOnly ? s : s - 1;  // the digits from 10^t up must be settled
        if (t / limb::kDigits <= low) return false;
        const int limbAt = t / limb::kDigits;
        const Limb unit = kPowers[t % limb::kDigits];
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
        const bool marked = integerDigits > kMaxDigits || ((x.m_nStatus | y.m_nStatus) & kStatusOverflow) != 0;
        r.m_negative = x.m_negative != y.m_negative;
        r.m_point = !integerOnly;
        r.m_fraction = integerOnly ? 0 : f - s;
        r.m_fractionLimbs = F;
        r.m_size = size;
        assert(size <= CLimbNumber::kCapacity);
        std::memcpy(r.m_limbs, m, sizeof(Limb) * size);
        r.m_nStatus = marked ? kStatusOverflow : 0;
        assert(r.FieldsConsistent());
        return true;
    }

    // floor(x * 10^d / y) / 10^d, d = decimals (990 for the operator); a
    // zero on either side gives "0". On aligned limbs that is floor(X B^e /
    // Y) with D = d / 9 (rounded up) fraction limbs, X and Y the operands'
    // limbs and e = D - Fx + Fy: the scaling moves whole limbs. Past the d-th
    // decimal the lowest limb's digits are then dropped (a floor of a floor).
    static CLimbNumber Divide(const CLimbNumber& x, const CLimbNumber& y, int decimals = kQuotientDecimals)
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
                if (padding > 0) raw.limbs[0] -= raw.limbs[0] % kPowers[padding];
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
        Finish(raw, x.m_nStatus | y.m_nStatus, r);
        return r;
    }

    // r = x + y, or x - y as x + (-y), as the operator and the assignment
    // leave it, when x's magnitude is the larger one or the signs are alike
    // (a partial sum and its next term), r is not y, and both fit r's limbs
    // once lined up: y is added into or taken from x's limbs where they lie,
    // without copying the sum. x may be r. False, r untouched, otherwise.
    static bool SumInPlace(CLimbNumber& r, const CLimbNumber& x, const CLimbNumber& y, bool subtract)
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
    static bool ProductInPlace(CLimbNumber& r, const CLimbNumber& x, const CLimbNumber& y)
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
    static bool QuotientInPlace(CLimbNumber& r, const CLimbNumber& x, const CLimbNumber& y)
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
        if (padding > 0) q[0] -= q[0] % kPowers[padding];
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
    static CLimbNumber PlusQuotient(const CLimbNumber& g, const CLimbNumber& x, const CLimbNumber& y)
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

    // Quotients by one limb with a long integer part keep few decimals
    // through the cut. The scaled dividend X B^e ends in e zero limbs; those
    // whose quotient digits all lie below the cut are left out (the
    // remainder then says whether the quotient's digits there are zero).
    // Whatever the quotient's exact length, at least 999 - i decimals stay
    // represented, i the fewest integer digits it can have, so the cut
    // always happens and drops the stand-in digit.
    static int SkippableLimbs(const CLimbNumber& x, const CLimbNumber& y, int e)
    {
        const int dividendDigits = DigitCount(x.m_limbs, x.m_size) + limb::kDigits * e;
        int leastIntegers = dividendDigits - DigitCount(y.m_limbs, y.m_size) - kQuotientDecimals;
        if (leastIntegers < 1) leastIntegers = 1;
        int limbs = (leastIntegers - 9) / limb::kDigits;
        if (limbs > e) limbs = e;
        return limbs > 0 ? limbs : 0;
    }

    // Reads a well-formed text: optional '-', an integer part ("0" or
    // digits without a leading zero), optionally a point and digits.
    static bool Parse(const char* text, int length, CLimbNumber& out)
    {
        int at = 0;
        const bool negative = length > 0 && text[0] == '-';
        if (negative) ++at;
        if (at >= length) return false;
        const char* point = static_cast<const char*>(std::memchr(text + at, '.', length - at));
        const int integerEnd = point ? static_cast<int>(point - text) : length;
        const int integerDigits = integerEnd - at;
        const int fraction = point ? length - integerEnd - 1 : 0;
        if (integerDigits < 1 || (integerDigits > 1 && text[at] == '0')) return false;
        if (integerDigits + fraction > kMaxDigits) return false;
        if (!limb::all_digits(text + at, integerDigits)) return false;
        if (fraction > 0 && !limb::all_digits(point + 1, fraction)) return false;
        // The digits, then zeros up to the last fraction limb's end.
        const int fractionLimbs = FractionLimbs(fraction);
        const int padded = limb::kDigits * fractionLimbs;
        char digits[kMaxDigits + limb::kDigits];
        std::memcpy(digits, text + at, integerDigits);
        if (fraction > 0) std::memcpy(digits + integerDigits, point + 1, fraction);
        std::memset(digits + integerDigits + fraction, '0', padded - fraction);
        const int count = integerDigits + padded;
        out.m_size = limb::normalized_size(out.m_limbs, limb::from_digits(out.m_limbs, digits, count));
        out.m_negative = negative;
        out.m_point = point != nullptr;
        out.m_fraction = fraction;
        out.m_fractionLimbs = fractionLimbs;
        out.m_nStatus = 0;
        assert(out.FieldsConsistent());
        return true;
    }

    // Value order of the magnitudes.
    static int CompareMagnitudes(const CLimbNumber& x, const CLimbNumber& y)
    {
        const int F = x.m_fractionLimbs > y.m_fractionLimbs ? x.m_fractionLimbs : y.m_fractionLimbs;
        return CompareShifted(x.m_limbs, x.m_size, F - x.m_fractionLimbs, y.m_limbs, y.m_size, F - y.m_fractionLimbs);
    }
};

CLimbNumber::CLimbNumber(int value)
{
    m_negative = value < 0;
    uint64_t magnitude = value < 0 ? 0u - static_cast<uint64_t>(static_cast<int64_t>(value)) : static_cast<uint64_t>(value);
    m_size = 0;
    while (magnitude != 0) {
        m_limbs[m_size++] = Limb(magnitude % limb::kBase);
        magnitude /= limb::kBase;
    }
}

CLimbNumber::CLimbNumber(const char* text)
{
    int length = static_cast<int>(std::strlen(text));
    CLimbNumberOps::Parse(text, length, *this);
    Trim();
}

CLimbNumber::CLimbNumber(const CLimbNumber& other)
    : m_negative(other.m_negative),
      m_point(other.m_point),
      m_nStatus(other.m_nStatus),
      m_fraction(other.m_fraction),
      m_fractionLimbs(other.m_fractionLimbs),
      m_size(other.m_size)
{
    std::memcpy(m_limbs, other.m_limbs, sizeof(Limb) * m_size);
    Trim();
}

CLimbNumber& CLimbNumber::operator=(const CLimbNumber& other)
{
    if (this != &other) {
        m_negative = other.m_negative;
        m_point = other.m_point;
        m_nStatus = other.m_nStatus;
        m_fraction = other.m_fraction;
        m_fractionLimbs = other.m_fractionLimbs;
        m_size = other.m_size;
        std::memcpy(m_limbs, other.m_limbs, sizeof(Limb) * m_size);
    }
    Trim();
    return *this;
}

bool CLimbNumber::FromNumber(const CDecNumber& number, CLimbNumber& out)
{
    // Parse writes nothing until the whole text has passed.
    if (!CLimbNumberOps::Parse(number.m_szText, number.GetLength(), out)) return false;
    out.m_nStatus = number.m_nStatus;
    return true;
}

void CLimbNumber::ToNumber(CDecNumber& out) const
{
    // The integer digits and every fraction limb, padding included; the
    // point goes in and the padding falls off the end.
    char* text = out.m_szText;
    int at = 0;
    if (m_negative) text[at++] = '-';
    const int integerDigits = IntegerDigits();
    limb::to_digits(text + at, integerDigits + limb::kDigits * m_fractionLimbs, m_limbs, m_size);
    at += integerDigits;
    if (m_point) {
        std::memmove(text + at + 1, text + at, m_fraction);
        text[at] = '.';
        at += 1 + m_fraction;
    }
    text[at] = '\0';
    out.m_nStatus = m_nStatus;
}

bool CLimbNumber::FieldsConsistent() const
{
    if (m_size < 0 || m_size > kCapacity || (m_size > 0 && m_limbs[m_size - 1] == 0)) return false;
    for (int k = 0; k < m_size; ++k)
        if (m_limbs[k] >= limb::kBase) return false;
    if (m_fraction < 0 || m_fractionLimbs != FractionLimbs(m_fraction) || (m_fraction > 0 && !m_point)) return false;
    const int padding = limb::kDigits * m_fractionLimbs - m_fraction;
    if (m_size > 0 && m_limbs[0] % kPowers[padding] != 0) return false;
    if (IntegerDigits() + m_fraction > kMaxDigits) return false;
    return m_nStatus == 0 || (m_nStatus == kStatusOverflow && m_size > 0);
}

int CLimbNumber::IntegerDigits() const
{
    const int integerDigits = DigitCount(m_limbs, m_size) - limb::kDigits * m_fractionLimbs;
    return integerDigits > 1 ? integerDigits : 1;
}

int CLimbNumber::MagnitudeLength() const { return IntegerDigits() + (m_point ? 1 + m_fraction : 0); }

void CLimbNumber::Trim()
{
    if (m_negative || !m_point) return;
    int zeros = m_size == 0 ? m_fraction : TrailingZeroDigits(m_limbs, m_size) - (limb::kDigits * m_fractionLimbs - m_fraction);
    if (zeros > m_fraction) zeros = m_fraction;
    if (zeros > 0) {  // only zero limbs go: a recount and a move
        m_fraction -= zeros;
        const int drop = m_fractionLimbs - FractionLimbs(m_fraction);
        if (drop > 0) {
            m_size = m_size > drop ? m_size - drop : 0;
            std::memmove(m_limbs, m_limbs + drop, sizeof(Limb) * m_size);
            m_fractionLimbs -= drop;
        }
    }
    m_point = m_fraction > 0;
    assert(FieldsConsistent());
}

CLimbNumber& CLimbNumber::CutDigits()
{
    // Every value this form holds is within the limit already.
    return *this;
}

int CLimbNumber::OrderConst(const CLimbNumber& y) const
{
    const bool xZero = m_size == 0, yZero = y.m_size == 0;
    if (xZero && yZero) return 0;
    if (xZero) return y.m_negative ? 1 : -1;
    if (yZero) return m_negative ? -1 : 1;
    if (m_negative != y.m_negative) return m_negative ? -1 : 1;
    const int order = CLimbNumberOps::CompareMagnitudes(*this, y);
    return m_negative ? -order : order;
}

bool CLimbNumber::EqualConst(const CLimbNumber& y) const
{
    const bool xZero = m_size == 0, yZero = y.m_size == 0;
    if (xZero || yZero) return xZero == yZero;
    if (m_negative != y.m_negative) return false;
    const int F = m_fractionLimbs > y.m_fractionLimbs ? m_fractionLimbs : y.m_fractionLimbs;
    return EqualShifted(m_limbs, m_size, F - m_fractionLimbs, y.m_limbs, y.m_size, F - y.m_fractionLimbs);
}

bool CLimbNumber::Equal(CLimbNumber& y)
{
    Trim();
    y.Trim();
    return EqualConst(y);
}

bool CLimbNumber::EqualLeft(const CLimbNumber& y)
{
    Trim();
    return EqualConst(y);
}

int CLimbNumber::Order(CLimbNumber& y)
{
    Trim();
    y.Trim();
    return OrderConst(y);
}

int CLimbNumber::OrderLeft(const CLimbNumber& y)
{
    Trim();
    return OrderConst(y);
}

CLimbNumber CLimbNumber::operator+(const CLimbNumber& y) const { return CLimbNumberOps::AddOrSubtract(*this, y, false); }
CLimbNumber CLimbNumber::operator-(const CLimbNumber& y) const { return CLimbNumberOps::AddOrSubtract(*this, y, true); }
CLimbNumber CLimbNumber::operator*(const CLimbNumber& y) const { return CLimbNumberOps::Multiply(*this, y); }
CLimbNumber CLimbNumber::operator/(const CLimbNumber& y) const { return CLimbNumberOps::Divide(*this, y); }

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

CLimbNumber IntegerPart(CLimbNumber& x)
{
    x.CutDigits();
    if (x.m_point) {  // the fraction limbs go
        const int drop = x.m_fractionLimbs;
        x.m_size = x.m_size > drop ? x.m_size - drop : 0;
        std::memmove(x.m_limbs, x.m_limbs + drop, sizeof(Limb) * x.m_size);
        x.m_fraction = 0;
        x.m_fractionLimbs = 0;
        x.m_point = false;
    }
    return CLimbNumber(x);
}
