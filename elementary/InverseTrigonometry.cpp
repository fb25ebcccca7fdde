// Arcsine, arccosine and arctangent by their Maclaurin series. A
// complementary angle keeps the series argument at most about 0.714 for the
// arcsine and at most 1 for the arctangent, which is then halved once more
// when it lies above 0.7. Every step is one operation of the engine, cut to
// 999 digits, in a fixed order.
#include "Elementary.h"
#include "Magnitude.h"
#include "WaitCursor.h"

namespace {

// Series arguments near 0.7 (0.714 after the arcsine's complement) shrink
// their terms like 0.5^k: some 3,200 terms before they vanish at 999 digits.
constexpr int kMaxTerms = 4000;
// The unchanged-sum test is not trusted before this index.
constexpr int kMinTerms = 10;

// term_k = term_(k-1) * y^2 * (2k-1)^2 / (2k (2k+1)), one operation at a time.
CDecNumber NextArcSinTerm(const CDecNumber& term, const CDecNumber& square, const CDecNumber& k)
{
    CDecNumber two("2");
    CDecNumber oddBelow = (two * k) - 1;
    CDecNumber even = two * k;
    CDecNumber oddAbove = even + 1;
    CDecNumber next = term * square;
    next = next * oddBelow;
    next = next / even;
    next = next * oddBelow;
    next = next / oddAbove;
    return next;
}

// y + y^3/6 + 3y^5/40 + ...
CDecNumber ArcSinSeries(const CDecNumber& y)
{
    CDecNumber sum = y;
    CDecNumber square = y * y;
    CDecNumber term = y;
    CDecNumber k(1);
    for (int i = 0; i < kMaxTerms; ++i) {
        CDecNumber previous = sum;
        term = NextArcSinTerm(term, square, k);
        sum = sum + term;
        CDecNumber change = sum - previous;
        if (change == 0) {
            CDecNumber next = NextArcSinTerm(term, square, k + 1);
            if (next == 0)
                break;
        }
        k = k + 1;
        if (sum == previous && i > kMinTerms)
            break;
    }
    return sum;
}

// x - x^3/3 + x^5/5 - ... The power is rebuilt from each cut term, so the
// next term continues from the digits the quotient kept.
CDecNumber ArcTanSeries(const CDecNumber& x)
{
    CDecNumber two("2");
    CDecNumber sum = x;
    CDecNumber square = x * x;
    CDecNumber power = x;
    CDecNumber k(1);
    for (int i = 0; i < kMaxTerms; ++i) {
        CDecNumber previous = sum;
        power = power * square;
        power = power * -1;
        CDecNumber odd = (two * k) + 1;
        CDecNumber term = power / odd;
        sum = sum + term;
        if (term == 0) {
            CDecNumber next = ((power * square) * -1) / ((two * (k + 1)) + 1);
            if (next == 0)
                break;
        }
        k = k + 1;
        power = term * odd;
        if (sum == previous && i > kMinTerms)
            break;
    }
    return sum;
}

// Takes the sign off x: returns |x|, leaves x as |x| and sign as 1 or -1.
CDecNumber TakeSign(CDecNumber& x, CDecNumber& sign)
{
    CDecNumber a = Magnitude(x);
    sign = CDecNumber(1);
    if (x < 0) {
        sign = CDecNumber(-1);
        x = a;
    }
    return a;
}

// The last steps both inverse functions share: pi/2 minus the series when it
// ran on the complementary argument, then the sign back, then the cut.
CDecNumber FinishAngle(const CPiSource& wnd, CDecNumber sum, bool complement, const CDecNumber& sign)
{
    if (complement) {
        CDecNumber halfPi = wnd.m_numPi / CDecNumber("2");
        sum = halfPi - sum;
    }
    sum = sum * sign;
    sum.CutDigits();
    return sum;
}

}  // namespace

CDecNumber& DecArcSin(const CPiSource& wnd, CDecNumber& result, CDecNumber x)
{
    CWaitScope wait;
    CDecNumber one("1");
    CDecNumber bound("0.7");

    CDecNumber sign;
    CDecNumber a = TakeSign(x, sign);

    // Beyond 0.7 the series would converge too slowly: take the complement
    // arcsin x = pi/2 - arcsin sqrt(1 - x^2).
    bool complement = false;
    CDecNumber y = x;
    if (a > bound) {
        CDecNumber square = x * x;
        CDecNumber rest = one - square;
        DecSqrt(wnd, y, rest);
        complement = true;
    }

    result = FinishAngle(wnd, ArcSinSeries(y), complement, sign);
    return result;
}

CDecNumber& DecArcCos(const CPiSource& wnd, CDecNumber& result, CDecNumber x)
{
    CWaitScope wait;
    CDecNumber two("2");
    CDecNumber halfPi = wnd.m_numPi / two;
    CDecNumber arcSin;
    DecArcSin(wnd, arcSin, x);
    result = halfPi - arcSin;
    return result;
}

CDecNumber& DecArcTan(const CPiSource& wnd, CDecNumber& result, CDecNumber x)
{
    CWaitScope wait;
    CDecNumber one("1");
    CDecNumber two("2");
    CDecNumber halvingBound("0.7");

    CDecNumber sign;
    CDecNumber a = TakeSign(x, sign);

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
        CDecNumber t = x * x;
        t = one + t;
        CDecNumber r;
        DecSqrt(wnd, r, t);
        r = one + r;
        x = x / r;
        halved = true;
    }

    CDecNumber sum = ArcTanSeries(x);
    if (halved)
        sum = sum * two;
    result = FinishAngle(wnd, sum, complement, sign);
    return result;
}
