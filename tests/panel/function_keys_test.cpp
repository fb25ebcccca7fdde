// The function keys: they read the DISPLAYED text, show a result, an error
// text or an empty-display shortcut, and only a result reaches the entry
// (dropping any pending operation).
#include <cstring>

#include "FunctionEvaluation.h"
#include "PanelFixture.h"
#include "UiText.h"
#include "WaitCursor.h"

// "5 + 3 BS" leaves an empty display with 5 + pending; a shortcut or an
// error must leave exactly that.
INSTANTIATE_TEST_SUITE_P(EmptyDisplayShortcuts, KeySequenceTest, ::testing::Values(
    KeyCase{"5 + 3 BS sin()", "0", "", "5", kOpAdd},
    KeyCase{"5 + 3 BS cos()", "1", "", "5", kOpAdd},
    KeyCase{"5 + 3 BS tan()", "0", "", "5", kOpAdd},
    KeyCase{"5 + 3 BS arcsin()", "0", "", "5", kOpAdd},
    KeyCase{"5 + 3 BS arccos()", "90", "", "5", kOpAdd},
    KeyCase{"5 + 3 BS arctan()", "0", "", "5", kOpAdd},
    KeyCase{"5 + 3 BS exp", "1", "", "5", kOpAdd},
    KeyCase{"5 + 3 BS log2", "1", "", "5", kOpAdd},
    KeyCase{"5 + 3 BS log10", kShownError, "", "5", kOpAdd},
    KeyCase{"5 + 3 BS ln", kShownError, "", "5", kOpAdd},
    KeyCase{"5 + 3 BS route", "0", "0", "5", kOpNone}));  // no shortcut: the root of the empty text

INSTANTIATE_TEST_SUITE_P(DomainErrors, KeySequenceTest, ::testing::Values(
    KeyCase{"7 + 2 arcsin()", kShownDomain, "2", "7", kOpAdd},
    KeyCase{"- 2 arcsin()", kShownDomain, "-2"},
    KeyCase{"1 . 0 0 0 1 arccos()", kShownDomain, "1.0001"},
    KeyCase{"- 2 arccos()", kShownDomain, "-2"},
    KeyCase{"log10", kShownDomain, ""},                  // the opening "0"
    KeyCase{"- 5 log10", kShownDomain, "-5"},
    KeyCase{"7 + 0 . log10", kShownDomain, "0.", "7", kOpAdd},
    KeyCase{"ln", kShownDomain, ""},                     // the opening "0"
    KeyCase{"- 5 ln", kShownDomain, "-5"},
    KeyCase{"- 0 ln", kShownDomain, "-0"},
    KeyCase{"7 + 0 . ln", kShownDomain, "0.", "7", kOpAdd}));

// Cheap arguments with exact results.
INSTANTIATE_TEST_SUITE_P(Results, KeySequenceTest, ::testing::Values(
    KeyCase{"9 route", "3", "3", "", kOpNone},
    KeyCase{"4 + route", "2", "2", "4", kOpNone},              // the display showed the accumulator
    KeyCase{"5 log2", "120", "120"},                           // the factorial key
    KeyCase{"5 . 7 log2", "120", "120"},                       // of the integer part
    KeyCase{"5 n!", "120", "120"},                             // its caption
    KeyCase{"9 √", "3", "3"},
    KeyCase{"9 sqrt", "3", "3"},
    KeyCase{"1 ln", "0", "0"},                                 // exactly, not a row of zeros
    KeyCase{"1 . 0 0 0 ln", "0", "0"},
    KeyCase{"7 + 1 ln", "0", "0", "7", kOpNone},
    KeyCase{"deg 3 0 sin()", "0.5", "0.5"},
    KeyCase{"rad deg 3 0 sin()", "0.5", "0.5"},               // back to degrees
    KeyCase{"rad 0 sin()", "0", "0"},
    KeyCase{"rad 0 cos()", "1", "1"},
    KeyCase{"7 rad", "7", "7"},                                // the unit keys change no register
    KeyCase{"exp", "1", "1"},                                  // e^0 of the opening "0"
    KeyCase{"sin()", "0", "0"},
    KeyCase{"cos()", "1", "1"},
    KeyCase{"5 + 9 route =", "3", "3", "5", kOpNone},          // the addition was dropped
    KeyCase{"9 route + 1 =", "4", "", "4", kOpNone},           // the result is the new left operand
    KeyCase{"2 + 9 route =", "3"},
    KeyCase{"2 * 9 route 4", "34", "34", "2", kOpNone}));      // a result is an ordinary entry

TEST_F(PanelTest, PiIsShownWholeAndDropsThePendingOperation)
{
    Press("5 + 7 PI");
    EXPECT_EQ(Shown(), kPi);
    EXPECT_EQ(Shown().size(), 1000u);  // "3." and 998 decimals
    EXPECT_STREQ(g_numInput.m_szText, kPi);
    EXPECT_STREQ(g_numAccum.m_szText, "5");
    EXPECT_EQ(g_nPendingOp, kOpNone);
    Press("=");
    EXPECT_EQ(Shown(), kPi);
}

TEST_F(PanelTest, EqualsAfterAFunctionKeyDoesNothing)
{
    Press("2 + 3 0 sin()");
    const std::string sine = Shown();
    EXPECT_EQ(sine, "0.5");
    EXPECT_STREQ(g_numAccum.m_szText, "2");
    Press("=");
    EXPECT_EQ(Shown(), sine);
    EXPECT_STREQ(g_numAccum.m_szText, "2");
}

// Results of the elementary functions agree with the true value to many
// places, from above ("2.0000000000...") or from below ("1.9999999999...").
struct NearCase {
    const char* keys;
    const char* value;  // the true value, exact in few digits
    const char* below;  // how the value reads when approached from below
};

class NearValueTest : public PanelTest, public ::testing::WithParamInterface<NearCase> {};

TEST_P(NearValueTest, Shows)
{
    const NearCase& c = GetParam();
    Press(c.keys);
    const std::string shown = Shown();
    const std::string value = c.value;
    const std::string above = value + (value.find('.') == std::string::npos ? ".0000000000" : "0000000000");
    EXPECT_TRUE(shown == value || shown.rfind(above, 0) == 0 || shown.rfind(c.below, 0) == 0)
        << shown.substr(0, 60);
    EXPECT_STREQ(g_numInput.m_szText, shown.c_str());
    EXPECT_EQ(g_nPendingOp, kOpNone);
}

INSTANTIATE_TEST_SUITE_P(Functions, NearValueTest, ::testing::Values(
    NearCase{"1 exp", "2.718281828459045235", "2.718281828459045235"},
    NearCase{"2 route", "1.414213562373095048", "1.414213562373095048"},
    NearCase{"2 ln", "0.693147180559945309", "0.693147180559945309"},
    NearCase{"1 0 ln", "2.302585092994045684", "2.302585092994045684"},
    NearCase{"0 . 5 ln", "-0.693147180559945309", "-0.693147180559945309"},
    NearCase{"rad 1 sin()", "0.841470984807896506", "0.841470984807896506"},
    NearCase{"RAD 1 cos()", "0.540302305868139717", "0.540302305868139717"},
    NearCase{"rad 1 arctan()", "0.785398163397448309", "0.785398163397448309"},
    NearCase{"rad 1 arcsin()", "1.570796326794896619", "1.570796326794896619"}));

// The tangent has no value at an odd multiple of 90 degrees, decided on the
// exact decimal value of the display: there the key shows the error text and
// leaves the registers alone, even though the cosine computed from the
// truncated pi is tiny rather than 0. Just off such an angle, and at even
// multiples, it shows a number.
struct TanCase {
    std::string keys;
    bool undefined;
};

std::ostream& operator<<(std::ostream& out, const TanCase& c) { return out << "[" << c.keys.substr(0, 40) << "]"; }

class TanAtOddMultiplesOfNinety : public PanelTest, public ::testing::WithParamInterface<TanCase> {};

TEST_P(TanAtOddMultiplesOfNinety, IsUndefined)
{
    Press("5 + " + GetParam().keys);
    const std::string argument = g_numInput.m_szText;
    Press("tan()");
    const std::string shown = Shown();
    if (GetParam().undefined) {
        EXPECT_EQ(shown, kShownUndefined);
        EXPECT_EQ(g_numInput.m_szText, argument);
        EXPECT_EQ(g_nPendingOp, kOpAdd);
    } else {
        EXPECT_TRUE(!shown.empty() && IsNumberText(shown.c_str())) << shown.substr(0, 40);
        EXPECT_STREQ(g_numInput.m_szText, shown.c_str());
        EXPECT_EQ(g_nPendingOp, kOpNone);
    }
    EXPECT_STREQ(g_numAccum.m_szText, "5");
}

INSTANTIATE_TEST_SUITE_P(Angles, TanAtOddMultiplesOfNinety, ::testing::Values(
    TanCase{"9 0", true},
    TanCase{"paste:-90", true},
    TanCase{"2 7 0", true},
    TanCase{"4 5 0", true},
    TanCase{"9 0 . 0", true},
    TanCase{"paste:-90.000", true},              // a negative text keeps its trailing zeros
    TanCase{"0 9 0", true},                      // a leading zero
    TanCase{"paste:4.5e2", true},                // a pasted exponent form arrives as 450
    TanCase{"paste:90000000090", true},          // 90 * 1000000001
    TanCase{"1 8 0", false},
    TanCase{"0", false},
    TanCase{"3 6 0", false},
    TanCase{"paste:90000000000", false},         // an even multiple
    TanCase{"8 9 . 9 9 9 9 9 9 9", false},
    TanCase{"9 0 . 0 0 0 0 0 0 1", false},
    TanCase{"paste:90." + Repeat('0', 990) + "1", false},  // 90 + 10^-991: its quotient by 90 truncates to 1
    TanCase{"4 5", false}));

// An error text is no number: the function keys and M+/M- leave the display
// and every register as they are (PI, which reads no display, still works).
struct ErrorTextCase {
    const char* keys;  // leave an error on the display; nullptr: the text is put there directly
    const char* shown;
};

class KeysOnAnErrorText : public PanelTest, public ::testing::WithParamInterface<ErrorTextCase> {};

TEST_P(KeysOnAnErrorText, ChangeNothing)
{
    if (GetParam().keys)
        Press(GetParam().keys);
    else
        m_display.SetText(GetParam().shown);  // as tan() of 90 leaves it
    ASSERT_EQ(Shown(), GetParam().shown);
    ExpectValueKeysChangeNothing(GetParam().shown);
    Press("PI");
    EXPECT_STREQ(g_numInput.m_szText, kPi);
}

INSTANTIATE_TEST_SUITE_P(EachErrorText, KeysOnAnErrorText, ::testing::Values(
    ErrorTextCase{"log10", kShownDomain},
    ErrorTextCase{"7 + 2 arcsin()", kShownDomain},
    ErrorTextCase{"9 0 tan()", kShownUndefined},
    ErrorTextCase{"1 / 0 =", kShownUndefined},
    ErrorTextCase{"- 4 route", kShownDomain},
    ErrorTextCase{"- 5 log2", kShownDomain},
    ErrorTextCase{"paste:-8 pow(^) . 5 =", kShownDomain},
    ErrorTextCase{nullptr, "1,5"},                   // a text written past the panel
    ErrorTextCase{"5 + 3 BS log10", kShownError},
    ErrorTextCase{"ln", kShownDomain},
    ErrorTextCase{"4 5 0 log2", kShownOverflow}));

// Counts what the keys ask of the wait cursor.
class CountingCursor : public IWaitCursor {
public:
    void Begin() override { ++m_begins; ++m_depth; }
    void End() override { --m_depth; }
    int m_begins = 0;
    int m_depth = 0;
};

TEST_F(PanelTest, SlowKeysShowTheWaitCursorAndPlainKeysDoNot)
{
    struct Row { const char* keys; bool waits; };
    const Row rows[] = {
        {"2 + 3 * 4 = 5 M1< M1+ BS", false},
        {"2 pow(^) 3", false},
        {"=", true},            // the power
        {"C sin()", true},      // also when the empty display gives a shortcut
        {"9 route", true},
        {"PI", true},
        {"log10 C", true},      // also when an error is shown
    };
    for (const Row& row : rows) {
        CountingCursor cursor;
        InstallWaitCursor(&cursor);
        Press(row.keys);
        InstallWaitCursor(nullptr);
        EXPECT_EQ(cursor.m_begins > 0, row.waits) << row.keys;
        EXPECT_EQ(cursor.m_depth, 0) << row.keys << ": every Begin has its End";
    }
}
