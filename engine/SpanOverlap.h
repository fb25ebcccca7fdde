// Overlap tests for the kernels' contract asserts, on addresses as integers
// (any two spans may be compared that way).
#pragma once

#include <cstdint>

namespace limb {

// a[0..na) and b[0..nb) share an element.
template <class T>
bool overlap(const T* a, int na, const T* b, int nb)
{
    const uintptr_t x = reinterpret_cast<uintptr_t>(a), y = reinterpret_cast<uintptr_t>(b);
    return x < y + sizeof(T) * nb && y < x + sizeof(T) * na;
}

// r and a are the same span or do not touch.
template <class T>
bool same_or_separate(const T* r, const T* a, int n)
{
    return r == a || !overlap(r, n, a, n);
}

}  // namespace limb
