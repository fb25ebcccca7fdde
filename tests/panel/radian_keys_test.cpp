// The trigonometric keys in radians: exact points, the shortcuts of an
// empty display, the domain errors, results next to the multiples of
// pi / 2 (where tan() always has a value), and the unit leaving degrees
// exactly as they were. The digits themselves are measured against MPFR
// in random_accuracy_test.cpp and tests/elementary/radians_test.cpp.
#include <string>
#include <vector>

#include "Elementary.h"
#include "PanelFixture.h"

namespace {

// pi / 2 to the 998 decimals the display holds.
std::string HalfPi() { return kHalfPi; }

class RadianKeysTest : public PanelTest {
protected:
    RadianKeysTest() { m_panel.SetAngleUnit(EAngleUnit::Radians); }
};

// Keys in, the display and the entry out; a pending operation is dropped by
// a result and kept by a shortcut or an error.
struct RadianCase {
    std::string keys;
    std::string display;
    int pending;
};

std::ostream& operator<<(std::ostream& out, const RadianCase& c) { return out << "[" << c.keys << "]"; }

class RadianKeySequence : public RadianKeysTest, public ::testing::WithParamInterface<RadianCase> {};

TEST_P(RadianKeySequence, Shows)
{
    Press("7 + " + GetParam().keys);
    EXPECT_EQ(Shown(), GetParam().display);
    EXPECT_EQ(g_nPendingOp, GetParam().pending);
    EXPECT_STREQ(g_numAccum.m_szText, "7");
}

const std::string kMinusHalfPi = "-" + HalfPi();

INSTANTIATE_TEST_SUITE_P(ExactPoints, RadianKeySequence, ::testing::Values(
    RadianCase{"paste:0 sin()", "0", kOpNone},
    RadianCase{"paste:0 cos()", "1", kOpNone},
    RadianCase{"paste:0 tan()", "0", kOpNone},
    RadianCase{"paste:-0 sin()", "0", kOpNone},   // a computed zero has no sign
    RadianCase{"paste:-0 tan()", "0", kOpNone},
    RadianCase{"paste:-0 cos()", "1", kOpNone},
    RadianCase{"paste:0 arcsin()", "0", kOpNone},
    RadianCase{"paste:0 arctan()", "0", kOpNone},
    RadianCase{"paste:1 arccos()", "0", kOpNone},
    RadianCase{"paste:1 arcsin()", HalfPi(), kOpNone},
    RadianCase{"paste:0 arccos()", HalfPi(), kOpNone},
    RadianCase{"paste:0.000 arccos()", HalfPi(), kOpNone},
    RadianCase{"paste:-1 arcsin()", kMinusHalfPi, kOpNone},
    RadianCase{"paste:-1 arccos()", kPi, kOpNone},
    RadianCase{"paste:1 . 0 0 arcsin()", HalfPi(), kOpNone}));

// An empty display ("7 + 3 BS") shows the value at 0, as in degrees.
INSTANTIATE_TEST_SUITE_P(EmptyDisplayShortcuts, RadianKeySequence, ::testing::Values(
    RadianCase{"3 BS sin()", "0", kOpAdd},
    RadianCase{"3 BS cos()", "1", kOpAdd},
    RadianCase{"3 BS tan()", "0", kOpAdd},
    RadianCase{"3 BS arcsin()", "0", kOpAdd},
    RadianCase{"3 BS arccos()", HalfPi(), kOpAdd},
    RadianCase{"3 BS arctan()", "0", kOpAdd}));

INSTANTIATE_TEST_SUITE_P(DomainErrors, RadianKeySequence, ::testing::Values(
    RadianCase{"paste:2 arcsin()", kShownDomain, kOpAdd},
    RadianCase{"paste:-1.0001 arccos()", kShownDomain, kOpAdd},
    RadianCase{"paste:1." + Repeat('0', 997) + "1 arcsin()", kShownDomain, kOpAdd}));

// Leading digits of results: the key takes and gives radians.
struct LeadingCase {
    std::string keys;
    std::string leading;  // the true value's first digits
};

std::ostream& operator<<(std::ostream& out, const LeadingCase& c) { return out << "[" << c.keys.substr(0, 40) << "]"; }

class RadianLeadingDigits : public RadianKeysTest, public ::testing::WithParamInterface<LeadingCase> {};

TEST_P(RadianLeadingDigits, Shows)
{
    Press(GetParam().keys);
    const std::string shown = Shown();
    EXPECT_EQ(shown.substr(0, GetParam().leading.size()), GetParam().leading);
    EXPECT_GE(shown.size(), 990u) << shown;  // every digit the display holds, or nearly
    EXPECT_EQ(shown, g_numInput.m_szText);
}

INSTANTIATE_TEST_SUITE_P(Keys, RadianLeadingDigits, ::testing::Values(
    LeadingCase{"1 sin()", "0.84147098480789650665250232163029899962256306079837"},
    LeadingCase{"3 0 sin()", "-0.98803162409286178998774890729445815048680794822121"},
    LeadingCase{"paste:1" + Repeat('0', 20) + " cos()", "0.76397040444172830040014680273788112283447344174700"},
    LeadingCase{"1 arctan()", "0.78539816339744830961566084581987572104929234984377"},
    // Next to pi / 2 tan() is large and keeps its digits: no point is undefined.
    LeadingCase{"paste:1.5707963267948966 tan()", "51998506188720270.660194741661226868475811544986515449"},
    LeadingCase{"paste:-1.5707963267948966 tan()", "-51998506188720270.66019474166122686847581154498651544"}));

TEST_F(PanelTest, DegreesAreTheDefaultAndComeBackUnchanged)
{
    EXPECT_EQ(m_panel.AngleUnit(), EAngleUnit::Degrees);
    const char* const keys[] = {"3 0 sin()", "6 0 cos()", "4 5 tan()", "paste:0.5 arcsin()", "0 arccos()",
                                "1 arctan()", "paste:123.456 sin()", "paste:89.99 tan()"};
    std::vector<std::string> degrees;
    for (const char* k : keys) {
        StartAgain();
        Press(k);
        degrees.push_back(Shown());
    }
    EXPECT_EQ(degrees[0], "0.5");
    EXPECT_EQ(degrees[4], "90");
    m_panel.SetAngleUnit(EAngleUnit::Radians);
    EXPECT_EQ(m_panel.AngleUnit(), EAngleUnit::Radians);
    StartAgain();
    Press("3 0 sin()");
    EXPECT_NE(Shown(), "0.5");
    m_panel.SetAngleUnit(EAngleUnit::Degrees);
    for (size_t k = 0; k < degrees.size(); ++k) {
        StartAgain();
        Press(keys[k]);
        EXPECT_EQ(Shown(), degrees[k]) << keys[k];
    }
}

TEST_F(PanelTest, ChangingTheUnitChangesNothingShown)
{
    Press("5 + 1 . 2");
    m_panel.SetAngleUnit(EAngleUnit::Radians);
    EXPECT_EQ(Shown(), "1.2");
    EXPECT_STREQ(g_numInput.m_szText, "1.2");
    EXPECT_STREQ(g_numAccum.m_szText, "5");
    EXPECT_EQ(g_nPendingOp, kOpAdd);
    Press("tan()");  // takes 1.2 as radians
    EXPECT_EQ(Shown().substr(0, 20), "2.572151622126318935");
}

// An error on the display is no argument in radians either.
TEST_F(RadianKeysTest, KeysOnAnErrorChangeNothing)
{
    Press("2 arcsin()");
    ASSERT_EQ(Shown(), kShownDomain);
    ExpectValueKeysChangeNothing(kShownDomain);
}

}  // namespace
