// The stored constants against MPFR, digit for digit (truncated, not rounded).
#include <gtest/gtest.h>

#include <string>

#include "Elementary.h"
#include "MpfrReference.h"

// Both constants hold as many decimals as a number does beside one integer
// digit: 998, every one of them right.
TEST(ConstantsTest, PiIsTruncatedAfter998Decimals)
{
    EXPECT_EQ(std::string(kPi), TruncatedDecimals(ReferencePi(), 998));
    EXPECT_EQ(std::string(kPi).size(), 1000u);
}

TEST(ConstantsTest, Ln2IsTruncatedAfter998Decimals)
{
    CMpfr ln2;
    mpfr_const_log2(ln2.get(), MPFR_RNDN);
    EXPECT_EQ(std::string(kLn2), TruncatedDecimals(ln2, 998));
    EXPECT_EQ(std::string(kLn2).size(), 1000u);
}

TEST(ConstantsTest, Ln10IsTruncatedAfter998Decimals)
{
    CMpfr ln10("10");
    mpfr_log(ln10.get(), ln10.get(), MPFR_RNDN);
    EXPECT_EQ(std::string(kLn10), TruncatedDecimals(ln10, 998));
    EXPECT_EQ(std::string(kLn10).size(), 1000u);
}

// ln 10^999 to 1020 decimals, past the 995 an argument of exp can hold, and
// its decimals after the 995th are no run of zeros (an argument cut from it
// is below it, never equal).
TEST(ConstantsTest, LnOfRangeEndIsTruncatedAfter1020Decimals)
{
    CMpfr end("10");
    mpfr_log(end.get(), end.get(), MPFR_RNDN);
    mpfr_mul_ui(end.get(), end.get(), 999, MPFR_RNDN);
    EXPECT_EQ(std::string(kLnOfRangeEnd), TruncatedDecimals(end, 1020));
    EXPECT_NE(std::string(kLnOfRangeEnd).substr(5 + 995), std::string(25, '0'));
}

TEST(ConstantsTest, HalfPiIsTruncatedAfter998Decimals)
{
    CMpfr halfPi = ReferencePi();
    mpfr_div_ui(halfPi.get(), halfPi.get(), 2, MPFR_RNDN);
    EXPECT_EQ(std::string(kHalfPi), TruncatedDecimals(halfPi, 998));
    EXPECT_EQ(std::string(kHalfPi).size(), 1000u);
}

// The radians' reduction needs pi far beyond a number's digits: 3000
// decimals, checked at some 3,200 digits.
TEST(ConstantsTest, LongPiIsTruncatedAfter3000Decimals)
{
    mpfr_t pi;
    mpfr_init2(pi, 10700);
    mpfr_const_pi(pi, MPFR_RNDN);
    const int extra = 40;
    std::string text(3000 + extra + 3, '\0');
    mpfr_snprintf(&text[0], text.size(), "%.*RZf", 3000 + extra, pi);
    mpfr_clear(pi);
    text.resize(2 + 3000);
    EXPECT_EQ(std::string(kPiLong), text);
    EXPECT_EQ(std::string(kPiLong).compare(0, 1000, kPi), 0);
}

TEST(ConstantsTest, ConstantsPassTheNumberTypeUnchanged)
{
    for (const char* text : {kPi, kHalfPi, kLn2, kLn10})
        EXPECT_STREQ(CDecNumber(text).m_szText, text);
}
