// CDecNumber's arithmetic on limbs: both operand texts read as
// CLimbNumber, its own operator run, the result printed into the number.
#include "LimbRoute.h"

#include <cstdint>
#include <cstring>

#include "DecNumber.h"
#include "LimbNumber.h"
#include "LimbOperators.h"
#include "NumberText.h"

namespace {

// Drops the integer '0' of a printed value below 1 ("-0.25" -> "-.25",
// "0" -> "").
void DropIntegerZero(CDecNumber& result)
{
    char* digits = result.m_szText + (result.m_szText[0] == '-' ? 1 : 0);
    if (digits[0] == '0') std::memmove(digits, digits + 1, std::strlen(digits + 1) + 1);
}

// The text of a value below 10 written as that of a tenth of it, bare:
// "3.25" -> ".325", "0.05" -> ".005", "-7" -> "-.7", "0" -> "".
void ShiftPointLeft(CDecNumber& result)
{
    char* digits = result.m_szText + (result.m_szText[0] == '-' ? 1 : 0);
    const size_t length = std::strlen(digits);
    if (length == 1 && digits[0] == '0') {
        digits[0] = '\0';
        return;
    }
    // "d.fff" or "d": the one integer digit moves behind the point.
    const char integer = digits[0];
    digits[0] = '.';
    digits[1] = integer;
    if (length == 1) digits[2] = '\0';
}

// A product of texts has as many integer places as its operands' integer
// characters give (leading zeros included) less one, plus one when the
// digits' product carries into a further place; a product without any
// integer place is written without one: '-.5' x '1' is '-.5', '.5' x '0'
// and '' x '7' are ''. So a product below 1 of operands with at most one
// integer character between them, or of an operand without digits, is
// written bare, and keeps 999 fraction digits in the cut, not 998.
void MultiplyTexts(const NumberText& xParts, CLimbNumber& a, const NumberText& yParts, CLimbNumber& b, CDecNumber& result)
{
    CLimbNumber r;
    LimbOperators::MultiplyInto(a, b, r);
    const bool noDigits = xParts.Digits() == 0 || yParts.Digits() == 0;
    const bool fewIntegerPlaces = xParts.integerDigits + yParts.integerDigits <= 1;
    if (!noDigits && !(fewIntegerPlaces && LimbOperators::BelowOne(r))) {
        r.ToNumber(result);
        return;
    }
    if (xParts.fractionDigits + yParts.fractionDigits >= kMaxDigits && !noDigits) {
        // The cut keeps one digit more than that of 0.d...: cut ten times the
        // product (below 10) and move its point back by one place.
        LimbOperators::MultiplyInto(a * 10, b, r);
        r.ToNumber(result);
        ShiftPointLeft(result);
        return;
    }
    r.ToNumber(result);
    DropIntegerZero(result);
}

}  // namespace

bool OperateOnLimbs(Operation op, const char* x, int lx, const char* y, int ly, int32_t operandMarks, CDecNumber& result)
{
    NumberText xParts, yParts;
    if (lx < 0 || ly < 0 || !ReadNumberText(x, size_t(lx), xParts) || !ReadNumberText(y, size_t(ly), yParts)) return false;
    CLimbNumber a, b;
    if (!LimbOperators::Read(xParts, a) || !LimbOperators::Read(yParts, b)) return false;
    LimbOperators::Mark(a, operandMarks);  // the finish reads both operands' marks together
    switch (op) {
    case Operation::kAdd: LimbOperators::AddOrSubtract(a, b, false).ToNumber(result); break;
    case Operation::kSubtract: LimbOperators::AddOrSubtract(a, b, true).ToNumber(result); break;
    case Operation::kMultiply: MultiplyTexts(xParts, a, yParts, b, result); break;
    case Operation::kDivide: LimbOperators::Divide(a, b).ToNumber(result); break;
    }
    return true;
}
