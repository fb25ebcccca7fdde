#include "RangeEnd.h"

#include <cstring>

#include "Elementary.h"

bool ExpReachesRangeEnd(const CDecimalValue& x)
{
    if (x.negative || x.digits.empty()) return false;
    const std::string text = ShiftedText(x, 0);
    const size_t point = text.find('.');
    const std::string integer = text.substr(0, point);
    const std::string decimals = point == std::string::npos ? "" : text.substr(point + 1);

    const char* end = kLnOfRangeEnd;
    const char* endPoint = std::strchr(end, '.');
    const std::string endInteger(end, size_t(endPoint - end));
    const std::string endDecimals(endPoint + 1);
    if (integer.size() != endInteger.size()) return integer.size() > endInteger.size();
    if (integer != endInteger) return integer > endInteger;
    // The same whole part: x has at most 998 decimals, fewer than the
    // constant, whose digits past them are no run of zeros, so x is above
    // ln 10^999 exactly when its decimals are above the constant's first
    // ones (equal ones leave x below).
    return decimals > endDecimals.substr(0, decimals.size());
}
