// sin, cos and tan of an angle in radians: |x| = k pi / 2 + y with
// |y| <= pi / 4 (RadianReduction), then by k modulo 4
//   sin x:  sin y, cos y, -sin y, -cos y
//   cos x:  cos y, -sin y, -cos y, sin y
//   tan x:  tan y for even k, -cot y for odd k,
// and the sign of x back for sin and tan. cot y is taken as
// (10 / s) (cos y / (sin y / y)) 10^(e - 1) with |y| = s 10^-e, so that it
// keeps its significant digits however close x lies to an odd multiple of
// pi / 2.
#include <string>

#include "Elementary.h"
#include "Generic.h"
#include "LimbPath.h"
#include "RadianReduction.h"
#include "WaitCursor.h"

namespace {

// The engine's products cut at 999 digits; a power of ten of up to 998
// zeros is one factor, larger ones are taken in such steps (the overflow
// mark then comes from the product that reaches 10^999).
constexpr int kLargestShift = kMaxDigits - 1;

void Negate(CDecNumber& value)
{
    if (value != 0) value = value * CDecNumber(-1);
}

// sin y or cos y of the reduced angle.
CDecNumber& SineOrCosineOfReduced(const CPiSource& wnd, CDecNumber& result, const CReducedRadians& r, bool cosine)
{
    CDecNumber y(r.cut.c_str());
    if (cosine) return DecCos(wnd, result, y);
    return DecSin(wnd, result, y);
}

// The sine (or cosine) of the angle whose reduction is r.
CDecNumber& SineOfQuadrant(const CPiSource& wnd, CDecNumber& result, const CReducedRadians& r, int shift)
{
    const int quadrant = (r.quadrant + shift) % 4;
    SineOrCosineOfReduced(wnd, result, r, quadrant % 2 == 1);
    if (quadrant >= 2) Negate(result);
    return result;
}

// cot y, y != 0.
CDecNumber& CotangentOfReduced(CDecNumber& result, const CReducedRadians& r)
{
    CDecNumber y(r.cut.c_str());
    CDecNumber ratio;
    OnLimbsOrTexts(
        ratio, [](const auto& v) { return CosOverSincOn(v); }, y);
    CDecNumber significand(r.significand.c_str());
    CDecNumber tenOverS = CDecNumber(10) / significand;
    result = tenOverS * ratio;
    for (int shift = r.exponent - 1; shift > 0; shift -= kLargestShift) {
        const int step = shift < kLargestShift ? shift : kLargestShift;
        CDecNumber power(("1" + std::string(size_t(step), '0')).c_str());
        result = result * power;
    }
    if (r.cut[0] == '-') Negate(result);
    return result;
}

}  // namespace

CDecNumber& DecSinRadians(const CPiSource& wnd, CDecNumber& result, CDecNumber x)
{
    CWaitScope wait;
    const CReducedRadians r = ReduceRadians(x);
    SineOfQuadrant(wnd, result, r, 0);
    if (r.negative) Negate(result);
    return result;
}

CDecNumber& DecCosRadians(const CPiSource& wnd, CDecNumber& result, CDecNumber x)
{
    CWaitScope wait;
    // cos(k pi / 2 + y) = sin((k + 1) pi / 2 + y); cos is even.
    const CReducedRadians r = ReduceRadians(x);
    return SineOfQuadrant(wnd, result, r, 1);
}

CDecNumber& DecTanRadians(const CPiSource& wnd, CDecNumber& result, CDecNumber x)
{
    CWaitScope wait;
    const CReducedRadians r = ReduceRadians(x);
    if (r.zero) {
        result = "0";
        return result;
    }
    if (r.quadrant % 2 == 0) {
        CDecNumber s;
        CDecNumber c;
        SineOrCosineOfReduced(wnd, s, r, false);
        SineOrCosineOfReduced(wnd, c, r, true);  // at least cos(pi / 4)
        result = s / c;
    } else {
        CotangentOfReduced(result, r);
        Negate(result);
    }
    if (r.negative) Negate(result);
    return result;
}
