// Natural numbers in base-10^9 limbs lined up at a decimal point: whole
// limbs shifted, compared, added and cut, for CLimbNumber's operators and
// their finish. Internal to the engine.
#pragma once

#include <cassert>
#include <cstring>

#include "DecNumber.h"
#include "DigitWords.h"
#include "LimbArith.h"
#include "LimbNumber.h"

static_assert(CLimbNumber::kLimbDigits == limb::kDigits && sizeof(limb::Limb) == sizeof(uint32_t), "CLimbNumber holds limbs");

constexpr int kWideLimbs = limb::kMaxLimbs;
// Every exact result fits a wide buffer: a scaled dividend has at most two
// operands' limbs and the quotient's 110 fraction limbs.
static_assert(kWideLimbs > 2 * CLimbNumber::kCapacity + kQuotientDecimals / limb::kDigits,
              "wide buffers hold every exact result");

// Limbs after the point for f fraction digits.
constexpr int FractionLimbs(int f) { return (f + limb::kDigits - 1) / limb::kDigits; }

// a = floor(a / 10^k); returns the new size.
inline int ShiftDown(limb::Limb* a, int n, int k)
{
    const int whole = k / limb::kDigits;
    if (whole >= n) return 0;
    if (whole > 0) {
        std::memmove(a, a + whole, sizeof(limb::Limb) * (n - whole));
        n -= whole;
    }
    // floor(a / 10^rest) = floor(a 10^(9-rest) / B): a multiplication and a
    // move instead of a division.
    const int rest = k % limb::kDigits;
    if (rest > 0) {
        const limb::Limb top = limb::mul_1(a, a, n, limb::kPowersOfTen[limb::kDigits - rest]);
        std::memmove(a, a + 1, sizeof(limb::Limb) * (n - 1));
        a[n - 1] = top;
    }
    return limb::normalized_size(a, n);
}

// Zero digits at the bottom of a[0..n) (n > 0, a not zero).
inline int TrailingZeroDigits(const limb::Limb* a, int n)
{
    int count = 0;
    int i = 0;
    while (i < n && a[i] == 0) {
        count += limb::kDigits;
        ++i;
    }
    // At most 8 in a nonzero limb: 4 + 4 + 2 + 1, each a division by a constant.
    limb::Limb v = a[i];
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
inline int CompareShifted(const limb::Limb* a, int na, int da, const limb::Limb* b, int nb, int db)
{
    if (na == 0 || nb == 0) return na == nb ? 0 : (na > 0 ? 1 : -1);
    const int top = na + da;
    if (top != nb + db) return top > nb + db ? 1 : -1;
    const int bottom = da < db ? da : db;
    for (int k = top - 1; k >= bottom; --k) {
        const limb::Limb u = k >= da ? a[k - da] : 0;
        const limb::Limb v = k >= db ? b[k - db] : 0;
        if (u != v) return u > v ? 1 : -1;
    }
    return 0;
}

// Whether a B^da and b B^db (both normalised) are equal, compared from the
// low limbs up: two partial sums of a series differ there, and their long
// common top would make a comparison from the top read every limb.
inline bool EqualShifted(const limb::Limb* a, int na, int da, const limb::Limb* b, int nb, int db)
{
    if (na == 0 || nb == 0) return na == nb;
    if (na + da != nb + db) return false;
    if (da == db) return std::memcmp(a, b, sizeof(limb::Limb) * na) == 0;
    const int top = na + da;
    for (int k = da < db ? da : db; k < top; ++k) {
        const limb::Limb u = k >= da ? a[k - da] : 0;
        const limb::Limb v = k >= db ? b[k - db] : 0;
        if (u != v) return false;
    }
    return true;
}

// r = a B^d, zero-filled below; returns the size.
inline int PlaceShifted(limb::Limb* r, const limb::Limb* a, int n, int d)
{
    std::memset(r, 0, sizeof(limb::Limb) * d);
    std::memcpy(r + d, a, sizeof(limb::Limb) * n);
    return n + d;
}

// r[0..nr) += b[0..nb) B^at; r has room for the sum. Returns its size.
inline int AddShifted(limb::Limb* r, int nr, const limb::Limb* b, int nb, int at)
{
    if (nb == 0) return nr;
    const int end = at + nb;
    if (nr < end) {
        std::memset(r + nr, 0, sizeof(limb::Limb) * (end - nr));
        nr = end;
    }
    limb::Limb carry = limb::add_n(r + at, r + at, b, nb);
    for (int i = end; i < nr && carry; ++i) {
        r[i] += 1;
        carry = r[i] == limb::kBase;
        if (carry) r[i] = 0;
    }
    if (carry) r[nr++] = 1;
    return nr;
}

// r[0..nr) -= b[0..nb) B^at, where r is at least that much (so at + nb <= nr).
inline void SubtractShifted(limb::Limb* r, int nr, const limb::Limb* b, int nb, int at)
{
    limb::Limb borrow = limb::sub_n(r + at, r + at, b, nb);
    for (int i = at + nb; i < nr && borrow; ++i) {
        borrow = r[i] == 0;
        r[i] = borrow ? limb::kBase - 1 : r[i] - 1;
    }
}

// The value m[0..n) B^-F with the whole limbs below f decimals left out (m
// moves up); F becomes f / 9 rounded up. Returns the new count of limbs.
inline int DropFractionLimbs(limb::Limb*& m, int n, int& F, int f)
{
    const int keepLimbs = FractionLimbs(f);
    const int drop = F - keepLimbs;
    m += drop;
    F = keepLimbs;
    return n > drop ? n - drop : 0;
}

// Truncates the value m[0..n) B^-F to f <= 9F decimals: the whole limbs
// below go and the lowest kept limb loses its digits past the f-th. Returns
// the new size.
inline int CutFraction(limb::Limb*& m, int n, int& F, int f)
{
    n = DropFractionLimbs(m, n, F, f);
    const int padding = limb::kDigits * F - f;
    if (padding > 0 && n > 0) m[0] -= m[0] % limb::kPowersOfTen[padding];
    return limb::normalized_size(m, n);
}

// CutFraction where the value has no nonzero digit past the f-th decimal:
// only whole limbs go, and no digit is cleared (that would cost a division
// by a power of ten that is not a constant).
inline int DropZeroLimbs(limb::Limb*& m, int n, int& F, int f)
{
    n = DropFractionLimbs(m, n, F, f);
    assert(n == 0 || m[0] % limb::kPowersOfTen[limb::kDigits * F - f] == 0);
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
    limb::Limb limbs[kWideLimbs + 1];
};
