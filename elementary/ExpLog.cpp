// The exponential function and the natural and common logarithms, by series
// summed until the partial sum stands still, with the arguments reduced by
// powers of two and the stored ln 2. Every step is one operation of the
// engine, cut to 999 digits, in a fixed order.
#include "DecimalValue.h"
#include "Elementary.h"
#include "Generic.h"
#include "InPlace.h"
#include "LimbPath.h"
#include "Magnitude.h"
#include "RangeEnd.h"
#include "Series.h"
#include "WaitCursor.h"

namespace {

// Halvings that bring |x| to at most 1 (more than any value below 2^1000 needs).
constexpr int kMaxHalvings = 1000;
// Terms of e^y: y up to about 2300 (the largest exponent whose result has at
// most 999 integer digits) needs some 6,300 terms before they vanish.
constexpr SeriesRule kExpRule = {10000, Watch::Term, true};
constexpr SeriesRule kLnRule = {5000, Watch::Term, true};
// Halvings or doublings that bring any positive value of at most 999 digits
// (from 10^-998 to below 10^999) into [1, 2): at most about 3,320. The bound
// also ends the loops on a text that never gets there (a zero h, which the
// doublings leave at zero, or a malformed one); ln then gives 0.
constexpr int kMaxOctaves = 4000;
// Below this argument e^x is far below 10^999 (ln 10^999 = 2300.28...).
constexpr int kNearRangeEnd = 2300;
// Decimal places the scaled logarithm's series carries beyond the leading
// digit of its argument: the quotients and sums keep 990 decimals, so on
// values of some 10^8 each step is right to about 997 significant digits.
constexpr int kLogarithmGuardPlaces = 8;
// Terms of that series: |g| <= 0.2 needs some 720 before they vanish.
constexpr int kMaxScaledTerms = 2000;

// 1 + y + y^2/2! + ...: each term is the one before times y, divided by n.
template <class N>
class CExpTerms {
public:
    explicit CExpTerms(const N& y) : m_y(y), m_term(1), m_n(1) {}

    N& Next()
    {
        AssignProduct(m_term, m_term, m_y);
        AssignQuotient(m_term, m_term, m_n);
        return m_term;
    }
    bool FollowingVanishes()
    {
        N next = (m_term * m_y) / (m_n + 1);
        return next == 0;
    }
    void Advance() { m_n = m_n + 1; }

private:
    const N& m_y;
    N m_term;
    N m_n;
};

// e^x for x > 0: e^x = e^y * 2^i with y = x - i ln 2, where i halvings bring
// x to at most 1.
template <class N>
N ExpOfPositive(const N& x)
{
    N one("1");
    N two("2");

    int halvings = 0;
    N a = x;
    while (a > one && halvings < kMaxHalvings) {
        a = a / two;
        ++halvings;
    }
    N y = x;
    if (halvings > 0) {
        N shift = N(halvings) * N(kLn2);
        y = x - shift;
    }

    CExpTerms<N> terms(y);
    N sum = SumUntilSettled(terms, N(1), kExpRule);

    if (halvings > 0) {
        N scale(1);
        for (int i = 0; i < halvings; ++i) scale = scale * 2;
        sum = sum * scale;
    }
    return sum;
}

// 2 (g + g^3/3 + g^5/5 + ...): the odd powers of g, each divided by 2k + 1.
template <class N>
class CLnTerms {
public:
    CLnTerms(const N& g, const N& square) : m_square(square), m_power(g), m_two(2), m_k(1) {}

    N& Next()
    {
        AssignProduct(m_power, m_power, m_square);
        AssignQuotient(m_term, m_power, m_two * m_k + 1);
        return m_term;
    }
    bool FollowingVanishes()
    {
        N next = (m_power * m_square) / (m_two * (m_k + 1) + 1);
        return next == 0;
    }
    void Advance() { m_k = m_k + 1; }

private:
    const N& m_square;
    N m_power;
    N m_two;
    N m_k;
    N m_term;
};

}  // namespace

template <class N>
N ExpOn(N x)
{
    CWaitScope wait;
    N one("1");
    if (x == 0) return one;
    // The series of a negative argument alternates and cancels away its own
    // digits; e^-a = 1 / e^a keeps them.
    if (x < 0) {
        N positive = ExpOn(Magnitude(x));
        return one / positive;
    }
    // Near 10^999 the approximation may land on the wrong side of it: the
    // exact argument decides, and a value below that the approximation put
    // above is as close to the largest number below 10^999.
    CDecimalValue value;
    const bool nearRangeEnd = x > kNearRangeEnd && ReadDecimalValue(x, value);
    if (nearRangeEnd && ExpReachesRangeEnd(value)) return AboveRange<N>();
    N result = ExpOfPositive(x);
    result.CutDigits();
    if (nearRangeEnd && !ReadDecimalValue(result, value)) return LargestBelowRange<N>();
    return result;
}

template <class N>
N LnOn(N x)
{
    CWaitScope wait;
    if (x <= 0) return N(0);

    // x = h * 2^o with 1 <= h < 2.
    N h = x;
    int octaves = 0;
    while (h >= 2 && octaves < kMaxOctaves) {
        h = h / 2;
        ++octaves;
    }
    while (h < 1 && octaves > -kMaxOctaves) {
        h = h * 2;
        --octaves;
    }
    if (h < 1 || h >= 2)  // no number: never a key's argument, which is checked first
        return N(0);

    // ln h = 2 (g + g^3/3 + g^5/5 + ...) with g = (h - 1) / (h + 1).
    N two(2);
    N below = h - 1;
    N above = h + 1;
    N g = below / above;
    N square = g * g;
    CLnTerms<N> terms(g, square);
    N sum = SumUntilSettled(terms, g, kLnRule);

    sum = sum * two;
    sum = sum + (N(octaves) * N(kLn2));
    sum.CutDigits();
    return sum;
}

namespace {

// x * 10^places, exactly where the number holds it.
template <class N>
N Shifted(const N& x, int64_t places)
{
    CDecimalValue value;
    if (!ReadDecimalValue(x, value) || value.digits.empty()) return N(0);
    if (LeadingPlace(value) + places < -kMaxDigits) return N(0);  // below the last place kept
    return NumberFromText<N>(ShiftedText(value, places));
}

// 2 atanh(a / b) = ln((b + a) / (b - a)) for exact a and b with |a / b| at
// most 0.2 (a = x - c and b = x + c give ln(x / c)), as value * 10^-shift:
// the series 2 (g + g^3/3 + g^5/5 + ...) with g = a / b runs on g scaled by
// a power of ten that brings it to some 10^8, so every term keeps its
// significant digits however small g is (10^-990 included).
template <class N>
CScaledLogarithm<N> ScaledAtanhSeries(const N& a, const N& b)
{
    CDecimalValue value;
    if (!ReadDecimalValue(a, value) || value.digits.empty()) return {N(0), 0};
    const int shift = int(1 - LeadingPlace(value)) + kLogarithmGuardPlaces;
    const N scaledA = NumberFromText<N>(ShiftedText(value, shift));  // exact: a has at most 998 digits
    N g = scaledA / b;                                               // g * 10^shift
    N square = g * g;
    square = Shifted(square, -2 * int64_t(shift));  // g^2
    N sum = g;
    N power = g;
    N term;
    for (int k = 1; k < kMaxScaledTerms && square != 0; ++k) {
        AssignProduct(power, power, square);
        AssignQuotient(term, power, N(2 * k + 1));
        if (term == 0) break;
        AssignSum(sum, sum, term);
    }
    sum = sum * 2;
    return {sum, shift};
}

}  // namespace

template <class N>
CScaledLogarithm<N> ScaledLnOn(N x)
{
    CWaitScope wait;
    CDecimalValue value;
    if (x <= 0 || !ReadDecimalValue(x, value)) return {N(0), 0};
    N one(1);
    // Near 1 the distance x - 1 is exact, and so is ln x's relative error.
    N distance = x - one;
    if (Magnitude(distance) < N("0.01")) return ScaledAtanhSeries(distance, x + one);

    // x = m 10^e with 1 <= m < 10, and m / c in [0.75, 1.5) for c = 2^o:
    // ln x = ln(m / c) + o ln 2 + e ln 10, the first from the exact m - c
    // and m + c.
    const int64_t e = LeadingPlace(value) - 1;
    N m = NumberFromText<N>(ShiftedText(value, -e));
    const int o = m < N("1.5") ? 0 : m < 3 ? 1 : m < 6 ? 2 : 3;
    const N c(1 << o);
    CScaledLogarithm<N> ratio = ScaledAtanhSeries(m - c, m + c);
    N sum = Shifted(ratio.value, -ratio.shift);
    N octaves = N(o) * N(kLn2);
    N decades = N(int(e)) * N(kLn10);
    sum = sum + octaves;
    sum = sum + decades;
    return {sum, 0};
}

template <class N>
N Log10On(N x)
{
    CWaitScope wait;
    // A power of ten has a whole logarithm, read off its text: the series
    // would give it only to their last digits (2.000...01 for 100).
    CDecimalValue value;
    if (ReadDecimalValue(x, value) && !value.negative && value.digits == "1") return N(value.exponent);
    N ten(10);
    N lnTen = LnOn(ten);
    N lnX = LnOn(x);
    return lnX / lnTen;
}

template CDecNumber ExpOn(CDecNumber);
template CDecNumber LnOn(CDecNumber);
template CDecNumber Log10On(CDecNumber);
template CLimbNumber ExpOn(CLimbNumber);
template CLimbNumber LnOn(CLimbNumber);
template CLimbNumber Log10On(CLimbNumber);
template CScaledLogarithm<CDecNumber> ScaledLnOn(CDecNumber);
template CScaledLogarithm<CLimbNumber> ScaledLnOn(CLimbNumber);

CDecNumber& DecExp(const CPiSource&, CDecNumber& result, CDecNumber x)
{
    return OnLimbsOrTexts(
        result, [](const auto& v) { return ExpOn(v); }, x);
}

CDecNumber& DecLn(const CPiSource&, CDecNumber& result, CDecNumber x)
{
    return OnLimbsOrTexts(
        result, [](const auto& v) { return LnOn(v); }, x);
}

CDecNumber& DecLog10(const CPiSource&, CDecNumber& result, CDecNumber x)
{
    return OnLimbsOrTexts(
        result, [](const auto& v) { return Log10On(v); }, x);
}
