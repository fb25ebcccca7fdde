// The proof that a power is a short decimal, given root approximations of
// every kind: a power of the keys only ever hands it good ones, so a wrong
// one is what shows that the proof checks D^q = B rather than trusts it.
#include <gmp.h>

#include <string>

#include "DecimalValue.h"
#include "ExactPower.h"
#include "ElementaryFixture.h"
#include "GmpDigits.h"

namespace {

CDecimalValue ValueOf(const std::string& text)
{
    CDecimalValue value;
    EXPECT_TRUE(ReadDecimalValue(CDecNumber(text.c_str()), value)) << text;
    return value;
}

// A 500-digit E and D with D^2 = 10 E^2 + 6 (from 4^2 = 10 + 6 and the unit
// 19 + 6 sqrt 10): E^2 has 999 digits and D^2 1000, whose first 999 are
// E^2's. D^2 cut to the number's 999 digits is E^2, so only its overflow
// mark tells it from the base.
struct PellPair {
    std::string e, d;
};
PellPair SquareRootsOfTen()
{
    mpz_t d, e, next, bound;
    mpz_init_set_ui(d, 4);
    mpz_init_set_ui(e, 1);
    mpz_init(next);
    mpz_init(bound);
    mpz_ui_pow_ui(bound, 10, 499);
    while (mpz_cmp(e, bound) < 0) {
        mpz_mul_ui(next, d, 19);  // d' = 19 d + 60 e, e' = 6 d + 19 e
        mpz_addmul_ui(next, e, 60);
        mpz_mul_ui(e, e, 19);
        mpz_addmul_ui(e, d, 6);
        mpz_swap(d, next);
    }
    PellPair pair{DigitsOf(e), DigitsOf(d)};
    mpz_clears(d, e, next, bound, nullptr);
    return pair;
}

TEST(ExactPowerProof, TakesARootOnlyWhenItsPowerIsTheBase)
{
    const PellPair pell = SquareRootsOfTen();
    ASSERT_EQ(pell.e.size(), 500u);
    ASSERT_EQ(pell.d.size(), 500u);
    const std::string base = SquareDigits(pell.e);
    ASSERT_EQ(base.size(), 999u);
    ASSERT_EQ(SquareDigits(pell.d).substr(0, 999), base);

    const std::string small = "123456789";  // B = small^2 and small^3
    using Proof = CExactPower::Proof;
    const struct {
        std::string base;
        const char* exponent;
        std::string approximation;
        Proof proof;
        std::string text;
    } cases[] = {
        {base, "0.5", pell.e, Proof::kExact, pell.e},
        {base, "0.5", pell.e + ".4999", Proof::kExact, pell.e},           // rounded to the root
        {base, "0.5", pell.d, Proof::kNotProved, ""},                      // D^2 cut is B: overflowed
        {base, "0.5", pell.e.substr(0, 499) + "9", Proof::kNotProved, ""}, // one digit off
        {SquareDigits(small), "0.5", small, Proof::kExact, small},
        {SquareDigits(small), "0.5", "123456790", Proof::kNotProved, ""},
        {SquareDigits(small), "0.5", "999999999", Proof::kNotProved, ""},         // D^2 passes B's digits
        {SquareDigits(small), "-0.5", small, Proof::kNotProved, ""},              // 1/D is no decimal
        {"0.0016", "0.25", "0.2", Proof::kExact, "0.2"},
        {"0.0016", "-0.25", "0.2", Proof::kExact, "5"},
        {"0.0016", "-0.75", "0.19999999", Proof::kExact, "125"},
        {"0.0016", "0.25", "0.3", Proof::kNotProved, ""},
        {"0.0016", "0.25", "2", Proof::kNotProved, ""},                     // a root of the wrong size
    };
    for (const auto& c : cases) {
        CExactPower exact;
        const std::string label = c.base.substr(0, 12) + " ^ " + c.exponent + " from " + c.approximation.substr(0, 12);
        ASSERT_TRUE(exact.Prepare(ValueOf(c.base), ValueOf(c.exponent))) << label;
        ASSERT_FALSE(exact.RootKnown()) << label;
        const CDecimalValue root = ValueOf(c.approximation);
        std::string text;
        EXPECT_EQ(exact.Prove(&root, text), c.proof) << label;
        if (c.proof == Proof::kExact) {
            EXPECT_EQ(text, c.text) << label;
        }
    }
}

}  // namespace
