// Machine-word kernels for well-formed magnitudes (digits and at most one
// point). Each writes the same result text as the character-by-character
// kernel would (normalised and cut) and returns true, or returns false
// without touching `result` when it does not handle the operands.
#pragma once

class CDecNumber;

bool LimbAdd(const char* a, int la, const char* b, int lb, CDecNumber& result);
bool LimbSubtract(const char* a, int la, const char* b, int lb, CDecNumber& result);
bool LimbMultiply(const char* a, int la, const char* b, int lb, CDecNumber& result);
bool LimbDivide(const char* a, int la, const char* b, int lb, CDecNumber& result);
