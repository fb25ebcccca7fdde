// The two routes of CDecNumber's arithmetic: products and quotients on
// limbs, for every pair of texts CLimbNumber holds; sums, differences and
// the rest on the text itself (the sign rules and the magnitude kernels).
// Both take signed operand texts and write the result text and status into
// a freshly constructed result. Internal to the engine.
#pragma once

#include <cstdint>

class CDecNumber;

enum class Operation { kAdd, kSubtract, kMultiply, kDivide };

// x * y or x / y (operands within the digit limit): the operands read as
// CLimbNumber (operandMarks their overflow marks), CLimbNumber's operator
// run and the result written back as text; false, result untouched, when
// either text is not one CLimbNumber holds.
bool OperateOnLimbs(Operation op, const char* x, int lx, const char* y, int ly, int32_t operandMarks, CDecNumber& result);

// Any of the four on any texts, as the operators define them: * and / cut
// overlong operands; sums and differences of well-formed texts run on
// digit words, everything else one character at a time.
void OperateOnText(Operation op, const char* x, int lx, const char* y, int ly, int32_t operandMarks, CDecNumber& result);
