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

TEST(ConstantsTest, ConstantsPassTheNumberTypeUnchanged)
{
    for (const char* text : {kPi, kLn2})
        EXPECT_STREQ(CDecNumber(text).m_szText, text);
}
