// CDecNumber: construction, the text forms, the cut, the keypad edits, the
// comparisons and the signs of the four arithmetic operators. The digit work
// itself is done by the kernels (Kernels.cpp).
#include "DecNumber.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "DigitLimit.h"

namespace {

constexpr int kMaxLengthUncut = kMaxDigits + 2;  // '-', 999 digits and a point
constexpr int kFormatSize = 400;                 // "%f" of the largest double is 317 characters

void FormatInt(char* out, int size, int value) { std::snprintf(out, size, "%d", value); }

// Non-finite doubles never reach the calculator; they are taken as zero so
// that no letters enter a number.
void FormatDouble(char* out, int size, double value)
{
    if (!std::isfinite(value)) value = 0.0;
    std::snprintf(out, size, "%f", value);
}

// Copies text into a number's buffer, at most kMaxTextLength characters.
void CopyText(char* dest, const char* text)
{
    if (text == nullptr) {
        dest[0] = '\0';
        return;
    }
    int length = BoundedLength(text);
    std::memmove(dest, text, length);  // text may lie inside dest
    dest[length] = '\0';
}

// Length of a number's own text; an unterminated buffer is terminated first.
int TerminatedLength(char* text)
{
    int length = BoundedLength(text);
    text[length] = '\0';
    return length;
}

void NormalizeText(char* text) { CDecNumber::Normalize(text, BoundedLength(text)); }

// A magnitude is zero when it holds no character but '0' and '.'.
bool IsZeroMagnitude(const char* m)
{
    for (; *m != '\0'; ++m)
        if (*m != '0' && *m != '.') return false;
    return true;
}

// Value order of two unsigned texts: leading zeros, trailing fraction zeros
// and a trailing point do not count, and a missing integer part is 0. This
// is CompareMagnitude on the canonical forms, without building them.
int CompareCanonicalMagnitudes(const char* a, const char* b)
{
    struct Parts {
        const char* integer;
        int integerLength;
        const char* fraction;
        int fractionLength;
    };
    auto split = [](const char* m) {
        int length = BoundedLength(m);
        const char* point = static_cast<const char*>(std::memchr(m, '.', length));
        int pointAt = point ? static_cast<int>(point - m) : length;
        int start = 0;
        while (start < pointAt && m[start] == '0') ++start;
        int fractionEnd = length;
        if (point) {
            while (fractionEnd > pointAt + 1 && m[fractionEnd - 1] == '0') --fractionEnd;
        }
        int fractionStart = point ? pointAt + 1 : length;
        return Parts{m + start, pointAt - start, m + fractionStart, fractionEnd - fractionStart};
    };
    Parts x = split(a);
    Parts y = split(b);
    if (x.integerLength != y.integerLength) return x.integerLength > y.integerLength ? 1 : -1;
    for (int k = 0; k < x.integerLength; ++k) {
        signed char cx = static_cast<signed char>(x.integer[k]);
        signed char cy = static_cast<signed char>(y.integer[k]);
        if (cx != cy) return cx > cy ? 1 : -1;
    }
    int common = x.fractionLength < y.fractionLength ? x.fractionLength : y.fractionLength;
    for (int k = 0; k < common; ++k) {
        signed char cx = static_cast<signed char>(x.fraction[k]);
        signed char cy = static_cast<signed char>(y.fraction[k]);
        if (cx != cy) return cx > cy ? 1 : -1;
    }
    if (x.fractionLength == y.fractionLength) return 0;
    return x.fractionLength > y.fractionLength ? 1 : -1;
}

// Three-way order of two signed texts by value; "-0" and the empty text are zero.
int CompareValues(const char* x, const char* y)
{
    bool xNegative = x[0] == '-';
    bool yNegative = y[0] == '-';
    const char* mx = x + (xNegative ? 1 : 0);
    const char* my = y + (yNegative ? 1 : 0);
    bool xZero = IsZeroMagnitude(mx);
    bool yZero = IsZeroMagnitude(my);
    if (xZero && yZero) return 0;
    if (xZero) return yNegative ? 1 : -1;
    if (yZero) return xNegative ? -1 : 1;
    if (xNegative != yNegative) return xNegative ? -1 : 1;
    int order = CompareCanonicalMagnitudes(mx, my);
    return xNegative ? -order : order;
}

// Comparisons normalise both operands in place first.
int NormalizeAndCompare(CDecNumber& x, CDecNumber& y)
{
    NormalizeText(x.m_szText);
    NormalizeText(y.m_szText);
    return CompareValues(x.m_szText, y.m_szText);
}

// Puts '-' (when negative) and a kernel's text into a cleared result.
void ComposeResult(CDecNumber& result, bool negative, const CDecNumber* magnitude)
{
    int at = 0;
    if (negative) result.m_szText[at++] = '-';
    int length = BoundedLength(magnitude->m_szText);
    if (length > kMaxTextLength - at) length = kMaxTextLength - at;
    std::memcpy(result.m_szText + at, magnitude->m_szText, length);
    result.m_szText[at + length] = '\0';
    result.m_nStatus = 0;
    result.CutDigits();
}

// An operand of the sign rules: negative when its text begins with '-'; the
// magnitude is the rest of the text.
struct SignedText {
    bool negative;
    const char* magnitude;
    int length;
};

SignedText Split(const char* text)
{
    int length = BoundedLength(text);
    bool negative = length > 0 && text[0] == '-';
    return SignedText{negative, text + (negative ? 1 : 0), length - (negative ? 1 : 0)};
}

// Sums and differences order their operands by CompareMagnitude, which
// reads superfluous leading zeros as integer digits ('005' above '10'). A
// pasted or typed entry can hold them, so they are skipped first; otherwise
// 5 - 10 written '005' - '10' would come out as 995.
SignedText SplitWithoutLeadingZeros(const char* text)
{
    SignedText t = Split(text);
    while (t.length > 1 && t.magnitude[0] == '0' && t.magnitude[1] != '.') {
        ++t.magnitude;
        --t.length;
    }
    return t;
}

void Sum(const char* xText, const char* yText, CDecNumber& result)
{
    SignedText x = SplitWithoutLeadingZeros(xText);
    SignedText y = SplitWithoutLeadingZeros(yText);
    int order = CompareMagnitude(x.magnitude, x.length, y.magnitude, y.length);
    if (x.negative == y.negative) {
        ComposeResult(result, x.negative, AddMagnitudes(x.magnitude, x.length, y.magnitude, y.length));
    } else if (x.negative) {
        if (order > 0)
            ComposeResult(result, true, SubtractMagnitudes(x.magnitude, x.length, y.magnitude, y.length));
        else
            ComposeResult(result, false, SubtractMagnitudes(y.magnitude, y.length, x.magnitude, x.length));
    } else {
        if (order >= 0)
            ComposeResult(result, false, SubtractMagnitudes(x.magnitude, x.length, y.magnitude, y.length));
        else
            ComposeResult(result, true, SubtractMagnitudes(y.magnitude, y.length, x.magnitude, x.length));
    }
}

void Difference(const char* xText, const char* yText, CDecNumber& result)
{
    SignedText x = SplitWithoutLeadingZeros(xText);
    SignedText y = SplitWithoutLeadingZeros(yText);
    int order = CompareMagnitude(x.magnitude, x.length, y.magnitude, y.length);
    if (x.negative != y.negative) {
        if (x.negative)
            ComposeResult(result, true, AddMagnitudes(y.magnitude, y.length, x.magnitude, x.length));
        else
            ComposeResult(result, false, AddMagnitudes(x.magnitude, x.length, y.magnitude, y.length));
    } else if (x.negative) {
        if (order > 0)
            ComposeResult(result, true, SubtractMagnitudes(x.magnitude, x.length, y.magnitude, y.length));
        else
            ComposeResult(result, false, SubtractMagnitudes(y.magnitude, y.length, x.magnitude, x.length));
    } else {
        if (order >= 0)
            ComposeResult(result, false, SubtractMagnitudes(x.magnitude, x.length, y.magnitude, y.length));
        else
            ComposeResult(result, true, SubtractMagnitudes(y.magnitude, y.length, x.magnitude, x.length));
    }
}

// An operand of * and / over the digit limit is cut on a copy, so the
// caller's number stays as it was.
const char* CutOperand(const char* text, char* scratch)
{
    int length = BoundedLength(text);
    if (length <= kMaxDigits) return text;  // cannot hold more than 999 digits
    std::memcpy(scratch, text, length);
    scratch[length] = '\0';
    return CutToDigitLimit(scratch, length) == length ? text : scratch;
}

using Kernel = CDecNumber* (*)(const char*, int, const char*, int);

// Product and quotient share their sign rule: '-' when exactly one operand
// begins with '-', put in front of whatever the kernel returns.
void SignedProductOrQuotient(const char* xText, const char* yText, Kernel kernel, CDecNumber& result)
{
    char xScratch[kTextCapacity];
    char yScratch[kTextCapacity];
    SignedText x = Split(CutOperand(xText, xScratch));
    SignedText y = Split(CutOperand(yText, yScratch));
    ComposeResult(result, x.negative != y.negative, kernel(x.magnitude, x.length, y.magnitude, y.length));
}

}  // namespace

// ---- text helpers -------------------------------------------------------

int BoundedLength(const char* text)
{
    int length = 0;
    while (length < kMaxTextLength && text[length] != '\0') ++length;
    return length;
}

int CutToDigitLimit(char* text, int length)
{
    bool negative = length > 0 && text[0] == '-';
    const char* point = static_cast<const char*>(std::memchr(text, '.', length));
    int digits = length - (negative ? 1 : 0) - (point ? 1 : 0);
    if (length <= kMaxLengthUncut && digits <= kMaxDigits) return length;

    int excess = digits - kMaxDigits;
    int keepAllIntegerDigits = (negative ? 1 : 0) + kMaxDigits;
    if (point) {
        int fractionDigits = length - static_cast<int>(point - text) - 1;
        length = fractionDigits >= excess ? length - excess : keepAllIntegerDigits;
    } else {
        length = keepAllIntegerDigits;
    }
    // The clamp: at most 1000 characters behind a '-', 999 otherwise.
    int clamp = negative ? kMaxDigits + 1 : kMaxDigits;
    if (length > clamp) length = clamp;
    text[length] = '\0';
    return length;
}

// ---- construction and assignment ---------------------------------------

CDecNumber::CDecNumber() : m_nStatus(0) { std::memset(m_szText, 0, kClearedBytes); }

CDecNumber::CDecNumber(const CDecNumber& other) : m_nStatus(other.m_nStatus)
{
    std::memset(m_szText, 0, kClearedBytes);
    CopyText(m_szText, other.m_szText);
    NormalizeText(m_szText);
    CutDigits();
}

CDecNumber::CDecNumber(int value) : m_nStatus(0)
{
    std::memset(m_szText, 0, kClearedBytes);
    FormatInt(m_szText, kTextCapacity, value);
    NormalizeText(m_szText);
}

CDecNumber::CDecNumber(double value) : m_nStatus(0)
{
    std::memset(m_szText, 0, kClearedBytes);
    FormatDouble(m_szText, kTextCapacity, value);
    NormalizeText(m_szText);
}

CDecNumber::CDecNumber(const char* text) : m_nStatus(0)
{
    std::memset(m_szText, 0, kClearedBytes);
    CopyText(m_szText, text);
    NormalizeText(m_szText);
    CutDigits();
}

CDecNumber& CDecNumber::operator=(const CDecNumber& other)
{
    if (this != &other) {
        CopyText(m_szText, other.m_szText);
        m_nStatus = other.m_nStatus;
    }
    NormalizeText(m_szText);
    CutDigits();
    return *this;
}

CDecNumber& CDecNumber::operator=(int value)
{
    m_nStatus = 0;
    FormatInt(m_szText, kTextCapacity, value);
    return *this;
}

CDecNumber& CDecNumber::operator=(double value)
{
    m_nStatus = 0;
    FormatDouble(m_szText, kTextCapacity, value);
    NormalizeText(m_szText);
    CutDigits();
    return *this;
}

CDecNumber& CDecNumber::operator=(const char* text)
{
    CopyText(m_szText, text);
    m_nStatus = 0;
    if (std::strcmp(m_szText, "-0") != 0) {  // the keypad's negative zero stays as typed
        NormalizeText(m_szText);
        CutDigits();
    }
    return *this;
}

// ---- text forms ---------------------------------------------------------

int CDecNumber::Normalize(char* text, int length)
{
    if (text == nullptr || length <= 0 || text[0] == '-') return 0;

    int leadingZeros = 0;
    while (leadingZeros + 1 < length && text[leadingZeros] == '0' && text[leadingZeros + 1] != '.' &&
           text[leadingZeros + 1] != '\0')
        ++leadingZeros;

    if (std::memchr(text, '.', length) != nullptr) {
        int end = length;
        while (end > 0 && text[end - 1] == '0') --end;
        if (end > 0 && text[end - 1] == '.') --end;
        if (end != length) text[end] = '\0';
    }
    return leadingZeros;
}

CDecNumber& CDecNumber::CutDigits()
{
    CutToDigitLimit(m_szText, TerminatedLength(m_szText));
    return *this;
}

int CDecNumber::GetLength() const { return BoundedLength(m_szText); }

int CDecNumber::AppendChar(char c)
{
    int length = TerminatedLength(m_szText);
    if (c == '-') {
        if (length == 0 || std::strcmp(m_szText, "0") == 0) {
            std::strcpy(m_szText, "-");
            m_nStatus = 0;
            return 1;
        }
        return length;
    }
    if (c == '\0') return length;
    // After a lone minus or "-0" the typed character takes the second place.
    if (std::strcmp(m_szText, "-") == 0 || std::strcmp(m_szText, "-0") == 0) {
        m_szText[1] = c;
        m_szText[2] = '\0';
        return 2;
    }
    if (length >= kMaxTextLength) return length;
    m_szText[length] = c;
    m_szText[length + 1] = '\0';
    return length + 1;
}

int CDecNumber::DeleteLastChar()
{
    int length = TerminatedLength(m_szText);
    if (length > 0) m_szText[--length] = '\0';
    return length;
}

CDecNumber IntegerPart(CDecNumber& x)
{
    x.CutDigits();
    char* point = std::strchr(x.m_szText, '.');
    if (point) *point = '\0';
    return CDecNumber(x);
}

int CompareMagnitude(const char* a, int la, const char* b, int lb)
{
    constexpr int kPositionLimit = 1000;
    if (la < 0) la = 0;
    if (lb < 0) lb = 0;
    const char* pa = static_cast<const char*>(std::memchr(a, '.', la));
    const char* pb = static_cast<const char*>(std::memchr(b, '.', lb));
    int ia = pa ? static_cast<int>(pa - a) : la;
    int ib = pb ? static_cast<int>(pb - b) : lb;
    if (ia != ib) return ia > ib ? 1 : -1;
    for (int k = 0; k < ia; ++k) {
        signed char ca = static_cast<signed char>(a[k]);
        signed char cb = static_cast<signed char>(b[k]);
        if (ca != cb) return ca > cb ? 1 : -1;
    }
    if (ia >= kPositionLimit) return 0;
    for (int k = ia; k < kPositionLimit; ++k) {
        bool aEnds = k >= la;
        bool bEnds = k >= lb;
        if (aEnds) return bEnds ? 0 : -1;
        if (bEnds) return 1;
        signed char ca = static_cast<signed char>(a[k]);
        signed char cb = static_cast<signed char>(b[k]);
        if (ca != cb) return ca > cb ? 1 : -1;
    }
    return 0;
}

// ---- comparisons --------------------------------------------------------

bool CDecNumber::operator==(CDecNumber& y) { return NormalizeAndCompare(*this, y) == 0; }
bool CDecNumber::operator!=(CDecNumber& y) { return NormalizeAndCompare(*this, y) != 0; }
bool CDecNumber::operator<(CDecNumber& y) { return NormalizeAndCompare(*this, y) == -1; }
bool CDecNumber::operator<=(CDecNumber& y) { return NormalizeAndCompare(*this, y) != 1; }
bool CDecNumber::operator>(CDecNumber& y) { return NormalizeAndCompare(*this, y) == 1; }
bool CDecNumber::operator>=(CDecNumber& y) { return NormalizeAndCompare(*this, y) != -1; }

bool CDecNumber::operator==(const CDecNumber& y) { CDecNumber copy(y); return *this == copy; }
bool CDecNumber::operator!=(const CDecNumber& y) { CDecNumber copy(y); return *this != copy; }
bool CDecNumber::operator<(const CDecNumber& y) { CDecNumber copy(y); return *this < copy; }
bool CDecNumber::operator<=(const CDecNumber& y) { CDecNumber copy(y); return *this <= copy; }
bool CDecNumber::operator>(const CDecNumber& y) { CDecNumber copy(y); return *this > copy; }
bool CDecNumber::operator>=(const CDecNumber& y) { CDecNumber copy(y); return *this >= copy; }

bool CDecNumber::operator==(int y) { CDecNumber t(y); return *this == t; }
bool CDecNumber::operator!=(int y) { CDecNumber t(y); return *this != t; }
bool CDecNumber::operator<(int y) { CDecNumber t(y); return *this < t; }
bool CDecNumber::operator<=(int y) { CDecNumber t(y); return *this <= t; }
bool CDecNumber::operator>(int y) { CDecNumber t(y); return *this > t; }
bool CDecNumber::operator>=(int y) { CDecNumber t(y); return *this >= t; }

bool CDecNumber::operator==(double y) { CDecNumber t(y); return *this == t; }
bool CDecNumber::operator!=(double y) { CDecNumber t(y); return *this != t; }
bool CDecNumber::operator<(double y) { CDecNumber t(y); return *this < t; }
bool CDecNumber::operator<=(double y) { CDecNumber t(y); return *this <= t; }
bool CDecNumber::operator>(double y) { CDecNumber t(y); return *this > t; }
bool CDecNumber::operator>=(double y) { CDecNumber t(y); return *this >= t; }

// ---- arithmetic ---------------------------------------------------------
// An int or double right operand takes part as its "%d" or "%f" text exactly
// as formatted, without Normalize: 0.5 is '0.500000'.

CDecNumber CDecNumber::operator+(const CDecNumber& y) const
{
    CDecNumber result;
    Sum(m_szText, y.m_szText, result);
    return result;
}

CDecNumber CDecNumber::operator+(int y) const
{
    char text[kFormatSize];
    FormatInt(text, kFormatSize, y);
    CDecNumber result;
    Sum(m_szText, text, result);
    return result;
}

CDecNumber CDecNumber::operator+(double y) const
{
    char text[kFormatSize];
    FormatDouble(text, kFormatSize, y);
    CDecNumber result;
    Sum(m_szText, text, result);
    return result;
}

CDecNumber CDecNumber::operator-(const CDecNumber& y) const
{
    CDecNumber result;
    Difference(m_szText, y.m_szText, result);
    return result;
}

CDecNumber CDecNumber::operator-(int y) const
{
    char text[kFormatSize];
    FormatInt(text, kFormatSize, y);
    CDecNumber result;
    Difference(m_szText, text, result);
    return result;
}

CDecNumber CDecNumber::operator-(double y) const
{
    char text[kFormatSize];
    FormatDouble(text, kFormatSize, y);
    CDecNumber result;
    Difference(m_szText, text, result);
    return result;
}

CDecNumber CDecNumber::operator*(const CDecNumber& y) const
{
    CDecNumber result;
    SignedProductOrQuotient(m_szText, y.m_szText, MultiplyMagnitudes, result);
    return result;
}

CDecNumber CDecNumber::operator*(int y) const
{
    char text[kFormatSize];
    FormatInt(text, kFormatSize, y);
    CDecNumber result;
    SignedProductOrQuotient(m_szText, text, MultiplyMagnitudes, result);
    return result;
}

CDecNumber CDecNumber::operator*(double y) const
{
    char text[kFormatSize];
    FormatDouble(text, kFormatSize, y);
    CDecNumber result;
    SignedProductOrQuotient(m_szText, text, MultiplyMagnitudes, result);
    return result;
}

CDecNumber CDecNumber::operator/(const CDecNumber& y) const
{
    CDecNumber result;
    SignedProductOrQuotient(m_szText, y.m_szText, DivideMagnitudes, result);
    return result;
}

CDecNumber CDecNumber::operator/(int y) const
{
    char text[kFormatSize];
    FormatInt(text, kFormatSize, y);
    CDecNumber result;
    SignedProductOrQuotient(m_szText, text, DivideMagnitudes, result);
    return result;
}

CDecNumber CDecNumber::operator/(double y) const
{
    char text[kFormatSize];
    FormatDouble(text, kFormatSize, y);
    CDecNumber result;
    SignedProductOrQuotient(m_szText, text, DivideMagnitudes, result);
    return result;
}
