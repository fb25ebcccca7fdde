// Accuracy of the elementary functions against MPFR: each row names a
// function as a key computes it (degree conversions included), an argument,
// and the least number of correct decimals or significant digits it must
// reach. The floors are what the fixed order of 999-digit operations gives;
// the limits come from the stored constants (pi to 900 decimals, ln 2 to
// 621) and from the division's 990 fraction digits.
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
};

enum class Measure { Decimals, SignificantDigits };

struct AccuracyCase {
    Function function;
    const char* argument;
    const char* second;  // the exponent of Pow, else nullptr
    int floor;
    Measure measure;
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
    }
    return "?";
}

std::ostream& operator<<(std::ostream& out, const AccuracyCase& c)
{
    out << FunctionName(c.function) << "(" << c.argument;
    if (c.second)
        out << ", " << c.second;
    return out << ")";
}

const AccuracyCase kCases[] = {
    // Through the keys' degree conversions with the 900-decimal pi.
    {Function::SinDegrees, "30", nullptr, 899, Measure::Decimals},
    {Function::CosDegrees, "60", nullptr, 899, Measure::Decimals},
    {Function::SinDegrees, "45", nullptr, 900, Measure::Decimals},
    {Function::SinDegrees, "-123.456", nullptr, 900, Measure::Decimals},
    {Function::CosDegrees, "359", nullptr, 901, Measure::Decimals},
    {Function::TanDegrees, "45", nullptr, 900, Measure::Decimals},
    {Function::TanDegrees, "89.9", nullptr, 895, Measure::Decimals},
    {Function::ArcSinDegrees, "0.7", nullptr, 899, Measure::Decimals},
    {Function::ArcSinDegrees, "0.71", nullptr, 899, Measure::Decimals},
    {Function::ArcSinDegrees, "0.5", nullptr, 899, Measure::Decimals},
    {Function::ArcSinDegrees, "-0.99", nullptr, 899, Measure::Decimals},
    {Function::ArcCosDegrees, "0.3", nullptr, 899, Measure::Decimals},
    {Function::ArcTanDegrees, "0.6", nullptr, 899, Measure::Decimals},
    {Function::ArcTanDegrees, "0.7", nullptr, 899, Measure::Decimals},
    {Function::ArcTanDegrees, "0.9", nullptr, 899, Measure::Decimals},
    {Function::ArcTanDegrees, "0.999", nullptr, 899, Measure::Decimals},
    {Function::ArcTanDegrees, "1", nullptr, 899, Measure::Decimals},
    {Function::ArcTanDegrees, "1.2", nullptr, 899, Measure::Decimals},
    {Function::ArcTanDegrees, "-1000", nullptr, 901, Measure::Decimals},
    // Radians: the reduction by the 900-decimal 2 pi limits larger angles.
    {Function::Sin, "1", nullptr, 990, Measure::Decimals},
    {Function::Cos, "-2.5", nullptr, 990, Measure::Decimals},
    {Function::Sin, "100", nullptr, 898, Measure::Decimals},
    // Square root.
    {Function::Sqrt, "10", nullptr, 990, Measure::Decimals},
    {Function::Sqrt, "2", nullptr, 990, Measure::Decimals},
    {Function::Sqrt, "0.000123", nullptr, 990, Measure::Decimals},
    {Function::Sqrt, "98765432109876543210.5", nullptr, 989, Measure::Decimals},
    // Estimates that alternate in the last digit and run to the cap.
    {Function::Sqrt, "99999999999999999999", nullptr, 988, Measure::Decimals},
    // Exponential: 620 significant digits from the stored ln 2 once the
    // argument is reduced; negative arguments through 1 / e^|x|.
    {Function::Exp, "-1", nullptr, 988, Measure::Decimals},
    {Function::Exp, "-1000", nullptr, 990, Measure::Decimals},
    {Function::Exp, "1", nullptr, 987, Measure::Decimals},
    {Function::Exp, "0.5", nullptr, 987, Measure::Decimals},
    {Function::Exp, "2", nullptr, 620, Measure::SignificantDigits},
    {Function::Exp, "100", nullptr, 620, Measure::SignificantDigits},
    {Function::Exp, "1000", nullptr, 620, Measure::SignificantDigits},
    {Function::Exp, "2000", nullptr, 620, Measure::SignificantDigits},
    // Logarithms: 621 decimals of ln 2 carry over.
    {Function::Ln, "10", nullptr, 620, Measure::Decimals},
    {Function::Ln, "1.5", nullptr, 987, Measure::Decimals},
    {Function::Log10, "2", nullptr, 622, Measure::Decimals},
    {Function::Log10, "12345.678", nullptr, 621, Measure::Decimals},
    // Power.
    {Function::Pow, "2", "101", 619, Measure::SignificantDigits},
    {Function::Pow, "2", "-101", 619, Measure::SignificantDigits},
    {Function::Pow, "2", "0.5", 621, Measure::SignificantDigits},
    {Function::Pow, "1.5", "-7", 988, Measure::SignificantDigits},
};

class AccuracyTest : public ElementaryTest, public ::testing::WithParamInterface<AccuracyCase> {
protected:
    CDecNumber Ours(const AccuracyCase& c)
    {
        CDecNumber x(c.argument);
        CDecNumber r;
        switch (c.function) {
        case Function::SinDegrees: return DecSin(m_wnd, r, Radians(c.argument));
        case Function::CosDegrees: return DecCos(m_wnd, r, Radians(c.argument));
        case Function::TanDegrees: {
            CDecNumber s, k;
            DecSin(m_wnd, s, Radians(c.argument));
            DecCos(m_wnd, k, Radians(c.argument));
            return s / k;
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
        case Function::TanDegrees: toRadians(); mpfr_tan(v, v, MPFR_RNDN); break;
        case Function::ArcSinDegrees: mpfr_asin(v, x.get(), MPFR_RNDN); toDegrees(); break;
        case Function::ArcCosDegrees: mpfr_acos(v, x.get(), MPFR_RNDN); toDegrees(); break;
        case Function::ArcTanDegrees: mpfr_atan(v, x.get(), MPFR_RNDN); toDegrees(); break;
        case Function::Sin: mpfr_sin(v, x.get(), MPFR_RNDN); break;
        case Function::Cos: mpfr_cos(v, x.get(), MPFR_RNDN); break;
        case Function::Sqrt: mpfr_sqrt(v, x.get(), MPFR_RNDN); break;
        case Function::Exp: mpfr_exp(v, x.get(), MPFR_RNDN); break;
        case Function::Ln: mpfr_log(v, x.get(), MPFR_RNDN); break;
        case Function::Log10: mpfr_log10(v, x.get(), MPFR_RNDN); break;
        case Function::Pow: mpfr_pow(v, x.get(), CMpfr(c.second).get(), MPFR_RNDN); break;
        }
        return r;
    }
};

TEST_P(AccuracyTest, ReachesItsFloor)
{
    const AccuracyCase& c = GetParam();
    CDecNumber ours = Ours(c);
    CMpfr truth = Truth(c);
    int correct = c.measure == Measure::Decimals ? CorrectDecimals(ours, truth)
                                                 : CorrectSignificantDigits(ours, truth);
    std::printf("    %s(%s%s%s): %d correct %s (floor %d)\n", FunctionName(c.function), c.argument,
                c.second ? ", " : "", c.second ? c.second : "", correct,
                c.measure == Measure::Decimals ? "decimals" : "significant digits", c.floor);
    EXPECT_GE(correct, c.floor) << "result " << ours.m_szText;
}

std::string CaseName(const ::testing::TestParamInfo<AccuracyCase>& info)
{
    std::string name = std::string(FunctionName(info.param.function)) + "_" + info.param.argument;
    if (info.param.second)
        name += std::string("_") + info.param.second;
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
