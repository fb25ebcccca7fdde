// base ^ exponent: small whole exponents by repeated multiplication, every
// other case through e^(exponent * ln base).
#include "Elementary.h"
#include "Magnitude.h"
#include "WaitCursor.h"

namespace {

// Whole exponents up to this magnitude are multiplied out; larger ones take
// the logarithm route, which costs the same whatever the exponent.
constexpr int kMaxMultipliedExponent = 100;

// base^count by count multiplications in base order: ((1 * base) * base) ...
CDecNumber MultiplyOut(const CDecNumber& base, const CDecNumber& count)
{
    CDecNumber one("1");
    CDecNumber product = one;
    CDecNumber k = one;
    CDecNumber bound = count + one;
    while (k < bound) {
        product = product * base;
        k = k + one;
    }
    return product;
}

// e^(exponent * ln base) for base > 0.
CDecNumber ThroughLogarithm(const CPiSource& wnd, const CDecNumber& base, const CDecNumber& exponent)
{
    CDecNumber logarithm;
    DecLn(wnd, logarithm, base);
    CDecNumber scaled = exponent * logarithm;
    CDecNumber power;
    DecExp(wnd, power, scaled);
    return power;
}

// A whole exponent is one whose fraction is below 10^-100 in magnitude.
bool IsWhole(const CDecNumber& fraction)
{
    CDecNumber eps(kPowIntEps);
    return Magnitude(fraction) < eps;
}

// IntegerPart cuts its argument in place; it works on a copy so that the
// exponent keeps its fraction for the logarithm route.
CDecNumber WholePartOf(CDecNumber value)
{
    return IntegerPart(value);
}

}  // namespace

CDecNumber& DecPow(const CPiSource& wnd, CDecNumber& result, CDecNumber base, CDecNumber exponent)
{
    CWaitScope wait;
    CDecNumber zero("0");
    CDecNumber one("1");

    if (base == zero) {
        result = exponent == zero ? one : zero;
        return result;
    }

    if (base < zero) {
        // Only a whole exponent gives a real power: |base|^a, with the sign
        // of (-1)^a from the parity of a.
        CDecNumber whole = WholePartOf(exponent);
        CDecNumber fraction = exponent - whole;
        if (!IsWhole(fraction)) {
            result = zero;
            return result;
        }
        CDecNumber logarithm;
        DecLn(wnd, logarithm, Magnitude(base));
        CDecNumber scaled = whole * logarithm;
        CDecNumber power;
        DecExp(wnd, power, scaled);
        CDecNumber half = whole / CDecNumber("2");
        CDecNumber even = IntegerPart(half) * 2;
        result = even == whole ? power : power * -1;
        return result;
    }

    CDecNumber whole = WholePartOf(exponent);
    CDecNumber fraction = exponent - whole;
    if (IsWhole(fraction)) {
        if (whole > zero && whole <= kMaxMultipliedExponent) {
            result = MultiplyOut(base, whole);
            return result;
        }
        if (whole == zero) {
            result = one;
            return result;
        }
        if (whole < zero && whole >= -kMaxMultipliedExponent) {
            CDecNumber product = MultiplyOut(base, Magnitude(whole));
            result = one / product;
            return result;
        }
    }
    result = ThroughLogarithm(wnd, base, exponent);
    return result;
}
