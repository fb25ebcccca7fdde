// The stored constants against MPFR, digit for digit (truncated, not rounded).
#include <gtest/gtest.h>

#include <string>

#include "Elementary.h"
#include "MpfrReference.h"

TEST(ConstantsTest, PiIsTruncatedAfter900Decimals)
{
    EXPECT_EQ(std::string(kPi900), TruncatedDecimals(ReferencePi(), 900));
    EXPECT_EQ(std::string(kPi900).substr(892), "7669147303");
}

TEST(ConstantsTest, Ln2IsTruncatedAfter621Decimals)
{
    CMpfr ln2;
    mpfr_const_log2(ln2.get(), MPFR_RNDN);
    EXPECT_EQ(std::string(kLn2), TruncatedDecimals(ln2, 621));
}

TEST(ConstantsTest, PowIntEpsIsTenToMinus100)
{
    EXPECT_EQ(std::string(kPowIntEps), "0." + std::string(99, '0') + "1");
}

TEST(ConstantsTest, ConstantsPassTheNumberTypeUnchanged)
{
    for (const char* text : {kPi900, kLn2, kPowIntEps})
        EXPECT_STREQ(CDecNumber(text).m_szText, text);
}
