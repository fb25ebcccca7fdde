// CDecNumber's arithmetic on the text itself: the sign rules around the
// magnitude kernels. Internal to the engine.
#pragma once

#include <cstdint>

#include "Operation.h"

class CDecNumber;

// Any of the four on any signed texts, as the operators define them: * and
// / cut overlong operands; sums and differences of well-formed texts run on
// digit words, everything else one character at a time. Writes the result
// text and status into a freshly constructed result.
void OperateOnText(Operation op, const char* x, int lx, const char* y, int ly, int32_t operandMarks, CDecNumber& result);
