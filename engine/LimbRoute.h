// CDecNumber's arithmetic on limbs. Internal to the engine.
#pragma once

#include <cstdint>

#include "Operation.h"

class CDecNumber;

// x op y (the operands of * and / within the digit limit): the operands read as
// CLimbNumber (operandMarks their overflow marks), CLimbNumber's operator
// run and the result written back as text into a freshly constructed
// result; false, result untouched, when either text is not one CLimbNumber
// holds.
bool OperateOnLimbs(Operation op, const char* x, int lx, const char* y, int ly, int32_t operandMarks, CDecNumber& result);
