// Where the numbers end: a value of 10^999 or more is the overflow, never
// digits. The functions that approach that end decide on the true value.
#pragma once

#include <string>

#include "DecimalValue.h"
#include "NumberLimits.h"

// A number above the range, marked as every result that leaves it is.
template <class N>
N AboveRange()
{
    const N largest(std::string(kMaxDigits, '9').c_str());
    return largest * largest;
}

// The largest number below 10^999: 999 nines.
template <class N>
N LargestBelowRange()
{
    return N(std::string(kMaxDigits, '9').c_str());
}

// True when e^x is 10^999 or more, for the exact value x: x above ln 10^999,
// compared digit by digit with its 1020 stored decimals.
bool ExpReachesRangeEnd(const CDecimalValue& x);
