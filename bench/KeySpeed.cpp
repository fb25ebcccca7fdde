/*
 * Builds a fixed list of key cases from seeded digit strings and times one case at a time. Timing
 * starts a fresh panel, presses the case's setup tokens untimed, and then snapshots the shared
 * global registers, the pending operation and the display text. Each timed press first restores
 * that snapshot, so every press sees the same input. The sample size doubles until one sample
 * lasts 2 ms. Samples are then taken until at least five exist and minimumMs has been timed, and
 * the median time per press is returned.
 */
#include "KeySpeed.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <sstream>
#include <string>

#include "CalculatorPanel.h"
#include "KeyTokens.h"
#include "Registers.h"
#include "TextDisplay.h"

namespace {

// count digits, the same on every machine (minstd_rand is fully specified).
std::string Digits(unsigned seed, int count)
{
    // Each seed always yields the same digit string, so every build sees identical operands.
    std::minstd_rand generator(seed);
    std::string digits;
    for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + generator() % 10);
    digits.back() = '7';  // no trailing zero: all 999 digits count
    return digits;
}

void PressTokens(CCalculatorPanel& panel, const std::string& tokens)
{
    std::istringstream words(tokens);
    std::string token;
    while (words >> token) PressKeyToken(panel, token.c_str());
}

}  // namespace

const std::vector<KeySpeedCase>& KeySpeedCases()
{
    // The list is built once, on the first call, and later calls return the same vector. For
    // example, "31." plus 997 digits gives a 999-digit operand.
    static const std::vector<KeySpeedCase> cases = {
        {"sin", "paste:31." + Digits(1, 997), "sin()"},
        {"exp", "paste:2000." + Digits(2, 995), "exp"},
        {"log10", "paste:7" + Digits(3, 998), "log10"},
        {"pow", "paste:7" + Digits(4, 998) + " pow(^) paste:0.7" + Digits(5, 997), "="},
        {"sqrt", "paste:7" + Digits(6, 998), "route"},
        {"divide", "paste:7" + Digits(7, 998) + " / paste:3." + Digits(8, 998), "="},
        {"add", "paste:7" + Digits(9, 600) + "." + Digits(10, 398) + " + paste:3" + Digits(11, 500) + "." + Digits(12, 400), "="},
        {"subtract", "paste:7" + Digits(13, 600) + "." + Digits(14, 398) + " - paste:3" + Digits(15, 500) + "." + Digits(16, 400),
         "="},
    };
    return cases;
}

double TimeKeySpeedCase(const KeySpeedCase& speedCase, double minimumMs)
{
    using Clock = std::chrono::steady_clock;
    CTextDisplay display;
    CCalculatorPanel panel(display);
    // These are emptied before Start so that input and accumulator values left by a previous case
    // do not leak into this one's setup.
    g_numInput = "";
    g_numAccum = "";
    panel.Start();
    PressTokens(panel, speedCase.setup);
    // The registers and display as the setup left them, put back before
    // each press, so a sample can press the key many times: a browser's
    // clock counts in steps of up to 0.1 ms.
    const CDecNumber input = g_numInput, accum = g_numAccum, mem1 = g_numMem1, mem2 = g_numMem2;
    const int32_t pending = g_nPendingOp;
    const std::string shown = display.Text();
    // The restores happen inside the timed loop, so their cost is part of each press.
    const auto press = [&](int count) {
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < count; ++i) {
            g_numInput = input;
            g_numAccum = accum;
            g_numMem1 = mem1;
            g_numMem2 = mem2;
            g_nPendingOp = pending;
            display.SetText(shown.c_str());
            PressKeyToken(panel, speedCase.key.c_str());
        }
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    // Presses per sample: enough for 2 ms.
    int perSample = 1;
    // Each calibration press is discarded. For example, at 0.3 ms a press, counts 1, 2 and 4 fall
    // short, and 8 (2.4 ms) is kept. The cap at 2^20 bounds very fast keys.
    while (perSample < (1 << 20)) {
        if (press(perSample) >= 2) break;
        perSample *= 2;
    }
    std::vector<double> times;
    double total = 0;
    while (times.size() < 5 || total < minimumMs) {
        const double ms = press(perSample);
        times.push_back(ms / perSample);
        total += ms;
    }
    // The median sits at index size/2, which for an even count is the upper of the two middle
    // samples (six samples: index 3).
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
}
