// The slowest things a key or a paste can ask of the calculator: every
// function key on the most demanding display texts (999 nines and their
// negative, 10^-990, each error text), power on extreme operands, sums
// that overflow, and the hidden self tests on their worst fields and step
// counts. Each figure is one key (or one self-test command) from a prepared
// display; the slowest must stay under a second.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "CalculatorPanel.h"
#include "KeyTokens.h"
#include "TextDisplay.h"

namespace {

const std::string kNines(999, '9');
const std::string kTiny = "0." + std::string(989, '0') + "1";  // 10^-990

struct DisplayCase {
    std::string name;
    std::string setup;  // key tokens pressed before the timed key
};

std::vector<DisplayCase> Displays()
{
    return {
        {"nines", "paste:" + kNines},     {"-nines", "paste:-" + kNines}, {"1e-990", "paste:" + kTiny},
        {"-1e-990", "paste:-" + kTiny},   {"domain-error", "log10"},      {"error", "C log10"},
        {"overflow-error", "4 5 0 log2"}, {"undefined-error", "1 / 0 ="},
    };
}

const char* const kFunctionKeys[] = {"route",    "sin()", "cos()", "tan()", "arcsin()", "arccos()",
                                     "arctan()", "log10", "exp",   "log2",  "M1+"};

void PressTokens(CCalculatorPanel& panel, const std::string& tokens)
{
    size_t at = 0;
    while (at < tokens.size()) {
        size_t end = tokens.find(' ', at);
        if (end == std::string::npos) end = tokens.size();
        if (end > at) PressKeyToken(panel, tokens.substr(at, end - at).c_str());
        at = end + 1;
    }
}

// Setup keys, then the timed keys, on a fresh calculator each iteration,
// with the trigonometric keys in the given unit.
void PressAfter(benchmark::State& state, std::string setup, std::string timed, EAngleUnit unit = EAngleUnit::Degrees)
{
    CTextDisplay display;
    CCalculatorPanel panel(display);
    panel.SetAngleUnit(unit);
    for (auto _ : state) {
        state.PauseTiming();
        g_numMem1 = "";
        g_numMem2 = "";
        panel.Start();
        panel.PressClear();
        PressTokens(panel, setup);
        state.ResumeTiming();
        PressTokens(panel, timed);
        benchmark::DoNotOptimize(display.Text());
    }
}

void SelfTest(benchmark::State& state, int command, std::string a, std::string b, std::string count)
{
    for (auto _ : state) {
        SelfTestOutcome shown = CCalculatorPanel::SelfTest(command, a.c_str(), b.c_str(), count.c_str());
        benchmark::DoNotOptimize(shown.value.m_szText);
    }
}

void RegisterAll()
{
    for (const DisplayCase& d : Displays())
        for (const char* key : kFunctionKeys)
            benchmark::RegisterBenchmark((std::string(key) + "/" + d.name).c_str(), PressAfter, d.setup, std::string(key),
                                         EAngleUnit::Degrees)
                ->Unit(benchmark::kMillisecond);
    // The trigonometric keys in radians: the longest reductions (all 999
    // digits) and the tiny angles.
    for (const DisplayCase& d : Displays())
        for (const char* key : {"sin()", "cos()", "tan()", "arcsin()", "arccos()", "arctan()"})
            benchmark::RegisterBenchmark((std::string(key) + "-rad/" + d.name).c_str(), PressAfter, d.setup, std::string(key),
                                         EAngleUnit::Radians)
                ->Unit(benchmark::kMillisecond);

    struct KeysCase {
        const char* name;
        std::string setup;
        std::string timed;
    };
    // Perfect powers of 249 and 499 nines: the exact-power proof reads their
    // roots from an approximation and checks them on whole numbers.
    const CDecNumber nines249(std::string(249, '9').c_str());
    const CDecNumber nines499(std::string(499, '9').c_str());
    const CDecNumber square249 = nines249 * nines249;
    const std::string fourth249 = (square249 * square249).m_szText;  // 996 digits
    const std::string square499 = (nines499 * nines499).m_szText;    // 998 digits
    const KeysCase keys[] = {
        {"pow/nines^nines", "paste:" + kNines + " pow(^) paste:" + kNines, "="},
        {"pow/nines^-nines", "paste:" + kNines + " pow(^) paste:-" + kNines, "="},
        {"pow/1e-990^nines", "paste:" + kTiny + " pow(^) paste:" + kNines, "="},
        {"pow/1e-990^-1e-990", "paste:" + kTiny + " pow(^) paste:-" + kTiny, "="},
        {"pow/-nines^0.5", "paste:-" + kNines + " pow(^) paste:0.5", "="},
        {"pow/2^3320", "2 pow(^) 3320", "="},
        {"pow/2^-3320", "2 pow(^) paste:-3320", "="},
        {"pow/fourth^0.75", "paste:" + fourth249 + " pow(^) paste:0.75", "="},    // exact: 747 digits
        {"pow/fourth^-0.75", "paste:" + fourth249 + " pow(^) paste:-0.75", "="},  // root proved, no decimal
        {"pow/square^1.5", "paste:" + square499 + " pow(^) paste:1.5", "="},      // root proved, too long
        {"pow/square^0.5", "paste:" + square499 + " pow(^) paste:0.5", "="},      // exact: 499 nines
        {"pow/nines^0.01", "paste:" + kNines + " pow(^) paste:0.01", "="},
        {"pow/tiny-long^-100", "paste:0." + std::string(39, '0') + std::string(959, '7') + " pow(^) paste:-100", "="},
        // A base near 1 to a huge exponent (the logarithm of the exact
        // distance to 1), and a power next to 10^999 (the overflow decided
        // on exponent * ln base).
        {"pow/near1^-1e988", "paste:0." + std::string(988, '9') + " pow(^) paste:-1" + std::string(988, '0'), "="},
        {"pow/near1-long^nines", "paste:1." + std::string(900, '0') + std::string(98, '3') + " pow(^) paste:" + kNines, "="},
        {"pow/10^999-1e-985", "10 pow(^) paste:998." + std::string(985, '9'), "="},
        {"arccos()/1-3e-998", "paste:0." + std::string(997, '9') + "7", "arccos()"},
        {"arcsin()/1-1e-998", "paste:0." + std::string(998, '9'), "arcsin()"},
        {"add/nines+nines", "paste:" + kNines + " + paste:" + kNines, "="},
        {"divide/nines/1e-990", "paste:" + kNines + " / paste:" + kTiny, "="},
        {"paste/5000-digits", "", "paste:" + std::string(5000, '7')},
        {"paste/refused", "", "paste:+"},
    };
    for (const KeysCase& k : keys)
        benchmark::RegisterBenchmark(k.name, PressAfter, k.setup, k.timed, EAngleUnit::Degrees)->Unit(benchmark::kMillisecond);

    const std::string longField(3000, '9');
    struct SelfTestCase {
        const char* name;
        int command;
        std::string a, b, count;
    };
    const SelfTestCase tests[] = {
        {"selftest/add-long-fields", 1000, longField, longField, ""},
        {"selftest/divide-nines-by-1e-990", 1006, kNines, kTiny, ""},
        {"selftest/divide-letters", 1006, std::string(3000, 'x'), "y", ""},
        {"selftest/root-2-maxcount", 1007, "2", "", "2147483647"},
        {"selftest/root-nines-maxcount", 1007, kNines, "", "2147483647"},
        {"selftest/root-1e-990-maxcount", 1007, kTiny, "", "2147483647"},
        {"selftest/root-minus2-maxcount", 1007, "-2", "", "2147483647"},
        {"selftest/root-minus-nines-maxcount", 1007, "-" + kNines, "", "2147483647"},
        {"selftest/root-letters-maxcount", 1007, "abc", "", "2147483647"},
        {"selftest/root-long-letters-maxcount", 1007, std::string(1000, 'z'), "", "2147483647"},
    };
    for (const SelfTestCase& t : tests)
        benchmark::RegisterBenchmark(t.name, SelfTest, t.command, t.a, t.b, t.count)->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv)
{
    RegisterAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
