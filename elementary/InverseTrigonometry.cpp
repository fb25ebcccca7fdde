// Arcsine, arccosine and arctangent by their Maclaurin series. A
// complementary angle keeps the series argument at most about 0.714 for the
// arcsine and at most 1 for the arctangent, which is then halved once more
// when it lies above 0.7. Every step is one operation of the engine, cut to
// 999 digits, in a fixed order.
#include <string>

#include "DecimalValue.h"
#include "Elementary.h"
#include "Generic.h"
#include "InPlace.h"
#include "LimbPath.h"
#include "Magnitude.h"
#include "Series.h"
#include "WaitCursor.h"

namespace {

// Series arguments near 0.7 (0.714 after the arcsine's complement) shrink
// their terms like 0.5^k: some 3,200 terms before they vanish at 999 digits.
constexpr int kMaxTerms = 4000;

// term_k = term_(k-1) * y^2 * (2k-1)^2 / (2k (2k+1)), one operation at a time.
template <class N>
N NextArcSinTerm(const N& term, const N& square, const N& k)
{
    N two("2");
    N oddBelow;
    AssignProduct(oddBelow, two, k);
    AssignDifference(oddBelow, oddBelow, 1);
    N even;
    AssignProduct(even, two, k);
    N oddAbove;
    AssignSum(oddAbove, even, 1);
    N next;
    AssignProduct(next, term, square);
    AssignProduct(next, next, oddBelow);
    AssignQuotient(next, next, even);
    AssignProduct(next, next, oddBelow);
    AssignQuotient(next, next, oddAbove);
    return next;
}

// y + y^3/6 + 3y^5/40 + ...; a term below the sum's last digit leaves the
// sum as it was, so the loop watches the sum's change.
template <class N>
class CArcSinTerms {
public:
    explicit CArcSinTerms(const N& y) : m_square(y * y), m_term(y), m_k(1) {}

    N& Next()
    {
        m_term = NextArcSinTerm(m_term, m_square, m_k);
        return m_term;
    }
    bool FollowingVanishes()
    {
        N next = NextArcSinTerm(m_term, m_square, m_k + 1);
        return next == 0;
    }
    void Advance() { m_k = m_k + 1; }

private:
    N m_square;
    N m_term;
    N m_k;
};

constexpr SeriesRule kArcSinRule = {kMaxTerms, Watch::Change, true};

// x - x^3/3 + x^5/5 - ... The power is rebuilt from each cut term, so the
// next term continues from the digits the quotient kept.
template <class N>
class CArcTanTerms {
public:
    explicit CArcTanTerms(const N& x) : m_two("2"), m_square(x * x), m_power(x), m_k(1) {}

    N& Next()
    {
        AssignProduct(m_power, m_power, m_square);
        AssignProduct(m_power, m_power, -1);
        AssignProduct(m_odd, m_two, m_k);
        AssignSum(m_odd, m_odd, 1);
        AssignQuotient(m_term, m_power, m_odd);
        return m_term;
    }
    bool FollowingVanishes()
    {
        N next = ((m_power * m_square) * -1) / ((m_two * (m_k + 1)) + 1);
        return next == 0;
    }
    void Advance()
    {
        AssignSum(m_k, m_k, 1);
        AssignProduct(m_power, m_term, m_odd);
    }

private:
    N m_two;
    N m_square;
    N m_power;
    N m_k;
    N m_odd;
    N m_term;
};

constexpr SeriesRule kArcTanRule = {kMaxTerms, Watch::Term, true};

// Takes the sign off x: returns |x|, leaves x as |x| and sign as 1 or -1.
template <class N>
N TakeSign(N& x, N& sign)
{
    N a = Magnitude(x);
    sign = N(1);
    if (x < 0) {
        sign = N(-1);
        x = a;
    }
    return a;
}

// The last steps both inverse functions share: pi/2 minus the series when it
// ran on the complementary argument, then the sign back, then the cut.
template <class N>
N FinishAngle(const N& pi, N sum, bool complement, const N& sign)
{
    if (complement) {
        N halfPi = pi / N("2");
        sum = halfPi - sum;
    }
    sum = sum * sign;
    sum.CutDigits();
    return sum;
}

// Within 0.01 of ±1 (decided on the exact decimal value) the complement
// 1 - x^2 is cut to its last decimals where it has few significant digits
// left, and the angle would keep only about 998 - k/2 decimals at 10^-k
// from 1. The distance d = 1 - |x| is exact there, and so is 50 d.
template <class N>
bool NearOne(const N& a, N& d)
{
    N one("1");
    N band("0.01");
    d = one - a;
    return d > 0 && d < band;
}

// 10^count as a number.
template <class N>
N PowerOfTen(int count)
{
    return N(("1" + std::string(size_t(count), '0')).c_str());
}

// arccos(1 - d) = 2 arcsin sqrt(d / 2) for 0 < d < 0.01, with
// sqrt(d / 2) = sqrt(50 d) / 10 taken on 50 d moved by an even power of ten
// into [1, 100): the root keeps its significant digits and loses only the
// decimals the shift back pushes beyond the last place.
template <class N>
N AngleFromOne(const N& d)
{
    N scaled = d * N(50);
    CDecimalValue value;
    ReadDecimalValue(scaled, value);
    // scaled < 10^leading; an even shift of 2m brings it into [1, 100).
    const int leading = int(value.digits.size()) + value.exponent;
    const int m = leading <= 0 ? (2 - leading) / 2 : 0;
    N shift = PowerOfTen<N>(m);
    scaled = scaled * (shift * shift);
    N root = SqrtOn(scaled);
    // Back by 10^-(m + 1) as a product, which keeps the decimals a quotient
    // would not.
    N back(("0." + std::string(size_t(m), '0') + "1").c_str());
    root = root * back;
    CArcSinTerms<N> terms(root);
    N sum = SumUntilSettled(terms, root, kArcSinRule);
    return sum * N(2);
}

}  // namespace

template <class N>
N ArcSinOn(const N& pi, N x)
{
    CWaitScope wait;
    N one("1");
    N bound("0.7");

    N sign;
    N a = TakeSign(x, sign);

    // Near 1: arcsin x = pi/2 - arccos x.
    N d;
    if (NearOne(a, d)) return FinishAngle(pi, AngleFromOne(d), true, sign);

    // Beyond 0.7 the series would converge too slowly: take the complement
    // arcsin x = pi/2 - arcsin sqrt(1 - x^2).
    bool complement = false;
    N y = x;
    if (a > bound) {
        N square = x * x;
        N rest = one - square;
        y = SqrtOn(rest);
        complement = true;
    }

    CArcSinTerms<N> terms(y);
    return FinishAngle(pi, SumUntilSettled(terms, y, kArcSinRule), complement, sign);
}

template <class N>
N ArcCosOn(const N& pi, N x)
{
    CWaitScope wait;
    N two("2");
    // Near ±1 the angle from 1 (or pi less it) directly: pi/2 less the
    // arcsine would be the same angle with a cancellation on the way.
    N d;
    if (NearOne(Magnitude(x), d)) {
        N angle = AngleFromOne(d);
        if (x < 0) angle = pi - angle;
        angle.CutDigits();
        return angle;
    }
    N halfPi = pi / two;
    N arcSin = ArcSinOn(pi, x);
    return halfPi - arcSin;
}

template <class N>
N ArcTanOn(const N& pi, N x)
{
    CWaitScope wait;
    N one("1");
    N two("2");
    N halvingBound("0.7");

    N sign;
    N a = TakeSign(x, sign);

    // Beyond 1: arctan x = pi/2 - arctan(1/x).
    bool complement = false;
    if (a > one) {
        x = one / x;
        complement = true;
    }

    // Near 1 the series would not settle within its cap: halve the angle,
    // arctan x = 2 arctan(x / (1 + sqrt(1 + x^2))).
    bool halved = false;
    if (x > halvingBound) {
        N t = x * x;
        t = one + t;
        N r = SqrtOn(t);
        r = one + r;
        x = x / r;
        halved = true;
    }

    CArcTanTerms<N> terms(x);
    N sum = SumUntilSettled(terms, x, kArcTanRule);
    if (halved) sum = sum * two;
    return FinishAngle(pi, sum, complement, sign);
}

template CDecNumber ArcSinOn(const CDecNumber&, CDecNumber);
template CDecNumber ArcCosOn(const CDecNumber&, CDecNumber);
template CDecNumber ArcTanOn(const CDecNumber&, CDecNumber);
template CLimbNumber ArcSinOn(const CLimbNumber&, CLimbNumber);
template CLimbNumber ArcCosOn(const CLimbNumber&, CLimbNumber);
template CLimbNumber ArcTanOn(const CLimbNumber&, CLimbNumber);

CDecNumber& DecArcSin(const CPiSource& wnd, CDecNumber& result, CDecNumber x)
{
    return OnLimbsOrTexts(
        result, [](const auto& pi, const auto& v) { return ArcSinOn(pi, v); }, wnd.m_numPi, x);
}

CDecNumber& DecArcCos(const CPiSource& wnd, CDecNumber& result, CDecNumber x)
{
    return OnLimbsOrTexts(
        result, [](const auto& pi, const auto& v) { return ArcCosOn(pi, v); }, wnd.m_numPi, x);
}

CDecNumber& DecArcTan(const CPiSource& wnd, CDecNumber& result, CDecNumber x)
{
    return OnLimbsOrTexts(
        result, [](const auto& pi, const auto& v) { return ArcTanOn(pi, v); }, wnd.m_numPi, x);
}
