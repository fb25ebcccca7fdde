// Machine-word kernels for well-formed magnitudes (digits and at most one
// point). Each writes the same result text as the character-by-character
// kernel would (normalised and cut) and returns true, or returns false
// without touching `result` when it does not handle the operands.
#pragma once

class CDecNumber;

// Sum and difference on the digit characters themselves, aligned at the
// point and taken eight digits to a 64-bit word (no limbs).
bool WordAdd(const char* a, int la, const char* b, int lb, CDecNumber& result);
bool WordSubtract(const char* a, int la, const char* b, int lb, CDecNumber& result);
// Product and quotient on base-10^9 limbs.
bool LimbMultiply(const char* a, int la, const char* b, int lb, CDecNumber& result);
bool LimbDivide(const char* a, int la, const char* b, int lb, CDecNumber& result);
