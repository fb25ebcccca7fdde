/*
 * Rejects an empty or over-long text before parsing it, then requires 1 to kMaxDigits parsed
 * digits.
 */
#include "KeptNumbers.h"

#include "NumberLimits.h"
#include "NumberText.h"

bool IsKeptNumberText(const std::string& text)
{
    NumberText parts;
    if (text.empty() || text.size() > kKeptNumberMaxChars || !ReadNumberText(text.data(), text.size(), parts)) return false;
    return parts.Digits() >= 1 && parts.Digits() <= kMaxDigits;
}
