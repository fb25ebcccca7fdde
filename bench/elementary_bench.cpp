// Each function key of the calculator, pressed on a fixed argument: the
// argument is pasted into the entry and the key's button is pressed, so the
// figures include the key's degree conversions. Power is base, pow(^),
// exponent, "＝". The names are "key/argument" ("key-rad/argument" in
// radians); bench/compare-bc.sh finds bc's counterpart of each by that name.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "CalculatorPanel.h"
#include "Elementary.h"
#include "TextDisplay.h"

namespace {

// Control ids of the function keys.
constexpr int kRoute = 1039;
constexpr int kSin = 1040;
constexpr int kCos = 1041;
constexpr int kTan = 1042;
constexpr int kArcSin = 1044;
constexpr int kArcCos = 1045;
constexpr int kArcTan = 1046;
constexpr int kLog10 = 1047;
constexpr int kExp = 1048;
constexpr int kFactorial = 1049;  // captioned "log2"
constexpr int kPowerKey = 1050;

struct KeyCase {
    std::string name;
    int controlId;
    std::string argument;  // the base for power
    std::string exponent;  // power only
    EAngleUnit unit = EAngleUnit::Degrees;
};

std::vector<KeyCase> Cases()
{
    const std::string tenTo998 = "1" + std::string(998, '0');
    // pi / 2 truncated after 990 decimals: tan about 10^990.
    const std::string halfPi990 = std::string(kHalfPi).substr(0, 2 + 990);
    const EAngleUnit rad = EAngleUnit::Radians;
    return {
        // The functions compared with bc.
        {"sin/30", kSin, "30", ""},
        {"cos/30", kCos, "30", ""},
        {"tan/30", kTan, "30", ""},
        {"arcsin/0.5", kArcSin, "0.5", ""},
        {"arccos/0.5", kArcCos, "0.5", ""},
        {"arctan/0.5", kArcTan, "0.5", ""},
        {"arctan/1", kArcTan, "1", ""},
        {"exp/1", kExp, "1", ""},
        {"exp/-1000", kExp, "-1000", ""},
        {"exp/2000", kExp, "2000", ""},
        {"log10/2", kLog10, "2", ""},
        {"sqrt/2", kRoute, "2", ""},
        {"pow/2^0.5", kPowerKey, "2", "0.5"},
        {"pow/2^101", kPowerKey, "2", "101"},
        {"factorial/449", kFactorial, "449", ""},
        // The slowest arguments each key can meet: series that run to their
        // caps, the longest reductions and iterations.
        {"arcsin/0.7", kArcSin, "0.7", ""},
        {"arcsin/0.7000001", kArcSin, "0.7000001", ""},
        {"arctan/0.7", kArcTan, "0.7", ""},
        {"exp/2300", kExp, "2300", ""},
        {"exp/1e998", kExp, tenTo998, ""},
        {"log10/1e998", kLog10, tenTo998, ""},
        {"sqrt/1e998", kRoute, tenTo998, ""},
        {"sqrt/99999999999999999999", kRoute, "99999999999999999999", ""},  // alternates to the cap
        {"sin/1e998", kSin, tenTo998, ""},
        {"pow/1.5^-100", kPowerKey, "1.5", "-100"},
        {"factorial/1000", kFactorial, "1000", ""},
        // Beside the exact values: the series just off them, and the powers
        // proved exact (the root read from the power itself, or from one
        // more exponential).
        {"sin/31", kSin, "31", ""},
        {"cos/31", kCos, "31", ""},
        {"tan/31", kTan, "31", ""},
        {"pow/9^0.5", kPowerKey, "9", "0.5"},
        {"pow/16^0.75", kPowerKey, "16", "0.75"},
        // Within 0.01 of ±1 the inverse sine and cosine take the angle from
        // the distance to 1; a base below 1 to a whole negative exponent
        // whose product would be cut takes its reciprocal first.
        {"arccos/1-3e-998", kArcCos, "0." + std::string(997, '9') + "7", ""},
        {"arcsin/0.999", kArcSin, "0.999", ""},
        {"arccos/0.9999999", kArcCos, "0.9999999", ""},
        {"pow/0.000001234567^-100", kPowerKey, "0.000001234567", "-100"},
        // Radians: the reduction by multiples of pi / 2 on exact integers
        // (from 10^20 on), and next to pi / 2 the cotangent of the distance.
        {"sin-rad/1", kSin, "1", "", rad},
        {"cos-rad/1", kCos, "1", "", rad},
        {"tan-rad/1", kTan, "1", "", rad},
        {"sin-rad/1e20", kSin, "1" + std::string(20, '0'), "", rad},
        {"cos-rad/1e20", kCos, "1" + std::string(20, '0'), "", rad},
        {"tan-rad/1e20", kTan, "1" + std::string(20, '0'), "", rad},
        {"sin-rad/1e998", kSin, tenTo998, "", rad},
        {"cos-rad/1e998", kCos, tenTo998, "", rad},
        {"tan-rad/1e998", kTan, tenTo998, "", rad},
        {"sin-rad/1.5707963267948966", kSin, "1.5707963267948966", "", rad},
        {"cos-rad/1.5707963267948966", kCos, "1.5707963267948966", "", rad},
        {"tan-rad/1.5707963267948966", kTan, "1.5707963267948966", "", rad},
        {"tan-rad/pi2-990", kTan, halfPi990, "", rad},
        {"arcsin-rad/0.5", kArcSin, "0.5", "", rad},
    };
}

void PressKey(benchmark::State& state, const KeyCase& key)
{
    CTextDisplay display;
    CCalculatorPanel panel(display);
    panel.Start();
    panel.SetAngleUnit(key.unit);
    for (auto _ : state) {
        panel.PressClear();
        panel.PasteText(key.argument.c_str());
        panel.PressControl(key.controlId);
        if (key.controlId == kPowerKey) {
            panel.PasteText(key.exponent.c_str());
            panel.PressEquals();
        }
        benchmark::DoNotOptimize(display.Text());
    }
}

}  // namespace

int main(int argc, char** argv)
{
    for (const KeyCase& key : Cases()) {
        benchmark::RegisterBenchmark(key.name.c_str(), PressKey, key)->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
