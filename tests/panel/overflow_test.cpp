// A key whose result would reach 10^999 is undone: every register stays as
// it was before the key, the display shows the overflow error text, and
// the next key works on the registers as they were.
#include <string>

#include "PanelFixture.h"
#include "UiText.h"

namespace {

const std::string kNines = Repeat('9', 999);

struct OverflowCase {
    std::string keys;     // the last key overflows
    std::string input;    // the registers after it: as before that key
    std::string accum;
    int pending;
    std::string mem1;
    std::string mem2;
    std::string next;     // a following key sequence
    std::string nextShown;
};

std::ostream& operator<<(std::ostream& out, const OverflowCase& c) { return out << "[" << c.keys.substr(0, 40) << "]"; }

class OverflowTest : public PanelTest, public ::testing::WithParamInterface<OverflowCase> {};

TEST_P(OverflowTest, UndoesTheKey)
{
    const OverflowCase& c = GetParam();
    Press(c.keys);
    EXPECT_EQ(Shown(), kShownOverflow);
    EXPECT_EQ(g_numInput.m_szText, c.input);
    EXPECT_EQ(g_numAccum.m_szText, c.accum);
    EXPECT_EQ(g_nPendingOp, c.pending);
    EXPECT_EQ(g_numMem1.m_szText, c.mem1);
    EXPECT_EQ(g_numMem2.m_szText, c.mem2);
    for (const CDecNumber* r : {&g_numInput, &g_numAccum, &g_numMem1, &g_numMem2}) EXPECT_EQ(r->m_nStatus, 0);
    Press(c.next);
    EXPECT_EQ(Shown(), c.nextShown);
}

INSTANTIATE_TEST_SUITE_P(Keys, OverflowTest, ::testing::Values(
    OverflowCase{"paste:" + kNines + " + 1 =", "1", kNines, kOpAdd, "", "", "BS . 5 =", kNines},
    OverflowCase{"paste:" + kNines + " + 1 +", "1", kNines, kOpAdd, "", "", "C 2 + 3 =", "5"},
    OverflowCase{"paste:-" + kNines + " - 1 =", "1", "-" + kNines, kOpSubtract, "", "", "BS 0 . 1 =", "-" + kNines},
    OverflowCase{"paste:" + kNines + " * 1 0 =", "10", kNines, kOpMultiply, "", "", "BS =", kNines},
    OverflowCase{"paste:" + kNines + " / . 5 =", "0.5", kNines, kOpDivide, "", "", "BS BS 1 =", kNines},
    OverflowCase{"4 5 0 log2", "450", "", kOpNone, "", "", "C 4 log2", "24"},
    OverflowCase{"7 + 4 5 0 log2", "450", "7", kOpAdd, "", "", "=", "457"},  // the pending addition stays
    OverflowCase{"1 0 0 0 log2", "1000", "", kOpNone, "", "", "C 5 log2", "120"},
    OverflowCase{"2 3 0 2 exp", "2302", "", kOpNone, "", "", "C exp", "1"},
    OverflowCase{"2 pow(^) 3 3 2 0 =", "3320", "2", kOpPower, "", "", "BS BS BS BS 1 0 =", "1024"},
    OverflowCase{"1 0 pow(^) 9 9 9 =", "999", "10", kOpPower, "", "", "BS 8 =", "1" + Repeat('0', 998)},
    // A tiny base to a whole negative exponent: the overflow of its true magnitude.
    OverflowCase{"paste:1e-10 pow(^) paste:-100 =", "-100", "0.0000000001", kOpPower, "", "", "BS BS =", "10000000000"},
    OverflowCase{"paste:1e-120 pow(^) paste:-9 =", "-9", "0." + Repeat('0', 119) + "1", kOpPower, "", "", "BS 8 =",
                 "1" + Repeat('0', 960)},
    OverflowCase{"paste:" + kNines + " M1+ M1+", "", "", kOpNone, kNines, "", "M1>", kNines},
    OverflowCase{"paste:" + kNines + " M2- M2-", "", "", kOpNone, "", "-" + kNines, "M2>", "-" + kNines}));

// Results just below the limit, and tiny ones, are numbers.
INSTANTIATE_TEST_SUITE_P(BelowTheLimit, KeySequenceTest, ::testing::Values(
    KeyCase{"- 2 3 0 2 exp", "0", "0"},                // e^-2302 truncates to zero
    KeyCase{"paste:1 / paste:0.1 =", "10"},
    KeyCase{"paste:0 / paste:0.1 =", "0"}));

TEST_F(PanelTest, LargestResultsAreShown)
{
    Press("4 4 9 log2");
    EXPECT_NE(Shown(), kShownOverflow);
    EXPECT_EQ(Shown().size(), 998u);  // 449! has 998 digits
    EXPECT_EQ(Shown(), g_numInput.m_szText);
    Press("C 2 3 0 0 exp");
    EXPECT_EQ(Shown().size(), 999u);  // e^2300 has 999 integer digits
    EXPECT_EQ(Shown().find('.'), std::string::npos);
    Press("C paste:" + kNines + " + 0 . 9 =");
    EXPECT_EQ(Shown(), kNines);
}

}  // namespace
