// Series steps whose result replaces a number: r = x + y, x - y, x * y and
// x / y. On texts they are the operator and the assignment; on limbs the
// number forms the result in its own limbs (sums and differences whose
// larger part is x, products and quotients by one limb: the series'
// counters and short constants), with the same value, text form and mark.
// The steps keep the order and grouping they are written in: that is part
// of every result's digits.
#pragma once

#include "LimbNumber.h"

template <class N>
void AssignSum(N& r, const N& x, const N& y)
{
    r = x + y;
}

template <class N>
void AssignSum(N& r, const N& x, int y)
{
    r = x + y;
}

template <class N>
void AssignDifference(N& r, const N& x, int y)
{
    r = x - y;
}

template <class N>
void AssignProduct(N& r, const N& x, const N& y)
{
    r = x * y;
}

template <class N>
void AssignProduct(N& r, const N& x, int y)
{
    r = x * y;
}

template <class N>
void AssignQuotient(N& r, const N& x, const N& y)
{
    r = x / y;
}

inline void AssignSum(CLimbNumber& r, const CLimbNumber& x, const CLimbNumber& y) { r.AssignSum(x, y); }
// x + int and x - int on limbs take the int's limb form.
inline void AssignSum(CLimbNumber& r, const CLimbNumber& x, int y) { r.AssignSum(x, CLimbNumber(y)); }
inline void AssignDifference(CLimbNumber& r, const CLimbNumber& x, int y) { r.AssignDifference(x, CLimbNumber(y)); }
inline void AssignProduct(CLimbNumber& r, const CLimbNumber& x, const CLimbNumber& y) { r.AssignProduct(x, y); }
// x * int on limbs is x times the int's limb form.
inline void AssignProduct(CLimbNumber& r, const CLimbNumber& x, int y) { r.AssignProduct(x, CLimbNumber(y)); }
inline void AssignQuotient(CLimbNumber& r, const CLimbNumber& x, const CLimbNumber& y) { r.AssignQuotient(x, y); }
