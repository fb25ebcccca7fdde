// The absolute value as the elementary functions form it: the number itself
// when it is not negative, otherwise its product with -1.
#pragma once

#include "DecNumber.h"

inline CDecNumber Magnitude(CDecNumber v)
{
    if (v >= 0)
        return v;
    return v * -1;
}
