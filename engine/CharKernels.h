// Character-by-character kernels: the defining algorithms, one digit
// character at a time. They take any text (non-digit characters count as
// their code minus '0') and never read or write out of bounds. The division
// works on its scaled operands whole (no 999-digit cut in between) and
// truncates after 990 fraction digits. Each writes its normalised and cut
// result into `result`.
#pragma once

class CDecNumber;

void CharAdd(const char* a, int la, const char* b, int lb, CDecNumber& result);
void CharSubtract(const char* a, int la, const char* b, int lb, CDecNumber& result);
void CharMultiply(const char* a, int la, const char* b, int lb, CDecNumber& result);
void CharDivide(const char* a, int la, const char* b, int lb, CDecNumber& result);
