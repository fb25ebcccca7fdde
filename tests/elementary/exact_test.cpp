// Results whose every digit is fixed by the order of the operations: exact
// values, the domain edges, and the identities the functions are built on.
#include <cstdio>
#include <string>

#include "ElementaryFixture.h"

namespace {

struct ExactCase {
    std::string argument;
    std::string expected;
};

// --- Square root ---------------------------------------------------------

TEST_F(ElementaryTest, SqrtExactValues)
{
    const ExactCase cases[] = {
        {"4", "2"},  // the exact start value survives its 11 iterations
        {"0", "0"},
        {"-4", "0"},
        {"", "0"},
        {"1", "1"},
        {"0.25", "0.5"},
        {"0.36", "0.6"},
        {"144", "12"},
        {"1" + Zeros(950), "1" + Zeros(475)},
        {"0." + Zeros(949) + "1", "0." + Zeros(474) + "1"},
        {"1" + Zeros(998), "1" + Zeros(499)},  // some 1,670 iterations from x / 2
    };
    for (const ExactCase& c : cases) {
        CDecNumber r;
        DecSqrt(m_wnd, r, CDecNumber(c.argument.c_str()));
        EXPECT_EQ(std::string(r.m_szText), c.expected) << "sqrt(" << c.argument << ")";
    }
}

// --- Angle reduction, sine and cosine -----------------------------------

TEST_F(ElementaryTest, ReduceAngleKeepsTheSignOfTheAngle)
{
    CDecNumber twoPi = m_wnd.m_numPi * 2;
    struct {
        CDecNumber x;
        CDecNumber expected;
    } cases[] = {
        {CDecNumber(7), CDecNumber(7) - twoPi},
        {CDecNumber(-7), CDecNumber(-7) + twoPi},
        {CDecNumber(3), CDecNumber(3)},
        {CDecNumber(-3), CDecNumber(-3)},
        {CDecNumber(20), CDecNumber(20) - twoPi * 3},
        {CDecNumber(0), CDecNumber(0)},
    };
    for (auto& c : cases) {
        CDecNumber r;
        DecReduceAngle(r, c.x, twoPi);
        EXPECT_STREQ(r.m_szText, c.expected.m_szText) << "reduce(" << c.x.m_szText << ")";
    }
    CDecNumber r;
    EXPECT_STREQ(DecReduceAngle(r, CDecNumber(7), CDecNumber(0)).m_szText, "0");
    // A negative modulus works by its magnitude.
    EXPECT_STREQ(DecReduceAngle(r, CDecNumber(7), CDecNumber(-2)).m_szText, "1");
    EXPECT_STREQ(DecReduceAngle(r, CDecNumber("-7.5"), CDecNumber(2)).m_szText, "-1.5");
}

// Degrees lose whole turns exactly on their decimal value; below a turn the
// text stays as it was.
TEST_F(ElementaryTest, ReduceDegreesTakesWholeTurnsOffExactly)
{
    const std::string nines(999, '9');
    const ExactCase cases[] = {
        {"359.9", "359.9"},
        {"-359.999", "-359.999"},
        {"30", "30"},
        {"-0", "-0"},
        {"360", "0"},
        {"-720", "0"},
        {"-370.25", "-10.25"},
        {"1000000.5", "280.5"},
        {"1" + Zeros(20), "280"},
        {"1" + Zeros(998), "280"},         // 10^n = 280 modulo 360 for n >= 3
        {nines, "279"},
        {"-" + nines.substr(0, 500) + "." + nines.substr(0, 498), "-279." + nines.substr(0, 498)},
    };
    for (const ExactCase& c : cases) {
        CDecNumber r;
        DecReduceDegrees(r, CDecNumber(c.argument.c_str()));
        EXPECT_EQ(std::string(r.m_szText), c.expected) << "reduce(" << c.argument.substr(0, 30) << ")";
    }
}

TEST_F(ElementaryTest, SineAndCosineOfZeroAreExact)
{
    for (const char* zero : {"0", "-0"}) {
        CDecNumber s, c;
        DecSin(m_wnd, s, Radians(zero));
        DecCos(m_wnd, c, Radians(zero));
        EXPECT_TRUE(s == 0) << zero << " gives sin " << s.m_szText;
        EXPECT_STREQ(c.m_szText, "1") << zero;
    }
}

// pi carries every decimal a number holds, so x * pi for a whole turn or a
// right angle has more digits than the cut keeps: the radians fall a hair
// short of the angle, and the results lie within 10^-985 of 0 or 1 without
// being exact.
TEST_F(ElementaryTest, SinesAndCosinesAtTheAxesAreTinyButNotExact)
{
    const std::string tinyText = "0." + Zeros(984) + "1";
    CDecNumber tiny(tinyText.c_str());
    CDecNumber minusTiny = tiny * -1;
    CDecNumber oneLess = CDecNumber(1) - tiny;
    for (const char* degrees : {"180", "360", "720", "-360"}) {
        CDecNumber s, c;
        DecSin(m_wnd, s, Radians(degrees));
        DecCos(m_wnd, c, Radians(degrees));
        EXPECT_FALSE(s == 0) << degrees;
        EXPECT_TRUE(s < tiny && s > minusTiny) << degrees << " gives sin " << s.m_szText;
        if (std::string(degrees) != "180") {
            EXPECT_TRUE(c < 1 && c > oneLess) << degrees << " gives cos " << c.m_szText;
        }
    }
    CDecNumber c;
    DecCos(m_wnd, c, Radians("90"));
    EXPECT_FALSE(c == 0);
    EXPECT_TRUE(c < tiny && c > minusTiny) << c.m_szText;
}

TEST_F(ElementaryTest, SineIsOddAndCosineEven)
{
    for (const char* x : {"0.5", "2", "7", "100.25"}) {
        CDecNumber minusX = CDecNumber(x) * -1;
        CDecNumber s, sNeg, c, cNeg;
        DecSin(m_wnd, s, CDecNumber(x));
        DecSin(m_wnd, sNeg, minusX);
        DecCos(m_wnd, c, CDecNumber(x));
        DecCos(m_wnd, cNeg, minusX);
        EXPECT_STREQ(sNeg.m_szText, (s * -1).m_szText) << x;
        EXPECT_STREQ(cNeg.m_szText, c.m_szText) << x;
    }
}

// --- Inverse trigonometric functions ------------------------------------

TEST_F(ElementaryTest, InverseFunctionsAtTheirExactPoints)
{
    CDecNumber halfPi = m_wnd.m_numPi / 2;
    CDecNumber r;
    EXPECT_STREQ(DecArcSin(m_wnd, r, CDecNumber(0)).m_szText, "0");
    EXPECT_STREQ(DecArcTan(m_wnd, r, CDecNumber(0)).m_szText, "0");
    EXPECT_STREQ(DecArcSin(m_wnd, r, CDecNumber(1)).m_szText, halfPi.m_szText);
    EXPECT_STREQ(DecArcSin(m_wnd, r, CDecNumber(-1)).m_szText, (halfPi * -1).m_szText);
    EXPECT_TRUE(DecArcCos(m_wnd, r, CDecNumber(1)) == 0);
    EXPECT_STREQ(DecArcCos(m_wnd, r, CDecNumber(0)).m_szText, halfPi.m_szText);
}

TEST_F(ElementaryTest, ArcSinAbove07TakesTheComplement)
{
    // sqrt(1 - 0.64) is exactly 0.6, whose series runs directly.
    CDecNumber halfPi = m_wnd.m_numPi / 2;
    CDecNumber series, r;
    DecArcSin(m_wnd, series, CDecNumber("0.6"));
    DecArcSin(m_wnd, r, CDecNumber("0.8"));
    EXPECT_STREQ(r.m_szText, (halfPi - series).m_szText);
    DecArcSin(m_wnd, r, CDecNumber("-0.8"));
    EXPECT_STREQ(r.m_szText, ((halfPi - series) * -1).m_szText);
}

TEST_F(ElementaryTest, ArcTanAbove1TakesTheComplement)
{
    CDecNumber halfPi = m_wnd.m_numPi / 2;
    CDecNumber series, r;
    DecArcTan(m_wnd, series, CDecNumber("0.5"));
    DecArcTan(m_wnd, r, CDecNumber(2));
    EXPECT_STREQ(r.m_szText, (halfPi - series).m_szText);
    DecArcTan(m_wnd, r, CDecNumber(-2));
    EXPECT_STREQ(r.m_szText, ((halfPi - series) * -1).m_szText);
}

TEST_F(ElementaryTest, InverseFunctionsAreOdd)
{
    for (const char* x : {"0.3", "0.95"}) {
        CDecNumber minusX = CDecNumber(x) * -1;
        CDecNumber a, aNeg;
        DecArcSin(m_wnd, a, CDecNumber(x));
        DecArcSin(m_wnd, aNeg, minusX);
        EXPECT_STREQ(aNeg.m_szText, (a * -1).m_szText) << "arcsin " << x;
    }
    for (const char* x : {"0.2", "0.75", "12345"}) {
        CDecNumber minusX = CDecNumber(x) * -1;
        CDecNumber a, aNeg;
        DecArcTan(m_wnd, a, CDecNumber(x));
        DecArcTan(m_wnd, aNeg, minusX);
        EXPECT_STREQ(aNeg.m_szText, (a * -1).m_szText) << "arctan " << x;
    }
}

// --- Exponential and logarithms -----------------------------------------

TEST_F(ElementaryTest, LogarithmExactValues)
{
    const std::string ln2 = kLn2;
    const ExactCase cases[] = {
        {"2", ln2},  // one halving, an empty series, the constant itself
        {"0.5", "-" + ln2},
        {"1", "0"},
        {"0", "0"},
        {"-3", "0"},
        {"-0", "0"},
        {"", "0"},
    };
    for (const ExactCase& c : cases) {
        CDecNumber r;
        DecLn(m_wnd, r, CDecNumber(c.argument.c_str()));
        EXPECT_EQ(std::string(r.m_szText), c.expected) << "ln(" << c.argument << ")";
    }
}

// A power of ten has a whole common logarithm, read off its text; any other
// argument, however near, takes the series.
TEST_F(ElementaryTest, Log10OfPowersOfTenIsWhole)
{
    const ExactCase cases[] = {
        {"1", "0"},      {"10", "1"},          {"1000", "3"},          {"0.001", "-3"},     {"1000.000", "3"},
        {"0100", "2"},   {"1" + Zeros(998), "998"}, {"0." + Zeros(989) + "1", "-990"},
    };
    for (const ExactCase& c : cases) {
        CDecNumber r;
        CDecNumber x;
        std::snprintf(x.m_szText, sizeof x.m_szText, "%s", c.argument.c_str());  // the text as it is
        DecLog10(m_wnd, r, x);
        EXPECT_EQ(std::string(r.m_szText), c.expected) << "log10(" << c.argument << ")";
    }
    for (const char* near : {"1000.0000001", "999.9999999", "2", "0.0011"}) {
        CDecNumber lnX, lnTen, r;
        DecLn(m_wnd, lnX, CDecNumber(near));
        DecLn(m_wnd, lnTen, CDecNumber(10));
        DecLog10(m_wnd, r, CDecNumber(near));
        EXPECT_STREQ(r.m_szText, (lnX / lnTen).m_szText) << "log10(" << near << ")";
    }
}

// Texts that compare above zero but are no numbers ('+' doubles to zero for
// ever) end the octave loops at their bound and give 0; before, ln (and so
// log10 and power) never returned on them.
TEST_F(ElementaryTest, LnOfTextsThatAreNoNumbersEnds)
{
    CDecNumber r;
    for (const char* text : {"+", "+0", "1+", ":", "+."}) {
        DecLn(m_wnd, r, CDecNumber(text));
        EXPECT_LE(r.GetLength(), 1001) << "ln(" << text << ")";
    }
    DecLn(m_wnd, r, CDecNumber("+"));
    EXPECT_STREQ(r.m_szText, "0");
}

TEST_F(ElementaryTest, ExpOfZeroIsOne)
{
    CDecNumber r;
    EXPECT_STREQ(DecExp(m_wnd, r, CDecNumber(0)).m_szText, "1");
    EXPECT_STREQ(DecExp(m_wnd, r, CDecNumber("-0")).m_szText, "1");
}

TEST_F(ElementaryTest, ExpOfNegativeIsTheReciprocal)
{
    for (const char* x : {"0.5", "2", "30"}) {
        CDecNumber positive, negative;
        DecExp(m_wnd, positive, CDecNumber(x));
        DecExp(m_wnd, negative, CDecNumber(x) * -1);
        EXPECT_STREQ(negative.m_szText, (CDecNumber(1) / positive).m_szText) << x;
    }
}

// --- Power ----------------------------------------------------------------

TEST_F(ElementaryTest, PowerExactValues)
{
    const struct {
        const char* base;
        std::string exponent;
        std::string expected;
    } cases[] = {
        {"2", "10", "1024"},
        {"2", "0", "1"},
        {"0", "0", "1"},
        {"0", "5", "0"},
        {"0", "-1", "0"},
        {"0", "0.5", "0"},
        {"2", "-2", "0.25"},
        {"-2", "0.5", "0"},
        {"-2", "-1.5", "0"},
        {"7", "", "1"},  // = right after pow(^): an empty exponent counts as 0
        {"2", "3.000", "8"},  // a fraction of zeros is whole
        {"1.5", "2", "2.25"},
        {"10", "100", "1" + Zeros(100)},
        {"10", "-100", "0." + Zeros(99) + "1"},
    };
    for (const auto& c : cases) {
        CDecNumber r;
        DecPow(m_wnd, r, CDecNumber(c.base), CDecNumber(c.exponent.c_str()));
        EXPECT_EQ(std::string(r.m_szText), c.expected) << c.base << " ^ " << c.exponent;
    }
}

// An exponent is whole only when its fraction is exactly zero: a tiny
// fraction takes the logarithm route and moves the power off the whole one.
TEST_F(ElementaryTest, PowerOfATinyFractionIsNoWholePower)
{
    const struct {
        const char* base;
        std::string exponent;
        std::string prefix;  // the power's leading digits
    } cases[] = {
        {"2", "0." + Zeros(100) + "1", "1." + Zeros(101) + "6931471805"},  // 1 + 6.93 10^-102
        {"2", "-0." + Zeros(100) + "999", "0." + std::string(100, '9') + "307545966"},  // -9.99 10^-101
        {"1.000001", "0." + Zeros(100) + "1", "1." + Zeros(107) + "9999995"},
        {"2", "3." + Zeros(149) + "1", "8." + Zeros(149) + "5545177444"},
    };
    for (const auto& c : cases) {
        CDecNumber r;
        DecPow(m_wnd, r, CDecNumber(c.base), CDecNumber(c.exponent.c_str()));
        EXPECT_EQ(std::string(r.m_szText).substr(0, c.prefix.size()), c.prefix) << c.base << " ^ " << c.exponent;
    }
}

// Powers that are no decimal the number holds, and powers the proof turns
// away (a base within a hair of a perfect square, a root that is no
// decimal), keep the logarithm route's digits: with exponents below 10 and
// results between 10^-75 and 10^75, e^(exponent * ln base) as it always
// was (larger ones take the scaled logarithm, checked against MPFR).
TEST_F(ElementaryTest, PowerTakesTheLogarithmRouteWhereThePowerIsNoShortDecimal)
{
    struct {
        const char* base;
        const char* exponent;
    } cases[] = {
        {"2", "0.5"},          {"7", "0.5"},    {"3", "2.000001"},   {"9.0000001", "0.5"},
        {"8", "1.5"},          {"10", "0.5"},   {"0.1", "0.5"},
        {"4", "0.5000001"},    {"27", "0.2"},   {"5", "-0.5"},  {"1.21", "0.25"},
        {"0.0001", "0.125"},   {"1.0001", "9.5"}, {"2", "-9.99"},
    };
    for (const auto& c : cases) {
        CDecNumber ln, product, expected, r;
        DecLn(m_wnd, ln, CDecNumber(c.base));
        product = CDecNumber(c.exponent) * ln;
        DecExp(m_wnd, expected, product);
        DecPow(m_wnd, r, CDecNumber(c.base), CDecNumber(c.exponent));
        EXPECT_STREQ(r.m_szText, expected.m_szText) << c.base << " ^ " << c.exponent;
        EXPECT_EQ(r.m_nStatus, expected.m_nStatus) << c.base << " ^ " << c.exponent;
    }
}

// A power proved to be a whole number of 1000 digits or more overflows,
// even where the logarithm route lands just below 10^999 (it gave 999
// nines and a wrong tail for 10^999); 10^998 is the largest power of ten.
TEST_F(ElementaryTest, PowerProvedAboveTheRangeOverflows)
{
    const struct {
        const char* base;
        const char* exponent;
        bool overflows;
    } cases[] = {
        {"10", "999", true},    {"0.1", "-999", true}, {"100", "499.5", true}, {"-10", "999", true},
        {"-10", "1000", true},  {"1000", "334", true}, {"10", "998", false},   {"0.1", "-998", false},
        {"-10", "998", false},  {"100", "499", false},
    };
    for (const auto& c : cases) {
        CDecNumber r;
        DecPow(m_wnd, r, CDecNumber(c.base), CDecNumber(c.exponent));
        EXPECT_EQ(r.m_nStatus != 0, c.overflows) << c.base << " ^ " << c.exponent << " = " << r.m_szText;
        if (!c.overflows) {
            EXPECT_EQ(std::string(r.m_szText), "1" + Zeros(998)) << c.base << " ^ " << c.exponent;
        }
    }
}

TEST_F(ElementaryTest, NegativeBaseWithAWholeExponentIsTheProduct)
{
    const struct {
        const char* base;
        const char* exponent;
        const char* expected;
    } cases[] = {
        {"-2", "2", "4"},
        {"-2", "3", "-8"},
        {"-1.5", "3", "-3.375"},
        {"-2", "-2", "0.25"},
        {"-2", "-3", "-0.125"},
        {"-2", "0", "1"},
        {"-10", "100", nullptr},  // 1 and 100 zeros
    };
    for (const auto& c : cases) {
        CDecNumber r;
        DecPow(m_wnd, r, CDecNumber(c.base), CDecNumber(c.exponent));
        const std::string expected = c.expected ? c.expected : "1" + Zeros(100);
        EXPECT_EQ(std::string(r.m_szText), expected) << c.base << " ^ " << c.exponent;
    }
    // Beyond 100 whole exponents whose power is no short decimal keep the
    // logarithm route, with the sign from the parity.
    CDecNumber magnitude, r;
    DecPow(m_wnd, magnitude, CDecNumber(3), CDecNumber(-101));
    DecPow(m_wnd, r, CDecNumber(-3), CDecNumber(-101));
    EXPECT_STREQ(r.m_szText, (magnitude * -1).m_szText);
}

// --- Factorial ------------------------------------------------------------

TEST_F(ElementaryTest, FactorialStopsMultiplyingAt1000)
{
    CDecNumber thousand, more, huge;
    DecFactorial(m_wnd, thousand, CDecNumber(1000));
    DecFactorial(m_wnd, more, CDecNumber(1001));
    DecFactorial(m_wnd, huge, CDecNumber(("1" + Zeros(900)).c_str()));
    EXPECT_STREQ(more.m_szText, thousand.m_szText);
    EXPECT_STREQ(huge.m_szText, thousand.m_szText);
}

}  // namespace
