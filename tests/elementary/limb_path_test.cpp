// The elementary functions on the limb form against the same functions on
// texts: every function, on arguments at each branch and switch point and on
// random ones, must give the same text and status both ways. The seed is
// printed; KELVANE_SEED replays a run and KELVANE_DIFF_ROUNDS enlarges it.
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "ElementaryFixture.h"
#include "Generic.h"
#include "LimbPath.h"

namespace {

// One row of the comparison: a name for failure messages and two callables with the same
// signature, so every row runs on the same pi source and argument and its outputs can be compared
// directly.
struct Function {
    const char* name;
    std::function<CDecNumber(const CPiSource&, const CDecNumber&)> limbs;      // the public entry point
    std::function<CDecNumber(const CPiSource&, const CDecNumber&)> reference;  // the same steps on texts
};

// The fixed base of the "1.7^x" row, where the argument is the exponent rather than the base.
const CDecNumber kPowBase("1.7");

// The entry points hand their result over by assignment, which normalises.
CDecNumber Assigned(const CDecNumber& value)
{
    // Default-constructing and then assigning puts the reference result through the same
    // assignment the entry points use, so the two texts can differ only in digits, not in form.
    CDecNumber result;
    result = value;
    return result;
}

std::vector<Function> Functions()
{
    // Each limb lambda holds its own copy of r. mutable makes that copy non-const, so it can be
    // passed to the Dec* call as its result argument.
    CDecNumber r;
    // The x^2.5, x^0.75 and x^-3 rows put the argument in the base; 1.7^x puts it in the exponent.
    // "reduce by 2pi" passes twice m_numPi as the second argument of both reductions.
    return {
        {"sqrt", [r](const CPiSource& w, const CDecNumber& x) mutable { return DecSqrt(w, r, x); },
         [](const CPiSource&, const CDecNumber& x) { return Assigned(SqrtOn<CDecNumber>(x)); }},
        {"sin", [r](const CPiSource& w, const CDecNumber& x) mutable { return DecSin(w, r, x); },
         [](const CPiSource& w, const CDecNumber& x) { return Assigned(SinOn<CDecNumber>(w.m_numPi, x)); }},
        {"cos", [r](const CPiSource& w, const CDecNumber& x) mutable { return DecCos(w, r, x); },
         [](const CPiSource& w, const CDecNumber& x) { return Assigned(CosOn<CDecNumber>(w.m_numPi, x)); }},
        {"arcsin", [r](const CPiSource& w, const CDecNumber& x) mutable { return DecArcSin(w, r, x); },
         [](const CPiSource& w, const CDecNumber& x) { return Assigned(ArcSinOn<CDecNumber>(w.m_numPi, x)); }},
        {"arccos", [r](const CPiSource& w, const CDecNumber& x) mutable { return DecArcCos(w, r, x); },
         [](const CPiSource& w, const CDecNumber& x) { return Assigned(ArcCosOn<CDecNumber>(w.m_numPi, x)); }},
        {"arctan", [r](const CPiSource& w, const CDecNumber& x) mutable { return DecArcTan(w, r, x); },
         [](const CPiSource& w, const CDecNumber& x) { return Assigned(ArcTanOn<CDecNumber>(w.m_numPi, x)); }},
        {"exp", [r](const CPiSource& w, const CDecNumber& x) mutable { return DecExp(w, r, x); },
         [](const CPiSource&, const CDecNumber& x) { return Assigned(ExpOn<CDecNumber>(x)); }},
        {"ln", [r](const CPiSource& w, const CDecNumber& x) mutable { return DecLn(w, r, x); },
         [](const CPiSource&, const CDecNumber& x) { return Assigned(LnOn<CDecNumber>(x)); }},
        {"log10", [r](const CPiSource& w, const CDecNumber& x) mutable { return DecLog10(w, r, x); },
         [](const CPiSource&, const CDecNumber& x) { return Assigned(Log10On<CDecNumber>(x)); }},
        {"factorial", [r](const CPiSource& w, const CDecNumber& x) mutable { return DecFactorial(w, r, x); },
         [](const CPiSource&, const CDecNumber& x) { return Assigned(FactorialOn<CDecNumber>(x)); }},
        {"1.7^x", [r](const CPiSource& w, const CDecNumber& x) mutable { return DecPow(w, r, kPowBase, x); },
         [](const CPiSource&, const CDecNumber& x) { return Assigned(PowOn<CDecNumber>(kPowBase, x)); }},
        {"x^2.5", [r](const CPiSource& w, const CDecNumber& x) mutable { return DecPow(w, r, x, CDecNumber("2.5")); },
         [](const CPiSource&, const CDecNumber& x) { return Assigned(PowOn<CDecNumber>(x, CDecNumber("2.5"))); }},
        {"x^0.75", [r](const CPiSource& w, const CDecNumber& x) mutable { return DecPow(w, r, x, CDecNumber("0.75")); },
         [](const CPiSource&, const CDecNumber& x) { return Assigned(PowOn<CDecNumber>(x, CDecNumber("0.75"))); }},
        {"x^-3", [r](const CPiSource& w, const CDecNumber& x) mutable { return DecPow(w, r, x, CDecNumber(-3)); },
         [](const CPiSource&, const CDecNumber& x) { return Assigned(PowOn<CDecNumber>(x, CDecNumber(-3))); }},
        {"reduce by 2pi", [r](const CPiSource& w, const CDecNumber& x) mutable { return DecReduceAngle(r, x, w.m_numPi * 2); },
         [](const CPiSource& w, const CDecNumber& x) { return Assigned(ReduceAngleOn<CDecNumber>(x, w.m_numPi * 2)); }},
    };
}

class LimbPathTest : public ElementaryTest {
protected:
    void ExpectSameBothWays(const CDecNumber& x)
    {
        // Functions() is rebuilt for every argument, so each comparison starts with freshly
        // default-constructed result copies.
        for (const Function& f : Functions()) {
            CDecNumber limbs = f.limbs(m_wnd, x);
            CDecNumber reference = f.reference(m_wnd, x);
            // Both the text and the status must match. The message names the function and the
            // argument, so a failing pair can be rerun by itself.
            EXPECT_STREQ(limbs.m_szText, reference.m_szText) << f.name << "(" << x.m_szText << ")";
            EXPECT_EQ(limbs.m_nStatus, reference.m_nStatus) << f.name << "(" << x.m_szText << ")";
        }
    }
};

TEST_F(LimbPathTest, BranchesAndSwitchPointsGiveTheSameTexts)
{
    // 900 zeros after the point, then 123: about 1.23 10^-903.
    const std::string tiny = "0." + Zeros(900) + "123";
    // A 999-digit integer: 9, then 997 zeros, then 1.
    const std::string huge = "9" + Zeros(997) + "1";
    // Several values come in neighbouring pairs or triples, such as 0.6999999, 0.7 and 0.7000001,
    // or 449 and 450, so a branch boundary is tested from both sides.
    const char* const arguments[] = {
        "0", "-0", "1", "-1", "2", "-2", "0.5", "-0.5", "0.7", "0.7000001", "0.6999999", "0.7071", "-0.71",
        "0.99", "1.0000001", "0.9999999", "1.2", "3", "-7.25", "10", "30", "100", "-100", "449", "450",
        "1000", "-1000", "2299", "2310", "12345.678", "0.000001", "-2.500000", "5.", "-5.", tiny.c_str(),
        huge.c_str(),
        // Exact powers and logarithms: 16^0.75 = 8, 1.21^2.5, 0.0016^0.75, 10^k.
        "16", "1.21", "0.0016", "0.001", "10000.000", "4",
    };
    for (const char* text : arguments) ExpectSameBothWays(CDecNumber(text));
    // Texts the limb form does not hold take the text path; marked values
    // pass their mark on.
    for (const char* text : {"", "-", ".5", "-.5", "007", "1a"}) {
        CDecNumber x;
        // Writing into m_szText directly bypasses the constructor, so these texts reach the
        // functions exactly as written. snprintf bounds the copy by the buffer size.
        std::snprintf(x.m_szText, sizeof x.m_szText, "%s", text);
        ExpectSameBothWays(x);
    }
    // The product of two 999-digit numbers lies beyond the range. ASSERT stops the test if it
    // comes out unmarked, because the following comparison would then not cover a marked value.
    CDecNumber marked = CDecNumber(huge.c_str()) * CDecNumber(huge.c_str());
    ASSERT_EQ(marked.m_nStatus, kStatusOverflow);
    ExpectSameBothWays(marked);
}

// The tangent's factor cos y / (sin y / y) in radians, on the reduced
// angles it is given (|y| <= pi / 4), down to the tiny distances next to an
// odd multiple of pi / 2.
TEST_F(LimbPathTest, CotangentFactorGivesTheSameTexts)
{
    const std::string tiny = "-0." + Zeros(900) + "123";
    // 998 sevens after the point, a fraction that uses the whole width.
    const std::string full = "0." + std::string(998, '7');
    for (const std::string& text : {std::string("0"), std::string("0.5"), std::string("-0.785398163397448309615"),
                                    std::string("0.0000001"), tiny, full}) {
        const CDecNumber y(text.c_str());
        CDecNumber limbs;
        // The generic lambda lets OnLimbsOrTexts instantiate CosOverSincOn for whichever form it
        // picks. The expected text comes from the text instantiation; only the texts are compared
        // here, not the statuses.
        OnLimbsOrTexts(
            limbs, [](const auto& v) { return CosOverSincOn(v); }, y);
        EXPECT_STREQ(limbs.m_szText, Assigned(CosOverSincOn<CDecNumber>(y)).m_szText) << text;
    }
}

TEST_F(LimbPathTest, RandomArgumentsGiveTheSameTexts)
{
    const char* seedText = std::getenv("KELVANE_SEED");
    // A set KELVANE_SEED is read with atoi, so a non-numeric value gives seed 0. Without it, the
    // seed comes from random_device.
    const uint32_t seed = seedText ? uint32_t(std::atoi(seedText)) : uint32_t(std::random_device{}());
    const char* roundsText = std::getenv("KELVANE_DIFF_ROUNDS");
    // The environment value is divided by 20 and rounded down, plus one round: 100 gives 6 rounds.
    // Without it, 12 rounds run.
    const int rounds = roundsText ? std::atoi(roundsText) / 20 + 1 : 12;
    std::printf("    seed %u (KELVANE_SEED replays it)\n", seed);
    std::mt19937 engine(seed);
    // below(n) returns a value from 0 to n - 1.
    auto below = [&](int n) { return int(engine() % uint32_t(n)); };
    for (int round = 0; round < rounds; ++round) {
        // About one argument in three is negative.
        std::string text = below(3) == 0 ? "-" : "";
        // About a quarter of the arguments have integer part 0. The rest have 1 to 3 integer
        // digits, the first from 1 to 9, so there is never a leading zero: with 2 digits, for
        // example, "47.".
        const int integerDigits = below(4) == 0 ? 0 : 1 + below(3);
        text += integerDigits == 0 ? "0" : std::to_string(1 + below(9));
        for (int k = 1; k < integerDigits; ++k) text += char('0' + below(10));
        text += ".";
        // About one in three gets 990 decimals; the others get 1 to 30.
        const int fractionDigits = below(3) == 0 ? 990 : 1 + below(30);
        for (int k = 0; k < fractionDigits; ++k) text += char('0' + below(10));
        ExpectSameBothWays(CDecNumber(text.c_str()));
        // At the first failing round, the seed and round are reported and no further rounds run,
        // so KELVANE_SEED can replay exactly that argument.
        if (HasFailure()) {
            ADD_FAILURE() << "seed " << seed << ", round " << round;
            return;
        }
    }
}

}  // namespace
