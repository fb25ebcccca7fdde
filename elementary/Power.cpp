// base ^ exponent: small whole exponents by repeated multiplication, every
// other case through e^(exponent * ln base).
#include "Elementary.h"
#include "Generic.h"
#include "LimbPath.h"
#include "Magnitude.h"
#include "WaitCursor.h"

namespace {

// Whole exponents up to this magnitude are multiplied out; larger ones take
// the logarithm route, which costs the same whatever the exponent.
constexpr int kMaxMultipliedExponent = 100;

// base^count by count multiplications in base order: ((1 * base) * base) ...
template <class N>
N MultiplyOut(const N& base, const N& count)
{
    N one("1");
    N product = one;
    N k = one;
    N bound = count + one;
    while (k < bound) {
        product = product * base;
        k = k + one;
    }
    return product;
}

// e^(exponent * ln base) for base > 0.
template <class N>
N ThroughLogarithm(const N& base, const N& exponent)
{
    N logarithm = LnOn(base);
    N scaled = exponent * logarithm;
    return ExpOn(scaled);
}

// A whole exponent is one whose fraction is below 10^-100 in magnitude.
template <class N>
bool IsWhole(const N& fraction)
{
    N eps(kPowIntEps);
    return Magnitude(fraction) < eps;
}

// IntegerPart cuts its argument in place; it works on a copy so that the
// exponent keeps its fraction for the logarithm route.
template <class N>
N WholePartOf(N value)
{
    return IntegerPart(value);
}

}  // namespace

template <class N>
N PowOn(N base, N exponent)
{
    CWaitScope wait;
    N zero("0");
    N one("1");

    if (base == zero) return exponent == zero ? one : zero;

    if (base < zero) {
        // Only a whole exponent gives a real power: |base|^a, with the sign
        // of (-1)^a from the parity of a.
        N whole = WholePartOf(exponent);
        N fraction = exponent - whole;
        if (!IsWhole(fraction)) return zero;
        N logarithm = LnOn(Magnitude(base));
        N scaled = whole * logarithm;
        N power = ExpOn(scaled);
        N half = whole / N("2");
        N even = IntegerPart(half) * 2;
        return even == whole ? power : power * -1;
    }

    N whole = WholePartOf(exponent);
    N fraction = exponent - whole;
    if (IsWhole(fraction)) {
        if (whole > zero && whole <= kMaxMultipliedExponent) return MultiplyOut(base, whole);
        if (whole == zero) return one;
        if (whole < zero && whole >= -kMaxMultipliedExponent) {
            N product = MultiplyOut(base, Magnitude(whole));
            return one / product;
        }
    }
    return ThroughLogarithm(base, exponent);
}

template CDecNumber PowOn(CDecNumber, CDecNumber);
template CLimbNumber PowOn(CLimbNumber, CLimbNumber);

CDecNumber& DecPow(const CPiSource&, CDecNumber& result, CDecNumber base, CDecNumber exponent)
{
    return OnLimbsOrTexts(
        result, [](const auto& a, const auto& b) { return PowOn(a, b); }, base, exponent);
}
