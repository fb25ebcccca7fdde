// The one reader of a number's text: an optional '-', then digits with at
// most one point. Every spelling the keys and pastes make is one ('', '-',
// '.5', '-.5', '5.', '007', '-0'); each caller adds only its own limits
// (a digit count, "at least one digit") to what this reads.
#pragma once

#include <cstddef>

struct NumberText {
    bool negative = false;
    const char* integer = nullptr;  // the digits before the point
    int integerDigits = 0;
    bool point = false;
    const char* fraction = nullptr;  // the digits after it
    int fractionDigits = 0;
    int leadingZeros = 0;  // '0' digits before the first other digit, across the point

    int Digits() const { return integerDigits + fractionDigits; }
    bool IsZero() const { return leadingZeros == Digits(); }
};

// True, with parts describing text[0, length), when the text is a number
// text; false (parts unchanged) for anything else.
bool ReadNumberText(const char* text, size_t length, NumberText& parts);
