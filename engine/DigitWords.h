// Decimal digit characters, most significant first, taken eight to a 64-bit
// word, and their conversion to and from base-10^9 limbs.
#pragma once

#include "LimbArith.h"

namespace limb {

constexpr Limb kPowersOfTen[kDigits] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

// The count of decimal digits of the value a[0..n), n normalised (a[n-1] is
// not zero): 0 for zero.
inline int digit_count(const Limb* a, int n)
{
    if (n == 0) return 0;
    const Limb top = a[n - 1];
    int count = kDigits * (n - 1) + 1;
    for (int k = 1; k < kDigits; ++k) count += top >= kPowersOfTen[k];  // compares, no divisions
    return count;
}

// Decimal digit strings of equal length n, most significant digit first,
// characters '0'..'9':
// r = a + b mod 10^n; returns the carry (0 or 1). r may alias a and/or b.
int add_digits(char* r, const char* a, const char* b, int n);
// r = a - b mod 10^n; returns the borrow (0 or 1). r may alias a and/or b.
int sub_digits(char* r, const char* a, const char* b, int n);
// True when every one of s[0..n) is '0'..'9'.
bool all_digits(const char* s, int n);
// The count of '0' characters at the start of s[0..n).
int leading_zeros(const char* s, int n);

// r[0..ceil(n/9)) = the value of the decimal digit characters s[0..n), most
// significant first; returns ceil(n/9). Every s[i] is '0'..'9'.
int from_digits(Limb* r, const char* s, int n);

// Writes a[0..na) mod 10^n as exactly n digit characters (zero-padded, most
// significant first) to s[0..n). No terminator.
void to_digits(char* s, int n, const Limb* a, int na);

}  // namespace limb
