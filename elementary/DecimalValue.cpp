/*
 * Reads a number's decimal text into a sign, significant digits and a power of ten, and writes
 * such a value back as plain text scaled by a power of ten; the limb overload goes through the
 * decimal text.
 */
#include "DecimalValue.h"

#include "NumberText.h"

bool ReadDecimalValue(const CDecNumber& number, CDecimalValue& value)
{
    NumberText parts;
    if (number.m_nStatus != 0 || !ReadNumberText(number.m_szText, size_t(number.GetLength()), parts) || parts.Digits() == 0)
        return false;
    value = CDecimalValue();
    value.negative = parts.negative;
    // The digits from the first one that is not zero, the point skipped;
    // trailing zeros then move into the exponent.
    const int skipInteger = parts.leadingZeros < parts.integerDigits ? parts.leadingZeros : parts.integerDigits;
    value.digits.assign(parts.integer + skipInteger, size_t(parts.integerDigits - skipInteger));
    // Leading zeros beyond the integer digits lie in the fraction.
    const int skipFraction = parts.leadingZeros - skipInteger;
    value.digits.append(parts.fraction + skipFraction, size_t(parts.fractionDigits - skipFraction));
    // For "0.0120" the exponent starts at -4; popping the trailing zero leaves "12" with -3, which
    // is 0.012.
    value.exponent = -parts.fractionDigits;
    while (!value.digits.empty() && value.digits.back() == '0') {
        value.digits.pop_back();
        ++value.exponent;
    }
    // An all-zero text leaves no digits; resetting the exponent gives zero a single form.
    if (value.digits.empty()) value.exponent = 0;
    return true;
}

bool ReadDecimalValue(const CLimbNumber& number, CDecimalValue& value)
{
    CDecNumber text;
    number.ToNumber(text);
    return ReadDecimalValue(text, value);
}

std::string ShiftedText(const CDecimalValue& value, int64_t shift)
{
    if (value.digits.empty()) return "0";
    const std::string& c = value.digits;
    const int64_t e = value.exponent + shift;
    std::string text = value.negative ? "-" : "";
    // Example: digits "45", e = 2 gives "4500".
    if (e >= 0) return text + c + std::string(size_t(e), '0');
    const int64_t integerDigits = int64_t(c.size()) + e;
    if (integerDigits > 0) return text + c.substr(0, size_t(integerDigits)) + "." + c.substr(size_t(integerDigits));
    // Example: digits "123", e = -5 gives integerDigits -2, so "0.00123".
    return text + "0." + std::string(size_t(-integerDigits), '0') + c;
}
