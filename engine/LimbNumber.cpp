// CLimbNumber's operators. Each computes the exact result on limbs (the
// quotient truncated after 990 decimals), then finishes it as the text
// kernels finish their texts: trailing fraction zeros and a bare point go,
// the cut keeps 999 digits (998 when a point stays), the kernel marks an
// integer part over the limit, and the operator adds the operands' marks
// unless the result is zero.
#include "LimbNumber.h"

#include <cstring>

namespace {

using limb::Limb;

constexpr int kWideLimbs = limb::kMaxLimbs;
// Digits of a text's integer part and fraction both fit a wide buffer: a
// scaled dividend has at most 999 + 990 + 999 digits.
static_assert(kWideLimbs * limb::kDigits > 3 * kMaxDigits, "wide buffers hold every exact result");

constexpr Limb kPowers[limb::kDigits] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

// Digits of the value a[0..n), n normalised: 0 for zero.
int DigitCount(const Limb* a, int n)
{
    if (n == 0) return 0;
    int count = limb::kDigits * (n - 1) + 1;
    for (Limb top = a[n - 1]; top >= 10; top /= 10) ++count;
    return count;
}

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

// out = a * 10^k (out has room); returns its size. out may not overlap a.
int ShiftUp(Limb* out, const Limb* a, int n, int k)
{
    if (n == 0) return 0;
    const int whole = k / limb::kDigits;
    std::memset(out, 0, sizeof(Limb) * whole);
    const int rest = k % limb::kDigits;
    if (rest == 0) {
        std::memcpy(out + whole, a, sizeof(Limb) * n);
        return n + whole;
    }
    const Limb top = limb::mul_1(out + whole, a, n, kPowers[rest]);
    int size = n + whole;
    if (top != 0) out[size++] = top;
    return size;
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
    for (Limb v = a[i]; v % 10 == 0; v /= 10) ++count;
    return count;
}

int CompareLimbs(const Limb* a, int na, const Limb* b, int nb)
{
    if (na != nb) return na > nb ? 1 : -1;
    for (int i = na - 1; i >= 0; --i)
        if (a[i] != b[i]) return a[i] > b[i] ? 1 : -1;
    return 0;
}

// An exact result before the kernels' finish: sign, digits, point.
struct Raw {
    bool negative;
    bool point;
    int fraction;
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
        int f = raw.fraction;
        bool point = raw.point;
        if (point) {  // trailing fraction zeros, then a bare point
            int zeros = n == 0 ? f : TrailingZeroDigits(m, n);
            if (zeros > f) zeros = f;
            if (zeros > 0) {
                n = ShiftDown(m, n, zeros);
                f -= zeros;
            }
            point = f > 0;
        }
        const int digits = DigitCount(m, n);
        int integerDigits = digits - f > 1 ? digits - f : 1;
        const bool overLimit = integerDigits > kMaxDigits;
        if (integerDigits + f > kMaxDigits) {
            const int excess = integerDigits + f - kMaxDigits;
            if (point && f >= excess) {
                // The last excess decimals go; the text is then one character
                // over, and the clamp takes one more decimal, or the point
                // when no decimal is left.
                int keep = f - excess;
                if (keep > 0) {
                    n = ShiftDown(m, n, excess + 1);
                    f = keep - 1;
                } else {
                    n = ShiftDown(m, n, excess);
                    f = 0;
                    point = false;
                }
            } else {
                // The integer part alone is over the limit: its first 999 digits.
                n = ShiftDown(m, n, f + integerDigits - kMaxDigits);
                f = 0;
                point = false;
            }
        }
        r.m_negative = raw.negative;
        r.m_point = point;
        r.m_fraction = f;
        r.m_size = n;
        std::memcpy(r.m_limbs, m, sizeof(Limb) * n);
        r.m_nStatus = (overLimit || (operandMarks & kStatusOverflow) != 0) && n != 0 ? kStatusOverflow : 0;
    }

    // x + y, or x - y as x + (-y), with CDecNumber's choice of sign: like
    // signs add; unlike signs take the smaller magnitude from the larger, in
    // the text order, which puts the longer of two texts of equal value
    // first ('1.50' above '1.5'), a tie going to the unsigned result.
    static CLimbNumber AddOrSubtract(const CLimbNumber& x, const CLimbNumber& y, bool subtract)
    {
        const bool yNegative = y.m_negative != subtract;
        Raw raw;
        raw.fraction = x.m_fraction > y.m_fraction ? x.m_fraction : y.m_fraction;
        raw.point = x.m_point || y.m_point;
        Limb a[kWideLimbs];
        Limb b[kWideLimbs];
        int na = ShiftUp(a, x.m_limbs, x.m_size, raw.fraction - x.m_fraction);
        int nb = ShiftUp(b, y.m_limbs, y.m_size, raw.fraction - y.m_fraction);
        const Limb* larger = a;
        const Limb* smaller = b;
        int nl = na, ns = nb;
        if (x.m_negative == yNegative) {
            raw.negative = x.m_negative;
            if (na < nb) {
                larger = b;
                smaller = a;
                nl = nb;
                ns = na;
            }
            std::memcpy(raw.limbs, larger, sizeof(Limb) * nl);
            Limb carry = limb::add_n(raw.limbs, raw.limbs, smaller, ns);
            for (int i = ns; i < nl && carry; ++i) {
                raw.limbs[i] += 1;
                carry = raw.limbs[i] == limb::kBase;
                if (carry) raw.limbs[i] = 0;
            }
            raw.size = nl;
            if (carry) raw.limbs[raw.size++] = 1;
        } else {
            int order = CompareLimbs(a, na, b, nb);
            if (order == 0) {
                const int lx = x.MagnitudeLength(), ly = y.MagnitudeLength();
                order = lx == ly ? 0 : (lx > ly ? 1 : -1);
            }
            const bool xLarger = x.m_negative ? order > 0 : order >= 0;
            raw.negative = xLarger ? x.m_negative : yNegative;
            if (!xLarger) {
                larger = b;
                smaller = a;
                nl = nb;
                ns = na;
            }
            if (CompareLimbs(larger, nl, smaller, ns) < 0) {  // a textual tie of equal values: zero
                nl = 0;
                ns = 0;
            }
            std::memcpy(raw.limbs, larger, sizeof(Limb) * nl);
            Limb borrow = limb::sub_n(raw.limbs, raw.limbs, smaller, ns);
            for (int i = ns; i < nl && borrow; ++i) {
                borrow = raw.limbs[i] == 0;
                raw.limbs[i] = borrow ? limb::kBase - 1 : raw.limbs[i] - 1;
            }
            raw.size = nl;
        }
        CLimbNumber r;
        Finish(raw, x.m_nStatus | y.m_nStatus, r);
        return r;
    }

    static CLimbNumber Multiply(const CLimbNumber& x, const CLimbNumber& y)
    {
        CLimbNumber r;
        if (ShortProduct(x, y, r)) return r;
        Raw raw;
        raw.negative = x.m_negative != y.m_negative;
        raw.fraction = x.m_fraction + y.m_fraction;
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
        return r;
    }

    // A product that the cut will shorten needs only its high limbs. With d
    // digits, f of them after the point and i = max(1, d - f) <= 997 integer
    // digits, the cut keeps f' = 998 - i decimals: the product's lowest
    // s = f - f' digits go, whatever trailing zeros were stripped first, as
    // long as a digit below 10^(s-1) is not zero (else the stripped text
    // might fit uncut). With i >= 999 it keeps the first 999 digits, no
    // point, and marks i > 999. The high part from column `low` on falls short of the
    // product by less than a bound far below 10^(s-1); when neither the
    // digits from 10^(s-1) up nor a nonzero digit below it can move within
    // that bound, they are the product's. Otherwise (and for short
    // operands) the caller forms the whole product.
    static bool ShortProduct(const CLimbNumber& x, const CLimbNumber& y, CLimbNumber& r)
    {
        constexpr int kMinLimbs = 16;  // below this the whole product costs little
        constexpr int kGuardLimbs = 3;
        if (x.m_size < kMinLimbs || y.m_size < kMinLimbs) return false;
        const CLimbNumber& a = x.m_size >= y.m_size ? x : y;
        const CLimbNumber& b = x.m_size >= y.m_size ? y : x;
        const int f = x.m_fraction + y.m_fraction;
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
        for (int k = low + 1; k <= n && carry; ++k) {
            const uint64_t t = hi[k] + carry;
            carry = t / limb::kBase;
            hi[k] = Limb(t - carry * limb::kBase);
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
        for (int k = nlo - 1; k > limbAt; --k)
            if (lo[k] != hi[k]) return false;
        if (lo[limbAt] / unit != hi[limbAt] / unit) return false;
        if (!integerOnly) {
            bool nonzeroBelow = lo[limbAt] % unit != 0;
            for (int k = low; k < limbAt && !nonzeroBelow; ++k) nonzeroBelow = lo[k] != 0;
            if (!nonzeroBelow) return false;
        }

        const int size = ShiftDown(lo, nlo, s);
        const bool marked = integerDigits > kMaxDigits || ((x.m_nStatus | y.m_nStatus) & kStatusOverflow) != 0;
        r.m_negative = x.m_negative != y.m_negative;
        r.m_point = !integerOnly;
        r.m_fraction = integerOnly ? 0 : f - s;
        r.m_size = size;
        std::memcpy(r.m_limbs, lo, sizeof(Limb) * size);
        r.m_nStatus = marked ? kStatusOverflow : 0;
        return true;
    }

    // floor(x * 10^d / y) / 10^d, d = decimals (990 for the operator); a
    // zero on either side gives "0".
    static CLimbNumber Divide(const CLimbNumber& x, const CLimbNumber& y, int decimals = kQuotientDecimals)
    {
        Raw raw;
        raw.negative = x.m_negative != y.m_negative;
        raw.fraction = 0;
        raw.point = false;
        raw.size = 0;
        if (x.m_size > 0 && y.m_size > 0) {
            const int e = decimals - x.m_fraction + y.m_fraction;
            Limb u[kWideLimbs + 1];
            int nu;
            int skipped = 0;  // zero limbs of the scaled dividend left out below
            bool dropLowLimb = false;
            if (e >= 0) {
                skipped = y.m_size == 1 && decimals == kQuotientDecimals ? SkippableLimbs(x, y, e) : 0;
                nu = ShiftUp(u, x.m_limbs, x.m_size, e - skipped * limb::kDigits);
            } else if (y.m_size == 1 && -e < limb::kDigits) {
                // floor(floor(x / 10^-e) / y) = floor(x 10^(9+e) / y) without
                // its lowest limb: a multiplication instead of a division.
                const Limb top = limb::mul_1(u, x.m_limbs, x.m_size, kPowers[limb::kDigits + e]);
                nu = x.m_size;
                if (top != 0) u[nu++] = top;
                dropLowLimb = true;
            } else {
                std::memcpy(u, x.m_limbs, sizeof(Limb) * x.m_size);
                nu = ShiftDown(u, x.m_size, -e);
            }
            const int nv = y.m_size;
            raw.fraction = decimals - skipped * limb::kDigits;
            raw.point = true;
            if (nu >= nv) {
                Limb remainder = 0;
                if (nv == 1) remainder = limb::divrem_1(raw.limbs, u, nu, y.m_limbs[0]);
                else if (nv == 2) limb::divrem(raw.limbs, nullptr, u, nu, y.m_limbs, nv);
                else limb::div_q(raw.limbs, u, nu, y.m_limbs, nv);
                raw.size = nu - nv + 1;
                if (dropLowLimb) {
                    std::memmove(raw.limbs, raw.limbs + 1, sizeof(Limb) * (raw.size - 1));
                    raw.size -= 1;
                } else if (skipped > 0 && remainder != 0) {
                    // The quotient goes on below with digits that are not all
                    // zero: one nonzero limb stands for them, beyond the cut.
                    std::memmove(raw.limbs + 1, raw.limbs, sizeof(Limb) * raw.size);
                    raw.limbs[0] = 1;
                    raw.size += 1;
                    raw.fraction += limb::kDigits;
                }
            }
        }
        CLimbNumber r;
        Finish(raw, x.m_nStatus | y.m_nStatus, r);
        return r;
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
            const int leastKept = quotientIntegers <= kMaxDigits - kQuotientDecimals ? kQuotientDecimals
                                                                                  : kMaxDigits - 1 - quotientIntegers;
            if (k < leastKept && quotientIntegers < ig) {
                CLimbNumber q = Divide(x, y, k);
                if (q.m_fraction > kMaxDigits + 1 - ig) return g + q;
            }
        }
        return g + Divide(x, y);
    }

    // Quotients by one limb with a long integer part keep few decimals
    // through the cut. The scaled dividend x 10^e ends in zero limbs; those
    // whose quotient digits all lie below the cut are left out (the
    // remainder then says whether the quotient's digits there are zero).
    // Whatever the quotient's exact length, at least 999 - i decimals stay
    // represented, i the fewest integer digits it can have, so the cut
    // always happens and drops the stand-in digit.
    static int SkippableLimbs(const CLimbNumber& x, const CLimbNumber& y, int e)
    {
        const int dividendDigits = DigitCount(x.m_limbs, x.m_size) + e;
        int leastIntegers = dividendDigits - DigitCount(y.m_limbs, y.m_size) - kQuotientDecimals;
        if (leastIntegers < 1) leastIntegers = 1;
        int limbs = (leastIntegers - 9) / limb::kDigits;
        if (limbs > e / limb::kDigits) limbs = e / limb::kDigits;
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
        char digits[kMaxDigits];
        std::memcpy(digits, text + at, integerDigits);
        if (fraction > 0) std::memcpy(digits + integerDigits, point + 1, fraction);
        out.m_size = limb::normalized_size(out.m_limbs, limb::from_digits(out.m_limbs, digits, integerDigits + fraction));
        out.m_negative = negative;
        out.m_point = point != nullptr;
        out.m_fraction = fraction;
        out.m_nStatus = 0;
        return true;
    }

    // Value order of the magnitudes.
    static int CompareMagnitudes(const CLimbNumber& x, const CLimbNumber& y)
    {
        if (x.m_fraction == y.m_fraction) return CompareLimbs(x.m_limbs, x.m_size, y.m_limbs, y.m_size);
        const int topX = DigitCount(x.m_limbs, x.m_size) - x.m_fraction;
        const int topY = DigitCount(y.m_limbs, y.m_size) - y.m_fraction;
        if (topX != topY) return topX > topY ? 1 : -1;
        Limb wide[kWideLimbs];
        if (x.m_fraction < y.m_fraction) {
            const int n = ShiftUp(wide, x.m_limbs, x.m_size, y.m_fraction - x.m_fraction);
            return CompareLimbs(wide, n, y.m_limbs, y.m_size);
        }
        const int n = ShiftUp(wide, y.m_limbs, y.m_size, x.m_fraction - y.m_fraction);
        return CompareLimbs(x.m_limbs, x.m_size, wide, n);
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
    char* text = out.m_szText;
    int at = 0;
    if (m_negative) text[at++] = '-';
    const int digits = DigitCount(m_limbs, m_size);
    const int width = digits > m_fraction ? digits : m_fraction + 1;
    limb::to_digits(text + at, width, m_limbs, m_size);
    at += width;
    if (m_point) {
        std::memmove(text + at - m_fraction + 1, text + at - m_fraction, m_fraction);
        text[at - m_fraction] = '.';
        ++at;
    }
    text[at] = '\0';
    out.m_nStatus = m_nStatus;
}

int CLimbNumber::IntegerDigits() const
{
    const int digits = DigitCount(m_limbs, m_size);
    return digits - m_fraction > 1 ? digits - m_fraction : 1;
}

int CLimbNumber::MagnitudeLength() const { return IntegerDigits() + (m_point ? 1 + m_fraction : 0); }

void CLimbNumber::Trim()
{
    if (m_negative || !m_point) return;
    int zeros = m_size == 0 ? m_fraction : TrailingZeroDigits(m_limbs, m_size);
    if (zeros > m_fraction) zeros = m_fraction;
    if (zeros > 0) {
        m_size = ShiftDown(m_limbs, m_size, zeros);
        m_fraction -= zeros;
    }
    m_point = m_fraction > 0;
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

CLimbNumber CLimbNumber::PlusQuotient(const CLimbNumber& dividend, const CLimbNumber& divisor) const
{
    return CLimbNumberOps::PlusQuotient(*this, dividend, divisor);
}

CLimbNumber IntegerPart(CLimbNumber& x)
{
    x.CutDigits();
    if (x.m_point) {
        x.m_size = ShiftDown(x.m_limbs, x.m_size, x.m_fraction);
        x.m_fraction = 0;
        x.m_point = false;
    }
    return CLimbNumber(x);
}
