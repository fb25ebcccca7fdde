// A start with numbers kept from the last run: the memories come back as
// they were, the last result is shown and held as "＝" leaves a result (in
// the accumulator, the entry empty), and nothing is pending. Also what a
// run keeps at its end.
#include "PanelFixture.h"

namespace {

const std::string kPi50 = "3.14159265358979323846264338327950288419716939937510";

class RestartTest : public PanelTest {
protected:
    // Starts again as a new program that finds these numbers in its record.
    void Restart(const CKeptNumbers& kept)
    {
        g_numAccum = "77";  // what the last run left in the registers is gone
        g_nPendingOp = kOpMultiply;
        StartAgain();
        m_panel.RestoreNumbers(kept);
    }
};

TEST_F(RestartTest, RestoresMemoriesAndShowsTheResultAsAResult)
{
    Restart({kPi50, "-0.5", "0.3333"});
    EXPECT_EQ(Shown(), "0.3333");
    EXPECT_STREQ(g_numMem1.m_szText, kPi50.c_str());
    EXPECT_STREQ(g_numMem2.m_szText, "-0.5");
    EXPECT_STREQ(g_numInput.m_szText, "");
    EXPECT_STREQ(g_numAccum.m_szText, "0.3333");
    EXPECT_EQ(g_nPendingOp, kOpNone);
}

TEST_F(RestartTest, KeepsTextsExactly)
{
    // Texts as the registers held them, not rewritten on the way back.
    Restart({"5.", "-0", "-2.500000"});
    EXPECT_STREQ(g_numMem1.m_szText, "5.");
    EXPECT_STREQ(g_numMem2.m_szText, "-0");
    EXPECT_EQ(Shown(), "-2.500000");
}

TEST_F(RestartTest, NoResultStartsAsToday)
{
    Restart({"12", "", ""});
    EXPECT_EQ(Shown(), "0");
    EXPECT_STREQ(g_numInput.m_szText, "");
    EXPECT_STREQ(g_numAccum.m_szText, "");
    EXPECT_STREQ(g_numMem1.m_szText, "12");
    EXPECT_STREQ(g_numMem2.m_szText, "");
}

TEST_F(RestartTest, TextsThatAreNoNumbersAreIgnored)
{
    Restart({"1e5", "エラー", "-"});
    EXPECT_EQ(Shown(), "0");
    EXPECT_STREQ(g_numMem1.m_szText, "");
    EXPECT_STREQ(g_numMem2.m_szText, "");
    EXPECT_STREQ(g_numInput.m_szText, "");
    EXPECT_STREQ(g_numAccum.m_szText, "");
}

// The first keys after a start that restored M1 = 7, M2 = 2 and the result
// 42: keys in, display and registers out.
class FirstKeysTest : public RestartTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(FirstKeysTest, ActOnTheRestoredResultAsAfterEquals)
{
    Restart({"7", "2", "42"});
    Check(GetParam());
}

// Keys | display | entry | accumulator | pending | M1 | M2
INSTANTIATE_TEST_SUITE_P(Keys, FirstKeysTest, ::testing::Values(
    KeyCase{"5", "5", "5", "42", kOpNone},                     // a digit starts a new number
    KeyCase{"5 + 1 =", "6", "", "6", kOpNone},
    KeyCase{"BS", "", "", "42", kOpNone},                      // as after "＝": the empty entry
    KeyCase{"+ 1 =", "43", "", "43", kOpNone},                 // an operator goes on from it
    KeyCase{"* =", "", "", "", kOpNone},                       // 42 × the empty entry
    KeyCase{"C", "", "", "", kOpNone, "7", "2"},               // "C" clears it, not the memories
    KeyCase{"M1<", "42", "", kAny, kAnyOp, "", "2"},           // as after "＝": the empty entry is stored
    KeyCase{"M2+", "42", "", kAny, kAnyOp, "7", "44"},         // the displayed 42
    KeyCase{"M1> + M2> =", "9", "", "9", kOpNone, "7", "2"},
    KeyCase{"-", "-0", "-0", "-0", kOpNone}));                 // "－" starts a negative number

// Whatever keys follow, a restored result acts as the same result left by
// "＝" in this run: display and registers alike.
class AfterRestartAsAfterEquals : public RestartTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(AfterRestartAsAfterEquals, SameDisplayAndRegisters)
{
    Press(std::string("4 0 + 2 = ") + GetParam());
    const std::string shown = Shown();
    const std::string input = g_numInput.m_szText;
    const std::string accum = g_numAccum.m_szText;
    const int pending = g_nPendingOp;
    Restart({"", "", "42"});
    Press(GetParam());
    EXPECT_EQ(Shown(), shown);
    EXPECT_EQ(g_numInput.m_szText, input);
    EXPECT_EQ(g_numAccum.m_szText, accum);
    EXPECT_EQ(g_nPendingOp, pending);
}

INSTANTIATE_TEST_SUITE_P(Keys, AfterRestartAsAfterEquals, ::testing::Values(
    "5", "5 + 1 =", "0", "000", ". 5", "BS", "BS 7", "-", "- 3 =", "KEY-", "KEY- 3 =", "+", "+ 1 =", "* 2 =",
    "pow(^) 2 =", "/ 0 =", "=", "M1<", "M1+ M1>", "route", "sin()", "log2", "C", "paste:7 + 1 ="));

TEST_F(PanelTest, KeepsMemoriesAndTheDisplayedNumber)
{
    Press("PI M1< 1 / 3 = M2+");
    CKeptNumbers kept = m_panel.NumbersToKeep();
    EXPECT_EQ(kept.mem1, g_numMem1.m_szText);
    EXPECT_EQ(kept.mem1.substr(0, 12), "3.1415926535");
    EXPECT_EQ(kept.mem2, "0." + Repeat('3', 990));
    EXPECT_EQ(kept.result, kept.mem2);
}

// What a run keeps as its result, by the keys pressed last.
struct KeptResultCase {
    const char* keys;
    const char* result;
};

std::ostream& operator<<(std::ostream& out, const KeptResultCase& c) { return out << "[" << c.keys << "]"; }

class KeptResultTest : public PanelTest, public ::testing::WithParamInterface<KeptResultCase> {};

TEST_P(KeptResultTest, IsTheDisplayWhenItIsANumber)
{
    Press(GetParam().keys);
    EXPECT_EQ(m_panel.NumbersToKeep().result, GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Displays, KeptResultTest, ::testing::Values(
    KeptResultCase{"", ""},                  // the "0" of a fresh start
    KeptResultCase{"5 - 5 =", ""},           // a "0" result is the same
    KeptResultCase{"1 2 .", "12."},          // an entry being typed
    KeptResultCase{"-", "-0"},
    KeptResultCase{"5 C", ""},               // an empty display
    KeptResultCase{"0 log10", ""},           // an error text
    KeptResultCase{"2 + 3 =", "5"}));

}  // namespace
