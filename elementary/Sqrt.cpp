// Square root by Newton's (Heron's) iteration in the 999-digit arithmetic.
#include "Elementary.h"
#include "Generic.h"
#include "LimbPath.h"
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

template <class N>
N SqrtOn(N x)
{
    CWaitScope wait;
    N zero("0");
    N one("1");
    N two("2");

    if (x < zero || x == zero) return zero;
    if (x == one) return one;
    x.CutDigits();

    N estimate = one;
    if (x > one) estimate = x / two;
    for (int i = 0; i < kMaxIterations; ++i) {
        N previous = estimate;
        N quotient = x / estimate;
        N sum = estimate + quotient;
        estimate = sum / two;
        N step = Magnitude(estimate - previous);
        if (i >= kMinIterations && step == zero) break;
    }
    estimate.CutDigits();
    return estimate;
}

template CDecNumber SqrtOn(CDecNumber);
template CLimbNumber SqrtOn(CLimbNumber);

CDecNumber& DecSqrt(const CPiSource&, CDecNumber& result, CDecNumber x)
{
    return OnLimbsOrTexts(
        result, [](const auto& v) { return SqrtOn(v); }, x);
}
