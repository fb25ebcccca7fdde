// The magnitude kernels behind CDecNumber's operators, on unsigned texts.
// Internal to the engine.
#pragma once

#include "DecNumber.h"
#include "TextRules.h"

// Kernels on unsigned texts: sums and differences of well-formed texts on
// digit words, anything else one character at a time (products and
// quotients of the texts CLimbNumber cannot hold). Each returns a pointer to its own
// static result, valid until the same kernel runs again, marked with
// kStatusOverflow when the integer part of the exact result has more than
// 999 digits.
CDecNumber* AddMagnitudes(const char* a, int la, const char* b, int lb);
CDecNumber* SubtractMagnitudes(const char* a, int la, const char* b,
                               int lb);  // requires a >= b by value (asserted for plain texts)
CDecNumber* MultiplyMagnitudes(const char* a, int la, const char* b, int lb);
CDecNumber* DivideMagnitudes(const char* a, int la, const char* b,
                             int lb);  // a / b truncated after 990 fraction digits; b = 0 gives "0"
