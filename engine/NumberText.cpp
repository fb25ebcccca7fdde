/*
 * Splits a text into an optional leading '-' and the decimal parts ReadDecimalText finds, filling
 * parts only on success; on false, parts is unchanged.
 */
#include "NumberText.h"

#include <climits>

#include "DecimalText.h"

bool ReadNumberText(const char* text, size_t length, NumberText& parts)
{
    const bool negative = length > 0 && text[0] == '-';
    const size_t at = negative ? 1 : 0;
    DecimalText d;
    // A rest longer than INT_MAX fails before the narrowing to int.
    if (length - at > size_t(INT_MAX) || !ReadDecimalText(text + at, int(length - at), d)) return false;
    parts.negative = negative;
    parts.integer = d.text;
    parts.integerDigits = d.intDigits;
    parts.point = d.hasPoint;
    parts.fraction = d.Fraction();
    parts.fractionDigits = d.fracDigits;
    parts.leadingZeros = d.leadingZeros;
    return true;
}
