// CDecNumber's arithmetic on its text: the signs of the four operators
// around the magnitude kernels, and the cut of the operands of * and /.
#include "TextRoute.h"

#include <cstdint>
#include <cstring>

#include "DecNumber.h"
#include "MagnitudeKernels.h"
#include "TextRules.h"

namespace {

// An operand of the sign rules: negative when its text begins with '-'; the
// magnitude is the rest of the text.
struct SignedText {
    bool negative;
    const char* magnitude;
    int length;
};

SignedText Split(const char* text, int length)
{
    bool negative = length > 0 && text[0] == '-';
    return SignedText{negative, text + (negative ? 1 : 0), length - (negative ? 1 : 0)};
}

// Sums and differences order their operands by value. CompareMagnitude
// reads superfluous leading zeros as integer digits ('005' above '10'); a
// pasted or typed entry can hold them, so they are skipped first; otherwise
// 5 - 10 written '005' - '10' would come out as 995.
SignedText WithoutLeadingZeros(SignedText t)
{
    while (t.length > 1 && t.magnitude[0] == '0' && t.magnitude[1] != '.') {
        ++t.magnitude;
        --t.length;
    }
    return t;
}

// Order of x, which has an integer part (or no text at all), against a
// magnitude without one ('.5'), read as if it were written '0.5'.
int OrderAgainstBareFraction(SignedText x, SignedText bare)
{
    if (x.length <= 0) return CompareMagnitude(x.magnitude, x.length, bare.magnitude, bare.length);
    const char* point = static_cast<const char*>(std::memchr(x.magnitude, '.', static_cast<size_t>(x.length)));
    int integerDigits = point ? static_cast<int>(point - x.magnitude) : x.length;
    if (integerDigits > 1) return 1;  // leading zeros are gone: at least 10
    if (x.magnitude[0] != '0') return CharacterOrder(x.magnitude[0], '0');
    return CompareMagnitude(x.magnitude + 1, x.length - 1, bare.magnitude, bare.length);
}

// The order that picks the kernel and the sign: CompareMagnitude's, except
// that a magnitude typed without its integer digit ('.5', as the keyboard's
// minus and the point key give '-.5') ranks as 0.5 and not below every
// magnitude with an integer digit. Ties keep the textual rule, so that
// 0.5 - the double 0.5 ('0.500000') still gives "-0".
int OrderByValue(SignedText x, SignedText y)
{
    bool xBare = x.length > 0 && x.magnitude[0] == '.';
    bool yBare = y.length > 0 && y.magnitude[0] == '.';
    if (xBare == yBare) return CompareMagnitude(x.magnitude, x.length, y.magnitude, y.length);
    return xBare ? -OrderAgainstBareFraction(y, x) : OrderAgainstBareFraction(x, y);
}

// Puts '-' (when negative) and a kernel's text into a cleared result, then
// cuts it. A kernel's text is already within the limit, so the cut only
// looks at a result that the sign made longer than 999 characters. The
// result is marked too large when the kernel marked its text or an operand
// was marked (operandMarks), unless it is zero.
void ComposeResult(CDecNumber& result, bool negative, const CDecNumber* magnitude, int32_t operandMarks)
{
    char* out = result.m_szText;
    int at = 0;
    if (negative) out[at++] = '-';
    int length = BoundedLength(magnitude->m_szText);
    if (length > kMaxTextLength - at) length = kMaxTextLength - at;
    std::memcpy(out + at, magnitude->m_szText, length);
    out[at + length] = '\0';
    length = CutToDigitLimit(out, at + length);
    result.m_nStatus = ResultStatus(false, magnitude->m_nStatus | operandMarks, IsZeroMagnitude(out + at, length - at));
}

// x + y, and x - y as x + (-y): one routine for both operators, given the
// operation's sign of y. Like signs add the magnitudes; unlike signs take
// the smaller magnitude from the larger and the larger one's sign, a tie
// going to the unsigned result ("0", not "-0"). A difference of a negative
// x and a positive y adds y's magnitude to x's, the kernel's operands in
// that order, as the subtraction has always passed them.
void AddOrSubtract(SignedText x, SignedText y, bool subtract, int32_t operandMarks, CDecNumber& result)
{
    x = WithoutLeadingZeros(x);
    y = WithoutLeadingZeros(y);
    const bool yNegative = y.negative != subtract;
    if (x.negative == yNegative) {
        if (subtract && x.negative)
            ComposeResult(result, true, AddMagnitudes(y.magnitude, y.length, x.magnitude, x.length), operandMarks);
        else ComposeResult(result, x.negative, AddMagnitudes(x.magnitude, x.length, y.magnitude, y.length), operandMarks);
        return;
    }
    int order = OrderByValue(x, y);
    bool xLarger = x.negative ? order > 0 : order >= 0;
    if (xLarger)
        ComposeResult(result, x.negative, SubtractMagnitudes(x.magnitude, x.length, y.magnitude, y.length), operandMarks);
    else ComposeResult(result, yNegative, SubtractMagnitudes(y.magnitude, y.length, x.magnitude, x.length), operandMarks);
}

// An operand of * and / over the digit limit takes part cut. The cut is a
// shorter span of the same text, so the caller's number stays as it was.
SignedText SplitCut(const char* text, int length) { return Split(text, DigitLimitLength(text, length)); }

using Kernel = CDecNumber* (*)(const char*, int, const char*, int);

// Product and quotient share their sign rule: '-' when exactly one operand
// begins with '-', put in front of whatever the kernel returns.
void SignedProductOrQuotient(SignedText x, SignedText y, Kernel kernel, int32_t operandMarks, CDecNumber& result)
{
    ComposeResult(result, x.negative != y.negative, kernel(x.magnitude, x.length, y.magnitude, y.length), operandMarks);
}

}  // namespace

void OperateOnText(Operation op, const char* x, int lx, const char* y, int ly, int32_t operandMarks, CDecNumber& result)
{
    switch (op) {
    case Operation::kAdd: AddOrSubtract(Split(x, lx), Split(y, ly), false, operandMarks, result); break;
    case Operation::kSubtract: AddOrSubtract(Split(x, lx), Split(y, ly), true, operandMarks, result); break;
    case Operation::kMultiply:
        SignedProductOrQuotient(SplitCut(x, lx), SplitCut(y, ly), MultiplyMagnitudes, operandMarks, result);
        break;
    case Operation::kDivide:
        SignedProductOrQuotient(SplitCut(x, lx), SplitCut(y, ly), DivideMagnitudes, operandMarks, result);
        break;
    }
}
