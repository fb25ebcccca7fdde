// Paste (a number as people copy it, written out plainly into the entry,
// at most 1023 characters, then the display's cut; any other text refused
// with nothing changed) and the hidden self-test computations.
#include <climits>
#include <string>

#include "PanelFixture.h"
#include "UiText.h"

INSTANTIATE_TEST_SUITE_P(Paste, KeySequenceTest, ::testing::Values(
    KeyCase{"paste:12.5", "12.5", "12.5", "", kOpNone},
    KeyCase{"paste:12.5 + 1 =", "13.5"},
    KeyCase{"5 + paste:3 =", "8"},                           // accumulator and pending untouched
    KeyCase{"7 paste:12.50", "12.50", "12.50"},              // replaces, and is not normalised
    KeyCase{"paste:-0", "-0", "-0"},
    KeyCase{"paste:1,000.5 + 1 =", "1001.5"},
    KeyCase{"paste:1e5 + 1 =", "100001"},
    KeyCase{"paste:.5 - 0 . 3 =", "0.2"},
    KeyCase{"paste:１２．５", "12.5", "12.5"},
    KeyCase{"paste:−4 * 2 =", "-8"}));

// A refused paste changes nothing: entry, display, accumulator, pending
// operation and memories stay as the keys before it left them.
INSTANTIATE_TEST_SUITE_P(RefusedPaste, KeySequenceTest, ::testing::Values(
    KeyCase{"5 + 3 paste:abc", "3", "3", "5", kOpAdd, "", ""},
    KeyCase{"5 + 3 paste:+", "3", "3", "5", kOpAdd},
    KeyCase{"5 paste:", "5", "5"},
    KeyCase{"4 M1< 9 paste:1,00", "9", "9", "", kOpNone, "4"},
    KeyCase{"paste:1e999", "0", ""},
    KeyCase{"log10 paste:x", kShownDomain, ""},
    KeyCase{"paste:.", "0", ""},
    KeyCase{"2 pow(^) paste:: 3 =", "8"}));

// A paste keeps its value or is refused: leading zeros cost no digit, a
// value past the display's 999 digits is never cut into another one, and
// the spaces people copy between groups of three are taken like commas.
struct LongPasteCase {
    std::string keys;
    std::string shown;
    std::string input;  // kAnyText: not checked
};

const std::string kAnyText = "(any)";
const std::string kNines999 = Repeat('9', 999);

std::ostream& operator<<(std::ostream& out, const LongPasteCase& c) { return out << "[" << c.keys.substr(0, 40) << "]"; }

class PasteKeepsItsValue : public PanelTest, public ::testing::WithParamInterface<LongPasteCase> {};

TEST_P(PasteKeepsItsValue, OrIsRefused)
{
    Press(GetParam().keys);
    EXPECT_EQ(Shown(), GetParam().shown);
    if (GetParam().input != kAnyText) {
        EXPECT_EQ(g_numInput.m_szText, GetParam().input);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, PasteKeepsItsValue, ::testing::Values(
    LongPasteCase{"7 paste:1" + Repeat('0', 999), "7", "7"},              // 10^999: refused, not cut to 10^998
    LongPasteCase{"7 paste:1" + Repeat('0', 999) + " log2", "5040", "5040"}, // the key works on the 7 still shown
    LongPasteCase{"paste:0" + kNines999, kNines999, kNines999},           // a leading zero costs no digit
    LongPasteCase{"paste:0" + kNines999 + " + 1 =", kShownOverflow, "1"},
    LongPasteCase{"paste:00000" + kNines999 + " - 1 =", Repeat('9', 998) + "8", ""},
    LongPasteCase{"paste:1" + Repeat('0', 100) + "e-100", "1", "1"},
    LongPasteCase{"paste:1e99999999999999999999 paste:1e-99999999999999999999", "0", ""},
    LongPasteCase{"paste:1\xC2\xA0" "234\xC2\xA0" "567 + 1 =", "1234568", ""},
    LongPasteCase{"paste:\xE2\x80\x89" "12\xE2\x80\xAF" "345", "12345", "12345"},
    // zeros after the last non-zero decimal cost no digit of the value
    LongPasteCase{"paste:0." + Repeat('1', 997) + "20", "0." + Repeat('1', 997) + "2", "0." + Repeat('1', 997) + "2"},
    LongPasteCase{"paste:0." + Repeat('1', 997) + "2" + Repeat('0', 500) + " * 3 =", "0." + Repeat('3', 997) + "6", ""},
    LongPasteCase{"paste:-" + Repeat('9', 10) + "." + Repeat('7', 989) + "00", "-" + Repeat('9', 10) + "." + Repeat('7', 989), kAnyText}));

// A product of two long pastes does not depend on the zeros that follow
// their last decimals: before the reader dropped them, they pushed the
// last digits out and about half of such products differed.
TEST_F(PanelTest, TrailingZerosOfAPasteChangeNoProduct)
{
    const std::string a = "0." + Repeat('1', 996) + "7";  // 998 digits of its own
    const std::string b = "1." + Repeat('3', 995) + "9";
    for (int zerosA = 0; zerosA <= 3; ++zerosA) {
        for (int zerosB = 0; zerosB <= 3; ++zerosB) {
            Press("C paste:" + a + " * paste:" + b + " =");
            const std::string plain = Shown();
            Press("C paste:" + a + Repeat('0', zerosA) + " * paste:" + b + Repeat('0', zerosB) + " =");
            EXPECT_EQ(Shown(), plain) << zerosA << " and " << zerosB << " zeros";
        }
    }
}

TEST_F(PanelTest, AMegabytePasteFarBelowTheDisplayIsRefused)
{
    Press("5");
    const std::string text = "1" + Repeat('0', 1000000) + "e-10000000";
    EXPECT_FALSE(m_panel.PasteText(text.c_str()));
    EXPECT_EQ(Shown(), "5");
    EXPECT_STREQ(g_numInput.m_szText, "5");
}

TEST_F(PanelTest, RefusedPasteReturnsFalse)
{
    Press("1 2");
    EXPECT_FALSE(m_panel.PasteText("1 2\r\nx"));
    EXPECT_FALSE(m_panel.PasteText(""));
    EXPECT_EQ(Shown(), "12");
    EXPECT_STREQ(g_numInput.m_szText, "12");
    EXPECT_TRUE(m_panel.PasteText(" 3\r\n"));
    EXPECT_EQ(Shown(), "3");
    EXPECT_TRUE(m_panel.PasteText(" 1 234 567\r\n"));  // blanks between groups of three
    EXPECT_EQ(Shown(), "1234567");
}

TEST_F(PanelTest, PasteOfALongFractionIsCutTo999Digits)
{
    const std::string digits = "0." + Repeat('7', 1500);
    EXPECT_TRUE(m_panel.PasteText(digits.c_str()));
    EXPECT_EQ(Shown(), "0." + Repeat('7', 997));  // with a point the cut leaves 998 digits
    EXPECT_EQ(g_numInput.m_szText, Shown());
    EXPECT_EQ(g_numInput.m_nStatus, 0);  // an input limit, not an overflow
}

// An integer part of more than 999 digits is a value the display cannot
// hold: refused, never cut into another value.
TEST_F(PanelTest, PasteOfALongIntegerIsRefused)
{
    Press("5");
    for (const std::string& text : {Repeat('7', 1000), Repeat('1', 1023) + ".5", "1" + Repeat('0', 999)}) {
        EXPECT_FALSE(m_panel.PasteText(text.c_str()));
        EXPECT_EQ(Shown(), "5");
        EXPECT_STREQ(g_numInput.m_szText, "5");
    }
}

TEST_F(PanelTest, TypingAfterAPasteContinuesTheText)
{
    Press("paste:1.5 2 KEY- 1 =");
    EXPECT_EQ(Shown(), "0.52");
}

// ---- Self tests --------------------------------------------------------------

struct SelfTestCase {
    int command;
    const char* a;
    const char* b;
    const char* count;
    const char* shown;
};

class SelfTestTable : public PanelTest, public ::testing::WithParamInterface<SelfTestCase> {};

TEST_P(SelfTestTable, Shows)
{
    const SelfTestCase& c = GetParam();
    m_panel.ShowSelfTest(c.command, c.a, c.b, c.count);
    EXPECT_EQ(Shown(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Arithmetic, SelfTestTable, ::testing::Values(
    SelfTestCase{1000, "0.1", "0.2", "", "0.3"},
    SelfTestCase{1002, "1", "0.25", "", "0.75"},
    SelfTestCase{1002, "", "4", "", "-4"},
    SelfTestCase{1005, "1.5", "4", "", "6"},
    SelfTestCase{1006, "1", "8", "", "0.125"},
    SelfTestCase{1006, "5", "0", "", kShownUndefined},        // division by zero
    SelfTestCase{1006, "5", "", "", kShownUndefined},         // an empty divisor counts as zero
    SelfTestCase{1006, "0", "-0.00", "", kShownUndefined},
    SelfTestCase{1006, "5", "-.", "", kShownUndefined},       // a partial number, zero
    SelfTestCase{1006, "0", "5", "", "0"},
    SelfTestCase{1004, "5", "6", "", ""}));        // not a test command

// The square-root test starts from s x s; no steps leave that.
INSTANTIATE_TEST_SUITE_P(SquareRootSteps, SelfTestTable, ::testing::Values(
    SelfTestCase{1007, "3", "", "0", "9"},
    SelfTestCase{1007, "3", "", "-4", "9"},
    SelfTestCase{1007, "3", "", "abc", "9"},       // atoi gives 0
    SelfTestCase{1007, "3", "", "", "9"},
    SelfTestCase{1007, "3", "", "-99999999999999999999", "9"},
    SelfTestCase{1007, "4", "", "1", "8.125"},// (4/16 + 16) / 2
    SelfTestCase{1007, "4", "", " +1xyz", "8.125"}, // read as atoi reads
    SelfTestCase{1007, "0", "", "5", "0"},
    SelfTestCase{1007, "-0", "", "5", "0"},
    SelfTestCase{1007, "-2", "", "3", kShownDomain},         // no real root, whatever the count
    SelfTestCase{1007, "-2", "", "0", kShownDomain},
    SelfTestCase{1007, "-0.001", "", "2147483647", kShownDomain}));

// An operand field that holds no number computes nothing; the root test
// reads no second field.
INSTANTIATE_TEST_SUITE_P(FieldsThatAreNoNumbers, SelfTestTable, ::testing::Values(
    SelfTestCase{1000, "abc", "1", "", kShownError},
    SelfTestCase{1006, "1", "x", "", kShownError},
    SelfTestCase{1005, "1,5", "2", "", kShownError},
    SelfTestCase{1002, "-", "2", "", "-2"},        // a lone minus is a partial number, zero
    SelfTestCase{1007, "+2", "", "3", kShownError},
    SelfTestCase{1007, "4", "zz", "1", "8.125"}));

// The plain loop the square-root test describes, step by step.
static std::string NaiveRootSteps(const char* radicand, int steps)
{
    CDecNumber s;
    s = radicand;
    CDecNumber q;
    q = s * s;
    const CDecNumber two(2);
    for (int i = 0; i < steps; ++i) {
        CDecNumber r;
        r = s / q;
        r = r + q;
        r = r / two;
        q = r;
    }
    q.CutDigits();
    return q.m_szText;
}

// Operands the steps run on limbs ('2', '0.50', '3.') and on the text
// (leading zeros, no integer digit, zero).
TEST(SelfTestSquareRoot, MatchesThePlainLoopStepByStep)
{
    for (const char* s : {"2", "10", "0.5", "0.50", "3.", "007", ".5", "0", "-0"}) {
        for (int n = 0; n <= 24; ++n) {
            const std::string count = std::to_string(n);
            EXPECT_EQ(CCalculatorPanel::SelfTest(1007, s, "", count.c_str()).value.m_szText, NaiveRootSteps(s, n))
                << "s=" << s << " n=" << n;
        }
    }
}

TEST(SelfTestSquareRoot, ConvergesToTheRootOfTwo)
{
    const std::string root = CCalculatorPanel::SelfTest(1007, "2", "", "20").value.m_szText;
    EXPECT_EQ(root.compare(0, 10, "1.41421356"), 0) << root.substr(0, 20);
}

// A huge count (atoi would overflow) ends once the steps repeat, with the
// value the plain loop reaches after as many steps (INT_MAX is odd).
TEST(SelfTestSquareRoot, HugeStepCountsEndWithTheSettledValue)
{
    for (const char* s : {"2", "3", "0.07"}) {
        EXPECT_EQ(CCalculatorPanel::SelfTest(1007, s, "", "99999999999").value.m_szText, NaiveRootSteps(s, 101))
            << "s=" << s;
        EXPECT_EQ(CCalculatorPanel::SelfTest(1007, s, "", "2147483646").value.m_szText, NaiveRootSteps(s, 100))
            << "s=" << s;
    }
}

// The steps are bounded (10,000, or 10,001 to keep the count's parity):
// one of the slowest non-negative operands to settle gives what the plain
// loop gives once settled. A negative operand, which never settles, is
// refused before any step.
TEST(SelfTestSquareRoot, StepsAreBoundedWithoutChangingSettledResults)
{
    const std::string threes = Repeat('3', 499);  // its square has 998 digits
    EXPECT_EQ(CCalculatorPanel::SelfTest(1007, threes.c_str(), "", "2147483647").value.m_szText,
              NaiveRootSteps(threes.c_str(), 2601));
    EXPECT_EQ(CCalculatorPanel::SelfTest(1007, "-2", "", "2147483647").error, ErrorKind::kDomain);
}

TEST_F(PanelTest, SelfTestsTouchNoRegister)
{
    Press("5 M1< 2 + 3");
    for (int command : {1000, 1002, 1005, 1006, 1007})
        CCalculatorPanel::SelfTest(command, "7", "2", "3");
    EXPECT_STREQ(g_numInput.m_szText, "3");
    EXPECT_STREQ(g_numAccum.m_szText, "2");
    EXPECT_EQ(g_nPendingOp, kOpAdd);
    EXPECT_STREQ(g_numMem1.m_szText, "5");
    Press("=");
    EXPECT_EQ(Shown(), "5");
}

TEST(SelfTestFields, OverlongFieldsAreTakenSafely)
{
    const std::string huge = Repeat('9', 5000);
    const std::string difference = CCalculatorPanel::SelfTest(1002, huge.c_str(), "1", "").value.m_szText;
    EXPECT_EQ(difference, Repeat('9', 998) + "8");
    // The field's cut is an input limit; the sum reaches 10^999 and is refused.
    const SelfTestOutcome sum = CCalculatorPanel::SelfTest(1000, huge.c_str(), "1", "");
    EXPECT_EQ(sum.error, ErrorKind::kOverflow);
    EXPECT_STREQ(sum.value.m_szText, "");  // never a cut number
}
