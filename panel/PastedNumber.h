// Reading a pasted text as a number, the way people copy numbers: blanks
// and line ends around it, a sign, grouping commas or spaces, e-notation
// and the full-width forms of a Japanese keyboard. Anything else is
// refused, and so is a number the display could not hold.
#pragma once

#include <string>

enum class PasteVerdict {
    kNumber,    // taken: plain holds its plain text
    kNoNumber,  // refused: the text is no number
    kTooLong,   // refused: a number whose plain form needs more than 999 digits
};

// Reads utf8 as a number. On success writes its plain decimal text to
// plain and returns kNumber:
//   - blanks (the full-width one, U+00A0 and U+2009 too), tabs and line
//     ends around the number are dropped;
//   - a leading '-' stays, a leading '+' is dropped;
//   - digits with at most one point; a point with no digit before it gets
//     a "0" ('.5' gives "0.5"); other digits stay as written ('12.50');
//   - group separators between groups of exactly three integer digits are
//     dropped ("1,234,567.25", "1 234 567"); the first group has one to
//     three digits; a separator is a comma, a blank, U+00A0, U+2009 or
//     U+202F, the same one throughout the number;
//   - a number of more than 999 digits loses the zeros after its last
//     non-zero decimal (with the point when no decimal is left), then the
//     leading zeros of its integer part: they hold no digit of the value,
//     so every digit of a value that fits is kept; within 999 digits the
//     number stays as written;
//   - an exponent (e or E, an optional sign, digits of any length, read
//     exactly) is written out as the plain decimal text ("1e5" gives
//     "100000", "-2.5E-3" "-0.0025");
//   - the full-width digits, point, comma, plus and minus, and the minus
//     sign U+2212, count as their ASCII forms.
// Returns kTooLong for a number whose integer part has more than 999
// digits after its leading zeros, or whose written-out exponent form has
// more than 999 digits; kNoNumber for anything else: letters, two points,
// a lone sign or point, an empty text, separators not in threes, bytes that
// are not UTF-8. plain is left as it was on either.
PasteVerdict ReadPastedNumber(const char* utf8, std::string& plain);
