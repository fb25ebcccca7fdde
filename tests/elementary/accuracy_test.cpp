// Accuracy of the elementary functions against MPFR: each row names a
// function as a key computes it (degree conversions included) and an
// argument. A result below 1 in magnitude must be right to kFloor decimals,
// any other to kFloor significant digits. The rows cover every branch of
// every function: tiny and huge arguments, both sides of the switch points
// 0.7 and 1, negative ones, and the series that run longest. The few
// arguments that cannot reach the floor carry their own, with the reason.
#include <cstdio>
#include <ostream>
#include <string>

#include "ElementaryFixture.h"
#include "MpfrReference.h"

namespace {

enum class Function {
    SinDegrees,     // sin() key: DecSin(x * pi / 180)
    CosDegrees,     // cos() key
    TanDegrees,     // tan() key: sine / cosine of the same radians
    ArcSinDegrees,  // arcsin() key: DecArcSin(x) * 180 / pi
    ArcCosDegrees,  // arccos() key
    ArcTanDegrees,  // arctan() key
    Sin,            // radians, no conversion
    Cos,
    Sqrt,
    Exp,
    Ln,
    Log10,
    Pow,            // argument ^ second
    Factorial,      // log2 key: n! of the integer part
};

// Every digit but the last few of the 990 decimals a quotient keeps.
constexpr int kFloor = 985;

struct AccuracyCase {
    Function function;
    const char* argument;
    const char* second = nullptr;  // the exponent of Pow
    int floor = kFloor;
    const char* whyLower = nullptr;  // why a row cannot reach kFloor
};

const char* FunctionName(Function f)
{
    switch (f) {
    case Function::SinDegrees: return "SinDegrees";
    case Function::CosDegrees: return "CosDegrees";
    case Function::TanDegrees: return "TanDegrees";
    case Function::ArcSinDegrees: return "ArcSinDegrees";
    case Function::ArcCosDegrees: return "ArcCosDegrees";
    case Function::ArcTanDegrees: return "ArcTanDegrees";
    case Function::Sin: return "Sin";
    case Function::Cos: return "Cos";
    case Function::Sqrt: return "Sqrt";
    case Function::Exp: return "Exp";
    case Function::Ln: return "Ln";
    case Function::Log10: return "Log10";
    case Function::Pow: return "Pow";
    case Function::Factorial: return "Factorial";
    }
    return "?";
}

// A long argument by its ends and its length, in names and messages.
std::string Shortened(const std::string& text)
{
    if (text.size() <= 60)
        return text;
    return text.substr(0, 24) + "..(" + std::to_string(text.size()) + " chars).." + text.substr(text.size() - 12);
}

std::ostream& operator<<(std::ostream& out, const AccuracyCase& c)
{
    out << FunctionName(c.function) << "(" << Shortened(c.argument);
    if (c.second)
        out << ", " << Shortened(c.second);
    return out << ")";
}

const std::string kNines(999, '9');
const std::string kTenTo998 = "1" + std::string(998, '0');
// 90 - 10^-k degrees.
std::string NinetyLess(int k) { return "89." + std::string(size_t(k), '9'); }
const std::string kNinetyLess100 = NinetyLess(100);
const std::string kNinetyLess500 = NinetyLess(500);
const std::string kNinetyLess900 = NinetyLess(900);
const std::string kNinetyLess997 = NinetyLess(997);
const std::string kNinetyMore500 = "90." + std::string(499, '0') + "1";
const std::string kNinetyLess10 = NinetyLess(10);
const std::string kNinetyLess11 = NinetyLess(11);
const std::string kMinusNinetyLess300 = "-90." + std::string(299, '0') + "7";       // -90 - 7 10^-300
const std::string kTwoSeventyMore600 = "270." + std::string(599, '0') + "3";        // 270 + 3 10^-600
const std::string kMinusTwoSeventyMore996 = "-269." + std::string(995, '9');       // -270 + 10^-995
const std::string kOnePlus10 = "1." + std::string(9, '0') + "1";       // 1 + 10^-10
const std::string kOnePlus500 = "1." + std::string(499, '0') + "1";    // 1 + 10^-500
const std::string kOnePlus990 = "1." + std::string(989, '0') + "1";    // 1 + 10^-990
const std::string kTenTo10 = "1" + std::string(10, '0');
const std::string kTenTo500 = "1" + std::string(500, '0');
const std::string kTenTo990 = "1" + std::string(990, '0');
// 1 - 3 10^-998, and 1 - 10^-k with a random tail to the 998th decimal.
const std::string kOneLess998 = "0." + std::string(997, '9') + "7";
std::string OneLess(int k, const char* tail)
{
    std::string text = "0." + std::string(size_t(k), '9') + tail;
    return text.substr(0, 1000);
}
const char* const kTail = "3141592653589793238462643383279502884197169399375105820974944592307816406286"
                          "2089986280348253421170679821480865132823066470938446095505822317253594081284";
const std::string kOneLess38 = OneLess(38, kTail);
const std::string kOneLess297 = OneLess(297, kTail);
const std::string kOneLess778 = OneLess(778, kTail);
const std::string kOneLess963 = OneLess(963, kTail);
const std::string kMinusOneLess445 = "-" + OneLess(445, kTail);
const std::string kTwoToTiny = "0." + std::string(100, '0') + "1";  // 10^-101
// Out of reach altogether: results with more than 999 integer digits (exp
// above about 2302.6, n! from 450 on, powers beyond 10^999) keep only their
// leading digits; tan() at 90 degrees itself has no value (the key shows
// "エラー: 定義されません").

const AccuracyCase kCases[] = {
    // sin() key.
    {Function::SinDegrees, "0.000001"},
    {Function::SinDegrees, "30"},
    {Function::SinDegrees, "45"},
    {Function::SinDegrees, "89.9999"},
    {Function::SinDegrees, "90"},
    {Function::SinDegrees, "180"},
    {Function::SinDegrees, "360"},
    {Function::SinDegrees, "-123.456"},
    {Function::SinDegrees, "1000000.5"},
    // Huge angles lose their whole turns exactly before they become radians.
    {Function::SinDegrees, "1" "00000000000000000000"},
    {Function::SinDegrees, kTenTo998.c_str()},
    {Function::SinDegrees, kNines.c_str()},
    {Function::SinDegrees, "-123456789012345678901234567890.123456789"},
    // cos() key.
    {Function::CosDegrees, "0.000001"},
    {Function::CosDegrees, "60"},
    {Function::CosDegrees, "90"},
    {Function::CosDegrees, "359"},
    {Function::CosDegrees, "-720.25"},
    {Function::CosDegrees, kNines.c_str()},
    // tan() key: the quotient of the two series on the same radians.
    {Function::TanDegrees, "0.000001"},
    {Function::TanDegrees, "45"},
    {Function::TanDegrees, "-30"},
    {Function::TanDegrees, "89.9"},
    {Function::TanDegrees, "89.999999"},
    {Function::TanDegrees, "100000.3"},
    // Within a degree of 90, the cotangent of the distance keeps every digit.
    {Function::TanDegrees, "89.5"},
    {Function::TanDegrees, "90.9"},
    {Function::TanDegrees, kNinetyLess100.c_str()},
    {Function::TanDegrees, kNinetyLess500.c_str()},
    {Function::TanDegrees, kNinetyMore500.c_str()},
    {Function::TanDegrees, kNinetyLess900.c_str()},
    {Function::TanDegrees, kNinetyLess997.c_str()},
    {Function::TanDegrees, kNinetyLess10.c_str()},
    {Function::TanDegrees, kNinetyLess11.c_str()},
    {Function::TanDegrees, kMinusNinetyLess300.c_str()},
    {Function::TanDegrees, kTwoSeventyMore600.c_str()},
    {Function::TanDegrees, kMinusTwoSeventyMore996.c_str()},
    {Function::TanDegrees, kTenTo998.c_str()},
    // arcsin() key: the series up to 0.7, the complement beyond it.
    {Function::ArcSinDegrees, "0.000001"},
    {Function::ArcSinDegrees, "0.5"},
    {Function::ArcSinDegrees, "0.7"},         // the series' slowest argument
    {Function::ArcSinDegrees, "0.7000001"},   // complement of about 0.714
    {Function::ArcSinDegrees, "0.7071"},
    {Function::ArcSinDegrees, "0.71"},
    {Function::ArcSinDegrees, "0.99"},
    {Function::ArcSinDegrees, "0.9999999"},
    {Function::ArcSinDegrees, "1"},
    {Function::ArcSinDegrees, "-0.99"},
    {Function::ArcSinDegrees, "-1"},
    // Within 0.01 of ±1: the angle from the exact distance to 1.
    {Function::ArcSinDegrees, kOneLess998.c_str()},
    {Function::ArcSinDegrees, kOneLess38.c_str()},
    {Function::ArcSinDegrees, kOneLess963.c_str()},
    {Function::ArcSinDegrees, kMinusOneLess445.c_str()},
    {Function::ArcSinDegrees, "0.990000001"},
    // arccos() key: pi/2 minus the arcsine.
    {Function::ArcCosDegrees, "0"},
    {Function::ArcCosDegrees, "0.000001"},
    {Function::ArcCosDegrees, "0.3"},
    {Function::ArcCosDegrees, "0.7"},
    {Function::ArcCosDegrees, "0.7071"},
    {Function::ArcCosDegrees, "0.9999999"},
    {Function::ArcCosDegrees, "1"},
    {Function::ArcCosDegrees, "-0.5"},
    {Function::ArcCosDegrees, "-1"},
    {Function::ArcCosDegrees, kOneLess998.c_str()},  // 1.4035 10^-497, where 1 - x^2 kept no digit
    {Function::ArcCosDegrees, kOneLess38.c_str()},
    {Function::ArcCosDegrees, kOneLess297.c_str()},
    {Function::ArcCosDegrees, kOneLess778.c_str()},
    {Function::ArcCosDegrees, kMinusOneLess445.c_str()},
    {Function::ArcCosDegrees, "-0.9999"},
    {Function::ArcCosDegrees, "0.99"},  // just outside: the arcsine's complement
    // arctan() key: the series up to 0.7, the halved angle up to 1, the
    // complement beyond.
    {Function::ArcTanDegrees, "0.000001"},
    {Function::ArcTanDegrees, "0.6"},
    {Function::ArcTanDegrees, "0.7"},         // the series' slowest argument
    {Function::ArcTanDegrees, "0.7000001"},
    {Function::ArcTanDegrees, "0.9"},
    {Function::ArcTanDegrees, "0.999"},
    {Function::ArcTanDegrees, "1"},
    {Function::ArcTanDegrees, "1.2"},
    {Function::ArcTanDegrees, "-0.5"},
    {Function::ArcTanDegrees, "-1000"},
    {Function::ArcTanDegrees, "1" "00000000000000000000000000000000000000000000000000"},
    // Radians, without the keys' conversions.
    {Function::Sin, "1"},
    {Function::Cos, "-2.5"},
    {Function::Sin, "100"},
    // route key.
    {Function::Sqrt, "2"},
    {Function::Sqrt, "10"},
    {Function::Sqrt, "0.000123"},
    {Function::Sqrt, "0.7"},
    {Function::Sqrt, "1.0000001"},
    {Function::Sqrt, "98765432109876543210.5"},
    {Function::Sqrt, "99999999999999999999"},  // estimates alternate to the cap
    // exp key: halvings by ln 2 above 1; negative arguments as 1 / e^|x|.
    {Function::Exp, "0.0000000001"},
    {Function::Exp, "0.5"},
    {Function::Exp, "1"},
    {Function::Exp, "1.0000001"},
    {Function::Exp, "2"},
    {Function::Exp, "100"},
    {Function::Exp, "1000"},
    {Function::Exp, "2000"},
    {Function::Exp, "2299"},
    {Function::Exp, "-1"},
    {Function::Exp, "-2"},
    {Function::Exp, "-100"},
    {Function::Exp, "-1000"},
    {Function::Exp, "-0.13249817163028133991013857525"},
    // ln key (and log10 beneath it): both sides of 1, tiny and huge arguments.
    {Function::Ln, "10"},
    {Function::Ln, "1.5"},
    {Function::Ln, "2"},
    {Function::Ln, "0.5"},
    {Function::Ln, "1.0000001"},
    {Function::Ln, "0.9999999"},
    {Function::Ln, "0.000000000000000000000000000001"},
    {Function::Ln, "98765432109876543210987654321"},
    {Function::Log10, "2"},
    {Function::Log10, "7"},
    {Function::Log10, "0.5"},
    {Function::Log10, "1.0000001"},
    {Function::Log10, "0.9999999"},
    {Function::Log10, "12345.678"},
    {Function::Log10, "0.000000000000000000000000000001"},
    {Function::Log10, "1" "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"},
    // pow(^) key: multiplied out for whole exponents up to 100, else
    // through e^(exponent ln base).
    {Function::Pow, "2", "101"},
    {Function::Pow, "2", "-101"},
    {Function::Pow, "2", "0.5"},
    {Function::Pow, "3", "0.3"},
    {Function::Pow, "1.5", "-7"},
    {Function::Pow, "7", "100"},
    {Function::Pow, "-2", "3"},
    {Function::Pow, "0.5", "1000"},
    {Function::Pow, "10", "-300.5"},
    {Function::Pow, "2", "3000"},
    // A tiny base to a whole negative exponent: the reciprocal's powers.
    {Function::Pow, "0.000001234567", "-100"},
    {Function::Pow, "-0.0000000000000000000000000000000000000007", "-23"},
    // An exponent below 10^-100 is a fraction like any other.
    {Function::Pow, "2", kTwoToTiny.c_str()},
    {Function::Pow, "1" "00000000000000000000", kTwoToTiny.c_str()},
    // Results near 10^1000 through the logarithm.
    {Function::Pow, "7.22447", "1163.23877397898493617676964906"},
    {Function::Pow, "60.7830172", "555"},
    {Function::Pow, "1.2", "955"},
    {Function::Pow, "1.2", "5037"},
    // Bases near 1 with large exponents: (1 + 10^-k)^(10^k), near e.
    {Function::Pow, kOnePlus10.c_str(), kTenTo10.c_str()},
    {Function::Pow, kOnePlus500.c_str(), kTenTo500.c_str()},
    {Function::Pow, kOnePlus990.c_str(), kTenTo990.c_str()},
    // log2 key: the factorial, exact as long as it fits.
    {Function::Factorial, "5.9"},
    {Function::Factorial, "449"},
};

class AccuracyTest : public ElementaryTest, public ::testing::WithParamInterface<AccuracyCase> {
protected:
    // As the keys turn degrees into radians: whole turns off, then x * pi / 180.
    CDecNumber KeyRadians(const char* degrees) const
    {
        CDecNumber reduced;
        DecReduceDegrees(reduced, CDecNumber(degrees));
        return Radians(reduced.m_szText);
    }

    CDecNumber Ours(const AccuracyCase& c)
    {
        CDecNumber x(c.argument);
        CDecNumber r;
        switch (c.function) {
        case Function::SinDegrees: return DecSin(m_wnd, r, KeyRadians(c.argument));
        case Function::CosDegrees: return DecCos(m_wnd, r, KeyRadians(c.argument));
        case Function::TanDegrees: {
            CDecNumber reduced;
            DecReduceDegrees(reduced, x);
            DecTanDegrees(m_wnd, r, reduced);
            return r;
        }
        case Function::ArcSinDegrees: return Degrees(DecArcSin(m_wnd, r, x));
        case Function::ArcCosDegrees: return Degrees(DecArcCos(m_wnd, r, x));
        case Function::ArcTanDegrees: return Degrees(DecArcTan(m_wnd, r, x));
        case Function::Sin: return DecSin(m_wnd, r, x);
        case Function::Cos: return DecCos(m_wnd, r, x);
        case Function::Sqrt: return DecSqrt(m_wnd, r, x);
        case Function::Exp: return DecExp(m_wnd, r, x);
        case Function::Ln: return DecLn(m_wnd, r, x);
        case Function::Log10: return DecLog10(m_wnd, r, x);
        case Function::Pow: return DecPow(m_wnd, r, x, CDecNumber(c.second));
        case Function::Factorial: return DecFactorial(m_wnd, r, x);
        }
        return r;
    }

    static CMpfr Truth(const AccuracyCase& c)
    {
        CMpfr x(c.argument);
        CMpfr r;
        CMpfr pi = ReferencePi();
        mpfr_ptr v = r.get();
        auto toRadians = [&] {
            // Whole turns off first, on the argument held exactly.
            mpfr_t exact;
            mpfr_init2(exact, 2 * kReferenceBits);
            mpfr_set_str(exact, c.argument, 10, MPFR_RNDN);
            mpfr_fmod_ui(exact, exact, 360, MPFR_RNDN);
            mpfr_set(x.get(), exact, MPFR_RNDN);
            mpfr_clear(exact);
            mpfr_mul(v, x.get(), pi.get(), MPFR_RNDN);
            mpfr_div_ui(v, v, 180, MPFR_RNDN);
        };
        auto toDegrees = [&] {
            mpfr_mul_ui(v, v, 180, MPFR_RNDN);
            mpfr_div(v, v, pi.get(), MPFR_RNDN);
        };
        switch (c.function) {
        case Function::SinDegrees: toRadians(); mpfr_sin(v, v, MPFR_RNDN); break;
        case Function::CosDegrees: toRadians(); mpfr_cos(v, v, MPFR_RNDN); break;
        case Function::TanDegrees: {
            // Within 10^-k of an odd multiple of 90 the tangent multiplies the
            // radians' error by about 10^k: the radians and pi get three times
            // the bits, enough down to 10^-999.
            mpfr_t radians, precisePi;
            mpfr_inits2(3 * kReferenceBits, radians, precisePi, static_cast<mpfr_ptr>(nullptr));
            mpfr_set_str(radians, c.argument, 10, MPFR_RNDN);
            mpfr_fmod_ui(radians, radians, 360, MPFR_RNDN);
            mpfr_const_pi(precisePi, MPFR_RNDN);
            mpfr_mul(radians, radians, precisePi, MPFR_RNDN);
            mpfr_div_ui(radians, radians, 180, MPFR_RNDN);
            mpfr_tan(radians, radians, MPFR_RNDN);
            mpfr_set(v, radians, MPFR_RNDN);
            mpfr_clears(radians, precisePi, static_cast<mpfr_ptr>(nullptr));
            break;
        }
        case Function::ArcSinDegrees:
        case Function::ArcCosDegrees: {
            // Within 10^-k of ±1 the angle depends on 1 - |x|, which the
            // reference must hold to its last digit: three times the bits.
            mpfr_t wide;
            mpfr_init2(wide, 3 * kReferenceBits);
            mpfr_set_str(wide, c.argument, 10, MPFR_RNDN);
            if (c.function == Function::ArcSinDegrees) mpfr_asin(wide, wide, MPFR_RNDN);
            else mpfr_acos(wide, wide, MPFR_RNDN);
            mpfr_set(v, wide, MPFR_RNDN);
            mpfr_clear(wide);
            toDegrees();
            break;
        }
        case Function::ArcTanDegrees: mpfr_atan(v, x.get(), MPFR_RNDN); toDegrees(); break;
        case Function::Sin: mpfr_sin(v, x.get(), MPFR_RNDN); break;
        case Function::Cos: mpfr_cos(v, x.get(), MPFR_RNDN); break;
        case Function::Sqrt: mpfr_sqrt(v, x.get(), MPFR_RNDN); break;
        case Function::Exp: mpfr_exp(v, x.get(), MPFR_RNDN); break;
        case Function::Ln: mpfr_log(v, x.get(), MPFR_RNDN); break;
        case Function::Log10: mpfr_log10(v, x.get(), MPFR_RNDN); break;
        case Function::Pow: {
            // A base near 1 needs more bits than the others to hold its distance from 1.
            mpfr_t base, exponent;
            mpfr_inits2(2 * kReferenceBits, base, exponent, static_cast<mpfr_ptr>(nullptr));
            mpfr_set_str(base, c.argument, 10, MPFR_RNDN);
            mpfr_set_str(exponent, c.second, 10, MPFR_RNDN);
            mpfr_pow(v, base, exponent, MPFR_RNDN);
            mpfr_clears(base, exponent, static_cast<mpfr_ptr>(nullptr));
            break;
        }
        case Function::Factorial:
            mpfr_floor(v, x.get());
            mpfr_fac_ui(v, mpfr_get_ui(v, MPFR_RNDN), MPFR_RNDN);
            break;
        }
        return r;
    }
};

TEST_P(AccuracyTest, ReachesItsFloor)
{
    const AccuracyCase& c = GetParam();
    CDecNumber ours = Ours(c);
    CMpfr truth = Truth(c);
    bool belowOne = mpfr_cmpabs_ui(truth.get(), 1) < 0;
    int correct = belowOne ? CorrectDecimals(ours, truth) : CorrectSignificantDigits(ours, truth);
    std::printf("    %s(%s%s%s): %d correct %s (floor %d%s%s)\n", FunctionName(c.function), Shortened(c.argument).c_str(),
                c.second ? ", " : "", c.second ? Shortened(c.second).c_str() : "", correct,
                belowOne ? "decimals" : "significant digits", c.floor, c.whyLower ? ": " : "",
                c.whyLower ? c.whyLower : "");
    EXPECT_GE(correct, c.floor) << "result " << ours.m_szText;
}

std::string CaseName(const ::testing::TestParamInfo<AccuracyCase>& info)
{
    // Long arguments by their first digits, their length and the row.
    auto shortened = [&info](std::string text) {
        return text.size() > 120
                   ? text.substr(0, 12) + "_" + std::to_string(text.size()) + "chars_row" + std::to_string(info.index)
                   : text;
    };
    std::string name = std::string(FunctionName(info.param.function)) + "_" + shortened(info.param.argument);
    if (info.param.second)
        name += std::string("_") + shortened(info.param.second);
    for (char& ch : name) {
        if (ch == '-')
            ch = 'm';
        else if (ch == '.')
            ch = 'p';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(AgainstMpfr, AccuracyTest, ::testing::ValuesIn(kCases), CaseName);

}  // namespace
