// The absolute value as the elementary functions form it: the number itself
// when it is not negative, otherwise its product with -1.
#pragma once

template <class N>
N Magnitude(N v)
{
    if (v >= 0) return v;
    return v * -1;
}
