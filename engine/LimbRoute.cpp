// CDecNumber's products and quotients on limbs: both operand texts read as
// CLimbNumber, its own operator run, the result printed into the number.
#include <cassert>
#include <cstdint>

#include "LimbFinish.h"
#include "LimbNumberOps.h"
#include "Operations.h"

bool OperateOnLimbs(Operation op, const char* x, int lx, const char* y, int ly, int32_t operandMarks, CDecNumber& result)
{
    CLimbNumber a, b;
    if (!CLimbNumberOps::Parse(x, lx, a) || !CLimbNumberOps::Parse(y, ly, b)) return false;
    CLimbNumberOps::Mark(a, operandMarks);  // the finish reads both operands' marks together
    if (op == Operation::kDivide) {
        CLimbNumberOps::Divide(a, b).ToNumber(result);
    } else {
        assert(op == Operation::kMultiply);
        CLimbNumber r;
        CLimbNumberOps::MultiplyInto(a, b, r);
        r.ToNumber(result);
    }
    return true;
}
