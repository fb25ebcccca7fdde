// Square root by Newton's (Heron's) iteration in the 999-digit arithmetic.
#include <cstring>

#include "Elementary.h"
#include "Generic.h"
#include "LimbPath.h"
#include "WaitCursor.h"

namespace {

// The estimate needs about 1.66 iterations per integer digit (or leading
// fraction zero) of x to reach the root, some 1,660 at most. Many arguments
// (about half of those with 19 or more integer digits) never settle: the
// truncated quotient leaves the estimates alternating between two
// neighbours, and the result is the one the iteration reaches at this cap.
constexpr int kMaxIterations = 4000;
// The estimate is never compared before this index, so even an exact start
// value runs this many iterations and one more.
constexpr int kMinIterations = 10;

// Whether two estimates are the same number in every respect the next step
// reads. A step reads nothing but its operands' texts and status (x fixed),
// so from two equal estimates on every later estimate repeats too.
bool SameEstimate(const CDecNumber& a, const CDecNumber& b)
{
    return a.m_nStatus == b.m_nStatus && std::strcmp(a.m_szText, b.m_szText) == 0;
}

// On limbs equal values are equal forms: every estimate is a quotient (or
// the start value 1), and a quotient's form is the value's shortest text.
bool SameEstimate(CLimbNumber& a, CLimbNumber& b) { return a == b; }

// estimate + x / estimate, each operation cut as the operators cut. The
// limb form forms only as much of the quotient as the sum keeps: while the
// estimate is still far above the root, that is a fraction of its digits.
template <class N>
N PlusQuotient(const N& estimate, const N& x)
{
    return estimate + x / estimate;
}

CLimbNumber PlusQuotient(const CLimbNumber& estimate, const CLimbNumber& x) { return estimate.PlusQuotient(x, estimate); }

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
    N previous = estimate;
    for (int i = 0; i < kMaxIterations; ++i) {
        N twoBack = previous;
        previous = estimate;
        N sum = PlusQuotient(estimate, x);
        estimate = sum / two;
        // A zero step is an unchanged value; both are quotients, already
        // normalised, so the comparison rewrites neither.
        const bool settled = estimate == previous;
        if (i >= kMinIterations && settled) break;
        // Back to the estimate of two iterations ago, and not settled: from
        // here the estimates alternate between estimate and previous without
        // end, so the cap's estimate follows from the parity of the
        // iterations left.
        if (i >= 1 && !settled && SameEstimate(estimate, twoBack)) {
            if ((kMaxIterations - 1 - i) % 2 != 0) estimate = previous;
            break;
        }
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
