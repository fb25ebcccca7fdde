// The square root's shortcut for estimates that alternate between two
// neighbours: it must end on the very text the full run of Newton's
// iteration to its cap ends on, on limbs and on texts, whether the
// alternation begins early or late, at an odd or an even index, and leave
// the arguments that settle as they were. The seed of the random round is
// printed; KELVANE_SEED replays it.
#include <cstdlib>
#include <random>
#include <string>

#include "ElementaryFixture.h"
#include "Generic.h"
#include "Magnitude.h"

namespace {

constexpr int kCap = 4000;

struct PlainRun {
    CDecNumber root;
    bool reachedCap;
};

// The iteration without the shortcut, every step up to the cap: the
// reference the shortcut is measured against.
PlainRun PlainNewtonSqrt(CDecNumber x)
{
    CDecNumber zero("0"), one("1"), two("2");
    if (x < zero || x == zero) return {zero, false};
    if (x == one) return {one, false};
    x.CutDigits();
    CDecNumber estimate = one;
    if (x > one) estimate = x / two;
    int i = 0;
    for (; i < kCap; ++i) {
        CDecNumber previous = estimate;
        CDecNumber quotient = x / estimate;
        CDecNumber sum = estimate + quotient;
        estimate = sum / two;
        CDecNumber step = Magnitude(estimate - previous);
        if (i >= 10 && step == zero) break;
    }
    estimate.CutDigits();
    CDecNumber root;
    root = estimate;  // the entry point hands its result over by assignment
    return {root, i == kCap};
}

class SqrtCycleTest : public ElementaryTest {
protected:
    // Both paths of the square root against the plain run; returns whether
    // the plain run went to the cap.
    bool ExpectPlainRunsText(const std::string& argument)
    {
        const CDecNumber x(argument.c_str());
        const PlainRun plain = PlainNewtonSqrt(x);
        CDecNumber onLimbs;
        DecSqrt(m_wnd, onLimbs, x);
        CDecNumber onTexts;
        onTexts = SqrtOn<CDecNumber>(x);
        EXPECT_STREQ(onLimbs.m_szText, plain.root.m_szText) << "limbs: sqrt(" << argument << ")";
        EXPECT_STREQ(onTexts.m_szText, plain.root.m_szText) << "texts: sqrt(" << argument << ")";
        EXPECT_EQ(onLimbs.m_nStatus, plain.root.m_nStatus) << "sqrt(" << argument << ")";
        EXPECT_EQ(onTexts.m_nStatus, plain.root.m_nStatus) << "sqrt(" << argument << ")";
        return plain.reachedCap;
    }
};

TEST_F(SqrtCycleTest, AlternatingEstimatesEndOnTheCapsText)
{
    struct Case {
        std::string argument;
        bool alternates;  // the plain run goes to the cap
    } const cases[] = {
        // The alternation begins at the first iterations, before any step is
        // compared (index 1, 2, 2, 13): 990 decimals near 1 and 4.
        {"3." + std::string(989, '9') + "6", true},
        {"4." + Zeros(989) + "4", true},
        {"0." + std::string(989, '9') + "8", true},
        {"1." + Zeros(989) + "2", true},
        // Later, at even and at odd indexes.
        {"99999999999999999999", true},                                  // 44
        {"4920558934079582189", true},                                   // 42
        {"2193865721644352782", true},                                   // 41
        {"8394081562504295417825", true},                                // 47
        {"51345105715167852303680707", true},                            // 53
        {"1568282738674146347730819001358121483", true},                 // 71
        {"151354406491208590353.46487109267542", true},                  // 44
        {"971447280452353729662.8288478126671118581215147075115", true}, // 46
        {"50327901786932031579791902682109.4883562", true},              // 63
        {"38041837987500817279560228792280940082048702881301259191046779", true},  // 113
        // Estimates that settle, after the shortest run (an exact start),
        // a short one, and the longest.
        {"4", false},
        {"144", false},
        {"2", false},
        {"0.000123", false},
        {"1.0000001", false},
        {"123456789012345678", false},
        {"98765432109876543210.5", false},
        {"1" + Zeros(998), false},
        {"0." + Zeros(60) + "123", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ExpectPlainRunsText(c.argument), c.alternates) << c.argument;
}

TEST_F(SqrtCycleTest, RandomLongArgumentsEndOnThePlainRunsText)
{
    const char* seedText = std::getenv("KELVANE_SEED");
    const uint32_t seed = seedText ? uint32_t(std::atoi(seedText)) : uint32_t(std::random_device{}());
    std::printf("    seed %u (KELVANE_SEED replays it)\n", seed);
    std::mt19937 engine(seed);
    auto below = [&](int n) { return int(engine() % uint32_t(n)); };
    // Integers and decimals with 19 to 120 integer digits: about half of
    // them alternate.
    for (int round = 0; round < 40; ++round) {
        const int integerDigits = 19 + below(102);
        std::string text(1, char('1' + below(9)));
        for (int k = 1; k < integerDigits; ++k) text += char('0' + below(10));
        if (below(2) == 0) {
            text += ".";
            for (int k = 1 + below(60); k > 0; --k) text += char('0' + below(10));
        }
        ExpectPlainRunsText(text);
        if (HasFailure()) {
            ADD_FAILURE() << "seed " << seed << ", round " << round;
            return;
        }
    }
}

}  // namespace
