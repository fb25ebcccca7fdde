// The arithmetic at 100, 500 and 999 digits (sums and differences from 10),
// several ways on the same digits:
//   fast    - the calculator's operator (CDecNumber x * y)
//   limb    - the limb route alone: both texts read into CLimbNumber, its
//             operator, the result printed back (the operator less its
//             result's construction)
//   words   - sums and differences: the digit-word kernel on the magnitudes
//   char    - the character-by-character kernel alone
//   gmp     - GMP integers, text in and text out included (mpz_set_str, the
//             operation on the digits scaled as the engine scales them,
//             mpz_get_str)
// Names are "op/digits/way". After the runs a table gives char/fast
// (target: at least 100 for * and / at 999 digits) and fast/gmp (target: at
// most 10), from the fastest repetition of each (--benchmark_repetitions=N).
#include <benchmark/benchmark.h>
#include <gmp.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "DecNumber.h"
#include "LimbRoute.h"
#include "WordKernels.h"
#include "CharKernels.h"

namespace {

enum class Op { Add, Subtract, Multiply, Divide };

struct Case {
    std::string name;  // "op/digits"
    Op op;
    std::string a, b;  // unsigned operand texts
};

std::string RandomDigits(std::mt19937& random, int n)
{
    std::string s;
    s.push_back(char('1' + random() % 9));
    while (int(s.size()) < n) s.push_back(char('0' + random() % 10));
    return s;
}

// A number of n digits, one of them before the point, as the functions
// produce them.
std::string Operand(std::mt19937& random, int n)
{
    std::string s = RandomDigits(random, n);
    return s.substr(0, 1) + "." + s.substr(1);
}

std::vector<Case> Cases()
{
    std::mt19937 random(20261217);
    std::vector<Case> cases;
    for (int n : {100, 500, 999}) {
        const std::string tag = "/" + std::to_string(n);
        cases.push_back({"mul" + tag, Op::Multiply, Operand(random, n), Operand(random, n)});
        cases.push_back({"div" + tag, Op::Divide, Operand(random, n), Operand(random, n)});
        cases.push_back({"add" + tag, Op::Add, Operand(random, n), Operand(random, n)});
    }
    // A series term over a small whole number, as the functions divide.
    const std::string term = "0." + RandomDigits(random, 997);
    cases.push_back({"div-small/110", Op::Divide, term, "110"});
    cases.push_back({"div-small/7", Op::Divide, term, "7"});
    // A generator of their own keeps the operands above as they were. A
    // short sum as the functions form them, then typed sums and differences:
    // a third of the digits before the point, and fractions of different
    // lengths, so that the operands do not line up.
    std::mt19937 more(20260501);
    cases.push_back({"add/10", Op::Add, Operand(more, 10), Operand(more, 10)});
    for (int n : {10, 100, 999}) {
        const std::string tag = "/" + std::to_string(n);
        const int integers = n / 3;
        const std::string a = RandomDigits(more, integers) + "." + RandomDigits(more, n - integers);
        const std::string b = RandomDigits(more, integers - 1) + "." + RandomDigits(more, n - integers - 2);
        cases.push_back({"add-typed" + tag, Op::Add, a, b});
        cases.push_back({"sub-typed" + tag, Op::Subtract, a, b});
    }
    return cases;
}

void RunFast(benchmark::State& state, const Case& c)
{
    const CDecNumber x(c.a.c_str()), y(c.b.c_str());
    for (auto _ : state) {
        CDecNumber r = c.op == Op::Add ? x + y : c.op == Op::Subtract ? x - y : c.op == Op::Multiply ? x * y : x / y;
        benchmark::DoNotOptimize(r.m_szText);
    }
}

Operation OperationOf(Op op)
{
    switch (op) {
    case Op::Add: return Operation::kAdd;
    case Op::Subtract: return Operation::kSubtract;
    case Op::Multiply: return Operation::kMultiply;
    default: return Operation::kDivide;
    }
}

void RunLimb(benchmark::State& state, const Case& c)
{
    static CDecNumber r;
    const int la = int(c.a.size()), lb = int(c.b.size());
    const Operation op = OperationOf(c.op);
    for (auto _ : state) {
        bool handled = OperateOnLimbs(op, c.a.c_str(), la, c.b.c_str(), lb, 0, r);
        benchmark::DoNotOptimize(handled);
        benchmark::DoNotOptimize(r.m_szText);
    }
}

void RunWords(benchmark::State& state, const Case& c)
{
    static CDecNumber r;
    const int la = int(c.a.size()), lb = int(c.b.size());
    for (auto _ : state) {
        bool handled =
            c.op == Op::Add ? WordAdd(c.a.c_str(), la, c.b.c_str(), lb, r) : WordSubtract(c.a.c_str(), la, c.b.c_str(), lb, r);
        benchmark::DoNotOptimize(handled);
        benchmark::DoNotOptimize(r.m_szText);
    }
}

void RunCharKernel(benchmark::State& state, const Case& c)
{
    static CDecNumber r;
    const int la = int(c.a.size()), lb = int(c.b.size());
    for (auto _ : state) {
        if (c.op == Op::Add) CharAdd(c.a.c_str(), la, c.b.c_str(), lb, r);
        else if (c.op == Op::Subtract) CharSubtract(c.a.c_str(), la, c.b.c_str(), lb, r);
        else if (c.op == Op::Multiply) CharMultiply(c.a.c_str(), la, c.b.c_str(), lb, r);
        else CharDivide(c.a.c_str(), la, c.b.c_str(), lb, r);
        benchmark::DoNotOptimize(r.m_szText);
    }
}

// The digits of a text without its point, and its fraction digit count.
std::string DigitsOf(const std::string& text, int& fraction)
{
    const size_t point = text.find('.');
    fraction = point == std::string::npos ? 0 : int(text.size() - point - 1);
    return point == std::string::npos ? text : text.substr(0, point) + text.substr(point + 1);
}

// The same values in GMP: sums and products of the digit strings with their
// fractions lined up; quotients as floor(A 10^e / B) with e chosen so that
// 990 fraction digits come out, as the engine computes them.
void RunGmp(benchmark::State& state, const Case& c)
{
    int fa = 0, fb = 0;
    std::string da = DigitsOf(c.a, fa), db = DigitsOf(c.b, fb);
    const bool sum = c.op == Op::Add || c.op == Op::Subtract;
    if (sum) {
        while (fa < fb) da.push_back('0'), ++fa;
        while (fb < fa) db.push_back('0'), ++fb;
    }
    const int e = kQuotientDecimals - fa + fb;
    if (c.op == Op::Divide && e < 0) da.resize(da.size() - size_t(-e));  // floor of a floor
    mpz_t x, y, z, scale;
    mpz_inits(x, y, z, scale, nullptr);
    mpz_ui_pow_ui(scale, 10, e > 0 ? unsigned(e) : 0u);
    std::vector<char> out(da.size() + db.size() + kQuotientDecimals + 16);
    for (auto _ : state) {
        mpz_set_str(x, da.c_str(), 10);
        mpz_set_str(y, db.c_str(), 10);
        if (c.op == Op::Add) {
            mpz_add(z, x, y);
        } else if (c.op == Op::Subtract) {
            mpz_sub(z, x, y);
        } else if (c.op == Op::Multiply) {
            mpz_mul(z, x, y);
        } else {
            if (e > 0) mpz_mul(x, x, scale);
            mpz_tdiv_q(z, x, y);
        }
        mpz_get_str(out.data(), 10, z);
        benchmark::DoNotOptimize(out.data());
    }
    mpz_clears(x, y, z, scale, nullptr);
}

// Keeps each run's time per iteration for the ratio table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            // The fastest repetition: on a shared machine the others carry noise.
            const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            auto [it, added] = seconds_.emplace(run.run_name.function_name, seconds);
            if (!added && seconds < it->second) it->second = seconds;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios(const std::vector<Case>& cases) const
    {
        std::printf("\n%-16s %10s %10s %10s %12s %10s %12s %10s %11s\n", "case", "fast us", "limb us", "words us", "char us",
                    "gmp us", "char/fast", "fast/gmp", "limb/words");
        for (const Case& c : cases) {
            const double fast = Get(c.name + "/fast"), limb = Get(c.name + "/limb"), words = Get(c.name + "/words"),
                         character = Get(c.name + "/char"), gmp = Get(c.name + "/gmp");
            if (fast <= 0) continue;
            // The targets hold for products and quotients of 999 digits.
            const bool sum = c.op == Op::Add || c.op == Op::Subtract;
            const bool targeted = !sum && c.name.find("/999") != std::string::npos;
            const bool met = character / fast >= 100 && fast / gmp <= 10;
            char wordsColumn[16] = "", ratioColumn[16] = "";
            if (words > 0) {
                std::snprintf(wordsColumn, sizeof wordsColumn, "%.2f", words * 1e6);
                if (limb > 0) std::snprintf(ratioColumn, sizeof ratioColumn, "%.3f", limb / words);
            }
            std::printf("%-16s %10.2f %10.2f %10s %12.2f %10.2f %12.1f %10.2f %11s  %s\n", c.name.c_str(), fast * 1e6, limb * 1e6,
                        wordsColumn, character * 1e6, gmp * 1e6, character / fast, fast / gmp, ratioColumn,
                        !targeted ? ""
                        : met     ? "targets met"
                                  : "TARGET MISSED");
        }
    }

private:
    double Get(const std::string& name) const
    {
        auto it = seconds_.find(name);
        return it == seconds_.end() ? 0 : it->second;
    }
    std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<Case> cases = Cases();
    for (const Case& c : cases) {
        benchmark::RegisterBenchmark((c.name + "/fast").c_str(), RunFast, c)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((c.name + "/limb").c_str(), RunLimb, c)->Unit(benchmark::kMicrosecond);
        if (c.op == Op::Add || c.op == Op::Subtract)
            benchmark::RegisterBenchmark((c.name + "/words").c_str(), RunWords, c)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((c.name + "/char").c_str(), RunCharKernel, c)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((c.name + "/gmp").c_str(), RunGmp, c)->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios(cases);
    benchmark::Shutdown();
    return 0;
}
