// Sum and difference of well-formed magnitudes (digits and at most one
// point) on the digit characters, eight digits to a 64-bit word. Each
// writes the same result text as the character kernel would (normalised
// and cut) and returns true, or returns false without touching `result`
// when it does not take the operands. Internal to the engine.
#pragma once

class CDecNumber;

bool WordAdd(const char* a, int la, const char* b, int lb, CDecNumber& result);
bool WordSubtract(const char* a, int la, const char* b, int lb, CDecNumber& result);
