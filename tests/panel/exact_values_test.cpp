// The function keys at the arguments where the answer is a short exact
// number: sine, cosine and tangent at multiples of 30 and 45 degrees, the
// inverse keys back at those angles, log10 of powers of ten, and powers
// that are short decimals. Their neighbours keep the series' digits, huge
// angles lose their whole turns exactly, and no sine or cosine is shown
// beyond 1.
#include <string>

#include "Elementary.h"
#include "PanelFixture.h"
#include "UiText.h"

INSTANTIATE_TEST_SUITE_P(TrigonometricKeys, KeySequenceTest, ::testing::Values(
    KeyCase{"3 0 sin()", "0.5", "0.5", "", kOpNone},
    KeyCase{"1 5 0 sin()", "0.5"},
    KeyCase{"2 1 0 sin()", "-0.5"},
    KeyCase{"- 3 0 sin()", "-0.5"},
    KeyCase{"9 0 sin()", "1"},
    KeyCase{"2 7 0 sin()", "-1"},
    KeyCase{"1 8 0 sin()", "0"},
    KeyCase{"3 6 0 sin()", "0"},
    KeyCase{"3 9 0 sin()", "0.5"},
    KeyCase{"paste:-720 sin()", "0"},
    KeyCase{"5 + 3 0 sin()", "0.5", "0.5", "5", kOpNone},
    KeyCase{"6 0 cos()", "0.5"},
    KeyCase{"9 0 cos()", "0"},
    KeyCase{"1 2 0 cos()", "-0.5"},
    KeyCase{"1 8 0 cos()", "-1"},
    KeyCase{"3 0 0 cos()", "0.5"},
    KeyCase{"3 6 0 cos()", "1"},
    KeyCase{"paste:-90.000 cos()", "0"},
    KeyCase{"4 5 tan()", "1"},
    KeyCase{"1 3 5 tan()", "-1"},
    KeyCase{"- 4 5 tan()", "-1"},
    KeyCase{"1 8 0 tan()", "0"},
    KeyCase{"2 2 5 tan()", "1"},
    KeyCase{"4 0 5 tan()", "1"},
    KeyCase{"paste:-720 tan()", "0"},
    KeyCase{"5 + 4 5 0 tan()", kShownUndefined, "450", "5", kOpAdd}));

INSTANTIATE_TEST_SUITE_P(InverseKeys, KeySequenceTest, ::testing::Values(
    KeyCase{"0 arcsin()", "0"},
    KeyCase{". 5 arcsin()", "30", "30", "", kOpNone},
    KeyCase{"- . 5 arcsin()", "-30"},
    KeyCase{"1 arcsin()", "90"},
    KeyCase{"- 1 arcsin()", "-90"},
    KeyCase{"0 arccos()", "90"},
    KeyCase{". 5 arccos()", "60"},
    KeyCase{"- . 5 arccos()", "120"},
    KeyCase{"1 arccos()", "0"},
    KeyCase{"- 1 arccos()", "180"},
    KeyCase{"paste:0.50 arccos()", "60"},
    KeyCase{"0 arctan()", "0"},
    KeyCase{"1 arctan()", "45"},
    KeyCase{"- 1 arctan()", "-45"},
    KeyCase{"paste:1.000 arctan()", "45"},
    KeyCase{"9 0 sin() arcsin()", "90"},
    KeyCase{"1 8 0 cos() arccos()", "180"},
    KeyCase{"3 0 sin() arcsin()", "30"},
    KeyCase{"4 5 tan() arctan()", "45"}));

INSTANTIATE_TEST_SUITE_P(LogarithmsOfPowersOfTen, KeySequenceTest, ::testing::Values(
    KeyCase{"1 0 0 log10", "2", "2", "", kOpNone},
    KeyCase{". 0 0 1 log10", "-3"},
    KeyCase{"1 0 log10", "1"},
    KeyCase{"1 0 0 0 log10", "3"},
    KeyCase{"1 log10", "0"},
    KeyCase{"paste:1e-990 log10", "-990"},
    KeyCase{"paste:1e998 log10", "998"}));

const std::string kTenToMinus998 = "0." + Repeat('0', 997) + "1";
const std::string kTenToMinus991 = "0." + Repeat('0', 990) + "1";
const std::string kTenToMinus997 = "0." + Repeat('0', 996) + "1";
const std::string kTenTo100 = "1" + Repeat('0', 100);
const std::string kTenTo600 = "1" + Repeat('0', 600);

INSTANTIATE_TEST_SUITE_P(ExactPowers, KeySequenceTest, ::testing::Values(
    KeyCase{"9 pow(^) . 5 =", "3", "", "3", kOpNone},
    KeyCase{"4 pow(^) . 5 =", "2"},
    KeyCase{"paste:-2 pow(^) 2 =", "4"},
    KeyCase{"paste:-2 pow(^) 3 =", "-8"},
    KeyCase{"1 6 pow(^) . 7 5 =", "8"},
    KeyCase{"paste:0.25 pow(^) paste:-0.5 =", "2"},
    KeyCase{"2 pow(^) 1 0 1 =", "2535301200456458802993406410752"},
    KeyCase{"paste:-2 pow(^) 1 0 1 =", "-2535301200456458802993406410752"},
    KeyCase{"2 pow(^) 3 3 2 0 =", kShownOverflow},
    // Down to the smallest value the display holds, as paste:1e-998 shows it.
    KeyCase{"1 0 pow(^) paste:-998 =", kTenToMinus998.c_str()},
    KeyCase{"1 0 pow(^) paste:-991 =", kTenToMinus991.c_str()},
    KeyCase{". 1 pow(^) 9 9 7 =", kTenToMinus997.c_str()},
    KeyCase{". 5 pow(^) paste:-2 =", "4"},
    KeyCase{"paste:0.000001 pow(^) paste:-100 =", kTenTo600.c_str()},  // the product alone was cut to 0
    KeyCase{"paste:0.1 pow(^) paste:-100 =", kTenTo100.c_str()}));

// An exponent is whole only when its fraction is exactly zero.
TEST_F(PanelTest, PowerOfATinyFractionIsNotOne)
{
    Press("2 pow(^) paste:1e-101 =");
    const std::string expected = "1." + Repeat('0', 101) + "6931471805";  // 1 + 6.93 10^-102
    EXPECT_EQ(Shown().substr(0, expected.size()), expected);
    Press("C paste:1e500 pow(^) paste:1e-101 =");
    EXPECT_EQ(Shown().substr(0, 10), "1." + Repeat('0', 8));
    EXPECT_NE(Shown(), "1");
    Press("C paste:-8 pow(^) paste:3.000 =");
    EXPECT_EQ(Shown(), "-512");
}

// Just off the exact arguments the keys show the series' digits, byte for
// byte: the key's text is the elementary function's on the same steps.
class NeighbourTest : public PanelTest {
protected:
    NeighbourTest() { m_pi.m_numPi = kPi; }

    CDecNumber Radians(const char* degrees)
    {
        CDecNumber x(degrees);
        x = x * m_pi.m_numPi;
        return x / CDecNumber(180);
    }
    CDecNumber Degrees(CDecNumber radians)
    {
        radians = radians * CDecNumber(180);
        return radians / m_pi.m_numPi;
    }
    void ExpectShows(const std::string& keys, const CDecNumber& expected)
    {
        StartAgain();
        Press(keys);
        EXPECT_EQ(Shown(), expected.m_szText) << keys;
        EXPECT_GT(Shown().size(), 900u) << keys;  // the series' digits, no short exact value
    }

    CPiSource m_pi;
};

TEST_F(NeighbourTest, KeepTheSeriesDigits)
{
    CDecNumber r, s, c;
    ExpectShows("2 9 . 9 9 9 9 9 9 9 sin()", DecSin(m_pi, r, Radians("29.9999999")));
    ExpectShows("3 0 . 0 0 0 0 0 0 1 sin()", DecSin(m_pi, r, Radians("30.0000001")));
    ExpectShows("9 0 . 0 0 0 0 0 0 1 sin()", DecSin(m_pi, r, Radians("90.0000001")));
    ExpectShows("5 9 . 9 9 9 9 9 9 9 cos()", DecCos(m_pi, r, Radians("59.9999999")));
    DecSin(m_pi, s, Radians("44.9999999"));
    DecCos(m_pi, c, Radians("44.9999999"));
    ExpectShows("4 4 . 9 9 9 9 9 9 9 tan()", s / c);
    // Within a degree of 90 the tangent is the cotangent of the distance.
    DecTanDegrees(m_pi, r, CDecNumber("90.0000001"));
    ExpectShows("9 0 . 0 0 0 0 0 0 1 tan()", r);
    ExpectShows("paste:0.5000000001 arcsin()", Degrees(DecArcSin(m_pi, r, CDecNumber("0.5000000001"))));
    ExpectShows("paste:-0.4999999999 arccos()", Degrees(DecArcCos(m_pi, r, CDecNumber("-0.4999999999"))));
    ExpectShows("paste:0.9999999999 arctan()", Degrees(DecArcTan(m_pi, r, CDecNumber("0.9999999999"))));
    CDecNumber lnX, lnTen;
    DecLn(m_pi, lnX, CDecNumber("1000.0000001"));
    DecLn(m_pi, lnTen, CDecNumber(10));
    ExpectShows("1 0 0 0 . 0 0 0 0 0 0 1 log10", lnX / lnTen);
    CDecNumber ln9, scaled;
    DecLn(m_pi, ln9, CDecNumber("9.0000001"));
    scaled = CDecNumber("0.5") * ln9;
    ExpectShows("9 . 0 0 0 0 0 0 1 pow(^) . 5 =", DecExp(m_pi, r, scaled));
}

// An angle of a turn or more loses its whole turns exactly before it
// becomes radians: the key shows what it shows for the reduced angle.
TEST_F(PanelTest, HugeAnglesShowWhatTheirReducedAngleShows)
{
    const std::string nines(999, '9');
    const struct {
        std::string angle;
        const char* reduced;
    } cases[] = {
        {"paste:1" + Repeat('0', 998), "2 8 0"},
        {"paste:" + nines, "2 7 9"},
        {"paste:-1" + Repeat('0', 20) + ".5", "paste:-280.5"},
        {"paste:1" + Repeat('0', 500) + "30", "3 1 0"},
        {"paste:3600000000.123", "paste:0.123"},
    };
    for (const auto& c : cases) {
        for (const char* key : {"sin()", "cos()", "tan()"}) {
            StartAgain();
            Press(std::string(c.reduced) + " " + key);
            const std::string expected = Shown();
            StartAgain();
            Press(c.angle + " " + key);
            EXPECT_EQ(Shown(), expected) << c.angle.substr(0, 30) << " " << key;
        }
    }
    StartAgain();
    Press("paste:1" + Repeat('0', 998) + " sin()");
    EXPECT_EQ(Shown().substr(0, 12), "-0.984807753");  // sin 280
    StartAgain();
    Press("paste:" + nines + " sin()");
    EXPECT_EQ(Shown().substr(0, 12), "-0.987688340");  // sin 279
}

// The series on the radians of the truncated pi can come out a hair beyond
// 1 near 90 and 270 degrees; the keys show 1 and -1 there, and the inverse
// keys take them back.
TEST_F(PanelTest, SineAndCosineStayWithinOne)
{
    const std::string hair = Repeat('0', 599) + "1";  // 10^-600
    const struct {
        std::string keys;
        const char* shown;
    } cases[] = {
        {"paste:90." + hair + " sin()", "1"},
        {"paste:-90." + hair + " sin()", "-1"},
        {"paste:450." + hair + " sin()", "1"},
        {"paste:179." + Repeat('9', 600) + " cos()", "-1"},
        {"paste:90." + hair + " sin() arcsin()", "90"},
        {"paste:179." + Repeat('9', 600) + " cos() arccos()", "180"},
    };
    for (const auto& c : cases) {
        StartAgain();
        Press(c.keys);
        EXPECT_EQ(Shown(), c.shown) << c.keys.substr(0, 12) << c.keys.substr(c.keys.size() - 20);
    }
}

// 999 log2 10 = 3318.606..., cut after its 995th decimal: 2 to it is 10^999
// less 4.7 10^-996 of it, nearer than the logarithm's digits can tell.
const char* const kTwoToRangeEnd =
    "3318.6061667924749855224491100599007856889665616315560314427016394201188418320165906342896"
    "036160107849445577143385400015749972728872792633613870274702256567384580994013048480630743"
    "745915808348667752744919406378912210631877346061506010726390104661509290949489087442931573"
    "917175299264534811764164409767437900817629839296691224235852583127880388954907712123064112"
    "624232989984599548213848353060746791796986738972060201920220792826738143632761560878929037"
    "672219504908726119865049340936052638720728108329166363975138225928639733398510708759867293"
    "333273532529968004419981358405459401783931340171350286580566792211424062037918724210344213"
    "703500097772346499775769275521567698098371569329278724402581427864363669149844054706180658"
    "069421451307555418711240054018031498721386601141250036666797579217811139641655264289918414"
    "651912586729958995003213482764368074795934628839335294933253480503718089901159287811445853"
    "320663968143137701111947244986975786070143936107122995961802476931045064594116285188482629"
    "2877571773";

// pow(^) through the logarithm decides on the true value: bases near 1 to
// huge exponents show their right digits (e, 1/e), the overflow or 0; a
// power too near 10^999 to decide shows the precision error and leaves the
// registers as they were before "=" (as the overflow does).
TEST_F(PanelTest, PowerIsRightOrSaysWhyNot)
{
    const std::string nines(999, '9');
    const struct {
        std::string base;
        std::string exponent;
        std::string shown;  // its start, or an error text
    } cases[] = {
        {"0." + nines.substr(0, 998), "-" + nines, "22026.4657948067165169579006452842443663535126185567810742354263552252"},  // e^10
        {"1." + Repeat('0', 989) + "1", "1" + Repeat('0', 990), "2.71828182845904523536028747135266249775724709369995"},
        {"0." + nines.substr(0, 988), "-1" + Repeat('0', 988), "2.71828182845904523536028747135266249775724709369995"},
        {"0." + nines.substr(0, 988), "1" + Repeat('0', 988), "0.36787944117144232159552377016146086744581113103176"},
        {"1." + Repeat('0', 989) + "1", "1" + Repeat('0', 994), kShownOverflow},  // 8.8 10^4342
        {"1." + Repeat('0', 989) + "1", "-1" + Repeat('0', 994), "0"},
        {"2", "1" + Repeat('0', 990), kShownOverflow},
        {"2", kTwoToRangeEnd, kShownPrecision},
        {"10", "998." + Repeat('9', 995), nines.substr(0, 990)},  // 10^999 less 2.3 10^-995 of it: exactly below
        {"10", "998." + Repeat('9', 985), nines.substr(0, 980)},  // just below 10^999
        {"10", "999." + Repeat('0', 984) + "1", kShownOverflow},  // just above
    };
    for (const auto& c : cases) {
        StartAgain();
        Press("paste:" + c.base + " pow(^) paste:" + c.exponent);
        const std::string exponent = g_numInput.m_szText;
        Press("=");
        EXPECT_EQ(Shown().substr(0, c.shown.size()), c.shown) << c.base.size() << " " << c.exponent.size();
        if (c.shown == kShownPrecision) {
            EXPECT_EQ(g_numInput.m_szText, exponent);
            EXPECT_EQ(g_nPendingOp, kOpPower);
        }
    }
}
