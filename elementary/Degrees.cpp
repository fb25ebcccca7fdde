// An angle in degrees reduced by whole turns, exactly on its decimal text:
// the integer digits are taken modulo 360 one digit at a time and the
// fraction digits stay as they are. The trigonometric keys reduce before
// they turn degrees into radians, so a huge angle keeps all its decimals
// instead of losing them to the cut of x * pi.
#include <cstring>
#include <string>

#include "Elementary.h"

namespace {

constexpr int kTurn = 360;

}  // namespace

CDecNumber& DecReduceDegrees(CDecNumber& result, CDecNumber x)
{
    const char* text = x.m_szText;
    const bool negative = text[0] == '-';
    const char* digits = negative ? text + 1 : text;
    const char* point = std::strchr(digits, '.');
    const size_t integerDigits = point ? size_t(point - digits) : std::strlen(digits);

    // The integer part's value below 360 decides nothing is to be done: an
    // angle of less than a turn keeps its text as it is.
    int remainder = 0;
    bool beyondTurn = false;
    for (size_t k = 0; k < integerDigits; ++k) {
        const char c = digits[k];
        if (c < '0' || c > '9') {  // no decimal text: the keys never pass one
            result = x;
            return result;
        }
        const int whole = remainder * 10 + (c - '0');
        if (whole >= kTurn) beyondTurn = true;
        remainder = whole % kTurn;
    }
    if (!beyondTurn) {
        result = x;
        return result;
    }

    // A whole number of turns is 0, never "-0".
    std::string reduced = negative && (remainder != 0 || point) ? "-" : "";
    reduced += std::to_string(remainder);
    if (point) reduced += point;  // the point and the fraction digits, unchanged
    result = reduced.c_str();
    return result;
}
