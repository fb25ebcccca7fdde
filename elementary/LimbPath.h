// The way in and out of the limb form. Each Dec... function runs on
// CLimbNumber when every argument's text is one that form holds (digits, one
// point, an integer digit), and on the texts themselves otherwise; both give
// the same digits.
#pragma once

#include "DecNumber.h"
#include "LimbNumber.h"

// result = value, as assigning the text path's result would leave it.
inline CDecNumber& AssignFromLimbs(CDecNumber& result, const CLimbNumber& value)
{
    CDecNumber text;
    value.ToNumber(text);
    result = text;
    return result;
}

// Runs fn on limbs when every argument converts, otherwise on the texts, and
// puts its value into result: the one body of every Dec... entry point.
template <class Fn>
CDecNumber& OnLimbsOrTexts(CDecNumber& result, Fn fn, const CDecNumber& a)
{
    CLimbNumber la;
    if (CLimbNumber::FromNumber(a, la)) return AssignFromLimbs(result, fn(la));
    result = fn(a);
    return result;
}

template <class Fn>
CDecNumber& OnLimbsOrTexts(CDecNumber& result, Fn fn, const CDecNumber& a, const CDecNumber& b)
{
    CLimbNumber la, lb;
    if (CLimbNumber::FromNumber(a, la) && CLimbNumber::FromNumber(b, lb)) return AssignFromLimbs(result, fn(la, lb));
    result = fn(a, b);
    return result;
}
