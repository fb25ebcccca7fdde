// Exact values of the trigonometric keys at the angles where they are
// rational, and of the inverse keys at those values.
#include "ExactAngles.h"

#include <cstdlib>
#include <string>

#include "Elementary.h"

const char kUndefinedTangent[] = "undefined";

namespace {

// A whole number of degrees in (-360, 360), or false for any other value.
bool WholeDegrees(const CDecNumber& degrees, int& whole)
{
    CDecNumber value = degrees;
    if (!(value > -360 && value < 360)) return false;
    CDecNumber integer = value;
    IntegerPart(integer);
    if (!(integer == value)) return false;
    whole = std::atoi(integer.m_szText);
    return true;
}

// k modulo n in [0, n).
int Modulo(int k, int n) { return ((k % n) + n) % n; }

// sin(30k degrees) for k = 0..11; nullptr where it is irrational (+-sqrt 3 / 2).
const char* const kSineBy30[12] = {"0", "0.5", nullptr, "1", nullptr, "0.5", "0", "-0.5", nullptr, "-1", nullptr, "-0.5"};
// tan(45k degrees) for k = 0..3 (the period is 180 degrees).
const char* const kTangentBy45[4] = {"0", "1", kUndefinedTangent, "-1"};

}  // namespace

const char* ExactTrigValue(TrigFunction function, const CDecNumber& degrees)
{
    int whole = 0;
    if (!WholeDegrees(degrees, whole)) return nullptr;
    switch (function) {
    case TrigFunction::kSine:
        if (whole % 30 != 0) return nullptr;
        return kSineBy30[Modulo(whole / 30, 12)];
    case TrigFunction::kCosine:  // cos x = sin(x + 90)
        if (whole % 30 != 0) return nullptr;
        return kSineBy30[Modulo(whole / 30 + 3, 12)];
    case TrigFunction::kTangent:
        if (whole % 45 != 0) return nullptr;
        return kTangentBy45[Modulo(whole / 45, 4)];
    }
    return nullptr;
}

const char* ExactInverseAngle(InverseTrigFunction function, const CDecNumber& x)
{
    struct Row {
        const char* x;
        const char* arcSine;
        const char* arcCosine;
        const char* arcTangent;
    };
    // The series give arcsin 0 and arctan 0 exactly already ("-0" for "-0").
    // clang-format off
    static const Row kRows[] = {
        {"0",    nullptr, "90", nullptr},
        {"0.5",  "30",  "60",  nullptr},
        {"-0.5", "-30", "120", nullptr},
        {"1",    "90",  "0",   "45"},
        {"-1",   "-90", "180", "-45"},
    };
    // clang-format on
    CDecNumber value = x;
    for (const Row& row : kRows) {
        if (!(value == CDecNumber(row.x))) continue;
        switch (function) {
        case InverseTrigFunction::kArcSine: return row.arcSine;
        case InverseTrigFunction::kArcCosine: return row.arcCosine;
        case InverseTrigFunction::kArcTangent: return row.arcTangent;
        }
    }
    return nullptr;
}

bool ExactInverseRadians(InverseTrigFunction function, const CDecNumber& x, CDecNumber& angle)
{
    // Multiples of pi / 2: 0, 1, 2, -1; kNone where the angle is irrational.
    constexpr int kNone = 9;
    struct Row {
        const char* x;
        int arcSine;
        int arcCosine;
        int arcTangent;
    };
    static const Row kRows[] = {
        {"0", 0, 1, 0},
        {"1", 1, 0, kNone},
        {"-1", -1, 2, kNone},
    };
    CDecNumber value = x;
    for (const Row& row : kRows) {
        if (!(value == CDecNumber(row.x))) continue;
        int halves = kNone;
        switch (function) {
        case InverseTrigFunction::kArcSine: halves = row.arcSine; break;
        case InverseTrigFunction::kArcCosine: halves = row.arcCosine; break;
        case InverseTrigFunction::kArcTangent: halves = row.arcTangent; break;
        }
        if (halves == kNone) return false;
        if (halves == 0) angle = "0";
        else if (halves == 1) angle = kHalfPi;
        else if (halves == 2) angle = kPi;
        else angle = ("-" + std::string(kHalfPi)).c_str();
        return true;
    }
    return false;
}
