// n! for the integer part n of a non-negative number, by repeated
// multiplication from 1 upwards.
#include "Elementary.h"
#include "WaitCursor.h"

namespace {

// Beyond 449! the products no longer fit in 999 digits and are cut anyway;
// stopping at 1000 bounds the work for any argument.
constexpr int kLastFactor = 1000;

}  // namespace

CDecNumber& DecFactorial(const CPiSource&, CDecNumber& result, CDecNumber x)
{
    CWaitScope wait;
    CDecNumber zero("0");
    CDecNumber one("1");
    if (x < zero) {
        result = zero;
        return result;
    }
    if (x == zero || x == one) {
        result = one;
        return result;
    }

    CDecNumber n = IntegerPart(x);
    CDecNumber bound = n + one;
    CDecNumber product = one;
    CDecNumber b = one;
    CDecNumber lastFactor(kLastFactor);
    while (b < bound && b <= lastFactor) {
        product = product * b;
        b = b + one;
    }
    result = product;
    return result;
}
