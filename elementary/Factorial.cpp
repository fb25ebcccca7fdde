// n! for the integer part n of a non-negative number, by repeated
// multiplication from 1 upwards.
#include "Elementary.h"
#include "Generic.h"
#include "LimbPath.h"
#include "WaitCursor.h"

namespace {

// Beyond 449! the products no longer fit in 999 digits and are cut anyway;
// stopping at 1000 bounds the work for any argument.
constexpr int kLastFactor = 1000;

}  // namespace

template <class N>
N FactorialOn(N x)
{
    CWaitScope wait;
    N zero("0");
    N one("1");
    if (x < zero) return zero;
    if (x == zero || x == one) return one;

    N n = IntegerPart(x);
    N bound = n + one;
    N product = one;
    N b = one;
    N lastFactor(kLastFactor);
    while (b < bound && b <= lastFactor) {
        product = product * b;
        b = b + one;
    }
    return product;
}

template CDecNumber FactorialOn(CDecNumber);
template CLimbNumber FactorialOn(CLimbNumber);

CDecNumber& DecFactorial(const CPiSource&, CDecNumber& result, CDecNumber x)
{
    return OnLimbsOrTexts(
        result, [](const auto& v) { return FactorialOn(v); }, x);
}
