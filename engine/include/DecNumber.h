// CDecNumber: a decimal number held as its own text, at most 999 digits.
//
// The text is an optional '-', integer digits, optionally '.' and fraction
// digits. Partial forms typed on the keypad ('-', "-0", '5.', '-.5', '007')
// and the empty text are valid operands everywhere. Arithmetic never fails:
// malformed texts (letters after a paste) give meaningless digits, never a
// fault. Nothing here allocates on the heap.
#pragma once

#include <cstring>

#include "NumberLimits.h"

class CDecNumber {
public:
    char m_szText[kTextCapacity];  // the number's text, NUL-terminated, read and written directly by callers
    int32_t m_nStatus;             // 0, or kStatusOverflow; copied by copy construction and assignment

    CDecNumber(const CDecNumber& other);  // copy; Normalize; CutDigits
    CDecNumber(int value);                // "%d"; Normalize
    CDecNumber(double value);             // "%f"; Normalize
    CDecNumber(const char* text);         // copy; Normalize; CutDigits
    // The empty text. Inline, as the kernels build their results in numbers.
    CDecNumber() : m_nStatus(0) { std::memset(m_szText, 0, kClearedBytes); }
    ~CDecNumber() {}

    CDecNumber& operator=(const CDecNumber& other);  // copy text+status; Normalize; CutDigits
    CDecNumber& operator=(int value);                // "%d" text
    CDecNumber& operator=(double value);             // "%f"; Normalize; CutDigits
    CDecNumber& operator=(const char* text);         // "-0" kept as is; else Normalize; CutDigits

    // Strips trailing fraction zeros (and a trailing point) in place unless the
    // text begins with '-'; returns the count of superfluous leading zeros,
    // which the text keeps.
    static int Normalize(char* text, int length);

    CDecNumber& CutDigits();  // cut in place to kMaxDigits digits
    int AppendChar(char c);   // keypad append under the sign rules; returns the new length
    int DeleteLastChar();     // returns the new length
    // strlen of the text, bounded by the buffer.
    int GetLength() const { return static_cast<int>(strnlen(m_szText, kTextCapacity - 1)); }

    // Comparisons by value, signs included. Both operands are normalised in
    // place first (their values do not change). A const or temporary right
    // operand is read as its normalised, cut text would be, without change.
    bool operator==(CDecNumber& y);
    bool operator!=(CDecNumber& y);
    bool operator<(CDecNumber& y);
    bool operator<=(CDecNumber& y);
    bool operator>(CDecNumber& y);
    bool operator>=(CDecNumber& y);
    bool operator==(const CDecNumber& y);
    bool operator!=(const CDecNumber& y);
    bool operator<(const CDecNumber& y);
    bool operator<=(const CDecNumber& y);
    bool operator>(const CDecNumber& y);
    bool operator>=(const CDecNumber& y);
    bool operator==(int y);
    bool operator!=(int y);
    bool operator<(int y);
    bool operator<=(int y);
    bool operator>(int y);
    bool operator>=(int y);
    bool operator==(double y);
    bool operator!=(double y);
    bool operator<(double y);
    bool operator<=(double y);
    bool operator>(double y);
    bool operator>=(double y);

    // Arithmetic. An int right operand takes part as its "%d" text, a double
    // as its "%f" text, exactly as formatted (0.5 is '0.500000').
    // + and - order the magnitudes by value: superfluous leading zeros are
    // skipped and a missing integer part counts as 0 ('.5' ranks as 0.5);
    // ties keep CompareMagnitude's textual rule (0.5 - 0.5 as a double, whose
    // text is '0.500000', gives "-0").
    // Operands are not changed: * and / cut overlong operands on copies.
    CDecNumber operator+(const CDecNumber& y) const;
    CDecNumber operator+(int y) const;
    CDecNumber operator+(double y) const;
    CDecNumber operator-(const CDecNumber& y) const;
    CDecNumber operator-(int y) const;
    CDecNumber operator-(double y) const;
    CDecNumber operator*(const CDecNumber& y) const;
    CDecNumber operator*(int y) const;
    CDecNumber operator*(double y) const;
    CDecNumber operator/(const CDecNumber& y) const;
    CDecNumber operator/(int y) const;
    CDecNumber operator/(double y) const;
};

// Cuts x in place to the digit limit and drops its fraction (toward zero);
// returns a copy of the cut x.
CDecNumber IntegerPart(CDecNumber& x);

// True when text is a number's plain text: an optional '-', then digits
// and at most one point; the same check of digits and point the kernels
// make. The empty text and the keypad's partial forms ('-', '5.', '-.')
// count; an error text or a text with letters does not.
bool IsNumberText(const char* text);
