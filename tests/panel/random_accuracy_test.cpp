// Every function key on seeded random arguments against MPFR, pressed as a
// user would (the argument pasted, the key pressed, the display read), in
// the places where digits are lost if anywhere: tiny arguments, the edges of
// each domain (±1 for the inverses, 1 for log10, ln and the bases of pow(^),
// the multiples of 90 for the trigonometric keys, of pi / 2 for them in
// radians), huge angles, exponents
// near the overflow and operands of all 999 digits. A result below 1 in
// magnitude must be right to the key's floor in decimals, any other in
// significant digits; a true value of 10^999 or more must show the
// overflow error. KELVANE_SEED replays another run, KELVANE_ACCURACY_ARGUMENTS
// sets the number of arguments per key.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "MpfrReference.h"
#include "PanelFixture.h"

namespace {

// The sanitizer build runs some seven times slower: a third of the
// arguments there, of the same kinds.
#ifdef KELVANE_SANITIZED_TESTS
constexpr int kDefaultArguments = 110;
#else
constexpr int kDefaultArguments = 330;
#endif
constexpr unsigned kDefaultSeed = 26;

// Least right digits of every key.
constexpr int kFloor = 985;

// Bits of the reference where the argument must be held exactly (a
// 999-digit angle less its whole turns, 1 - x near 1) and the result to
// some 1,300 digits beyond that.
constexpr mpfr_prec_t kWideBits = 3 * kReferenceBits;

// One argument and what it stands for.
struct Argument {
    std::string x;
    std::string exponent;  // pow(^) only
    const char* kind;
    int floor;  // least right digits
};

class CRandomDigits {
public:
    explicit CRandomDigits(unsigned seed) : m_engine(seed) {}

    int Below(int n) { return int(m_engine() % uint32_t(n)); }
    int Between(int low, int high) { return low + Below(high - low + 1); }
    bool Coin() { return Below(2) == 0; }

    // count random digits, the first one not 0.
    std::string Digits(int count)
    {
        std::string text;
        for (int k = 0; k < count; ++k) text += char('0' + (k == 0 ? 1 + Below(9) : Below(10)));
        return text;
    }
    // A fraction of `decimals` digits whose first non-zero digit is the
    // lead-th: between 10^-lead and 10^(1-lead).
    std::string Tail(int lead, int decimals)
    {
        return "0." + std::string(size_t(lead - 1), '0') + Digits(decimals - lead + 1);
    }
    // A number of integer digits and decimals, all random.
    std::string Number(int integerDigits, int decimals)
    {
        std::string text = integerDigits == 0 ? "0" : Digits(integerDigits);
        if (decimals > 0) text += "." + std::string(1, char('0' + Below(10))) + RandomDigits(decimals - 1);
        return text;
    }
    std::string RandomDigits(int count)
    {
        std::string text;
        for (int k = 0; k < count; ++k) text += char('0' + Below(10));
        return text;
    }
    // All 999 digits, the point after a random number of them.
    std::string FullOperand(int maxIntegerDigits = 999)
    {
        const int integerDigits = Between(1, maxIntegerDigits);
        return Number(integerDigits, 999 - integerDigits);
    }
    std::string Sign() { return Coin() ? "-" : ""; }

private:
    std::mt19937_64 m_engine;
};

std::string Shortened(const std::string& text)
{
    if (text.size() <= 50) return text;
    return text.substr(0, 22) + "..(" + std::to_string(text.size()) + ").." + text.substr(text.size() - 10);
}

// a + b or a - b exactly, for the texts the generators build.
std::string ExactSum(const std::string& a, const std::string& b, bool subtract)
{
    CDecNumber x(a.c_str());
    CDecNumber y(b.c_str());
    CDecNumber sum = subtract ? x - y : x + y;
    return sum.m_szText;
}

using Generator = std::function<Argument(CRandomDigits&, int floor)>;

struct KeyUnderTest {
    const char* key;
    int floor;
    std::vector<Generator> kinds;  // taken in turn
    EAngleUnit unit = EAngleUnit::Degrees;
    // 1 / share of the arguments: the inverse keys in radians run the degree
    // keys' own series, without the conversion.
    int share = 1;
};

bool Radians(const KeyUnderTest& key) { return key.unit == EAngleUnit::Radians; }

// Angles: tiny, beside every multiple of 90 up to four turns either way,
// huge ones, all 999 digits, ordinary ones.
std::vector<Generator> AngleKinds()
{
    return {
        [](CRandomDigits& r, int floor) {
            return Argument{r.Sign() + r.Tail(r.Between(1, 990), 998), "", "tiny", floor};
        },
        [](CRandomDigits& r, int floor) {
            const int multiple = r.Between(-16, 16) * 90;
            const std::string offset = r.Tail(r.Between(1, 995), 995);
            return Argument{ExactSum(std::to_string(multiple), offset, r.Coin()), "", "beside a multiple of 90", floor};
        },
        [](CRandomDigits& r, int floor) {
            const int integerDigits = r.Between(4, 998);
            return Argument{r.Sign() + r.Number(integerDigits, r.Between(0, 998 - integerDigits)), "", "huge", floor};
        },
        [](CRandomDigits& r, int floor) { return Argument{r.Sign() + r.FullOperand(), "", "999 digits", floor}; },
        [](CRandomDigits& r, int floor) {
            return Argument{r.Sign() + r.Number(r.Between(0, 3), r.Between(1, 40)), "", "ordinary", floor};
        },
    };
}


// Angles in radians: tiny, beside a multiple of pi / 2 (small multiples and
// ones of up to 500 digits, agreeing with it to a random number of
// decimals), huge ones, all 999 digits, ordinary ones.
std::vector<Generator> RadianKinds()
{
    return {
        [](CRandomDigits& r, int floor) {
            return Argument{r.Sign() + r.Tail(r.Between(1, 990), 998), "", "tiny", floor};
        },
        [](CRandomDigits& r, int floor) {
            const std::string m = r.Coin() ? std::to_string(r.Between(-16, 16)) : r.Sign() + r.Digits(r.Between(2, 500));
            const int integerDigits = int(m.size()) + 1;
            const std::string x = MultipleOfHalfPi(m, r.Between(1, 998 - integerDigits));
            return Argument{x, "", "beside a multiple of pi/2", floor};
        },
        [](CRandomDigits& r, int floor) {
            const int integerDigits = r.Between(4, 998);
            return Argument{r.Sign() + r.Number(integerDigits, r.Between(0, 998 - integerDigits)), "", "huge", floor};
        },
        [](CRandomDigits& r, int floor) { return Argument{r.Sign() + r.FullOperand(), "", "999 digits", floor}; },
        [](CRandomDigits& r, int floor) {
            return Argument{r.Sign() + r.Number(r.Between(0, 3), r.Between(1, 40)), "", "ordinary", floor};
        },
    };
}

// Arguments of the inverse sine and cosine: tiny, near ±1 from 10^-1 to
// 10^-998 away, all over the domain, beside 0.5 and 0.7 (the switch of the
// series), short ones.
std::vector<Generator> InverseSineKinds()
{
    return {
        [](CRandomDigits& r, int floor) { return Argument{r.Sign() + r.Tail(r.Between(1, 990), 998), "", "tiny", floor}; },
        [](CRandomDigits& r, int floor) {
            return Argument{r.Sign() + ExactSum("1", r.Tail(r.Between(1, 998), 998), true), "", "near 1", floor};
        },
        [](CRandomDigits& r, int floor) { return Argument{r.Sign() + r.Number(0, 998), "", "998 decimals", floor}; },
        [](CRandomDigits& r, int floor) {
            const std::string edge = r.Coin() ? "0.7" : "0.5";
            return Argument{r.Sign() + ExactSum(edge, r.Tail(r.Between(2, 990), 998), r.Coin()), "", "near 0.5, 0.7",
                            floor};
        },
        [](CRandomDigits& r, int floor) { return Argument{r.Sign() + r.Number(0, r.Between(1, 30)), "", "short", floor}; },
    };
}

std::vector<Generator> ArcTanKinds()
{
    return {
        [](CRandomDigits& r, int floor) { return Argument{r.Sign() + r.Tail(r.Between(1, 990), 998), "", "tiny", floor}; },
        [](CRandomDigits& r, int floor) {
            const std::string edge = r.Coin() ? "1" : "0.7";
            return Argument{r.Sign() + ExactSum(edge, r.Tail(r.Between(1, 990), 998), r.Coin()), "", "near 0.7, 1",
                            floor};
        },
        [](CRandomDigits& r, int floor) {
            const int integerDigits = r.Between(2, 999);
            return Argument{r.Sign() + r.Number(integerDigits, r.Between(0, 999 - integerDigits)), "", "huge", floor};
        },
        [](CRandomDigits& r, int floor) { return Argument{r.Sign() + r.FullOperand(), "", "999 digits", floor}; },
        [](CRandomDigits& r, int floor) {
            return Argument{r.Sign() + r.Number(r.Between(0, 2), r.Between(1, 30)), "", "ordinary", floor};
        },
    };
}

// Positive arguments: tiny, near 1 from either side, huge, all 999 digits,
// ordinary.
std::vector<Generator> PositiveKinds()
{
    return {
        [](CRandomDigits& r, int floor) { return Argument{r.Tail(r.Between(1, 998), 998), "", "tiny", floor}; },
        [](CRandomDigits& r, int floor) {
            return Argument{ExactSum("1", r.Tail(r.Between(1, 990), 998), r.Coin()), "", "near 1", floor};
        },
        [](CRandomDigits& r, int floor) {
            const int integerDigits = r.Between(2, 999);
            return Argument{r.Number(integerDigits, r.Between(0, 999 - integerDigits)), "", "huge", floor};
        },
        [](CRandomDigits& r, int floor) { return Argument{r.FullOperand(), "", "999 digits", floor}; },
        [](CRandomDigits& r, int floor) { return Argument{r.Number(r.Between(1, 4), r.Between(0, 30)), "", "ordinary", floor}; },
    };
}

std::vector<Generator> ExpKinds()
{
    return {
        [](CRandomDigits& r, int floor) { return Argument{r.Sign() + r.Tail(r.Between(1, 990), 998), "", "tiny", floor}; },
        [](CRandomDigits& r, int floor) {
            // 2300 to 2302: results up to some 10^999.
            return Argument{ExactSum(std::to_string(2300 + r.Between(0, 1)), r.Tail(1, 994), false), "", "near overflow",
                            floor};
        },
        [](CRandomDigits& r, int floor) {
            // ln 10^999 itself, cut after 990 to 995 decimals, and a unit of
            // the last place either side: the overflow is decided on them.
            const int decimals = r.Between(990, 995);
            const std::string cut = std::string(kLnOfRangeEnd).substr(0, size_t(5 + decimals));
            const std::string unit = "0." + std::string(size_t(decimals - 1), '0') + "1";
            return Argument{r.Coin() ? cut : ExactSum(cut, unit, r.Coin()), "", "at ln 10^999", floor};
        },
        [](CRandomDigits& r, int floor) {
            return Argument{"-" + std::to_string(r.Between(1, 2302)) + "." + r.RandomDigits(r.Between(1, 994)), "",
                            "negative to -2302", floor};
        },
        [](CRandomDigits& r, int floor) {
            const int integerDigits = r.Between(1, 3);
            return Argument{r.Sign() + r.Number(integerDigits, 999 - integerDigits), "", "999 digits", floor};
        },
        [](CRandomDigits& r, int floor) {
            return Argument{r.Sign() + r.Number(r.Between(0, 2), r.Between(1, 30)), "", "ordinary", floor};
        },
    };
}

std::vector<Generator> FactorialKinds()
{
    return {
        [](CRandomDigits& r, int floor) {
            return Argument{std::to_string(r.Between(0, 449)) + "." + r.RandomDigits(r.Between(1, 30)), "", "up to 449",
                            floor};
        },
        [](CRandomDigits& r, int floor) {
            const std::string whole = std::to_string(r.Between(0, 449));
            return Argument{whole + "." + r.RandomDigits(998 - int(whole.size())), "", "999 digits", floor};
        },
    };
}

// The exponent that takes base to about 10^target, with some random
// decimals, as text.
std::string ExponentFor(CRandomDigits& r, const std::string& base, double target, bool whole)
{
    const double logBase = std::log10(std::stod(base));
    const double exponent = target / logBase;
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", std::trunc(exponent));
    std::string e = text;
    if (!whole) e += "." + r.RandomDigits(r.Between(1, 30));
    if (e[0] != '-' && exponent < 0) e = "-" + e;  // -0.x
    return e;
}

std::vector<Generator> PowerKinds()
{
    return {
        // A tiny base to a whole negative exponent the product route takes.
        [](CRandomDigits& r, int /*floor*/) {
            const int lead = r.Between(1, 40);
            const std::string base = r.Sign() + r.Tail(lead, r.Coin() ? lead + r.Between(0, 50) : 998);
            return Argument{base, "-" + std::to_string(r.Between(1, 100)), "tiny base, whole -1..-100", kFloor};
        },
        // Bases near 1 to ordinary exponents.
        [](CRandomDigits& r, int floor) {
            const std::string base = ExactSum("1", r.Tail(r.Between(1, 990), 998), r.Coin());
            return Argument{base, r.Sign() + r.Number(r.Between(0, 3), r.Between(0, 20)), "base near 1", floor};
        },
        // Bases within 10^-900 of 1 to exponents around 10^k: from near 1
        // to far beyond 10^999 and below 10^-998.
        [](CRandomDigits& r, int floor) {
            const int k = r.Between(900, 998);
            const std::string base = ExactSum("1", r.Tail(k, 998), r.Coin());
            const int places = std::min(998, k + r.Between(-3, 4));
            return Argument{base, r.Sign() + r.Digits(r.Between(1, 3)) + std::string(size_t(places), '0'),
                            "base near 1, huge exponent", floor};
        },
        // Powers within 10^-4 (relative) of 10^999, either side.
        [](CRandomDigits& r, int floor) {
            const std::string base = r.Number(r.Between(1, 2), r.Between(1, 30));
            if (base.rfind("1.", 0) == 0 || base.rfind("0", 0) == 0) return Argument{"10", "998.99999999", "near 10^999", floor};
            const double target = 998.99996 + r.Below(1000) / 1.0e7;
            char exponent[64];
            std::snprintf(exponent, sizeof exponent, "%.17g", target / std::log10(std::stod(base)));
            return Argument{base, exponent, "near 10^999", floor};
        },
        // Results from 10^400 to 10^998 and down to 10^-998.
        [](CRandomDigits& r, int floor) {
            const std::string base = r.Number(r.Between(1, 2), r.Between(1, 30));
            if (base.rfind("1.", 0) == 0 || base.rfind("0", 0) == 0) return Argument{"7.22447", "1163.2387739789849", "large result", floor};
            const double target = r.Between(400, 997) + r.Below(1000) / 1000.0;
            return Argument{base, ExponentFor(r, base, r.Coin() ? target : -target, r.Coin()), "large result", floor};
        },
        // Whole exponents beyond 100, the logarithm route.
        [](CRandomDigits& r, int floor) {
            const std::string base = r.Number(1, r.Between(1, 10));
            if (base.rfind("1.", 0) == 0) return Argument{"60.7830172", "555", "whole exponent > 100", floor};
            return Argument{base, ExponentFor(r, base, r.Between(150, 998), true), "whole exponent > 100", floor};
        },
        // 999-digit bases to small exponents.
        [](CRandomDigits& r, int /*floor*/) {
            const std::string exponent = r.Sign() + r.Number(0, r.Between(1, 6));
            return Argument{r.FullOperand(), exponent, "999-digit base", kFloor};
        },
        // Negative bases to whole exponents, within and beyond 100.
        [](CRandomDigits& r, int floor) {
            const std::string base = "-" + r.Number(1, r.Between(1, 20));
            const int magnitude = r.Coin() ? r.Between(1, 100) : r.Between(101, 900);
            return Argument{base, (r.Coin() ? "-" : "") + std::to_string(magnitude), "negative base", floor};
        },
        // Exponents below 10^-100 in magnitude.
        [](CRandomDigits& r, int /*floor*/) {
            return Argument{r.Number(r.Between(1, 3), r.Between(0, 10)), r.Sign() + r.Tail(r.Between(95, 990), 998),
                            "tiny exponent", kFloor};
        },
    };
}

const std::vector<KeyUnderTest>& Keys()
{
    static const std::vector<KeyUnderTest> keys = {
        {"route", kFloor, PositiveKinds()},
        {"sin()", kFloor, AngleKinds()},
        {"cos()", kFloor, AngleKinds()},
        {"tan()", kFloor, AngleKinds()},
        {"arcsin()", kFloor, InverseSineKinds()},
        {"arccos()", kFloor, InverseSineKinds()},
        {"arctan()", kFloor, ArcTanKinds()},
        {"log10", kFloor, PositiveKinds()},
        {"exp", kFloor, ExpKinds()},
        {"log2", kFloor, FactorialKinds()},
        {"pow(^)", kFloor, PowerKinds()},
        {"sin()", kFloor, RadianKinds(), EAngleUnit::Radians},
        {"cos()", kFloor, RadianKinds(), EAngleUnit::Radians},
        {"tan()", kFloor, RadianKinds(), EAngleUnit::Radians},
        {"arcsin()", kFloor, InverseSineKinds(), EAngleUnit::Radians, 3},
        {"arccos()", kFloor, InverseSineKinds(), EAngleUnit::Radians, 3},
        {"arctan()", kFloor, ArcTanKinds(), EAngleUnit::Radians, 3},
        {"ln", kFloor, PositiveKinds()},
    };
    return keys;
}

// The true value of the key at the argument, at kWideBits; the
// trigonometric keys in degrees unless radians is true.
void Truth(const std::string& key, bool radians, const Argument& a, mpfr_t v)
{
    mpfr_t x, pi;
    mpfr_inits2(kWideBits, x, pi, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_str(x, a.x.c_str(), 10, MPFR_RNDN);
    mpfr_const_pi(pi, MPFR_RNDN);
    const bool direct = key == "sin()" || key == "cos()" || key == "tan()";
    if (direct && !radians) {
        mpfr_fmod_ui(x, x, 360, MPFR_RNDN);  // exact
        mpfr_mul(x, x, pi, MPFR_RNDN);
        mpfr_div_ui(x, x, 180, MPFR_RNDN);
    }
    if (key == "route") mpfr_sqrt(v, x, MPFR_RNDN);
    else if (key == "sin()") mpfr_sin(v, x, MPFR_RNDN);
    else if (key == "cos()") mpfr_cos(v, x, MPFR_RNDN);
    else if (key == "tan()") mpfr_tan(v, x, MPFR_RNDN);
    else if (key == "arcsin()") mpfr_asin(v, x, MPFR_RNDN);
    else if (key == "arccos()") mpfr_acos(v, x, MPFR_RNDN);
    else if (key == "arctan()") mpfr_atan(v, x, MPFR_RNDN);
    else if (key == "log10") mpfr_log10(v, x, MPFR_RNDN);
    else if (key == "ln") mpfr_log(v, x, MPFR_RNDN);
    else if (key == "exp") mpfr_exp(v, x, MPFR_RNDN);
    else if (key == "log2") {
        mpfr_floor(x, x);
        mpfr_fac_ui(v, mpfr_get_ui(x, MPFR_RNDN), MPFR_RNDN);
    } else if (key == "pow(^)") {
        mpfr_t e;
        mpfr_init2(e, kWideBits);
        mpfr_set_str(e, a.exponent.c_str(), 10, MPFR_RNDN);
        mpfr_pow(v, x, e, MPFR_RNDN);
        mpfr_clear(e);
    }
    if (!radians && (key == "arcsin()" || key == "arccos()" || key == "arctan()")) {
        mpfr_mul_ui(v, v, 180, MPFR_RNDN);
        mpfr_div(v, v, pi, MPFR_RNDN);
    }
    mpfr_clears(x, pi, static_cast<mpfr_ptr>(nullptr));
}

int ArgumentCount()
{
    const char* text = std::getenv("KELVANE_ACCURACY_ARGUMENTS");
    return text ? std::atoi(text) : kDefaultArguments;
}

unsigned Seed()
{
    const char* text = std::getenv("KELVANE_SEED");
    return text ? unsigned(std::strtoul(text, nullptr, 10)) : kDefaultSeed;
}


class RandomAgainstMpfr : public PanelTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(RandomAgainstMpfr, EveryArgumentReachesTheFloor)
{
    const KeyUnderTest& key = Keys()[GetParam()];
    const unsigned seed = Seed() * 100 + unsigned(GetParam());
    CRandomDigits random(seed);
    const int count = ArgumentCount() / key.share;
    std::map<std::string, std::pair<int, std::string>> worst;  // kind: least right digits, argument
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
        const Argument a = key.kinds[size_t(i) % key.kinds.size()](random, key.floor);
        StartAgain();
        m_panel.SetAngleUnit(key.unit);
        if (key.key == std::string("pow(^)")) Press("paste:" + a.x + " pow(^) paste:" + a.exponent + " =");
        else Press("paste:" + a.x + " " + key.key);
        const std::string shown = Shown();
        const std::string what =
            std::string(key.key) + (Radians(key) ? " in radians" : "") + " of " + Shortened(a.x) +
            (a.exponent.empty() ? "" : " to " + Shortened(a.exponent));

        CMpfr truth;
        {
            mpfr_t wide;
            mpfr_init2(wide, kWideBits);
            Truth(key.key, Radians(key), a, wide);
            mpfr_set(truth.get(), wide, MPFR_RNDN);
            mpfr_clear(wide);
        }
        if (mpfr_cmpabs(truth.get(), CMpfr(("1e" + std::to_string(kMaxDigits)).c_str()).get()) >= 0) {
            EXPECT_EQ(shown, kShownOverflow) << what;
            continue;
        }
        ASSERT_TRUE(IsNumberText(shown.c_str())) << what << " shows " << shown;
        const bool belowOne = mpfr_cmpabs_ui(truth.get(), 1) < 0;
        CDecNumber ours(shown.c_str());
        const int correct = belowOne ? CorrectDecimals(ours, truth) : CorrectSignificantDigits(ours, truth);
        EXPECT_GE(correct, a.floor) << a.kind << ": " << what << "\nshows " << Shortened(shown) << ", "
                                    << (belowOne ? "decimals" : "significant digits") << " right: " << correct;
        auto found = worst.find(a.kind);
        if (found == worst.end() || correct < found->second.first)
            worst[a.kind] = {correct, Shortened(a.x) + (a.exponent.empty() ? "" : " ^ " + Shortened(a.exponent))};
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("    %s%s: %d arguments, seed %u, %.1f s\n", key.key, Radians(key) ? " in radians" : "", count, seed,
                seconds);
    for (const auto& [kind, least] : worst)
        std::printf("      %-28s least %d right (%s)\n", kind.c_str(), least.first, least.second.c_str());
}

std::string KeyName(const ::testing::TestParamInfo<size_t>& info)
{
    std::string name;
    for (char c : std::string(Keys()[info.param].key))
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    if (Radians(Keys()[info.param])) name += "Radians";
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryKey, RandomAgainstMpfr, ::testing::Range(size_t(0), Keys().size()), KeyName);

}  // namespace
