// The hidden self-test commands: one engine operation on operands typed into
// their own fields, bypassing the registers.
#include <climits>
#include <cstring>

#include "BoundedText.h"
#include "CalculatorPanel.h"
#include "FunctionEvaluation.h"
#include "LimbNumber.h"
#include "UiText.h"
#include "WaitCursor.h"
#include "resource.h"

namespace {

// Steps the square-root test runs at most. From q = s x s, a non-negative s
// settles (a fixed point, or a swing between two values, which the loop
// detects and skips) within about 2,500 steps for any 999-digit operand:
// the halvings from s x s down to the root, then a few dozen more. A larger
// count therefore gives the same result, as long as it is as odd or even as
// the count asked for (the swing). A negative s never settles (the steps
// wander for ever), and would otherwise run for hours on a count of
// 2147483647: its steps stop here.
constexpr int kMaxRootSteps = 10000;

// The steps run for a count: the count itself up to the bound, beyond it
// the bound or one more, whichever is as odd or even as the count. (A
// negative operand shows the domain error before any step; the bound keeps
// any other operand that might not settle from running for hours.)
int BoundedRootSteps(int count)
{
    if (count <= kMaxRootSteps) return count;
    return kMaxRootSteps + (count - kMaxRootSteps) % 2;
}

// Assignment from a field's text. A field can hold any length; its first
// kPasteMaxChars characters already exceed a number's longest text, so the
// value after the 999-digit cut is the same.
CDecNumber FromField(const char* text)
{
    char bounded[kPasteMaxChars + 1];
    CopyBoundedText(text, kTerminated, bounded, sizeof bounded);
    CDecNumber number;
    number = bounded;
    return number;
}

// Reads the step count as atoi does (blanks, a sign, digits, stopping at the
// first other character; no digits give 0), but saturates instead of
// overflowing.
int ReadStepCount(const char* text)
{
    while (*text == ' ' || (*text >= '\t' && *text <= '\r')) ++text;
    bool negative = false;
    if (*text == '+' || *text == '-') negative = *text++ == '-';
    long long value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = value * 10 + (*text - '0');
        if (value > INT_MAX) return negative ? INT_MIN : INT_MAX;
    }
    return static_cast<int>(negative ? -value : value);
}

// One Newton step towards the square root of s: (s ÷ q + q) ÷ 2.
template <class Number>
Number NewtonStep(const Number& s, const Number& q, const Number& two)
{
    Number r;
    r = s / q;
    r = r + q;
    r = r / two;
    return r;
}

bool SameText(const CDecNumber& a, const CDecNumber& b) { return std::strcmp(a.m_szText, b.m_szText) == 0; }

// The limb form runs only non-negative values, each normalised by its
// assignment: equal values have equal texts.
bool SameText(const CLimbNumber& a, const CLimbNumber& b) { return a.SameValue(b); }

// n Newton steps from q = s × s. A step depends only on the text of q, so
// once the texts repeat (a fixed point, or a swing between two values) the
// rest of the steps are known without computing them.
template <class Number>
Number SquareRootSteps(const Number& s, int n)
{
    Number q;
    q = s * s;
    const Number two(2);
    Number before;  // q one step back
    bool haveBefore = false;
    for (int i = 0; i < n; ++i) {
        Number next;
        next = NewtonStep(s, q, two);
        if (SameText(next, q)) break;
        if (haveBefore && SameText(next, before)) {
            const int remaining = n - i - 1;
            if (remaining % 2 == 0) q = next;
            break;
        }
        before = q;
        haveBefore = true;
        q = next;
    }
    return q;
}

// The steps on limbs, as the elementary functions run, when the limb form
// holds s and s is not negative (every value of the steps is then
// non-negative); else on the text. The same texts either way.
CDecNumber SquareRootSteps(const CDecNumber& s, int n)
{
    CLimbNumber limbs;
    if (s.m_szText[0] != '-' && CLimbNumber::FromNumber(s, limbs)) {
        CDecNumber root;
        SquareRootSteps(limbs, n).ToNumber(root);
        return root;
    }
    return SquareRootSteps<CDecNumber>(s, n);
}

}  // namespace

SelfTestOutcome CCalculatorPanel::SelfTest(int commandId, const char* a, const char* b, const char* count)
{
    SelfTestOutcome outcome;  // one named result, returned in place
    // An operand field that holds no number ('-', digits, at most one point)
    // would give meaningless digits, and slowly: nothing is computed.
    const bool usesB = commandId != IDC_TEST_ROOT;
    if (!IsNumberText(a) || (usesB && !IsNumberText(b))) {
        outcome.error = ErrorKind::kPlain;
        return outcome;
    }
    CDecNumber& x = outcome.value;
    x = FromField(a);
    switch (commandId) {
    case IDC_TEST_ADD: x = x + FromField(b); break;
    case IDC_TEST_SUBTRACT: x = x - FromField(b); break;
    case IDC_TEST_MULTIPLY: x = x * FromField(b); break;
    case IDC_TEST_DIVIDE: {
        CDecNumber divisor = FromField(b);
        if (divisor == 0) outcome.error = ErrorKind::kUndefined;  // the engine's quotient would be 0
        else x = x / divisor;
        break;
    }
    case IDC_TEST_ROOT: {
        if (x < 0) {
            outcome.error = ErrorKind::kDomain;  // no real root; the steps would wander for ever
            break;
        }
        CWaitScope wait;
        x = SquareRootSteps(x, BoundedRootSteps(ReadStepCount(count)));
        break;
    }
    default: x = ""; break;  // not a self-test command
    }
    if (outcome.error == ErrorKind::kNone && (x.m_nStatus & kStatusOverflow))
        outcome.error = ErrorKind::kOverflow;  // never a cut number as a result
    if (outcome.error != ErrorKind::kNone) x = "";
    x.CutDigits();
    return outcome;
}

void CCalculatorPanel::ShowSelfTest(int commandId, const char* a, const char* b, const char* count)
{
    SelfTestOutcome outcome = SelfTest(commandId, a, b, count);
    if (outcome.error != ErrorKind::kNone) ShowError(outcome.error);
    else ShowText(outcome.value.m_szText);
}
