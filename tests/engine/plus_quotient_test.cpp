// CLimbNumber::PlusQuotient against the two operators on texts: g + x / y
// must give the same text and status as CDecNumber's g + x / y, also when
// it forms only the quotient's high digits. The seed is printed;
// KELVANE_SEED replays a run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

#include "DecNumber.h"
#include "LimbNumber.h"

namespace {

std::string ResultText(const CLimbNumber& value, int32_t* status)
{
    CDecNumber text;
    value.ToNumber(text);
    *status = text.m_nStatus;
    return text.m_szText;
}

void ExpectPlusQuotient(const std::string& g, const std::string& x, const std::string& y, int32_t gStatus = 0)
{
    CDecNumber tg(g.c_str()), tx(x.c_str()), ty(y.c_str());
    tg.m_nStatus = gStatus;
    CLimbNumber lg, lx, ly;
    ASSERT_TRUE(CLimbNumber::FromNumber(tg, lg) && CLimbNumber::FromNumber(tx, lx) && CLimbNumber::FromNumber(ty, ly));
    const CDecNumber expected = tg + tx / ty;
    int32_t status = 0;
    EXPECT_EQ(ResultText(lg.PlusQuotient(lx, ly), &status), expected.m_szText) << g << " + " << x << " / " << y;
    EXPECT_EQ(status, expected.m_nStatus) << g << " + " << x << " / " << y;
}

std::string Nines(int n) { return std::string(n, '9'); }
std::string Zeros(int n) { return std::string(n, '0'); }

// Sums that gain an integer digit, integer parts at the digit limit,
// quotients that end early (their guard digits are zero, so the whole
// quotient is formed), estimates with the most decimals they can have, and
// operands the short form does not take (signs, zeros, large quotients).
TEST(PlusQuotientTest, EdgesOfTheShortQuotient)
{
    const struct {
        std::string g, x, y;
    } cases[] = {
        {Nines(500) + "." + Nines(498), "3" + Zeros(600), "2" + Zeros(599)},        // sum gains a digit
        {Nines(999), "5" + Zeros(998), "4" + Zeros(990)},                           // over the limit: marked
        {"1" + Zeros(998), "7" + Zeros(600), "1" + Zeros(598)},                     // exact quotient 700
        {"1" + Zeros(500), "1" + Zeros(600), "3" + Zeros(580)},                     // quotient 0.333...
        {"123" + Zeros(400) + "." + Nines(595), "1" + Zeros(800), "123" + Zeros(400)},
        {"5" + Zeros(20), "1" + Zeros(40), "5" + Zeros(20)},                       // quotient near g: operators
        {"-5" + Zeros(600), "1" + Zeros(600), "3"},                                 // a sign: operators
        {"5" + Zeros(600), "0", "3"},                                               // zero dividend
        {"5" + Zeros(600), "3", "0"},                                               // zero divisor
        {"2" + Zeros(700) + ".5", "1" + Zeros(705), "2" + Zeros(700) + ".5"},
    };
    for (const auto& c : cases) ExpectPlusQuotient(c.g, c.x, c.y);
    ExpectPlusQuotient(Nines(700), "1" + Zeros(800), Nines(700), kStatusOverflow);
}

// The use that needs it: Newton's steps towards a square root from x / 2,
// each estimate taken from the text path.
TEST(PlusQuotientTest, NewtonStepsFromHalfTheArgument)
{
    const char* env = std::getenv("KELVANE_SEED");
    const uint32_t seed = env ? uint32_t(std::atoi(env)) : uint32_t(std::random_device{}());
    std::printf("    seed %u (KELVANE_SEED replays it)\n", seed);
    std::mt19937 random(seed);
    for (int round = 0; round < 12; ++round) {
        const int integerDigits = 20 + int(random() % 980);
        std::string x(1, char('1' + random() % 9));
        for (int i = 1; i < integerDigits; ++i) x += char('0' + random() % 10);
        if (integerDigits < 990 && random() % 2) {
            x += '.';
            for (int i = integerDigits; i < 998; ++i) x += char('0' + random() % 10);
        }
        CDecNumber tx(x.c_str());
        CDecNumber g = tx / 2;
        for (int step = 0; step < 60 && !HasFailure(); ++step) {
            ExpectPlusQuotient(g.m_szText, tx.m_szText, g.m_szText);
            g = (g + tx / g) / 2;
        }
        if (HasFailure()) {
            ADD_FAILURE() << "seed " << seed << ", round " << round;
            return;
        }
    }
}

}  // namespace
