// Sine and cosine by their Taylor series, after reducing the angle by whole
// multiples of 2 pi. Every step is one operation of the engine, cut to 999
// digits, in a fixed order: another grouping would give other last digits.
#include <initializer_list>

#include "Elementary.h"
#include "Generic.h"
#include "InPlace.h"
#include "LimbPath.h"
#include "Magnitude.h"
#include "Series.h"
#include "WaitCursor.h"

namespace {

enum class Kind { Sine, Cosine };

// The factor 2k(2k+1) of the sine series or 2k(2k-1) of the cosine series,
// with m = 2k.
template <class N>
N TermDivisor(Kind kind, const N& m)
{
    N neighbour = kind == Kind::Sine ? m + 1 : m - 1;
    return m * neighbour;
}

// 1 - y^2/3! + y^4/5! - ... for the sine (to be multiplied by y), or
// 1 - y^2/2! + y^4/4! - ... for the cosine: each term is the one before
// times -y^2 / (2k(2k+1)) or -y^2 / (2k(2k-1)).
template <class N>
class CTaylorTerms {
public:
    CTaylorTerms(Kind kind, const N& y) : m_kind(kind), m_square(y * y), m_term(1), m_two(2), m_minusOne(-1), m_k(1) {}

    N& Next()
    {
        N m;
        AssignProduct(m, m_two, m_k);
        N divisor = TermDivisor(m_kind, m);
        N factor;
        AssignProduct(factor, m_minusOne, m_square);
        AssignQuotient(factor, factor, divisor);
        AssignProduct(m_term, m_term, factor);
        return m_term;
    }
    bool FollowingVanishes()
    {
        N n = m_two * (m_k + 1);
        N nextDivisor = TermDivisor(m_kind, n);
        N next = m_term * ((m_minusOne * m_square) / nextDivisor);
        return next == 0;
    }
    void Advance() { m_k = m_k + 1; }

private:
    Kind m_kind;
    N m_square;
    N m_term;
    N m_two;
    N m_minusOne;
    N m_k;
};

// An unchanged sum alone does not end these series: the next term must have
// vanished in the arithmetic too. A reduced angle is below 2 pi, so they
// settle within a few hundred terms.
constexpr SeriesRule kTaylorRule = {4000, Watch::Change, false};

template <class N>
N SumTaylor(Kind kind, const N& y)
{
    CTaylorTerms<N> terms(kind, y);
    return SumUntilSettled(terms, N(1), kTaylorRule);
}

}  // namespace

template <class N>
N ReduceAngleOn(N x, N m)
{
    if (x == 0 || m == 0) return N(0);
    N modulus = Magnitude(m);
    N turns = Magnitude(x / m);
    N wholeTurns = IntegerPart(turns);
    N removed = wholeTurns * modulus;
    if (x > 0) return x - removed;
    return x + removed;
}

template <class N>
N SinOn(const N& pi, N x)
{
    CWaitScope wait;
    N twoPi = pi * 2;
    N y = ReduceAngleOn(x, twoPi);
    N sum = SumTaylor(Kind::Sine, y);
    N result = y * sum;
    result.CutDigits();
    return result;
}

template <class N>
N CosOn(const N& pi, N x)
{
    CWaitScope wait;
    N twoPi = pi * 2;
    N y = ReduceAngleOn(x, twoPi);
    N result = SumTaylor(Kind::Cosine, y);
    result.CutDigits();
    return result;
}

// cot(d degrees) for a small d: with r = d pi / 180,
// cot r = (1 / r) cos r / (sin r / r), and 1 / r = (180 / pi) / d. The two
// series are near 1, so their decimals are significant digits, and d is
// exact: every factor keeps its significant digits where sin and cos of the
// radians of an angle near 90 degrees would not.
template <class N>
N CotOfSmallDegreesOn(const N& pi, N d)
{
    CWaitScope wait;
    N r = d * pi;
    r = r / N(180);
    N cosine = SumTaylor(Kind::Cosine, r);
    N sinOverR = SumTaylor(Kind::Sine, r);
    N ratio = cosine / sinOverR;
    N degreesPerRadian = N(180) / pi;
    N reciprocal = degreesPerRadian / d;
    N result = reciprocal * ratio;
    result.CutDigits();
    return result;
}

// cos y / (sin y / y), the factor of cot y beside 1 / y: two series near 1
// whose decimals are significant digits, for any small y.
template <class N>
N CosOverSincOn(N y)
{
    CWaitScope wait;
    N cosine = SumTaylor(Kind::Cosine, y);
    N sinOverY = SumTaylor(Kind::Sine, y);
    N ratio = cosine / sinOverY;
    ratio.CutDigits();
    return ratio;
}

template CDecNumber ReduceAngleOn(CDecNumber, CDecNumber);
template CDecNumber SinOn(const CDecNumber&, CDecNumber);
template CDecNumber CosOn(const CDecNumber&, CDecNumber);
template CLimbNumber ReduceAngleOn(CLimbNumber, CLimbNumber);
template CLimbNumber SinOn(const CLimbNumber&, CLimbNumber);
template CLimbNumber CosOn(const CLimbNumber&, CLimbNumber);
template CDecNumber CosOverSincOn(CDecNumber);
template CLimbNumber CosOverSincOn(CLimbNumber);

CDecNumber& DecReduceAngle(CDecNumber& result, CDecNumber x, CDecNumber m)
{
    return OnLimbsOrTexts(
        result, [](const auto& a, const auto& b) { return ReduceAngleOn(a, b); }, x, m);
}

CDecNumber& DecSin(const CPiSource& wnd, CDecNumber& result, CDecNumber x)
{
    return OnLimbsOrTexts(
        result, [](const auto& pi, const auto& v) { return SinOn(pi, v); }, wnd.m_numPi, x);
}

CDecNumber& DecCos(const CPiSource& wnd, CDecNumber& result, CDecNumber x)
{
    return OnLimbsOrTexts(
        result, [](const auto& pi, const auto& v) { return CosOn(pi, v); }, wnd.m_numPi, x);
}

namespace {

// Within a degree of an odd multiple of 90 the tangent is taken as the
// cotangent of the distance: sin / cos of the radians would keep only about
// 988 - k of its digits at a distance of 10^-k.
const CDecNumber kNearRightAngle(1);

// The distance of x (less than a turn) from the nearest odd multiple of 90
// when it is below kNearRightAngle.
bool NearOddRightAngle(CDecNumber& x, CDecNumber& distance)
{
    for (int multiple : {-270, -90, 90, 270}) {
        distance = CDecNumber(multiple) - x;
        CDecNumber magnitude = Magnitude(distance);
        if (magnitude < kNearRightAngle && magnitude != 0) return true;
    }
    return false;
}

}  // namespace

bool DecTanDegrees(const CPiSource& wnd, CDecNumber& result, CDecNumber x)
{
    CDecNumber distance;
    if (NearOddRightAngle(x, distance)) {
        // tan(90 (2n + 1) - d) = cot d
        OnLimbsOrTexts(
            result, [](const auto& pi, const auto& v) { return CotOfSmallDegreesOn(pi, v); }, wnd.m_numPi, distance);
        return true;
    }
    x = x * wnd.m_numPi;
    x = x / CDecNumber(180);
    CDecNumber s;
    CDecNumber c;
    DecSin(wnd, s, x);
    DecCos(wnd, c, x);
    if (c == 0) return false;
    result = s / c;
    return true;
}
