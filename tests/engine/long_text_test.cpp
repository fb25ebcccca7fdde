// Long texts where the operators read spans in place rather than copies:
// results at the cut returned exactly as the kernel left them, comparisons
// of long nearly equal values, long runs of zeros, overlong right operands
// of a comparison, and an int right operand at the ends of its range.
#include <climits>

#include <gtest/gtest.h>

#include "EngineTestText.h"
#include "MagnitudeKernels.h"

namespace {

// The digit count of every text below is at the digit limit or just over.
std::string TenToMinus(int exponent) { return "0." + Repeat("0", exponent - 1) + "1"; }

}  // namespace

// A result whose cut leaves trailing fraction zeros keeps them: it is
// returned without passing through the copy constructor, which would trim
// it, and only an assignment or a comparison trims it later.
TEST(CutResults, ReturnedAsTheCutLeftThem)
{
    const CDecNumber tiny(TenToMinus(997).c_str());  // 998 digits
    const CDecNumber hundredth("0.01");
    const std::string zeroAtTheCut = "0." + Repeat("0", 997);
    EXPECT_EQ(Text(tiny * hundredth), zeroAtTheCut);
    EXPECT_EQ(Text(tiny * 0.01), zeroAtTheCut);  // "%f" text 0.010000

    const CDecNumber nineAndAHalf = Raw("9." + Repeat("0", 997) + "5");  // 999 digits
    const CDecNumber one("1");
    const std::string tenAtTheCut = "10." + Repeat("0", 996);
    EXPECT_EQ(Text(nineAndAHalf + one), tenAtTheCut);
    EXPECT_EQ(Text(nineAndAHalf + 1), tenAtTheCut);
    EXPECT_EQ(Text(nineAndAHalf - CDecNumber("-1")), tenAtTheCut);

    CDecNumber assigned;
    assigned = tiny * hundredth;
    EXPECT_EQ(Text(assigned), "0");
}

// Values that agree on all but one position, the difference placed at every
// offset within an eight-character step and near the end.
TEST(LongComparison, DifferenceAtAnyPosition)
{
    const std::string base = "1." + Repeat("3", 996);
    for (int at : {0, 2, 3, 7, 8, 9, 15, 16, 17, 500, 990, 995, 996, 997}) {
        std::string greater = base;
        greater[at] = static_cast<char>(base[at] + 1);
        CDecNumber x = Raw(base);
        CDecNumber y = Raw(greater);
        EXPECT_TRUE(x < y) << "position " << at;
        EXPECT_TRUE(y > x) << "position " << at;
        EXPECT_FALSE(x == y) << "position " << at;
        const CDecNumber constY = Raw(greater);
        EXPECT_TRUE(x < constY) << "position " << at;
        EXPECT_EQ(CompareMagnitude(base.c_str(), static_cast<int>(base.size()), greater.c_str(),
                                   static_cast<int>(greater.size())),
                  -1)
            << "position " << at;
    }
}

// Characters compare as signed chars inside a long text too: a high-bit
// byte is below every digit, whichever step of eight it falls in.
TEST(LongComparison, HighBitBytesAreBelowDigits)
{
    for (int at : {3, 9, 700}) {
        std::string digits = "1." + Repeat("5", 800);
        std::string high = digits;
        high[at] = static_cast<char>(0xB0);
        CDecNumber x = Raw(high);
        CDecNumber y = Raw(digits);
        EXPECT_TRUE(x < y) << "position " << at;
        EXPECT_EQ(CompareMagnitude(high.c_str(), static_cast<int>(high.size()), digits.c_str(),
                                   static_cast<int>(digits.size())),
                  -1)
            << "position " << at;
    }
}

// Long runs of zeros are zero only when nothing else follows them.
TEST(LongComparison, LongZeroRuns)
{
    const struct {
        std::string text;
        int sign;  // of the value
    } cases[] = {
        {TenToMinus(998), 1},
        {"-" + TenToMinus(998), -1},
        {"0." + Repeat("0", 997), 0},
        {"-0." + Repeat("0", 997), 0},
        {Repeat("0", 999), 0},
        {"0." + Repeat("0", 500) + "." + Repeat("0", 400), 0},  // any number of points
        {"0." + Repeat("0", 8) + "1", 1},
        {"0." + Repeat("0", 13) + "5" + Repeat("0", 800), 1},
    };
    for (const auto& c : cases) {
        CDecNumber x = Raw(c.text);
        EXPECT_EQ(x == 0, c.sign == 0) << c.text.size() << " characters";
        EXPECT_EQ(x > 0, c.sign > 0) << c.text.size() << " characters";
        EXPECT_EQ(x < 0.0, c.sign < 0) << c.text.size() << " characters";
    }
}

// A const right operand takes part as its copy would: normalised and cut.
// An overlong text is therefore above its own cut copy, though equal to
// itself as a plain operand; the const operand keeps its text.
TEST(LongComparison, ConstRightOperandTakesPartCut)
{
    const std::string overlong = Repeat("1", 1000);
    const CDecNumber constY = Raw(overlong);
    CDecNumber x = Raw(overlong);
    EXPECT_TRUE(x > constY);
    EXPECT_EQ(Text(constY), overlong);
    CDecNumber y = Raw(overlong);
    EXPECT_TRUE(x == y);

    // 998 digits and five fraction digits: the cut leaves only the point,
    // so the operand is equal to its integer digits.
    const CDecNumber pointAtTheCut = Raw(Repeat("2", 998) + "." + Repeat("5", 5));
    CDecNumber twos = Raw(Repeat("2", 998));
    EXPECT_TRUE(twos == pointAtTheCut);
}

// One number on both sides is normalised twice, as two operands would be:
// "5.." loses one point each time.
TEST(LongComparison, NumberAgainstItselfIsTrimmedTwice)
{
    CDecNumber x = Raw("5..");
    EXPECT_TRUE(x == x);
    EXPECT_EQ(Text(x), "5");
    CDecNumber y = Raw("7..");
    const CDecNumber& constY = y;
    EXPECT_TRUE(y == constY);
    EXPECT_EQ(Text(y), "7.");
}

// An int right operand is its "%d" text across the whole range.
TEST(IntOperands, EndsOfTheRange)
{
    const CDecNumber zero("0");
    const CDecNumber one("1");
    const CDecNumber minusOne("-1");
    EXPECT_EQ(Text(zero - INT_MIN), "2147483648");
    EXPECT_EQ(Text(one * INT_MIN), "-2147483648");
    EXPECT_EQ(Text(minusOne * INT_MIN), "2147483648");
    EXPECT_EQ(Text(zero + INT_MAX), "2147483647");
    EXPECT_EQ(Text(CDecNumber("4294967296") / INT_MIN), "-2");
    CDecNumber x("-2147483648");
    EXPECT_TRUE(x == INT_MIN);
    EXPECT_TRUE(x < INT_MIN + 1);
}
