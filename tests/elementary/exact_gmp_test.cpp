// Exact results too long to write in the test: checked digit for digit
// against GMP's integers (a power that is a decimal, a factorial).
#include <gmp.h>

#include <string>

#include "ElementaryFixture.h"
#include "GmpDigits.h"

namespace {

struct ExactCase {
    std::string argument;
    std::string expected;
};

// base^n in full, from GMP.
std::string PowerDigits(unsigned long base, unsigned long n)
{
    mpz_t power;
    mpz_init(power);
    mpz_ui_pow_ui(power, base, n);
    const std::string text = DigitsOf(power);
    mpz_clear(power);
    return text;
}

// A power that is a decimal of at most 999 significant digits is shown
// exactly: whole exponents beyond 100, roots (q-th roots for exponents p/q
// with q up to 100) and negative exponents whose reciprocal ends.
TEST_F(ElementaryTest, PowerIsExactWhereItIsADecimal)
{
    const std::string twoTo101 = "2535301200456458802993406410752";
    const struct {
        const char* base;
        std::string exponent;
        std::string expected;
    } cases[] = {
        {"9", "0.5", "3"},
        {"4", "0.5", "2"},
        {"1.21", "0.5", "1.1"},
        {"0.01", "0.5", "0.1"},
        {"4", "1.5", "8"},
        {"16", "0.75", "8"},        // an approximated root, raised to p = 3
        {"625", "0.25", "5"},
        {"1024", "0.1", "2"},
        {"32", "-0.4", "0.25"},
        {"4", "-0.5", "0.5"},
        {"0.25", "-0.5", "2"},
        {"100", "2.5", "100000"},   // B = 1: no root to find
        {"2", "101", twoTo101},
        {"2", "-101", "0." + Zeros(30) + "39443045261050590270586428264139311483660321755451150238513946533203125"},
        {"-2", "101", "-" + twoTo101},
        {"-2", "102", "5070602400912917605986812821504"},
        {"1.0000001", "101", ""},  // 707 decimals: checked against GMP below
        {"2", "3000", ""},
    };
    for (const auto& c : cases) {
        CDecNumber r;
        DecPow(m_wnd, r, CDecNumber(c.base), CDecNumber(c.exponent.c_str()));
        if (!c.expected.empty()) {
            EXPECT_EQ(std::string(r.m_szText), c.expected) << c.base << " ^ " << c.exponent;
        }
        EXPECT_EQ(r.m_nStatus, 0) << c.base << " ^ " << c.exponent;
    }
    CDecNumber r;
    // 10000001^101 and 2^3000 in full, from GMP.
    const std::string digits = PowerDigits(10000001, 101);
    DecPow(m_wnd, r, CDecNumber("1.0000001"), CDecNumber(101));
    EXPECT_EQ(std::string(r.m_szText), digits.substr(0, digits.size() - 707) + "." + digits.substr(digits.size() - 707));
    DecPow(m_wnd, r, CDecNumber(2), CDecNumber(3000));
    EXPECT_EQ(std::string(r.m_szText), PowerDigits(2, 3000));
}

// Powers at the 999-digit bound: whole powers and roots of 999 digits are
// exact, and so is a reciprocal whose digits are 999 (cut to the decimals
// the number keeps); a power of one digit more is no longer proved, and
// overflows or keeps the logarithm route's digits.
TEST_F(ElementaryTest, PowerIsExactUpTo999Digits)
{
    enum Outcome { kExact, kOverflow, kLogarithm };
    const std::string fives1429 = PowerDigits(5, 1429);  // 999 digits
    const std::string twos3318 = PowerDigits(2, 3318);   // 999 digits
    const std::string root = "3" + Zeros(498) + "1";
    const std::string square = SquareDigits(root);       // 999 digits
    const struct {
        std::string base;
        const char* exponent;
        Outcome outcome;
        std::string expected;
    } cases[] = {
        {"2", "3318", kExact, twos3318},
        {"2", "3319", kOverflow, ""},
        {"5", "1429", kExact, fives1429},
        {"5", "1430", kOverflow, ""},
        {"31", "669", kExact, PowerDigits(31, 669)},                   // 998 digits
        {"31", "670", kOverflow, ""},                                  // 1000
        {"0.2", "-1429", kExact, fives1429},                           // 5^1429
        {"0.2", "-1430", kOverflow, ""},
        {"2", "-1429", kExact, "0." + Zeros(430) + fives1429.substr(0, 567)},  // cut to 999 characters
        {"2", "-1430", kLogarithm, ""},                                // 5^1430 has 1000 digits
        {"10", "998", kExact, "1" + Zeros(998)},
        {square, "0.5", kExact, root},                       // a root of 999 digits
        {square, "-0.5", kLogarithm, ""},                    // the root is no 2^i 5^j
        {twos3318, "0.5", kExact, PowerDigits(2, 1659)},
        {twos3318, "-0.5", kLogarithm, ""},                            // 5^1659 has 1160 digits
        {twos3318, "0.25", kLogarithm, ""},                            // no fourth power
        {twos3318, "1.5", kOverflow, ""},
        {PowerDigits(2, 3316), "0.25", kExact, PowerDigits(2, 829)},
        {PowerDigits(2, 3316), "0.75", kExact, PowerDigits(2, 2487)},   // 749 digits
    };
    for (const auto& c : cases) {
        CDecNumber r;
        DecPow(m_wnd, r, CDecNumber(c.base.c_str()), CDecNumber(c.exponent));
        const std::string label = c.base.substr(0, 20) + " ^ " + c.exponent;
        if (c.outcome == kOverflow) {
            EXPECT_NE(r.m_nStatus, 0) << label << " = " << r.m_szText;
            continue;
        }
        std::string expected = c.expected;
        if (c.outcome == kLogarithm) {
            CDecNumber ln, product, power;
            DecLn(m_wnd, ln, CDecNumber(c.base.c_str()));
            product = CDecNumber(c.exponent) * ln;
            DecExp(m_wnd, power, product);
            expected = power.m_szText;
        }
        EXPECT_EQ(std::string(r.m_szText), expected) << label;
        EXPECT_EQ(r.m_nStatus, 0) << label;
    }
}

// --- Factorial ------------------------------------------------------------

std::string ExactFactorial(unsigned long n)
{
    mpz_t f;
    mpz_init(f);
    mpz_fac_ui(f, n);
    const std::string text = DigitsOf(f);
    mpz_clear(f);
    return text;
}

TEST_F(ElementaryTest, FactorialExactValues)
{
    const ExactCase cases[] = {
        {"0", "1"}, {"1", "1"}, {"0.5", "1"}, {"1.5", "1"}, {"2", "2"}, {"5", "120"},
        {"5.9", "120"}, {"-3", "0"}, {"-0.5", "0"}, {"449", ExactFactorial(449)},
    };
    for (const ExactCase& c : cases) {
        CDecNumber r;
        DecFactorial(m_wnd, r, CDecNumber(c.argument.c_str()));
        EXPECT_EQ(std::string(r.m_szText), c.expected) << c.argument << "!";
    }
    EXPECT_EQ(ExactFactorial(449).size(), 998u);
}

}  // namespace
