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
template <class N>
N PowOn(N base, N exponent);
template <class N>
N FactorialOn(N x);
