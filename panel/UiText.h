// Every user-interface text of the portable calculator core: the display's
// error texts and the captions of the keys whose text is not plain ASCII.
// They are UTF-8 everywhere; the Windows program hands them to its windows
// as UTF-16.
#pragma once

// Error texts the display shows instead of a result.
extern const char kTextErrorUndefined[];  // tan() of an odd multiple of 90 degrees
extern const char kTextErrorDomain[];     // arcsin()/arccos() beyond 1, log10 of x <= 0
extern const char kTextError[];           // log10 of an empty display
extern const char kTextErrorOverflow[];   // a result of 10^999 or more; the key was undone

// Captions of the keys that are not ASCII.
extern const char kCaptionAdd[];
extern const char kCaptionMinus[];
extern const char kCaptionMultiply[];
extern const char kCaptionDivide[];
extern const char kCaptionEquals[];
extern const char kCaptionBackspace[];

// The full-digit layout (digits window, --digits) and the note under the keys.
extern const char kTextDigitCounts[];      // printf form: integer, decimal and significant digits
extern const char kTextNegative[];         // leads the summary of a negative number
extern const char kTextSignificantNote[];  // printf form: significant digits
extern const char kTextMemoryEmpty[];      // after "M1: " when the memory is empty
