// CLimbNumber's in-place forms, above its operators: results formed in the
// destination's own limbs, each false (the destination untouched) for the
// operands it does not take, when the caller runs the operator instead.
// Internal to the engine.
#pragma once

#include "LimbNumber.h"

struct LimbInPlace {
    static bool Sum(CLimbNumber& r, const CLimbNumber& x, const CLimbNumber& y, bool subtract);
    static bool Product(CLimbNumber& r, const CLimbNumber& x, const CLimbNumber& y);
    static bool Quotient(CLimbNumber& r, const CLimbNumber& x, const CLimbNumber& y);
    // g + x / y, the quotient formed no longer than the sum keeps.
    static CLimbNumber PlusQuotient(const CLimbNumber& g, const CLimbNumber& x, const CLimbNumber& y);
};
