// A number's exact value read from its decimal text as significant digits
// and a power of ten, for the proofs that a logarithm or a power is exact.
#pragma once

#include <string>

#include "DecNumber.h"
#include "LimbNumber.h"

struct CDecimalValue {
    bool negative = false;
    std::string digits;  // without leading or trailing zeros; empty for zero
    int exponent = 0;    // the value is digits * 10^exponent
};

// Reads an optional '-', digits and at most one point; false for any other
// text (the empty one included) and for a number that carries a mark.
bool ReadDecimalValue(const CDecNumber& number, CDecimalValue& value);
bool ReadDecimalValue(const CLimbNumber& number, CDecimalValue& value);
