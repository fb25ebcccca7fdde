// The logarithm route of pow(^) and exp where they used to lose their digits
// or their range: bases within 10^-975 of 1 to huge exponents, powers and
// exponentials next to 10^999, and exact reciprocal powers. Checked against
// MPFR (and GMP for exact digits).
#include <gmp.h>

#include <string>

#include "ElementaryFixture.h"
#include "GmpDigits.h"
#include "MpfrReference.h"
#include "NumberLimits.h"

namespace {

// Every digit but the last few of the 990 decimals a quotient keeps.
constexpr int kFloor = 985;

// Enough bits for a base of 999 digits within 10^-998 of 1 and its power.
constexpr mpfr_prec_t kWideBits = 3 * kReferenceBits;

CMpfr TruePower(const std::string& base, const std::string& exponent)
{
    mpfr_t b, e, v;
    mpfr_inits2(kWideBits, b, e, v, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_str(b, base.c_str(), 10, MPFR_RNDN);
    mpfr_set_str(e, exponent.c_str(), 10, MPFR_RNDN);
    mpfr_pow(v, b, e, MPFR_RNDN);
    CMpfr truth;
    mpfr_set(truth.get(), v, MPFR_RNDN);
    mpfr_clears(b, e, v, static_cast<mpfr_ptr>(nullptr));
    return truth;
}

bool ReachesRangeEnd(const CMpfr& truth)
{
    CMpfr end;
    mpfr_ui_pow_ui(end.get(), 10, kMaxDigits, MPFR_RNDN);
    return mpfr_cmpabs(truth.get(), end.get()) >= 0;
}

// The right digits by the README's rule: decimals below 1, significant
// digits otherwise.
int RightDigits(const CDecNumber& ours, const CMpfr& truth)
{
    return mpfr_cmpabs_ui(truth.get(), 1) < 0 ? CorrectDecimals(ours, truth) : CorrectSignificantDigits(ours, truth);
}

// What a power must be: the overflow where its true value is 10^999 or
// more, otherwise digits right to the floor; never undecided here.
void ExpectRightOrOverflow(const CPiSource& wnd, const std::string& base, const std::string& exponent)
{
    CDecNumber ours;
    const bool decided = DecPowDecided(wnd, ours, CDecNumber(base.c_str()), CDecNumber(exponent.c_str()));
    const CMpfr truth = TruePower(base, exponent);
    const std::string what = base.substr(0, 14) + "..(" + std::to_string(base.size()) + ") ^ " + exponent.substr(0, 14) +
                             "..(" + std::to_string(exponent.size()) + ")";
    EXPECT_TRUE(decided) << what;
    if (ReachesRangeEnd(truth)) {
        EXPECT_NE(ours.m_nStatus, 0) << what << " shows " << std::string(ours.m_szText).substr(0, 30);
    } else {
        EXPECT_EQ(ours.m_nStatus, 0) << what;
        EXPECT_GE(RightDigits(ours, truth), kFloor) << what << " shows " << std::string(ours.m_szText).substr(0, 30);
    }
}

// 1 + 10^-k or 1 - 10^-k.
std::string NearOne(int k, bool above)
{
    return above ? "1." + Zeros(k - 1) + "1" : "0." + std::string(size_t(k), '9');
}

// Bases within 10^-975 of 1: the logarithm is formed from the exact distance
// to 1 and keeps its significant digits, so exponents up to 10^998 give the
// true power (e, 1/e, 1.009 in place of 79407.2, 1.26 10^-5, 1.5 10^40), or
// the overflow, or 0 where the power is below the last place.
TEST_F(ElementaryTest, PowersOfBasesNearOneAreRightOrOverflow)
{
    for (int k : {975, 980, 985, 988, 989, 990, 991, 993, 995, 998}) {
        for (bool above : {true, false}) {
            const std::string base = NearOne(k, above);
            for (int offset : {-3, 0, 1, 2, 3, 4}) {
                const int j = k + offset;
                if (j > 998) continue;  // an exponent of 1000 digits is no number
                for (const char* m : {"1", "-1", "3", "-9"}) ExpectRightOrOverflow(m_wnd, base, m + Zeros(j));
            }
        }
    }
}

// pow(^) on bases away from 1 through the logarithm: results from 10^75 to
// 10^998 and their reciprocals keep the floor (1.2^955 kept 984, 1.2^5037
// 983), and so do powers next to 10^999 on either side.
TEST_F(ElementaryTest, PowersFarFromOneKeepTheFloor)
{
    const struct {
        std::string base;
        std::string exponent;
    } cases[] = {
        {"3", "-101"},
        {"1.5", "1000"},
        {"2", "3320"},
        {"2", "-3320"},
        {"1.2", "955"},
        {"1.2", "5037"},
        {"1.2", "-5037"},
        {"1.011", "16000.5"},
        {"0.98", "-113000.25"},
        {"7.22447", "1163.23877397898493617676964906"},
        {"60.7830172", "555"},
        {"3.5", "1835.12345"},
        {"10", "998.9999999"},                        // just below 10^999
        {"10", "999.0000001"},                        // just above
        {"10", "998." + std::string(985, '9')},       // 10^999 less 2.3 10^-985 of it
        {"10", "999." + Zeros(984) + "1"},            // 10^999 and 2.3 10^-985 of it
        {"2", "3318.9"},
        {"2", "3320.1"},
        {"0.5", "-3319.5"},
        {std::string(999, '9'), "1.0001"},
        {std::string(999, '9'), "0.99"},
        {"0." + Zeros(997) + "1", "-1.001"},
        {"0." + Zeros(997) + "1", "0.5"},
    };
    for (const auto& c : cases) ExpectRightOrOverflow(m_wnd, c.base, c.exponent);
}

// Next to 10^999 the power is decided where exponent * ln base, right to
// about 992 digits, lies clear of ln 10^999; within some 10^-987 of it
// (relative) it is undecided, unless the base is a power of ten, whose
// powers are decided on the exponent's digits.
TEST_F(ElementaryTest, PowersTooNearTenTo999AreUndecided)
{
    // 999 log2 10 = 3318.606..., cut after the given decimals: 2 to it is
    // below 10^999 by about 10^-decimals of it; one more unit is above.
    CMpfr exponent("10");
    mpfr_log2(exponent.get(), exponent.get(), MPFR_RNDN);
    mpfr_mul_ui(exponent.get(), exponent.get(), 999, MPFR_RNDN);
    const auto cut = [&exponent](int decimals) { return TruncatedDecimals(exponent, decimals); };
    const auto unitMore = [&cut](int decimals) {
        CDecNumber more(cut(decimals).c_str());
        more = more + CDecNumber(("0." + Zeros(decimals - 1) + "1").c_str());
        return std::string(more.m_szText);
    };
    const struct {
        std::string base;
        std::string exponent;
        bool decided;
    } cases[] = {
        {"2", cut(995), false},
        {"2", cut(989), false},
        {"2", cut(980), true},  // below: its digits
        {"2", unitMore(980), true},  // above: the overflow
        {"10", "998." + std::string(995, '9'), true},  // exactly below
        {"100", "499.5", true},  // 10^999 exactly: the overflow
        {"1000", "332." + std::string(995, '9'), true},
    };
    for (const auto& c : cases) {
        CDecNumber ours;
        EXPECT_EQ(DecPowDecided(m_wnd, ours, CDecNumber(c.base.c_str()), CDecNumber(c.exponent.c_str())), c.decided)
            << c.base << " ^ " << c.exponent.substr(0, 20) << "..(" << c.exponent.size() << ")";
        if (c.decided) ExpectRightOrOverflow(m_wnd, c.base, c.exponent);
    }
}

// exp decides its overflow on the exact argument against ln 10^999 =
// 2300.2825079...: one unit of the argument's last place either way of it
// gives the overflow or the largest digits below it.
TEST_F(ElementaryTest, ExpOverflowIsDecidedOnTheExactArgument)
{
    // ln 10^999 cut to 995 decimals (below it), and one unit more (above).
    const std::string below = std::string(kLnOfRangeEnd).substr(0, 5 + 995);
    CDecNumber above(below.c_str());
    above = above + CDecNumber(("0." + Zeros(994) + "1").c_str());
    const std::string cutAt994 = std::string(kLnOfRangeEnd).substr(0, 5 + 994);
    CDecNumber aboveBy994(cutAt994.c_str());
    aboveBy994 = aboveBy994 + CDecNumber(("0." + Zeros(993) + "1").c_str());
    const struct {
        std::string x;
        bool overflow;
    } cases[] = {
        {below, false},
        {above.m_szText, true},
        {cutAt994, false},
        {aboveBy994.m_szText, true},  // ln 10^999 + 10^-994 showed a 999-digit number
        {"2300.28", false},
        {"2300.29", true},
        {"2301", true},
        {"2299.5", false},
    };
    for (const auto& c : cases) {
        CDecNumber ours;
        DecExp(m_wnd, ours, CDecNumber(c.x.c_str()));
        const std::string what = c.x.substr(0, 20) + "..(" + std::to_string(c.x.size()) + ")";
        if (c.overflow) {
            EXPECT_NE(ours.m_nStatus, 0) << what;
            continue;
        }
        EXPECT_EQ(ours.m_nStatus, 0) << what;
        CMpfr truth;
        CMpfr x(c.x.c_str());
        mpfr_exp(truth.get(), x.get(), MPFR_RNDN);
        EXPECT_FALSE(ReachesRangeEnd(truth)) << what;
        EXPECT_GE(CorrectSignificantDigits(ours, truth), kFloor) << what;
    }
}

// 2^n exactly, from GMP.
std::string PowerOfTwo(unsigned long n)
{
    mpz_t power;
    mpz_init(power);
    mpz_ui_pow_ui(power, 2, n);
    const std::string digits = DigitsOf(power);
    mpz_clear(power);
    return digits;
}

// 1 / 2^n = 5^n 10^-n, exactly.
std::string ReciprocalOfPowerOfTwo(unsigned long n)
{
    mpz_t power;
    mpz_init(power);
    mpz_ui_pow_ui(power, 5, n);
    const std::string digits = DigitsOf(power);
    mpz_clear(power);
    return "0." + Zeros(int(n - digits.size())) + digits;
}

// The reciprocal of an exact product is exact where the display holds it,
// whatever the exponent: whole exponents down to -100 no longer stop at the
// quotient's 990 decimals.
TEST_F(ElementaryTest, ReciprocalPowersAreExactWhereTheyFit)
{
    const struct {
        std::string base;
        const char* exponent;
        std::string expected;
    } cases[] = {
        {"1000000000000", "-83", "0." + Zeros(995) + "1"},  // 10^-996, which showed 0
        {"1" + Zeros(31), "-32", "0." + Zeros(991) + "1"},  // 10^-992
        {"10", "-998", "0." + Zeros(997) + "1"},
        {"2147483648", "-32", ReciprocalOfPowerOfTwo(992)},  // 2^-992, cut at 990 decimals before
        {"-2147483648", "-31", "-" + ReciprocalOfPowerOfTwo(961)},
        {"0.5", "-100", PowerOfTwo(100)},
        {"2", "-3", "0.125"},
        {"-2", "-3", "-0.125"},
        {"1000000000000", "-84", "0"},  // 10^-1008: below the last place
        {"3", "-2", "0." + std::string(990, '1')},  // no decimal: the quotient as before
    };
    for (const auto& c : cases) {
        CDecNumber ours;
        DecPow(m_wnd, ours, CDecNumber(c.base.c_str()), CDecNumber(c.exponent));
        EXPECT_EQ(std::string(ours.m_szText), c.expected) << c.base.substr(0, 12) << " ^ " << c.exponent;
    }
}

}  // namespace
