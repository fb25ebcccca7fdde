// The magnitude kernels behind CDecNumber's operators, on unsigned texts.
// Internal to the engine.
#pragma once

#include "DecNumber.h"

// Textual magnitude order of two unsigned texts: integer lengths first, then
// characters with the points lined up. Returns 1, 0 or -1.
int CompareMagnitude(const char* a, int la, const char* b, int lb);

// Kernels on unsigned texts. Each returns a pointer to its own static result,
// valid until the same kernel runs again, marked with kStatusOverflow when
// the integer part of the exact result has more than 999 digits. Well-formed operands (digits and at
// most one point) take the machine-word path; anything else the
// character-by-character path. Both give the same text on well-formed input.
CDecNumber* AddMagnitudes(const char* a, int la, const char* b, int lb);
CDecNumber* SubtractMagnitudes(const char* a, int la, const char* b, int lb);  // requires a >= b by CompareMagnitude
CDecNumber* MultiplyMagnitudes(const char* a, int la, const char* b, int lb);
CDecNumber* DivideMagnitudes(const char* a, int la, const char* b,
                             int lb);  // a / b truncated after 990 fraction digits; b = 0 gives "0"
