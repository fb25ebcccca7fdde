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
