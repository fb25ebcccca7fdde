// Reading a pasted text as a number, the way people copy numbers: blanks
// and line ends around it, a sign, grouping commas, e-notation and the
// full-width forms of a Japanese keyboard. Anything else is refused.
#pragma once

#include <string>

// Reads utf8 as a number. On success writes its plain decimal text to
// plain and returns true:
//   - blanks (the full-width one too), tabs and line ends around the
//     number are dropped;
//   - a leading '-' stays, a leading '+' is dropped;
//   - digits with at most one point; a point with no digit before it gets
//     a "0" ('.5' gives "0.5"); other digits stay as written ('12.50');
//   - commas between groups of exactly three integer digits are dropped
//     ("1,234,567.25"); the first group has one to three digits;
//   - an exponent (e or E, an optional sign, digits) is written out as the
//     plain decimal text ("1e5" gives "100000", "-2.5E-3" "-0.0025"), which
//     must have at most 999 digits;
//   - the full-width digits, point, comma, plus and minus, and the minus
//     sign U+2212, count as their ASCII forms.
// Returns false, leaving plain as it was, for anything else: letters, two
// points, a lone sign or point, an empty text, commas not in threes, an
// exponent whose plain form has more than 999 digits, bytes that are not
// UTF-8.
bool ReadPastedNumber(const char* utf8, std::string& plain);
