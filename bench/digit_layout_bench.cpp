// What the digits window and the note add to every key: the layout of the
// display and both memories at their longest (999 digits each), and the
// note's count of significant digits.
#include <benchmark/benchmark.h>

#include <string>

#include "DigitLayout.h"

namespace {

const std::string kNines = "-" + std::string(999, '9');
const std::string kOneSeventh = [] {
    std::string text = "0.";
    while (text.size() < 992) text += "142857";
    return text.substr(0, 992);
}();
const std::string kPi = "3." + std::string(998, '1');

void BM_DigitReportThreeNumbers(benchmark::State& state)
{
    const int perRow = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::string text = JoinDigitLines(DigitReport(kOneSeventh.c_str(), kPi.c_str(), kNines.c_str(), perRow, true), "\r\n");
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_DigitReportThreeNumbers)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_SignificantDigitsNote(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(SignificantDigitsNote(kNines.c_str()));
}
BENCHMARK(BM_SignificantDigitsNote)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
