// An angle in radians less its nearest multiple of pi / 2, computed exactly
// on integers: the angle's digits times pi's 3000 decimals, beyond the
// 999 digits a number holds, so that an angle of up to 10^999 keeps some
// 2000 right decimals after the cancellation.
#pragma once

#include <string>

#include "DecNumber.h"

struct CReducedRadians {
    bool negative = false;  // the sign of x; |x| = k pi / 2 + y
    int quadrant = 0;       // k modulo 4
    bool zero = true;       // y = 0 (only for x = 0)
    // y truncated after its 998th decimal, with its sign ("-0.7853...").
    std::string cut;
    // |y| = significand 10^-exponent, with significand in [1, 10) and 999
    // digits: the distance to all its significant digits, however small.
    std::string significand;
    int exponent = 0;
};

// Reduces the number text x (anything else counts as 0) so that
// |y| <= pi / 4.
CReducedRadians ReduceRadians(const CDecNumber& x);
