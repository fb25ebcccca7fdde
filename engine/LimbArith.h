// Span kernels on natural numbers held as base-10^9 limbs, lowest limb first.
//
// They know nothing of texts, signs or points: they take pointers and limb
// counts and return the carry, borrow or remainder (DigitWords.h turns digit
// characters into limbs and back). Every limb is below kBase. Nothing here
// allocates; the few scratch arrays live on the stack, bounded by kMaxLimbs.
#pragma once

#include <cstdint>

namespace limb {

using Limb = uint32_t;
constexpr Limb kBase = 1000000000u;  // 10^9: one limb holds nine decimal digits
constexpr int kDigits = 9;
constexpr int kMaxLimbs = 400;  // 3,600 digits: more than any operand, product or scaled dividend

// Strips high zero limbs: the count n' <= n with a[n'-1] != 0, or 0.
// Inline: every finished result asks it, and mostly no limb goes.
inline int normalized_size(const Limb* a, int n)
{
    while (n > 0 && a[n - 1] == 0) --n;
    return n;
}

// r[0..n) = a[0..n) + b[0..n) mod B^n; returns the carry (0 or 1). r may alias a and/or b.
Limb add_n(Limb* r, const Limb* a, const Limb* b, int n);

// r[0..n) = a[0..n) - b[0..n) mod B^n; returns the borrow (0 or 1). r may alias a and/or b.
Limb sub_n(Limb* r, const Limb* a, const Limb* b, int n);

// r[0..n) = a[0..n) * m mod B^n; returns the high limb. m < B. r may alias a.
Limb mul_1(Limb* r, const Limb* a, int n, Limb m);

// r[0..n) += a[0..n) * m mod B^n; returns the carry limb (<= B - 1). m < B.
// r and a are equal or disjoint.
Limb addmul_1(Limb* r, const Limb* a, int n, Limb m);

// r[0..n) -= a[0..n) * m mod B^n; returns the borrow limb (<= B). m < B.
// r and a are equal or disjoint.
Limb submul_1(Limb* r, const Limb* a, int n, Limb m);

// r[0..na+nb) = a[0..na) * b[0..nb). 1 <= nb <= na, na + nb <= 2 * kMaxLimbs.
// r overlaps neither a nor b.
void mul_basecase(Limb* r, const Limb* a, int na, const Limb* b, int nb);

// The high part of a * b: r[k] for k >= low holds the limbs of the sum of
// a[i] b[j] B^(i+j) over i + j >= low, carried (r[na+nb-1] the top); the
// cells below low are not written. That sum falls short of the product by
// less than (min(na, nb) + 1) B^(low+1). 1 <= nb <= na, 0 <= low,
// na + nb <= 2 * kMaxLimbs. r overlaps neither a nor b.
void mul_high(Limb* r, const Limb* a, int na, const Limb* b, int nb, int low);

// q[0..n) = a[0..n) / d; returns a mod d. 0 < d < B. q may alias a.
Limb divrem_1(Limb* q, const Limb* a, int n, Limb d);

// q[0..nu-nv] = u[0..nu) / v[0..nv), and r[0..nv) = u mod v when r is not
// null, by Knuth's algorithm D (TAOCP vol. 2, 4.3.1). 2 <= nv <= nu <= kMaxLimbs,
// v[nv-1] != 0. q and r overlap neither u nor v nor each other.
void divrem(Limb* q, Limb* r, const Limb* u, int nu, const Limb* v, int nv);

// q[0..nu-nv] = u[0..nu) / v[0..nv), the quotient alone, by algorithm D with
// delayed carries: trial digits from a floating-point estimate, which may be
// one off either way and are put right by the digits after them, and a
// remainder kept in 64-bit cells that are carried only now and then (the
// multiply-subtract loop then vectorises). 3 <= nv <= nu <= kMaxLimbs,
// v[nv-1] != 0. q overlaps neither u nor v.
void div_q(Limb* q, const Limb* u, int nu, const Limb* v, int nv);

}  // namespace limb
