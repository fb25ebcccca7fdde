// The function keys' arithmetic: one elementary function applied to the
// displayed text, with no register read or written (the panel writes the
// outcome). The trigonometric keys work in degrees or in radians; every intermediate
// result is assigned to a number (and so normalised and cut) before the
// next step.
#include "FunctionEvaluation.h"

#include "ExactAngles.h"
#include "UiText.h"

namespace {

// Computes a key's result from x; returns the error to show instead, or
// ErrorKind::kNone when result holds the value.
using FunctionBody = ErrorKind (*)(const CPiSource& pi, CDecNumber& x, CDecNumber& result);

// Degrees to radians: x × π, then ÷ 180, in that order.
void ToRadians(const CPiSource& pi, CDecNumber& x)
{
    x = x * pi.m_numPi;
    x = x / CDecNumber(180);
}

// Radians to degrees: r × 180, then ÷ π.
void ToDegrees(const CPiSource& pi, CDecNumber& r, CDecNumber& result)
{
    r = r * CDecNumber(180);
    result = r / pi.m_numPi;
}

// |x| > 1 puts arcsin() and arccos() outside their domain.
bool BeyondOne(CDecNumber& x)
{
    CDecNumber magnitude;
    if (x < 0) magnitude = x * CDecNumber(-1);
    else magnitude = x;
    return magnitude > 1;
}

ErrorKind Sqrt(const CPiSource& pi, CDecNumber& x, CDecNumber& result)
{
    if (x < 0) return ErrorKind::kDomain;  // DecSqrt would give 0
    DecSqrt(pi, result, x);
    return ErrorKind::kNone;
}

// A sine or cosine the series computed a hair beyond 1 (from the truncated
// pi near 90 degrees) is shown as 1, so that it stays in the inverse keys'
// domain; no sine or cosine is larger.
void WithinOne(CDecNumber& value)
{
    if (value > 1) value = "1";
    else if (value < -1) value = "-1";
}

// sin() and cos(): whole turns off exactly, then the exact value where it is
// rational, else the series on the radians, kept within [-1, 1].
ErrorKind SineOrCosine(TrigFunction function, const CPiSource& pi, CDecNumber& x, CDecNumber& result)
{
    DecReduceDegrees(x, x);
    if (const char* exact = ExactTrigValue(function, x)) {
        result = exact;
        return ErrorKind::kNone;
    }
    ToRadians(pi, x);
    if (function == TrigFunction::kSine) DecSin(pi, result, x);
    else DecCos(pi, result, x);
    WithinOne(result);
    return ErrorKind::kNone;
}

ErrorKind Sin(const CPiSource& pi, CDecNumber& x, CDecNumber& result) { return SineOrCosine(TrigFunction::kSine, pi, x, result); }

ErrorKind Cos(const CPiSource& pi, CDecNumber& x, CDecNumber& result)
{
    return SineOrCosine(TrigFunction::kCosine, pi, x, result);
}

// tan(): whole turns off exactly; at a multiple of 45 degrees the exact value,
// or at an odd multiple of 90 no value at all (pi is truncated, so the
// cosine computed there would be tiny but not 0, and the quotient a huge
// number that means nothing); else DecTanDegrees.
ErrorKind Tan(const CPiSource& pi, CDecNumber& x, CDecNumber& result)
{
    DecReduceDegrees(x, x);
    if (const char* exact = ExactTrigValue(TrigFunction::kTangent, x)) {
        if (exact == kUndefinedTangent) return ErrorKind::kUndefined;
        result = exact;
        return ErrorKind::kNone;
    }
    return DecTanDegrees(pi, result, x) ? ErrorKind::kNone : ErrorKind::kUndefined;
}

ErrorKind Pi(const CPiSource& pi, CDecNumber&, CDecNumber& result)
{
    result = pi.m_numPi;
    return ErrorKind::kNone;
}

// The exact angle where it is rational; otherwise r = the inverse function
// of x in radians, then r × 180 ÷ π.
using InverseFunction = CDecNumber& (*)(const CPiSource&, CDecNumber&, CDecNumber);
void InverseInDegrees(InverseTrigFunction function, InverseFunction inverse, const CPiSource& pi, CDecNumber& x,
                      CDecNumber& result)
{
    if (const char* exact = ExactInverseAngle(function, x)) {
        result = exact;
        return;
    }
    CDecNumber r;
    inverse(pi, r, x);
    ToDegrees(pi, r, result);
}

ErrorKind ArcSin(const CPiSource& pi, CDecNumber& x, CDecNumber& result)
{
    if (BeyondOne(x)) return ErrorKind::kDomain;
    InverseInDegrees(InverseTrigFunction::kArcSine, DecArcSin, pi, x, result);
    return ErrorKind::kNone;
}

ErrorKind ArcCos(const CPiSource& pi, CDecNumber& x, CDecNumber& result)
{
    if (BeyondOne(x)) return ErrorKind::kDomain;
    InverseInDegrees(InverseTrigFunction::kArcCosine, DecArcCos, pi, x, result);
    return ErrorKind::kNone;
}

ErrorKind ArcTan(const CPiSource& pi, CDecNumber& x, CDecNumber& result)
{
    InverseInDegrees(InverseTrigFunction::kArcTangent, DecArcTan, pi, x, result);
    return ErrorKind::kNone;
}

ErrorKind Log10(const CPiSource& pi, CDecNumber& x, CDecNumber& result)
{
    if (x.GetLength() == 0) return ErrorKind::kPlain;  // an empty display: no argument at all
    if (x <= 0) return ErrorKind::kDomain;
    DecLog10(pi, result, x);
    return ErrorKind::kNone;
}

// ln(): the engine's own summation; ln 1 is 0 exactly, not a row of
// zeros left by a cut.
ErrorKind Ln(const CPiSource& pi, CDecNumber& x, CDecNumber& result)
{
    if (x.GetLength() == 0) return ErrorKind::kPlain;  // an empty display: no argument at all
    if (x <= 0) return ErrorKind::kDomain;
    if (x == 1) {
        result = "0";
        return ErrorKind::kNone;
    }
    DecLn(pi, result, x);
    return ErrorKind::kNone;
}

ErrorKind Exp(const CPiSource& pi, CDecNumber& x, CDecNumber& result)
{
    DecExp(pi, result, x);
    return ErrorKind::kNone;
}

ErrorKind Factorial(const CPiSource& pi, CDecNumber& x, CDecNumber& result)
{
    if (x < 0) return ErrorKind::kDomain;  // DecFactorial would give 0
    DecFactorial(pi, result, x);
    return ErrorKind::kNone;
}

// ---- Radians ----------------------------------------------------------------

// sin(), cos() and tan() in radians: the reduction by multiples of pi / 2
// is exact, and no decimal is an odd multiple of pi / 2, so tan() always has
// a value (one of 10^999 or more is the overflow).
ErrorKind SinRadians(const CPiSource& pi, CDecNumber& x, CDecNumber& result)
{
    DecSinRadians(pi, result, x);
    WithinOne(result);
    return ErrorKind::kNone;
}

ErrorKind CosRadians(const CPiSource& pi, CDecNumber& x, CDecNumber& result)
{
    DecCosRadians(pi, result, x);
    WithinOne(result);
    return ErrorKind::kNone;
}

ErrorKind TanRadians(const CPiSource& pi, CDecNumber& x, CDecNumber& result)
{
    DecTanRadians(pi, result, x);
    return ErrorKind::kNone;
}

// The exact angle in radians where there is one (0, pi / 2, pi and their
// negatives, with pi's 998 decimals); otherwise the inverse function.
void InverseInRadians(InverseTrigFunction function, InverseFunction inverse, const CPiSource& pi, CDecNumber& x,
                      CDecNumber& result)
{
    if (ExactInverseRadians(function, x, result)) return;
    inverse(pi, result, x);
}

ErrorKind ArcSinRadians(const CPiSource& pi, CDecNumber& x, CDecNumber& result)
{
    if (BeyondOne(x)) return ErrorKind::kDomain;
    InverseInRadians(InverseTrigFunction::kArcSine, DecArcSin, pi, x, result);
    return ErrorKind::kNone;
}

ErrorKind ArcCosRadians(const CPiSource& pi, CDecNumber& x, CDecNumber& result)
{
    if (BeyondOne(x)) return ErrorKind::kDomain;
    InverseInRadians(InverseTrigFunction::kArcCosine, DecArcCos, pi, x, result);
    return ErrorKind::kNone;
}

ErrorKind ArcTanRadians(const CPiSource& pi, CDecNumber& x, CDecNumber& result)
{
    InverseInRadians(InverseTrigFunction::kArcTangent, DecArcTan, pi, x, result);
    return ErrorKind::kNone;
}

// pi / 2 with its 998 decimals, the text arccos() shows for an empty
// display in radians.
const char* HalfPiText() { return kHalfPi; }

// The trigonometric keys in radians: the same keys with another body, and
// the same shortcuts for an empty display (the value at 0).
struct RadianKey {
    KeyAction action;
    const char* (*emptyDisplay)();
    FunctionBody body;
};

const char* Zero() { return "0"; }
const char* One() { return "1"; }

const RadianKey kRadianKeys[] = {
    {KeyAction::kSin, Zero, SinRadians},
    {KeyAction::kCos, One, CosRadians},
    {KeyAction::kTan, Zero, TanRadians},
    {KeyAction::kArcSin, Zero, ArcSinRadians},
    {KeyAction::kArcCos, HalfPiText, ArcCosRadians},
    {KeyAction::kArcTan, Zero, ArcTanRadians},
};

const RadianKey* FindRadianKey(KeyAction action)
{
    for (const RadianKey& k : kRadianKeys)
        if (k.action == action) return &k;
    return nullptr;
}

// ---- The key table -------------------------------------------------------------

struct FunctionKey {
    KeyAction action;
    bool readsDisplay;         // PI alone ignores the display
    const char* emptyDisplay;  // shown when the display is empty; nullptr: compute on the empty text
    FunctionBody body;
};

const FunctionKey kFunctionKeys[] = {
    {KeyAction::kSqrt, true, nullptr, Sqrt},
    {KeyAction::kSin, true, "0", Sin},
    {KeyAction::kCos, true, "1", Cos},
    {KeyAction::kTan, true, "0", Tan},
    {KeyAction::kPi, false, nullptr, Pi},
    {KeyAction::kArcSin, true, "0", ArcSin},
    {KeyAction::kArcCos, true, "90", ArcCos},
    {KeyAction::kArcTan, true, "0", ArcTan},
    {KeyAction::kLog10, true, nullptr, Log10},
    {KeyAction::kExp, true, "1", Exp},
    {KeyAction::kFactorial, true, "1", Factorial},
    {KeyAction::kLn, true, nullptr, Ln},
};

const FunctionKey* FindFunctionKey(KeyAction action)
{
    for (const FunctionKey& k : kFunctionKeys)
        if (k.action == action) return &k;
    return nullptr;
}

}  // namespace

bool IsFunctionKey(KeyAction action) { return FindFunctionKey(action) != nullptr; }

void ZeroWithoutSign(CDecNumber& value)
{
    if (value.m_nStatus != 0 || value.GetLength() == 0 || !IsNumberText(value.m_szText)) return;
    if (value == 0) value = "0";
}

FunctionOutcome EvaluateFunctionKey(KeyAction action, const CPiSource& pi, const char* shown, EAngleUnit unit)
{
    FunctionOutcome outcome;
    const FunctionKey* key = FindFunctionKey(action);
    if (key == nullptr) return outcome;
    FunctionBody body = key->body;
    const char* emptyDisplay = key->emptyDisplay;
    if (unit == EAngleUnit::Radians) {
        if (const RadianKey* radian = FindRadianKey(action)) {
            body = radian->body;
            emptyDisplay = radian->emptyDisplay();
        }
    }

    CDecNumber x;
    if (key->readsDisplay) {
        if (shown == nullptr || !IsNumberText(shown)) return outcome;  // an error is no argument
        if (shown[0] == '\0' && emptyDisplay != nullptr) {
            outcome.kind = FunctionOutcome::Kind::kText;
            outcome.text = emptyDisplay;
            return outcome;
        }
        x = shown;
    }
    outcome.error = body(pi, x, outcome.value);
    if (outcome.error != ErrorKind::kNone) {
        outcome.kind = FunctionOutcome::Kind::kError;
        return outcome;
    }
    outcome.value.CutDigits();
    ZeroWithoutSign(outcome.value);
    outcome.kind = FunctionOutcome::Kind::kResult;
    return outcome;
}
