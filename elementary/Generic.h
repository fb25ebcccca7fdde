// The elementary functions written once for any number type that has
// CDecNumber's operators and rules: construction from an int or a text,
// copies and assignments that normalise and cut, + - * / with a number or an
// int, comparisons with a number or an int, CutDigits and IntegerPart.
// Each holds the wait cursor as its Dec... counterpart does; pi comes in as
// a number of the same type. The Dec... functions call these.
#pragma once

#include "DecNumber.h"

template <class N>
N SqrtOn(N x);
template <class N>
N ReduceAngleOn(N x, N m);
template <class N>
N SinOn(const N& pi, N x);
template <class N>
N CosOn(const N& pi, N x);
// cos y / (sin y / y) for |y| <= pi / 4.
template <class N>
N CosOverSincOn(N y);
template <class N>
N ArcSinOn(const N& pi, N x);
template <class N>
N ArcCosOn(const N& pi, N x);
template <class N>
N ArcTanOn(const N& pi, N x);
template <class N>
N ExpOn(N x);
template <class N>
N LnOn(N x);
template <class N>
N Log10On(N x);
// ln x for x > 0 as value * 10^-shift, right to about 992 significant
// digits wherever x is (LnOn keeps 990 decimals, so few significant digits
// of the logarithm of a base near 1): shift is 0 unless x is within 0.01 of
// 1, where value keeps the digits of a logarithm of 10^-990.
template <class N>
struct CScaledLogarithm {
    N value;
    int shift;
};
template <class N>
CScaledLogarithm<N> ScaledLnOn(N x);
// base^exponent; decided (when given) is set false where the power lies
// too near 10^999 for its digits to tell whether it reaches it.
template <class N>
N PowOn(N base, N exponent, bool* decided = nullptr);
template <class N>
N FactorialOn(N x);
