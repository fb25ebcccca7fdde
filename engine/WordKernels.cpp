// Sums and differences of well-formed magnitudes (digits and at most one
// point, any partial form) on the digit characters themselves, aligned at
// the point and taken eight digits to a 64-bit word: the same result texts
// as the character kernels, without turning the digits into limbs and back,
// which would cost more than the sum itself. Operands of other characters,
// or longer than kMaxOperandLength, are left to the character kernels.
#include "WordKernels.h"

#include <cstring>

#include "DecNumber.h"
#include "DecimalText.h"
#include "TextRules.h"
#include "DigitWords.h"

namespace {

// Longest operand text taken here; longer ones go to the character kernels.
constexpr int kMaxOperandLength = 1100;
constexpr int kMaxSumLength = 1999;  // a sum text stays below the character kernel's 2000-character bound

// An operand taken here: a plain decimal text of at most kMaxOperandLength
// characters.
bool Parse(const char* text, int length, DecimalText& op)
{
    return length <= kMaxOperandLength && ReadDecimalText(text, length, op);
}

// op's digit characters placed in a row of width intWidth + fracWidth with
// the points lined up; the rest of the row is '0'.
void PlaceAligned(const DecimalText& op, int intWidth, int fracWidth, char* row)
{
    std::memset(row, '0', intWidth + fracWidth);
    std::memcpy(row + intWidth - op.intDigits, op.text, op.intDigits);
    if (op.fracDigits > 0) std::memcpy(row + intWidth, op.Fraction(), op.fracDigits);
}

// a + b or a - b as the character kernels write it before normalising: one
// more integer digit than the longer integer part (the final carry, or the
// final borrow's 9 when a < b), the point when either operand has one, and
// as many fraction digits as the longer fraction. A difference is taken
// modulo the width, as the digit-by-digit borrow does.
bool SumOrDifference(const char* a, int la, const char* b, int lb, bool subtract, CDecNumber& result)
{
    DecimalText x, y;
    if (!Parse(a, la, x) || !Parse(b, lb, y)) return false;
    const int intWidth = (x.intDigits > y.intDigits ? x.intDigits : y.intDigits) + 1;
    const int fracWidth = x.fracDigits > y.fracDigits ? x.fracDigits : y.fracDigits;
    const bool point = x.hasPoint || y.hasPoint;
    const int width = intWidth + fracWidth;
    if (width + (point ? 1 : 0) > kMaxSumLength) return false;

    char rowA[kMaxSumLength];
    char rowB[kMaxSumLength];
    PlaceAligned(x, intWidth, fracWidth, rowA);
    PlaceAligned(y, intWidth, fracWidth, rowB);
    if (subtract) limb::sub_digits(rowA, rowA, rowB, width);
    else limb::add_digits(rowA, rowA, rowB, width);

    char text[kMaxSumLength + 2];
    std::memcpy(text, rowA, intWidth);
    int length = intWidth;
    if (point) {
        text[length++] = '.';
        std::memcpy(text + length, rowA + intWidth, fracWidth);
        length += fracWidth;
    }
    FinishKernelText(text, length, result.m_szText, result.m_nStatus);
    return true;
}

}  // namespace

bool WordAdd(const char* a, int la, const char* b, int lb, CDecNumber& result)
{
    return SumOrDifference(a, la, b, lb, false, result);
}

bool WordSubtract(const char* a, int la, const char* b, int lb, CDecNumber& result)
{
    return SumOrDifference(a, la, b, lb, true, result);
}
