// sin, cos and tan in radians against MPFR: arguments of every size a
// number holds, the tiny ones, and those next to multiples of pi / 2, where
// the reduction's cancellation and the tangent's pole would show any digit
// lost. A result below 1 in magnitude must be right to 985 decimals, any
// other to 985 significant digits.
#include <cstdio>
#include <string>

#include "ElementaryFixture.h"
#include "MpfrReference.h"

namespace {

constexpr int kFloor = 985;
// The argument held exactly (999 digits with decimals need more than the
// reference's bits) and the reduction done by MPFR on it.
constexpr mpfr_prec_t kWideBits = 3 * kReferenceBits;

enum class Function { Sin, Cos, Tan };

const char* FunctionName(Function f)
{
    switch (f) {
    case Function::Sin: return "sin";
    case Function::Cos: return "cos";
    case Function::Tan: return "tan";
    }
    return "?";
}


const std::string kTenTo20 = "1" + Zeros(20);
const std::string kTenTo998 = "1" + Zeros(998);
const std::string kNines(999, '9');
const std::string kTiny = "0." + Zeros(997) + "3";           // 3 10^-998
const std::string kTinyNegative = "-0." + Zeros(500) + "17";  // -1.7 10^-502
// 1/3 to all 998 decimals, and a long fraction beside a long integer part.
const std::string kThird = "0." + std::string(998, '3');
const std::string kMixed = "-" + std::string(400, '7') + "." + std::string(598, '1');
const std::string kHalfPi16 = "1.5707963267948966";  // the nearest double to pi / 2
const std::string kHalfPi500 = MultipleOfHalfPi("1", 500);
const std::string kHalfPi990 = MultipleOfHalfPi("1", 990);
const std::string kHalfPi998 = MultipleOfHalfPi("1", 998);
const std::string kThreeHalfPi997 = MultipleOfHalfPi("3", 997);
const std::string kMinusHalfPi600 = MultipleOfHalfPi("-1", 600);
const std::string kPi998 = MultipleOfHalfPi("2", 998);
// Huge arguments within 10^-497 of a multiple of pi / 2: 501 integer digits
// and 497 decimals, odd and even multiples.
const std::string kOddHuge = MultipleOfHalfPi(("1" + Zeros(499) + "1").c_str(), 497);
const std::string kEvenHuge = MultipleOfHalfPi(("1" + Zeros(500)).c_str(), 497);
// An integer 3.5 10^-40 from an odd multiple of pi / 2 (a convergent of
// pi / 2): tan is about 2.8 10^39.
const char* const kConvergent = "2085083560376813133713475929088424186954";

struct RadiansCase {
    Function function;
    const char* argument;
};

const RadiansCase kCases[] = {
    {Function::Sin, "1"},
    {Function::Sin, "-1"},
    {Function::Sin, "0.7853981633974483"},  // just below pi / 4, the edge of the reduction
    {Function::Sin, "0.7853981633974484"},
    {Function::Sin, "2"},
    {Function::Sin, "3.14159"},
    {Function::Sin, "100"},
    {Function::Sin, "-123456.789"},
    {Function::Sin, kTenTo20.c_str()},
    {Function::Sin, kTenTo998.c_str()},
    {Function::Sin, kNines.c_str()},
    {Function::Sin, kTiny.c_str()},
    {Function::Sin, kTinyNegative.c_str()},
    {Function::Sin, kThird.c_str()},
    {Function::Sin, kMixed.c_str()},
    {Function::Sin, kPi998.c_str()},
    {Function::Sin, kEvenHuge.c_str()},
    {Function::Sin, kOddHuge.c_str()},
    {Function::Sin, kConvergent},
    {Function::Cos, "1"},
    {Function::Cos, "-2.5"},
    {Function::Cos, "4"},
    {Function::Cos, "5.5"},
    {Function::Cos, kTenTo20.c_str()},
    {Function::Cos, kTenTo998.c_str()},
    {Function::Cos, kNines.c_str()},
    {Function::Cos, kTiny.c_str()},
    {Function::Cos, kMixed.c_str()},
    {Function::Cos, kHalfPi998.c_str()},
    {Function::Cos, kThreeHalfPi997.c_str()},
    {Function::Cos, kOddHuge.c_str()},
    {Function::Cos, kConvergent},
    {Function::Tan, "1"},
    {Function::Tan, "-0.5"},
    {Function::Tan, "0.7853981633974483"},
    {Function::Tan, "1.5"},
    {Function::Tan, "3"},
    {Function::Tan, "-100"},
    {Function::Tan, kTenTo20.c_str()},
    {Function::Tan, kTenTo998.c_str()},
    {Function::Tan, kNines.c_str()},
    {Function::Tan, kTiny.c_str()},
    {Function::Tan, kTinyNegative.c_str()},
    {Function::Tan, kMixed.c_str()},
    // Next to odd multiples of pi / 2: the cotangent of the exact distance.
    {Function::Tan, kHalfPi16.c_str()},
    {Function::Tan, kHalfPi500.c_str()},
    {Function::Tan, kHalfPi990.c_str()},
    {Function::Tan, kHalfPi998.c_str()},
    {Function::Tan, kThreeHalfPi997.c_str()},
    {Function::Tan, kMinusHalfPi600.c_str()},
    {Function::Tan, kOddHuge.c_str()},
    {Function::Tan, kConvergent},
    // Next to multiples of pi: a tangent near 0.
    {Function::Tan, kPi998.c_str()},
    {Function::Tan, kEvenHuge.c_str()},
};

class RadiansTest : public ElementaryTest, public ::testing::WithParamInterface<RadiansCase> {
protected:
    CDecNumber Ours(const RadiansCase& c)
    {
        CDecNumber r;
        CDecNumber x(c.argument);
        switch (c.function) {
        case Function::Sin: return DecSinRadians(m_wnd, r, x);
        case Function::Cos: return DecCosRadians(m_wnd, r, x);
        case Function::Tan: return DecTanRadians(m_wnd, r, x);
        }
        return r;
    }

    static CMpfr Truth(const RadiansCase& c)
    {
        mpfr_t wide;
        mpfr_init2(wide, kWideBits);
        mpfr_set_str(wide, c.argument, 10, MPFR_RNDN);
        switch (c.function) {
        case Function::Sin: mpfr_sin(wide, wide, MPFR_RNDN); break;
        case Function::Cos: mpfr_cos(wide, wide, MPFR_RNDN); break;
        case Function::Tan: mpfr_tan(wide, wide, MPFR_RNDN); break;
        }
        CMpfr truth;
        mpfr_set(truth.get(), wide, MPFR_RNDN);
        mpfr_clear(wide);
        return truth;
    }
};

std::string Shortened(const std::string& text)
{
    if (text.size() <= 40) return text;
    return text.substr(0, 20) + "..(" + std::to_string(text.size()) + " chars).." + text.substr(text.size() - 8);
}

TEST_P(RadiansTest, ReachesTheFloor)
{
    const RadiansCase& c = GetParam();
    CDecNumber ours = Ours(c);
    CMpfr truth = Truth(c);
    const bool belowOne = mpfr_cmpabs_ui(truth.get(), 1) < 0;
    const int correct = belowOne ? CorrectDecimals(ours, truth) : CorrectSignificantDigits(ours, truth);
    std::printf("    %s(%s): %d correct %s\n", FunctionName(c.function), Shortened(c.argument).c_str(), correct,
                belowOne ? "decimals" : "significant digits");
    EXPECT_EQ(ours.m_nStatus, 0);
    EXPECT_GE(correct, kFloor) << "result " << ours.m_szText;
}

std::string CaseName(const ::testing::TestParamInfo<RadiansCase>& info)
{
    std::string name = std::string(FunctionName(info.param.function)) + "_row" + std::to_string(info.index);
    return name;
}

INSTANTIATE_TEST_SUITE_P(AgainstMpfr, RadiansTest, ::testing::ValuesIn(kCases), CaseName);

// At 0 the series give the exact values; a signed zero gives them too.
TEST_F(ElementaryTest, RadiansAtZeroAreExact)
{
    for (const char* zero : {"0", "-0", "0.000", ""}) {
        CDecNumber r;
        EXPECT_STREQ(DecSinRadians(m_wnd, r, CDecNumber(zero)).m_szText, "0") << zero;
        EXPECT_STREQ(DecCosRadians(m_wnd, r, CDecNumber(zero)).m_szText, "1") << zero;
        EXPECT_STREQ(DecTanRadians(m_wnd, r, CDecNumber(zero)).m_szText, "0") << zero;
    }
}

// sin and tan are odd, cos even, to the last digit: the reduction works on
// the magnitude and puts the sign back.
TEST_F(ElementaryTest, RadiansKeepTheSymmetries)
{
    for (const std::string& x : {std::string("1"), std::string("2.5"), kTenTo998, kHalfPi500, kOddHuge}) {
        const CDecNumber plus(x.c_str());
        const CDecNumber minus(("-" + x).c_str());
        CDecNumber a, b;
        DecSinRadians(m_wnd, a, plus);
        DecSinRadians(m_wnd, b, minus);
        EXPECT_STREQ(b.m_szText, (a * -1).m_szText) << x;
        DecCosRadians(m_wnd, a, plus);
        DecCosRadians(m_wnd, b, minus);
        EXPECT_STREQ(b.m_szText, a.m_szText) << x;
        DecTanRadians(m_wnd, a, plus);
        DecTanRadians(m_wnd, b, minus);
        EXPECT_STREQ(b.m_szText, (a * -1).m_szText) << x;
    }
}

}  // namespace
