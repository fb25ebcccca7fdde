// The exponential function and the natural and common logarithms, by series
// summed until the partial sum stands still, with the arguments reduced by
// powers of two and the stored ln 2. Every step is one operation of the
// engine, cut to 999 digits, in a fixed order.
#include "Elementary.h"
#include "Magnitude.h"
#include "WaitCursor.h"

namespace {

// Halvings that bring |x| to at most 1 (more than any value below 2^1000 needs).
constexpr int kMaxHalvings = 1000;
// Terms of e^y: y up to about 2300 (the largest exponent whose result has at
// most 999 integer digits) needs some 6,300 terms before they vanish.
constexpr int kMaxExpTerms = 10000;
constexpr int kMaxLnTerms = 5000;
// The unchanged-sum test is not trusted before this index.
constexpr int kMinTerms = 10;

// e^x for x > 0: e^x = e^y * 2^i with y = x - i ln 2, where i halvings bring
// x to at most 1.
CDecNumber ExpOfPositive(const CDecNumber& x)
{
    CDecNumber one("1");
    CDecNumber two("2");

    int halvings = 0;
    CDecNumber a = x;
    while (a > one && halvings < kMaxHalvings) {
        a = a / two;
        ++halvings;
    }
    CDecNumber y = x;
    if (halvings > 0) {
        CDecNumber shift = CDecNumber(halvings) * CDecNumber(kLn2);
        y = x - shift;
    }

    CDecNumber sum(1);
    CDecNumber term(1);
    CDecNumber n(1);
    for (int j = 0; j < kMaxExpTerms; ++j) {
        CDecNumber previous = sum;
        term = term * y;
        term = term / n;
        sum = sum + term;
        if (term == 0) {
            CDecNumber next = (term * y) / (n + 1);
            if (next == 0)
                break;
        }
        n = n + 1;
        if (sum == previous && j > kMinTerms)
            break;
    }

    if (halvings > 0) {
        CDecNumber scale(1);
        for (int i = 0; i < halvings; ++i)
            scale = scale * 2;
        sum = sum * scale;
    }
    return sum;
}

}  // namespace

CDecNumber& DecExp(const CPiSource& wnd, CDecNumber& result, CDecNumber x)
{
    CWaitScope wait;
    CDecNumber one("1");
    if (x == 0) {
        result = one;
        return result;
    }
    // The series of a negative argument alternates and cancels away its own
    // digits; e^-a = 1 / e^a keeps them.
    if (x < 0) {
        CDecNumber positive;
        DecExp(wnd, positive, Magnitude(x));
        result = one / positive;
        return result;
    }
    result = ExpOfPositive(x);
    result.CutDigits();
    return result;
}

CDecNumber& DecLn(const CPiSource&, CDecNumber& result, CDecNumber x)
{
    CWaitScope wait;
    if (x <= 0) {
        result = CDecNumber(0);
        return result;
    }

    // x = h * 2^o with 1 <= h < 2.
    CDecNumber h = x;
    int octaves = 0;
    while (h >= 2) {
        h = h / 2;
        ++octaves;
    }
    while (h < 1) {
        h = h * 2;
        --octaves;
    }

    // ln h = 2 (g + g^3/3 + g^5/5 + ...) with g = (h - 1) / (h + 1).
    CDecNumber two(2);
    CDecNumber below = h - 1;
    CDecNumber above = h + 1;
    CDecNumber g = below / above;
    CDecNumber square = g * g;
    CDecNumber power = g;
    CDecNumber sum = g;
    CDecNumber k(1);
    for (int i = 0; i < kMaxLnTerms; ++i) {
        CDecNumber previous = sum;
        power = power * square;
        CDecNumber term = power / (two * k + 1);
        sum = sum + term;
        if (term == 0) {
            CDecNumber next = (power * square) / (two * (k + 1) + 1);
            if (next == 0)
                break;
        }
        k = k + 1;
        if (sum == previous && i > kMinTerms)
            break;
    }

    sum = sum * two;
    sum = sum + (CDecNumber(octaves) * CDecNumber(kLn2));
    sum.CutDigits();
    result = sum;
    return result;
}

CDecNumber& DecLog10(const CPiSource& wnd, CDecNumber& result, CDecNumber x)
{
    CWaitScope wait;
    CDecNumber ten(10);
    CDecNumber lnTen;
    DecLn(wnd, lnTen, ten);
    CDecNumber lnX;
    DecLn(wnd, lnX, x);
    result = lnX / lnTen;
    return result;
}
