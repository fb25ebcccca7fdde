#include "DecimalValue.h"

bool ReadDecimalValue(const CDecNumber& number, CDecimalValue& value)
{
    if (number.m_nStatus != 0) return false;
    const char* text = number.m_szText;
    value = CDecimalValue();
    if (*text == '-') {
        value.negative = true;
        ++text;
    }
    bool point = false;
    bool anyDigit = false;
    int fractionDigits = 0;
    for (; *text != '\0'; ++text) {
        const char c = *text;
        if (c == '.') {
            if (point) return false;
            point = true;
            continue;
        }
        if (c < '0' || c > '9') return false;
        anyDigit = true;
        if (point) ++fractionDigits;
        if (c == '0' && value.digits.empty()) continue;  // a leading zero
        value.digits += c;
    }
    if (!anyDigit) return false;
    // The digits so far end at the text's last digit; move trailing zeros
    // into the exponent.
    value.exponent = -fractionDigits;
    while (!value.digits.empty() && value.digits.back() == '0') {
        value.digits.pop_back();
        ++value.exponent;
    }
    if (value.digits.empty()) value.exponent = 0;
    return true;
}

bool ReadDecimalValue(const CLimbNumber& number, CDecimalValue& value)
{
    CDecNumber text;
    number.ToNumber(text);
    return ReadDecimalValue(text, value);
}
