// Sine and cosine by their Taylor series, after reducing the angle by whole
// multiples of 2 pi. Every step is one operation of the engine, cut to 999
// digits, in a fixed order: another grouping would give other last digits.
#include "Elementary.h"
#include "Magnitude.h"
#include "WaitCursor.h"

namespace {

constexpr int kMaxTerms = 4000;

enum class Series { Sine, Cosine };

// The factor 2k(2k+1) of the sine series or 2k(2k-1) of the cosine series,
// with m = 2k.
CDecNumber TermDivisor(Series series, const CDecNumber& m)
{
    CDecNumber neighbour = series == Series::Sine ? m + 1 : m - 1;
    return m * neighbour;
}

// 1 - y^2/3! + y^4/5! - ... for the sine (to be multiplied by y), or
// 1 - y^2/2! + y^4/4! - ... for the cosine. Ends when the sum stands still
// and the next term has vanished in the arithmetic, or at the cap.
CDecNumber SumSeries(Series series, const CDecNumber& y)
{
    CDecNumber sum(1);
    CDecNumber term(1);
    CDecNumber square = y * y;
    CDecNumber two(2);
    CDecNumber minusOne(-1);
    CDecNumber k(1);

    for (int i = 0; i < kMaxTerms; ++i) {
        CDecNumber previous = sum;
        CDecNumber m = two * k;
        CDecNumber divisor = TermDivisor(series, m);
        CDecNumber factor = minusOne * square;
        factor = factor / divisor;
        term = term * factor;
        sum = sum + term;

        // An unchanged sum alone does not end the series: the next term
        // must have vanished too.
        CDecNumber change = sum - previous;
        if (change == 0) {
            CDecNumber n = two * (k + 1);
            CDecNumber nextDivisor = TermDivisor(series, n);
            CDecNumber next = term * ((minusOne * square) / nextDivisor);
            if (next == 0)
                break;
        }
        k = k + 1;
    }
    return sum;
}

}  // namespace

CDecNumber& DecReduceAngle(CDecNumber& result, CDecNumber x, CDecNumber m)
{
    if (x == 0 || m == 0) {
        result = CDecNumber(0);
        return result;
    }
    CDecNumber modulus = Magnitude(m);
    CDecNumber turns = Magnitude(x / m);
    CDecNumber wholeTurns = IntegerPart(turns);
    CDecNumber removed = wholeTurns * modulus;
    if (x > 0)
        result = x - removed;
    else
        result = x + removed;
    return result;
}

CDecNumber& DecSin(const CPiSource& wnd, CDecNumber& result, CDecNumber x)
{
    CWaitScope wait;
    CDecNumber twoPi = wnd.m_numPi * 2;
    CDecNumber y;
    DecReduceAngle(y, x, twoPi);
    CDecNumber sum = SumSeries(Series::Sine, y);
    result = y * sum;
    result.CutDigits();
    return result;
}

CDecNumber& DecCos(const CPiSource& wnd, CDecNumber& result, CDecNumber x)
{
    CWaitScope wait;
    CDecNumber twoPi = wnd.m_numPi * 2;
    CDecNumber y;
    DecReduceAngle(y, x, twoPi);
    result = SumSeries(Series::Cosine, y);
    result.CutDigits();
    return result;
}
