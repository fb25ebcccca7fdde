// CDecNumber: construction, the text forms, the keypad edits, the
// comparisons, and the choice of route for the four arithmetic operators:
// the signs and digits are worked out by TextRoute.cpp or LimbRoute.cpp.
//
// The elementary functions run thousands of these operations per key on
// texts of about a thousand characters, so each text is measured once and
// passed on as a span (pointer and length), copied only up to its
// terminator, and trimmed or cut by length arithmetic where it is only read.
#include "DecNumber.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "NumberText.h"
#include "LimbRoute.h"
#include "TextRoute.h"
#include "TextRules.h"

namespace {

constexpr int kIntTextSize = 3 * sizeof(int) + 2;  // "%d" of any int, its sign and terminator
constexpr int kDoubleTextSize = 400;               // "%f" of the largest double is 317 characters

// ---- formatting -----------------------------------------------------------

// The "%d" text of value, written by hand: snprintf costs more than many of
// the operations it would feed. Returns the length.
int FormatInt(char* out, int value)
{
    unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    char reversed[3 * sizeof(int)];
    int count = 0;
    do {
        reversed[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    int length = 0;
    if (value < 0) out[length++] = '-';
    while (count > 0) out[length++] = reversed[--count];
    out[length] = '\0';
    return length;
}

// The "%f" text of value, from the C library. Non-finite doubles never reach
// the calculator; they are taken as zero so that no letters enter a number.
// Returns the length.
int FormatDouble(char* out, int size, double value)
{
    if (!std::isfinite(value)) value = 0.0;
    int length = std::snprintf(out, size, "%f", value);
    if (length < 0) {
        out[0] = '\0';
        return 0;
    }
    return length < size ? length : size - 1;
}

// ---- trimming and copying -------------------------------------------------

// Fills the buffer of a number under construction with length characters
// of text: the same bytes as clearing the first kClearedBytes and copying
// the text with its terminator over them.
void CopyIntoCleared(char* dest, const char* text, int length)
{
    std::memcpy(dest, text, length);
    if (length < kClearedBytes) std::memset(dest + length, 0, kClearedBytes - length);
    else dest[length] = '\0';
}

// Length of a number's own text; an unterminated buffer is terminated first.
int TerminatedLength(char* text)
{
    int length = BoundedLength(text);
    text[length] = '\0';
    return length;
}

// ---- comparison -----------------------------------------------------------

// Three-way order of two signed texts by value; "-0" and the empty text are zero.
int CompareValues(const char* x, int lx, const char* y, int ly)
{
    bool xNegative = lx > 0 && x[0] == '-';
    bool yNegative = ly > 0 && y[0] == '-';
    const char* mx = x + (xNegative ? 1 : 0);
    const char* my = y + (yNegative ? 1 : 0);
    int mlx = lx - (xNegative ? 1 : 0);
    int mly = ly - (yNegative ? 1 : 0);
    bool xZero = IsZeroMagnitude(mx, mlx);
    bool yZero = IsZeroMagnitude(my, mly);
    if (xZero && yZero) return 0;
    if (xZero) return yNegative ? 1 : -1;
    if (yZero) return xNegative ? -1 : 1;
    if (xNegative != yNegative) return xNegative ? -1 : 1;
    int order = CompareCanonicalMagnitudes(mx, mlx, my, mly);
    return xNegative ? -order : order;
}

// Normalises a number in place for a comparison; returns its new length.
int TrimForComparison(CDecNumber& x) { return TrimText(x.m_szText, BoundedLength(x.m_szText)); }

// Both operands are normalised in place. When they are one number it is
// normalised twice, as two operands would be.
int Order(CDecNumber& x, CDecNumber& y)
{
    int lx = TrimForComparison(x);
    int ly = TrimForComparison(y);
    if (&x == &y) lx = ly;
    return CompareValues(x.m_szText, lx, y.m_szText, ly);
}

// A const right operand takes part as a copy would: normalised, cut and
// normalised again, here read in place by lengths alone. Its span is taken
// before the left operand is trimmed, as the copy would be made first; the
// trim only writes behind that span should both be one number.
int Order(CDecNumber& x, const CDecNumber& y)
{
    int ly = TrimmedLength(y.m_szText, BoundedLength(y.m_szText));
    ly = TrimmedLength(y.m_szText, DigitLimitLength(y.m_szText, ly));
    int lx = TrimForComparison(x);
    return CompareValues(x.m_szText, lx, y.m_szText, ly);
}

// An int takes part as its "%d" text, which has no point to trim.
int Order(CDecNumber& x, int y)
{
    char text[kIntTextSize];
    int ly = FormatInt(text, y);
    int lx = TrimForComparison(x);
    return CompareValues(x.m_szText, lx, text, ly);
}

// A double takes part as its normalised "%f" text.
int Order(CDecNumber& x, double y)
{
    char text[kDoubleTextSize];
    int ly = TrimText(text, FormatDouble(text, kDoubleTextSize, y));
    int lx = TrimForComparison(x);
    return CompareValues(x.m_szText, lx, text, ly);
}

}  // namespace

// ---- construction and assignment ---------------------------------------

CDecNumber::CDecNumber(const CDecNumber& other) : m_nStatus(other.m_nStatus)
{
    int length = BoundedLength(other.m_szText);
    CopyIntoCleared(m_szText, other.m_szText, length);
    CutToDigitLimit(m_szText, TrimText(m_szText, length));
}

// A "%d" text has no point, so Normalize has nothing to strip.
CDecNumber::CDecNumber(int value) : m_nStatus(0)
{
    std::memset(m_szText, 0, kClearedBytes);
    FormatInt(m_szText, value);
}

CDecNumber::CDecNumber(double value) : m_nStatus(0)
{
    std::memset(m_szText, 0, kClearedBytes);
    TrimText(m_szText, FormatDouble(m_szText, kTextCapacity, value));
}

CDecNumber::CDecNumber(const char* text) : m_nStatus(0)
{
    int length = text ? BoundedLength(text) : 0;
    CopyIntoCleared(m_szText, text ? text : "", length);
    CutToDigitLimit(m_szText, TrimText(m_szText, length));
}

CDecNumber& CDecNumber::operator=(const CDecNumber& other)
{
    int length;
    if (this != &other) {
        length = BoundedLength(other.m_szText);
        std::memcpy(m_szText, other.m_szText, length);
        m_szText[length] = '\0';
        m_nStatus = other.m_nStatus;
    } else {
        length = TerminatedLength(m_szText);
    }
    CutToDigitLimit(m_szText, TrimText(m_szText, length));
    return *this;
}

CDecNumber& CDecNumber::operator=(int value)
{
    m_nStatus = 0;
    FormatInt(m_szText, value);
    return *this;
}

CDecNumber& CDecNumber::operator=(double value)
{
    m_nStatus = 0;
    CutToDigitLimit(m_szText, TrimText(m_szText, FormatDouble(m_szText, kTextCapacity, value)));
    return *this;
}

CDecNumber& CDecNumber::operator=(const char* text)
{
    int length = 0;
    if (text != nullptr) {
        length = BoundedLength(text);
        std::memmove(m_szText, text, length);  // text may lie inside this number's own buffer
    }
    m_szText[length] = '\0';
    m_nStatus = 0;
    bool negativeZero = length == 2 && m_szText[0] == '-' && m_szText[1] == '0';
    if (!negativeZero)  // the keypad's negative zero stays as typed
        CutToDigitLimit(m_szText, TrimText(m_szText, length));
    return *this;
}

// ---- text forms ---------------------------------------------------------

int CDecNumber::Normalize(char* text, int length) { return NormalizeText(text, length); }

CDecNumber& CDecNumber::CutDigits()
{
    CutToDigitLimit(m_szText, TerminatedLength(m_szText));
    return *this;
}

int CDecNumber::AppendChar(char c)
{
    int length = TerminatedLength(m_szText);
    if (c == '-') {
        if (length == 0 || (length == 1 && m_szText[0] == '0')) {
            m_szText[0] = '-';
            m_szText[1] = '\0';
            m_nStatus = 0;
            return 1;
        }
        return length;
    }
    if (c == '\0') return length;
    // After a lone minus or "-0" the typed character takes the second place.
    if (m_szText[0] == '-' && (length == 1 || (length == 2 && m_szText[1] == '0'))) {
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
    char* point = static_cast<char*>(std::memchr(x.m_szText, '.', BoundedLength(x.m_szText)));
    if (point) *point = '\0';
    return CDecNumber(x);
}

// ---- comparisons --------------------------------------------------------

bool CDecNumber::operator==(CDecNumber& y) { return Order(*this, y) == 0; }
bool CDecNumber::operator!=(CDecNumber& y) { return Order(*this, y) != 0; }
bool CDecNumber::operator<(CDecNumber& y) { return Order(*this, y) == -1; }
bool CDecNumber::operator<=(CDecNumber& y) { return Order(*this, y) != 1; }
bool CDecNumber::operator>(CDecNumber& y) { return Order(*this, y) == 1; }
bool CDecNumber::operator>=(CDecNumber& y) { return Order(*this, y) != -1; }

bool CDecNumber::operator==(const CDecNumber& y) { return Order(*this, y) == 0; }
bool CDecNumber::operator!=(const CDecNumber& y) { return Order(*this, y) != 0; }
bool CDecNumber::operator<(const CDecNumber& y) { return Order(*this, y) == -1; }
bool CDecNumber::operator<=(const CDecNumber& y) { return Order(*this, y) != 1; }
bool CDecNumber::operator>(const CDecNumber& y) { return Order(*this, y) == 1; }
bool CDecNumber::operator>=(const CDecNumber& y) { return Order(*this, y) != -1; }

bool CDecNumber::operator==(int y) { return Order(*this, y) == 0; }
bool CDecNumber::operator!=(int y) { return Order(*this, y) != 0; }
bool CDecNumber::operator<(int y) { return Order(*this, y) == -1; }
bool CDecNumber::operator<=(int y) { return Order(*this, y) != 1; }
bool CDecNumber::operator>(int y) { return Order(*this, y) == 1; }
bool CDecNumber::operator>=(int y) { return Order(*this, y) != -1; }

bool CDecNumber::operator==(double y) { return Order(*this, y) == 0; }
bool CDecNumber::operator!=(double y) { return Order(*this, y) != 0; }
bool CDecNumber::operator<(double y) { return Order(*this, y) == -1; }
bool CDecNumber::operator<=(double y) { return Order(*this, y) != 1; }
bool CDecNumber::operator>(double y) { return Order(*this, y) == 1; }
bool CDecNumber::operator>=(double y) { return Order(*this, y) != -1; }

// ---- arithmetic ---------------------------------------------------------

// An int or double right operand takes part as its "%d" or "%f" text exactly
// as formatted, without Normalize: 0.5 is '0.500000'. Each operator returns
// its one named result, which the compiler builds in the caller's object:
// no copy (which would normalise) is made on the way out.
namespace {

// x op y into a fresh result. Products and quotients run on limbs for every
// number text, whatever its spelling (overlong operands cut first, as
// shorter spans of the same texts); only a text that is no number (letters
// written past the keys) takes the character kernels. Sums and differences
// run on the text, whose digit words add faster than a conversion to limbs
// and back.
CDecNumber Operate(Operation op, const char* x, int lx, const char* y, int ly, int32_t operandMarks)
{
    CDecNumber result;
    if (op == Operation::kMultiply || op == Operation::kDivide) {
        lx = DigitLimitLength(x, lx);
        ly = DigitLimitLength(y, ly);
        if (OperateOnLimbs(op, x, lx, y, ly, operandMarks, result)) return result;
    }
    OperateOnText(op, x, lx, y, ly, operandMarks, result);
    return result;
}

CDecNumber Operate(Operation op, const CDecNumber& x, const CDecNumber& y)
{
    return Operate(op, x.m_szText, x.GetLength(), y.m_szText, y.GetLength(), x.m_nStatus | y.m_nStatus);
}

CDecNumber Operate(Operation op, const CDecNumber& x, int y)
{
    char text[kIntTextSize];
    const int length = FormatInt(text, y);
    return Operate(op, x.m_szText, x.GetLength(), text, length, x.m_nStatus);
}

CDecNumber Operate(Operation op, const CDecNumber& x, double y)
{
    char text[kDoubleTextSize];
    const int length = FormatDouble(text, kDoubleTextSize, y);
    return Operate(op, x.m_szText, x.GetLength(), text, length, x.m_nStatus);
}

}  // namespace

CDecNumber CDecNumber::operator+(const CDecNumber& y) const { return Operate(Operation::kAdd, *this, y); }
CDecNumber CDecNumber::operator+(int y) const { return Operate(Operation::kAdd, *this, y); }
CDecNumber CDecNumber::operator+(double y) const { return Operate(Operation::kAdd, *this, y); }
CDecNumber CDecNumber::operator-(const CDecNumber& y) const { return Operate(Operation::kSubtract, *this, y); }
CDecNumber CDecNumber::operator-(int y) const { return Operate(Operation::kSubtract, *this, y); }
CDecNumber CDecNumber::operator-(double y) const { return Operate(Operation::kSubtract, *this, y); }
CDecNumber CDecNumber::operator*(const CDecNumber& y) const { return Operate(Operation::kMultiply, *this, y); }
CDecNumber CDecNumber::operator*(int y) const { return Operate(Operation::kMultiply, *this, y); }
CDecNumber CDecNumber::operator*(double y) const { return Operate(Operation::kMultiply, *this, y); }
CDecNumber CDecNumber::operator/(const CDecNumber& y) const { return Operate(Operation::kDivide, *this, y); }
CDecNumber CDecNumber::operator/(int y) const { return Operate(Operation::kDivide, *this, y); }
CDecNumber CDecNumber::operator/(double y) const { return Operate(Operation::kDivide, *this, y); }

bool IsNumberText(const char* text)
{
    NumberText parts;
    return ReadNumberText(text, std::strlen(text), parts);
}
