// CDecNumber's products and quotients on limbs: both operand texts read as
// CLimbNumber, its own operator run, the result printed into the number.
#include "LimbRoute.h"

#include <cassert>
#include <cstdint>

#include "DecNumber.h"
#include "LimbNumber.h"
#include "LimbOperators.h"

bool OperateOnLimbs(Operation op, const char* x, int lx, const char* y, int ly, int32_t operandMarks, CDecNumber& result)
{
    CLimbNumber a, b;
    if (!LimbOperators::Parse(x, lx, a) || !LimbOperators::Parse(y, ly, b)) return false;
    LimbOperators::Mark(a, operandMarks);  // the finish reads both operands' marks together
    if (op == Operation::kDivide) {
        LimbOperators::Divide(a, b).ToNumber(result);
    } else {
        assert(op == Operation::kMultiply);
        CLimbNumber r;
        LimbOperators::MultiplyInto(a, b, r);
        r.ToNumber(result);
    }
    return true;
}
