// Square root by Newton's (Heron's) iteration in the 999-digit arithmetic.
#include "Elementary.h"
#include "Magnitude.h"
#include "WaitCursor.h"

namespace {

// The estimate needs about 1.66 iterations per integer digit (or leading
// fraction zero) of x to reach the root, some 1,660 at most; estimates that
// end up alternating between two neighbours in the last digit run to this cap.
constexpr int kMaxIterations = 4000;
// The estimate is never compared before this index, so even an exact start
// value runs this many iterations and one more.
constexpr int kMinIterations = 10;

}  // namespace

CDecNumber& DecSqrt(const CPiSource&, CDecNumber& result, CDecNumber x)
{
    CWaitScope wait;
    CDecNumber zero("0");
    CDecNumber one("1");
    CDecNumber two("2");

    if (x < zero || x == zero) {
        result = zero;
        return result;
    }
    if (x == one) {
        result = one;
        return result;
    }
    x.CutDigits();

    CDecNumber estimate = one;
    if (x > one)
        estimate = x / two;
    for (int i = 0; i < kMaxIterations; ++i) {
        CDecNumber previous = estimate;
        CDecNumber quotient = x / estimate;
        CDecNumber sum = estimate + quotient;
        estimate = sum / two;
        CDecNumber step = Magnitude(estimate - previous);
        if (i >= kMinIterations && step == zero)
            break;
    }
    estimate.CutDigits();
    result = estimate;
    return result;
}
