#include <gtest/gtest.h>

#include "EngineTestText.h"

TEST(Smoke, FourOperations)
{
    EXPECT_EQ(Text(CDecNumber("1.25") + CDecNumber("1.75")), "3");
    EXPECT_EQ(Text(CDecNumber("3") - CDecNumber("5")), "-2");
    EXPECT_EQ(Text(CDecNumber("0.5") * CDecNumber("0.5")), "0.25");
    EXPECT_EQ(Text(CDecNumber("1") / CDecNumber("4")), "0.25");
    EXPECT_EQ(Text(CDecNumber("1") / CDecNumber("3")), "0." + Repeat("3", 990));
}
