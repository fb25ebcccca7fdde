// Base-10^9 span kernels. A product of two limbs stays below 10^18, so every
// step fits a 64-bit word. The single-limb loops split each product into its
// two limbs apart from the running carry, which keeps the carry chain down to
// an add and a compare; the product and quotient kernels delay their carries
// altogether, so that their inner loops vectorise.
#include "LimbArith.h"

#include <cassert>
#include <cstring>

#include "SpanOverlap.h"
#include "SwitchPoints.h"

namespace limb {

namespace {

// The product loops vectorise: on x86-64 Linux with GCC they are built for
// AVX2 as well, and the loader picks it when the processor has it (the
// baseline x86-64 has SSE2, two products per instruction). No AVX-512 build:
// GCC 12 forms each 32 x 32 -> 64-bit product there as a full 64-bit one,
// three multiplications instead of one, and products ran slower than with
// AVX2.
#if defined(__x86_64__) && defined(__linux__) && defined(__GNUC__) && !defined(__clang__)
#define KELVANE_WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define KELVANE_WIDE_VECTORS
#endif

// Splits p < B^2 into its high and low limbs.
inline void split(uint64_t p, uint64_t& hi, uint64_t& lo)
{
    hi = p / kBase;  // a multiply by the reciprocal: kBase is a constant
    lo = p - hi * kBase;
}

// cell[k] += w[k] m0 + w[k-1] m1 + w[k-2] m2 + w[k-3] m3 for k in [0, n),
// without carries; w[-3..n) is readable. Written with 32-bit factors and
// restrict pointers so that the compiler vectorises it with 32x32->64-bit
// multiplies.
KELVANE_WIDE_VECTORS void add_four_rows(uint64_t* __restrict cell, const Limb* __restrict w, int n, Limb m0, Limb m1, Limb m2,
                                        Limb m3)
{
    for (int k = 0; k < n; ++k)
        cell[k] += uint64_t(w[k]) * m0 + uint64_t(w[k - 1]) * m1 + uint64_t(w[k - 2]) * m2 + uint64_t(w[k - 3]) * m3;
}

// Moves most of each cell of acc[start..end) into the next one, without a
// chain (each amount is taken from the cell before the amount from below
// arrives): c = cell / 2^30 is at most cell / B, and c B leaves in the cell
// less than 7% of it, plus below 2^35 from the cell under it. Cells that
// held at most 16 row products on top of such a remainder (below 1.72e19,
// under 2^64) come out below 1.2e18, room for 16 more rows. The shift and a
// multiplication by B vectorise, which a division by B does not.
KELVANE_WIDE_VECTORS void move_up(uint64_t* __restrict acc, int start, int end)
{
    uint64_t moved[2 * kMaxLimbs + 8];
    for (int k = start; k < end; ++k) {
        const uint64_t c = acc[k] >> 30;
        moved[k - start] = c;
        acc[k] -= c * kBase;
    }
    for (int k = start; k < end; ++k) acc[k + 1] += moved[k - start];
}

// r[k] for k in [from, to) = the limbs of the sum of acc[k] B^k, carried
// (each acc[k] plus the carry into it stays below 2^64); returns the carry
// out of the top. One chain of divisions by B would run from the bottom to
// the top; it runs instead in spans side by side, each starting without a
// carry, and each span's carry out is then added into the span above (it
// rarely runs past a limb or two).
uint64_t carry_cells(Limb* r, const uint64_t* acc, int from, int to)
{
    constexpr int kSpans = 4;
    const int len = (to - from) / kSpans;
    uint64_t carry[kSpans] = {};
    for (int t = 0; t < len; ++t)
        for (int c = 0; c < kSpans; ++c) {
            const int k = from + c * len + t;
            uint64_t lo;
            split(acc[k] + carry[c], carry[c], lo);
            r[k] = Limb(lo);
        }
    for (int k = from + kSpans * len; k < to; ++k) {  // the top span takes the rest
        uint64_t lo;
        split(acc[k] + carry[kSpans - 1], carry[kSpans - 1], lo);
        r[k] = Limb(lo);
    }
    for (int c = 1; c < kSpans; ++c) {
        uint64_t in = carry[c - 1];
        const int end = c + 1 < kSpans ? from + (c + 1) * len : to;
        for (int k = from + c * len; in != 0 && k < end; ++k) {
            uint64_t lo;
            split(r[k] + in, in, lo);
            r[k] = Limb(lo);
        }
        carry[c] += in;
    }
    return carry[kSpans - 1];
}

}  // namespace

namespace {

// One limb of add_n: r[i] = a[i] + b[i] + carry, the carry updated. The
// carry is added last, so that its chain is an add and a compare.
inline void add_step(Limb* r, const Limb* a, const Limb* b, int i, Limb& carry)
{
    const Limb s = a[i] + b[i];  // < 2B - 1, without the carry
    const Limb t = s + carry;    // < 2B < 2^32
    carry = t >= kBase;
    r[i] = carry ? t - kBase : t;
}

}  // namespace

Limb add_n(Limb* r, const Limb* a, const Limb* b, int n)
{
    assert(n >= 0 && same_or_separate(r, a, n) && same_or_separate(r, b, n));
    // Long spans run as two carry chains side by side, as in mul_1: the
    // upper half starts without a carry, and the lower half's last carry
    // then runs into it (on only through limbs B - 1).
    Limb carry = 0;
    if (n < kTwoChainLimbs) {
        for (int i = 0; i < n; ++i) add_step(r, a, b, i, carry);
        return carry;
    }
    const int h = n / 2;
    Limb upperCarry = 0;
    for (int i = 0; i < h; ++i) {
        add_step(r, a, b, i, carry);
        add_step(r, a, b, h + i, upperCarry);
    }
    if (n - h > h) add_step(r, a, b, n - 1, upperCarry);
    for (int k = h; k < n && carry; ++k) {
        carry = r[k] == kBase - 1;
        r[k] = carry ? 0 : r[k] + 1;
    }
    return upperCarry + carry;  // a + b < 2 B^n: at most one of them
}

Limb sub_n(Limb* r, const Limb* a, const Limb* b, int n)
{
    assert(n >= 0 && same_or_separate(r, a, n) && same_or_separate(r, b, n));
    Limb borrow = 0;
    for (int i = 0; i < n; ++i) {
        int64_t t = int64_t(a[i]) - b[i] - borrow;
        borrow = t < 0;
        r[i] = Limb(borrow ? t + kBase : t);
    }
    return borrow;
}

namespace {

// One limb of mul_1: r[i] from a[i] m, the high limb of the product below
// (prevHigh, at most B - 2) and the carry (0 or 1), both updated. The carry
// is added last, so that its chain is an add and a compare.
inline void mul_1_step(Limb* r, const Limb* a, int i, Limb m, uint64_t& prevHigh, uint64_t& carry)
{
    uint64_t hi, lo;
    split(uint64_t(a[i]) * m, hi, lo);
    const uint64_t s = lo + prevHigh;  // < 2B - 2, without the carry
    const uint64_t t = s + carry;
    carry = t >= kBase;
    r[i] = Limb(carry ? t - kBase : t);
    prevHigh = hi;
}

}  // namespace

Limb mul_1(Limb* r, const Limb* a, int n, Limb m)
{
    assert(m < kBase && n >= 0 && same_or_separate(r, a, n));
    // Each product is split on its own; only a one-bit carry runs from limb
    // to limb, so the splits of successive limbs overlap. Long spans run as
    // two chains side by side: the upper half starts from the high limb of
    // the product below it and no carry, and the lower half's last carry is
    // then added into the upper half (it runs on only through limbs B - 1).
    uint64_t prevHigh = 0;
    uint64_t carry = 0;
    if (n < kTwoChainLimbs) {
        for (int i = 0; i < n; ++i) mul_1_step(r, a, i, m, prevHigh, carry);
        return Limb(prevHigh + carry);
    }
    const int h = n / 2;
    uint64_t upperHigh, unused;
    split(uint64_t(a[h - 1]) * m, upperHigh, unused);  // read before the lower chain writes r[h - 1]
    uint64_t upperCarry = 0;
    for (int i = 0; i < h; ++i) {
        mul_1_step(r, a, i, m, prevHigh, carry);
        mul_1_step(r, a, h + i, m, upperHigh, upperCarry);
    }
    if (n - h > h) mul_1_step(r, a, n - 1, m, upperHigh, upperCarry);
    for (int k = h; k < n && carry; ++k) {
        carry = r[k] == kBase - 1;
        r[k] = carry ? 0 : r[k] + 1;
    }
    return Limb(upperHigh + upperCarry + carry);
}

Limb addmul_1(Limb* r, const Limb* a, int n, Limb m)
{
    assert(m < kBase && n >= 0 && same_or_separate(r, a, n));
    uint64_t prevHigh = 0;  // high limb of the previous product
    uint64_t carry = 0;     // 0, 1 or 2
    for (int i = 0; i < n; ++i) {
        uint64_t hi, lo;
        split(uint64_t(a[i]) * m, hi, lo);
        uint64_t t = r[i] + lo + prevHigh + carry;  // < 3B
        carry = (t >= kBase) + (t >= 2 * uint64_t(kBase));
        r[i] = Limb(t - carry * kBase);
        prevHigh = hi;
    }
    return Limb(prevHigh + carry);  // the sum's top limb fits: r + a*m < B^(n+1)
}

Limb submul_1(Limb* r, const Limb* a, int n, Limb m)
{
    assert(m < kBase && n >= 0 && same_or_separate(r, a, n));
    int64_t prevHigh = 0;  // high limb of the previous product, <= B - 2
    int64_t borrow = 0;    // 0, 1 or 2
    for (int i = 0; i < n; ++i) {
        uint64_t hi, lo;
        split(uint64_t(a[i]) * m, hi, lo);
        int64_t t = int64_t(r[i]) - int64_t(lo) - prevHigh - borrow;  // > -2B
        borrow = (t < 0) + (t < -int64_t(kBase));
        r[i] = Limb(t + borrow * int64_t(kBase));
        prevHigh = int64_t(hi);
    }
    return Limb(prevHigh + borrow);
}

namespace {

// The rows of b times a from column low up: mul_basecase's sweep (low = 0)
// and mul_high's. Rows are accumulated into 64-bit cells without carrying,
// four rows per sweep so that each cell is loaded and stored once for four
// products (a loop the compiler vectorises), each sweep begun at the column
// low. Every kRows rows move_up brings the cells below 1.2e18; kRows more
// rows then stay under 2^64. One chained pass at the end leaves every cell
// below B.
inline void product_rows(Limb* r, const Limb* a, int na, const Limb* b, int nb, int low)
{
    static_assert(kGroup == 4, "add_four_rows adds four rows a sweep");
    // a with kGroup - 1 zeros on either side, so every sweep reads in bounds.
    Limb padded[2 * kMaxLimbs + 2 * kGroup];  // na may reach 2 * kMaxLimbs - 1 when nb is small
    for (int k = 0; k < kGroup - 1; ++k) padded[k] = padded[kGroup - 1 + na + k] = 0;
    for (int i = 0; i < na; ++i) padded[kGroup - 1 + i] = a[i];
    const Limb* w = padded + kGroup - 1;

    uint64_t acc[2 * kMaxLimbs + kGroup];
    const int n = na + nb;
    for (int k = low; k < n + kGroup; ++k) acc[k] = 0;
    for (int j0 = 0; j0 < nb; j0 += kRows) {
        const int j1 = j0 + kRows < nb ? j0 + kRows : nb;
        for (int j = j0; j < j1; j += kGroup) {
            const int skip = low - j > 0 ? low - j : 0;
            const int count = na + kGroup - 1 - skip;
            if (count > 0)
                add_four_rows(acc + j + skip, w + skip, count, b[j], j + 1 < j1 ? b[j + 1] : 0, j + 2 < j1 ? b[j + 2] : 0,
                              j + 3 < j1 ? b[j + 3] : 0);
        }
        if (j1 == nb) break;
        // Cells below j0 (and below low) take no more products; those up to
        // the top row's end do.
        const int start = j0 > low ? j0 : low;
        const int end = na + j1 + kGroup - 1 < n ? na + j1 + kGroup - 1 : n;
        move_up(acc, start, end);
    }
    const uint64_t carry = carry_cells(r, acc, low, n);
    assert(carry == 0);
    (void)carry;
}

}  // namespace

void mul_basecase(Limb* r, const Limb* a, int na, const Limb* b, int nb)
{
    assert(1 <= nb && nb <= na && na + nb <= 2 * kMaxLimbs);
    assert(!overlap(r, na + nb, a, na) && !overlap(r, na + nb, b, nb));
    product_rows(r, a, na, b, nb, 0);
}

void mul_high(Limb* r, const Limb* a, int na, const Limb* b, int nb, int low)
{
    assert(1 <= nb && nb <= na && na + nb <= 2 * kMaxLimbs && low >= 0);
    assert(low >= na + nb || (!overlap(r + low, na + nb - low, a, na) && !overlap(r + low, na + nb - low, b, nb)));
    product_rows(r, a, na, b, nb, low);
}

namespace {

// A divisor of B leaves each limb's remainder at a[i] mod d (B mod d = 0),
// so no step waits for the one above it: q[i] = a[i] / d + (a[i+1] mod d) B / d.
// Halvings (d = 2) are the common case and get shifts.
template <Limb D>
Limb divrem_by_factor(Limb* q, const Limb* a, int n)
{
    if (n == 0) return 0;
    const Limb rest = a[0] % D;
    for (int i = 0; i + 1 < n; ++i) q[i] = a[i] / D + (a[i + 1] % D) * (kBase / D);
    q[n - 1] = a[n - 1] / D;
    return rest;
}

Limb divrem_1_of_base(Limb* q, const Limb* a, int n, Limb d)
{
    switch (d) {
    case 2: return divrem_by_factor<2>(q, a, n);
    case 4: return divrem_by_factor<4>(q, a, n);
    case 5: return divrem_by_factor<5>(q, a, n);
    case 8: return divrem_by_factor<8>(q, a, n);
    case 10: return divrem_by_factor<10>(q, a, n);
    default: break;
    }
    if (n == 0) return 0;
    const Limb unit = kBase / d;
    const Limb rest = a[0] % d;
    for (int i = 0; i + 1 < n; ++i) q[i] = a[i] / d + (a[i + 1] % d) * unit;
    q[n - 1] = a[n - 1] / d;
    return rest;
}

// Division of a 64-bit x by d through the reciprocal m = floor((2^64 - 1) /
// d): 2^64 - m d is at most d, so the estimate floor(x m / 2^64) falls
// short of x / d by less than x / 2^64 < 1; it is the quotient or one less,
// and one correction suffices. Returns the quotient; rem becomes x mod d.
inline uint64_t divide_by_reciprocal(uint64_t x, uint64_t d, uint64_t m, uint64_t& rem)
{
    uint64_t qi = uint64_t((unsigned __int128)x * m >> 64);
    rem = x - qi * d;
    if (rem >= d) {
        ++qi;
        rem -= d;
    }
    return qi;
}

// B^k mod d by squarings.
uint64_t power_of_base_mod(int k, uint64_t d, uint64_t m)
{
    uint64_t result = 1 % d, square = kBase % d, rem;
    for (; k > 0; k >>= 1) {
        if (k & 1) {
            divide_by_reciprocal(result * square, d, m, rem);
            result = rem;
        }
        divide_by_reciprocal(square * square, d, m, rem);
        square = rem;
    }
    return result;
}

// The remainder runs from each limb to the one below, a chain of dependent
// multiplications. Cut into kChains spans, the chains run side by side:
// first each span's value mod d, from which the remainder entering each span
// follows (r' = r B^len + s mod d, a step per span), then each span's
// quotient from its entering remainder. Twice the work, but four chains at
// once. Returns a mod d.
Limb divrem_1_in_spans(Limb* q, const Limb* a, int n, uint64_t d, uint64_t m)
{
    constexpr int kChains = 4;
    const int len = n / kChains;
    const int top = kChains * len;  // limbs from top on precede the spans
    uint64_t spanRem[kChains] = {};
    // The spans' remainders take two limbs a step: r' = r (B^2 mod d) + a1 B
    // + a0 stays below 2 B^2 < 2^64, and the reciprocal's estimate is the
    // quotient or one less for any 64-bit value.
    int t = len - 1;
    if (len % 2 != 0) {
        for (int c = 0; c < kChains; ++c) divide_by_reciprocal(a[c * len + t], d, m, spanRem[c]);
        --t;
    }
    uint64_t baseSquared;
    divide_by_reciprocal((kBase % d) * (kBase % d), d, m, baseSquared);
    for (; t > 0; t -= 2)
        for (int c = 0; c < kChains; ++c)
            divide_by_reciprocal(spanRem[c] * baseSquared + uint64_t(a[c * len + t]) * kBase + a[c * len + t - 1], d, m,
                                 spanRem[c]);
    uint64_t rem = 0;
    for (int i = n - 1; i >= top; --i) q[i] = Limb(divide_by_reciprocal(rem * kBase + a[i], d, m, rem));
    const uint64_t shift = power_of_base_mod(len, d, m);
    uint64_t entering[kChains];
    entering[kChains - 1] = rem;
    for (int c = kChains - 1; c > 0; --c) divide_by_reciprocal(entering[c] * shift + spanRem[c], d, m, entering[c - 1]);
    for (int t = len - 1; t >= 0; --t)
        for (int c = 0; c < kChains; ++c)
            q[c * len + t] = Limb(divide_by_reciprocal(entering[c] * kBase + a[c * len + t], d, m, entering[c]));
    return Limb(entering[0]);
}

}  // namespace

Limb divrem_1(Limb* q, const Limb* a, int n, Limb d)
{
    assert(0 < d && d < kBase && n >= 0 && same_or_separate(q, a, n));
    if (kBase % d == 0) return divrem_1_of_base(q, a, n, d);
    const uint64_t m = UINT64_MAX / d;
    if (n >= kSpanLimbs) return divrem_1_in_spans(q, a, n, d, m);
    uint64_t rem = 0;
    for (int i = n - 1; i >= 0; --i) q[i] = Limb(divide_by_reciprocal(rem * kBase + a[i], d, m, rem));
    return Limb(rem);
}

void divrem(Limb* q, Limb* r, const Limb* u, int nu, const Limb* v, int nv)
{
    assert(2 <= nv && nv <= nu && nu <= kMaxLimbs && v[nv - 1] != 0);
    assert(!overlap(q, nu - nv + 1, u, nu) && !overlap(q, nu - nv + 1, v, nv));
    assert(!r || (!overlap(r, nv, u, nu) && !overlap(r, nv, v, nv) && !overlap(r, nv, q, nu - nv + 1)));
    // D1: scale both so that the divisor's top limb is at least B/2; the
    // quotient is unchanged and each trial digit is then at most 2 too large.
    const Limb scale = kBase / (v[nv - 1] + 1);
    Limb un[kMaxLimbs + 1];
    Limb vn[kMaxLimbs];
    un[nu] = mul_1(un, u, nu, scale);
    mul_1(vn, v, nv, scale);
    const uint64_t vTop = vn[nv - 1];
    const uint64_t vNext = vn[nv - 2];

    for (int j = nu - nv; j >= 0; --j) {
        // D3: trial digit from the top two limbs, corrected with the third.
        const uint64_t top = uint64_t(un[j + nv]) * kBase + un[j + nv - 1];
        uint64_t qhat = top / vTop;
        uint64_t rhat = top - qhat * vTop;
        while (qhat >= kBase || qhat * vNext > rhat * kBase + un[j + nv - 2]) {
            --qhat;
            rhat += vTop;
            if (rhat >= kBase) break;
        }
        // D4: multiply and subtract.
        const Limb borrow = submul_1(un + j, vn, nv, Limb(qhat));
        if (borrow > un[j + nv]) {
            // D6: the trial digit was one too large (rare): add the divisor back.
            --qhat;
            const Limb carry = add_n(un + j, un + j, vn, nv);
            un[j + nv] = un[j + nv] + carry - borrow;  // wraps to the true top limb, 0
        } else {
            un[j + nv] -= borrow;
        }
        q[j] = Limb(qhat);
    }
    // D8: the remainder is the low part of un, unscaled.
    if (r) divrem_1(r, un, nv, scale);
}

namespace {

// Floor division of a signed cell by B: w = c B + rest, 0 <= rest < B.
inline int64_t floor_carry(int64_t w)
{
    int64_t c = w / int64_t(kBase);
    if (w - c * int64_t(kBase) < 0) --c;
    return c;
}

// w[i] -= m v[i] (or += when subtract is false) for i in [0, n), in 64-bit
// two's complement, without carries. Unsigned cells and 32-bit factors let
// the compiler vectorise it with 32x32->64-bit multiplies; kept out of line,
// where the compiler still sees that the factors are 32-bit.
KELVANE_WIDE_VECTORS __attribute__((noinline)) void sub_scaled(uint64_t* __restrict w, const Limb* __restrict v, int n,
                                                               uint32_t m)
{
    for (int i = 0; i < n; ++i) w[i] -= uint64_t(v[i]) * m;
}
KELVANE_WIDE_VECTORS __attribute__((noinline)) void add_scaled(uint64_t* __restrict w, const Limb* __restrict v, int n,
                                                               uint32_t m)
{
    for (int i = 0; i < n; ++i) w[i] += uint64_t(v[i]) * m;
}

}  // namespace

void div_q(Limb* q, const Limb* u, int nu, const Limb* v, int nv)
{
    assert(3 <= nv && nv <= nu && nu <= kMaxLimbs && v[nv - 1] != 0);
    assert(!overlap(q, nu - nv + 1, u, nu) && !overlap(q, nu - nv + 1, v, nv));
    constexpr int64_t B = kBase;
    // Every trial digit t lies in [-B-1, 2B+1]. A cell moves by |t| (B-1) per
    // multiply-subtract; cells are carried before the sum of |t| since the
    // last carry passes kLoad, which keeps every cell below 2^63 (a carried
    // cell is below B + 2^34).
    constexpr int64_t kLoad = 9000000000;
    constexpr int kScalarTop = 3;   // the cells the carries below write, cells[top - 3 .. top - 1]
    uint64_t cells[kMaxLimbs + 1];  // the remainder: sum of int64(cells[k]) B^k
    int64_t digits[kMaxLimbs];      // quotient digits, a little outside [0, B) at times
    auto cell = [&](int k) -> int64_t { return int64_t(cells[k]); };
    for (int k = 0; k < nu; ++k) cells[k] = u[k];
    cells[nu] = 0;
    constexpr double kB = 1e9, kB2 = 1e18, kB3 = 1e27;
    const double inverse = 1.0 / ((double(v[nv - 1]) * kB + v[nv - 2]) * kB + v[nv - 3]);  // divisor top >= B^2

    int64_t load = 0;
    for (int j = nu - nv; j >= 0; --j) {
        const int top = j + nv;  // cells above top are zero
        // Carry the three cells under the top near [0, B) (three independent
        // carries, no chain), so that the top four give the remainder to within
        // a few units of B^(top-3): the cells further down are bounded, and
        // B^-1 smaller each.
        const int64_t c3 = floor_carry(cell(top - 3));
        const int64_t c2 = floor_carry(cell(top - 2));
        const int64_t c1 = floor_carry(cell(top - 1));
        cells[top - 3] -= uint64_t(c3 * B);
        cells[top - 2] += uint64_t(c3 - c2 * B);
        cells[top - 1] += uint64_t(c2 - c1 * B);
        cells[top] += uint64_t(c1);
        const double head =
            (double(cell(top)) * kB3 + double(cell(top - 1)) * kB2) + (double(cell(top - 2)) * kB + double(cell(top - 3)));
        // floor(remainder / (v B^j)), or one off; the estimate lies above -2B,
        // so shifting it positive lets truncation take the floor.
        const int64_t t = int64_t(head * inverse + double(2 * B)) - 2 * B;
        assert(-B - 1 <= t && t <= 2 * B + 1);
        digits[j] = t;

        const int64_t magnitude = t < 0 ? -t : t;
        if (load + magnitude > kLoad) {
            // Bring every live cell back near [0, B): each carry is computed from
            // the cell before the carry from below arrives, so no chain forms.
            for (int k = top - 1; k >= j; --k) {
                const int64_t c = floor_carry(cell(k));
                cells[k] -= uint64_t(c * B);
                cells[k + 1] += uint64_t(c);
            }
            load = 0;
        }
        load += magnitude;
        // The top cells were just written one at a time: they are updated
        // here one at a time too, for a wide load in the vector loop that
        // took in a cell stored alone would wait for that store to retire
        // (a stall on every step, a quarter of the time at some lengths).
        const int wide = nv - kScalarTop;
        if (t >= 0) sub_scaled(cells + j, v, wide, uint32_t(t));
        else add_scaled(cells + j, v, wide, uint32_t(-t));
        for (int i = wide; i < nv; ++i) cells[j + i] -= uint64_t(int64_t(v[i]) * t);
        // The remainder is now below 2 v B^j: fold the top cell into the next.
        cells[top - 1] += cells[top] * uint64_t(B);
        cells[top] = 0;
    }

    // The exact remainder: carry it through, then put the last digit right
    // (the remainder lies in [-v, 2v)).
    int64_t carry = 0;
    for (int k = 0; k < nv; ++k) {
        const int64_t w = cell(k) + carry;
        carry = floor_carry(w);
        cells[k] = uint64_t(w - carry * B);
    }
    Limb rem[kMaxLimbs];
    for (int k = 0; k < nv; ++k) rem[k] = Limb(cells[k]);
    if (carry < 0) {
        // Negative remainder: one v back; the add's carry cancels the -1 above.
        --digits[0];
        add_n(rem, rem, v, nv);
    } else {
        int order = carry > 0 ? 1 : 0;
        for (int k = nv - 1; k >= 0 && order == 0; --k)
            if (rem[k] != v[k]) order = rem[k] > v[k] ? 1 : -1;
        if (order >= 0) ++digits[0];
    }
    // Carry the digits into limbs.
    carry = 0;
    for (int j = 0; j <= nu - nv; ++j) {
        const int64_t d = digits[j] + carry;
        carry = floor_carry(d);
        q[j] = Limb(d - carry * B);
    }
    assert(carry == 0);
}

}  // namespace limb
