// CDecNumber: construction, the text forms, the cut, the keypad edits, the
// comparisons and the signs of the four arithmetic operators. The digit work
// itself is done by the kernels (Kernels.cpp).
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

#include "DecimalText.h"
#include "DigitLimit.h"
#include "MagnitudeKernels.h"
#include "Operations.h"

namespace {

constexpr int kMaxLengthUncut = kMaxDigits + 2;    // '-', 999 digits and a point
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

// The length Normalize leaves: a text that does not begin with '-' and has a
// point loses its trailing zeros and then a trailing point. Nothing is
// written. A text that ends in another character keeps its length, so the
// search for the point is only made when there is something to strip.
int TrimmedLength(const char* text, int length)
{
    if (length <= 0 || text[0] == '-') return length;
    char last = text[length - 1];
    if (last != '0' && last != '.') return length;
    if (std::memchr(text, '.', length) == nullptr) return length;
    int end = length;
    while (end > 0 && text[end - 1] == '0') --end;
    if (end > 0 && text[end - 1] == '.') --end;
    return end;
}

// Normalize's trim in place; returns the new length.
int Trim(char* text, int length)
{
    int end = TrimmedLength(text, length);
    if (end != length) text[end] = '\0';
    return end;
}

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

// The first index below n at which a and b differ, or n; eight characters
// at a time while they agree.
int FirstDifference(const char* a, const char* b, int n)
{
    int k = 0;
    for (; k + 8 <= n; k += 8) {
        std::uint64_t wa, wb;
        std::memcpy(&wa, a + k, 8);
        std::memcpy(&wb, b + k, 8);
        if (wa != wb) break;
    }
    while (k < n && a[k] == b[k]) ++k;
    return k;
}

// Order of two differing characters, compared as signed chars.
int CharacterOrder(char a, char b) { return static_cast<signed char>(a) > static_cast<signed char>(b) ? 1 : -1; }

bool IsZeroOrPoint(char c) { return c == '0' || c == '.'; }

// A magnitude is zero when it holds no character but '0' and '.'. A
// difference of nearly equal values is a long run of zeros: eight at a time.
bool IsZeroMagnitude(const char* m, int length)
{
    constexpr std::uint64_t kEightZeros = 0x3030303030303030u;
    int k = 0;
    for (; k + 8 <= length; k += 8) {
        std::uint64_t word;
        std::memcpy(&word, m + k, 8);
        if (word == kEightZeros) continue;
        for (int j = k; j < k + 8; ++j)
            if (!IsZeroOrPoint(m[j])) return false;
    }
    for (; k < length; ++k)
        if (!IsZeroOrPoint(m[k])) return false;
    return true;
}

// Value order of two unsigned texts: leading zeros, trailing fraction zeros
// and a trailing point do not count, and a missing integer part is 0. This
// is CompareMagnitude on the canonical forms, without building them.
int CompareCanonicalMagnitudes(const char* a, int la, const char* b, int lb)
{
    struct Parts {
        const char* integer;
        int integerLength;
        const char* fraction;
        int fractionLength;
    };
    auto split = [](const char* m, int length) {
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
    Parts x = split(a, la);
    Parts y = split(b, lb);
    if (x.integerLength != y.integerLength) return x.integerLength > y.integerLength ? 1 : -1;
    int k = FirstDifference(x.integer, y.integer, x.integerLength);
    if (k < x.integerLength) return CharacterOrder(x.integer[k], y.integer[k]);
    int common = x.fractionLength < y.fractionLength ? x.fractionLength : y.fractionLength;
    k = FirstDifference(x.fraction, y.fraction, common);
    if (k < common) return CharacterOrder(x.fraction[k], y.fraction[k]);
    if (x.fractionLength == y.fractionLength) return 0;
    return x.fractionLength > y.fractionLength ? 1 : -1;
}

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
int TrimForComparison(CDecNumber& x) { return Trim(x.m_szText, BoundedLength(x.m_szText)); }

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
    int ly = Trim(text, FormatDouble(text, kDoubleTextSize, y));
    int lx = TrimForComparison(x);
    return CompareValues(x.m_szText, lx, text, ly);
}

// ---- signs of the arithmetic ----------------------------------------------

// An operand of the sign rules: negative when its text begins with '-'; the
// magnitude is the rest of the text.
struct SignedText {
    bool negative;
    const char* magnitude;
    int length;
};

SignedText Split(const char* text, int length)
{
    bool negative = length > 0 && text[0] == '-';
    return SignedText{negative, text + (negative ? 1 : 0), length - (negative ? 1 : 0)};
}

// Sums and differences order their operands by value. CompareMagnitude
// reads superfluous leading zeros as integer digits ('005' above '10'); a
// pasted or typed entry can hold them, so they are skipped first; otherwise
// 5 - 10 written '005' - '10' would come out as 995.
SignedText WithoutLeadingZeros(SignedText t)
{
    while (t.length > 1 && t.magnitude[0] == '0' && t.magnitude[1] != '.') {
        ++t.magnitude;
        --t.length;
    }
    return t;
}

// Order of x, which has an integer part (or no text at all), against a
// magnitude without one ('.5'), read as if it were written '0.5'.
int OrderAgainstBareFraction(SignedText x, SignedText bare)
{
    if (x.length <= 0) return CompareMagnitude(x.magnitude, x.length, bare.magnitude, bare.length);
    const char* point = static_cast<const char*>(std::memchr(x.magnitude, '.', static_cast<size_t>(x.length)));
    int integerDigits = point ? static_cast<int>(point - x.magnitude) : x.length;
    if (integerDigits > 1) return 1;  // leading zeros are gone: at least 10
    if (x.magnitude[0] != '0') return CharacterOrder(x.magnitude[0], '0');
    return CompareMagnitude(x.magnitude + 1, x.length - 1, bare.magnitude, bare.length);
}

// The order that picks the kernel and the sign: CompareMagnitude's, except
// that a magnitude typed without its integer digit ('.5', as the keyboard's
// minus and the point key give '-.5') ranks as 0.5 and not below every
// magnitude with an integer digit. Ties keep the textual rule, so that
// 0.5 - the double 0.5 ('0.500000') still gives "-0".
int OrderByValue(SignedText x, SignedText y)
{
    bool xBare = x.length > 0 && x.magnitude[0] == '.';
    bool yBare = y.length > 0 && y.magnitude[0] == '.';
    if (xBare == yBare) return CompareMagnitude(x.magnitude, x.length, y.magnitude, y.length);
    return xBare ? -OrderAgainstBareFraction(y, x) : OrderAgainstBareFraction(x, y);
}

// Puts '-' (when negative) and a kernel's text into a cleared result, then
// cuts it. A kernel's text is already within the limit, so the cut only
// looks at a result that the sign made longer than 999 characters. The
// result is marked too large when the kernel marked its text or an operand
// was marked (operandMarks), unless it is zero.
void ComposeResult(CDecNumber& result, bool negative, const CDecNumber* magnitude, int32_t operandMarks)
{
    char* out = result.m_szText;
    int at = 0;
    if (negative) out[at++] = '-';
    int length = BoundedLength(magnitude->m_szText);
    if (length > kMaxTextLength - at) length = kMaxTextLength - at;
    std::memcpy(out + at, magnitude->m_szText, length);
    out[at + length] = '\0';
    length = CutToDigitLimit(out, at + length);
    result.m_nStatus = ResultStatus(false, magnitude->m_nStatus | operandMarks, IsZeroMagnitude(out + at, length - at));
}

// x + y, and x - y as x + (-y): one routine for both operators, given the
// operation's sign of y. Like signs add the magnitudes; unlike signs take
// the smaller magnitude from the larger and the larger one's sign, a tie
// going to the unsigned result ("0", not "-0"). A difference of a negative
// x and a positive y adds y's magnitude to x's, the kernel's operands in
// that order, as the subtraction has always passed them.
void AddOrSubtract(SignedText x, SignedText y, bool subtract, int32_t operandMarks, CDecNumber& result)
{
    x = WithoutLeadingZeros(x);
    y = WithoutLeadingZeros(y);
    const bool yNegative = y.negative != subtract;
    if (x.negative == yNegative) {
        if (subtract && x.negative)
            ComposeResult(result, true, AddMagnitudes(y.magnitude, y.length, x.magnitude, x.length), operandMarks);
        else ComposeResult(result, x.negative, AddMagnitudes(x.magnitude, x.length, y.magnitude, y.length), operandMarks);
        return;
    }
    int order = OrderByValue(x, y);
    bool xLarger = x.negative ? order > 0 : order >= 0;
    if (xLarger)
        ComposeResult(result, x.negative, SubtractMagnitudes(x.magnitude, x.length, y.magnitude, y.length), operandMarks);
    else ComposeResult(result, yNegative, SubtractMagnitudes(y.magnitude, y.length, x.magnitude, x.length), operandMarks);
}

// An operand of * and / over the digit limit takes part cut. The cut is a
// shorter span of the same text, so the caller's number stays as it was.
SignedText SplitCut(const char* text, int length) { return Split(text, DigitLimitLength(text, length)); }

using Kernel = CDecNumber* (*)(const char*, int, const char*, int);

// Product and quotient share their sign rule: '-' when exactly one operand
// begins with '-', put in front of whatever the kernel returns.
void SignedProductOrQuotient(SignedText x, SignedText y, Kernel kernel, int32_t operandMarks, CDecNumber& result)
{
    ComposeResult(result, x.negative != y.negative, kernel(x.magnitude, x.length, y.magnitude, y.length), operandMarks);
}

}  // namespace

// ---- text helpers -------------------------------------------------------

int DigitLimitLength(const char* text, int length)
{
    if (length <= kMaxDigits) return length;  // too short to hold more than 999 digits
    bool negative = text[0] == '-';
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
    return length > clamp ? clamp : length;
}

// A text that needs the cut always gets shorter, so the new length differs
// exactly when there is a terminator to write.
int CutToDigitLimit(char* text, int length)
{
    int cut = DigitLimitLength(text, length);
    if (cut != length) text[cut] = '\0';
    return cut;
}

// ---- construction and assignment ---------------------------------------

CDecNumber::CDecNumber() : m_nStatus(0) { std::memset(m_szText, 0, kClearedBytes); }

CDecNumber::CDecNumber(const CDecNumber& other) : m_nStatus(other.m_nStatus)
{
    int length = BoundedLength(other.m_szText);
    CopyIntoCleared(m_szText, other.m_szText, length);
    CutToDigitLimit(m_szText, Trim(m_szText, length));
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
    Trim(m_szText, FormatDouble(m_szText, kTextCapacity, value));
}

CDecNumber::CDecNumber(const char* text) : m_nStatus(0)
{
    int length = text ? BoundedLength(text) : 0;
    CopyIntoCleared(m_szText, text ? text : "", length);
    CutToDigitLimit(m_szText, Trim(m_szText, length));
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
    CutToDigitLimit(m_szText, Trim(m_szText, length));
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
    CutToDigitLimit(m_szText, Trim(m_szText, FormatDouble(m_szText, kTextCapacity, value)));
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
        CutToDigitLimit(m_szText, Trim(m_szText, length));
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

    Trim(text, length);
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
    int k = FirstDifference(a, b, ia);
    if (k < ia) return CharacterOrder(a[k], b[k]);
    if (ia >= kPositionLimit) return 0;
    // From the points on, positions below kPositionLimit where both texts
    // still have characters; then the one that ends first is the smaller.
    int end = la < lb ? la : lb;
    if (end > kPositionLimit) end = kPositionLimit;
    k = ia + FirstDifference(a + ia, b + ia, end - ia);
    if (k < end) return CharacterOrder(a[k], b[k]);
    if (k >= kPositionLimit) return 0;
    if (k >= la) return k >= lb ? 0 : -1;
    return 1;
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

void OperateOnText(Operation op, const char* x, int lx, const char* y, int ly, int32_t operandMarks, CDecNumber& result)
{
    switch (op) {
    case Operation::kAdd: AddOrSubtract(Split(x, lx), Split(y, ly), false, operandMarks, result); break;
    case Operation::kSubtract: AddOrSubtract(Split(x, lx), Split(y, ly), true, operandMarks, result); break;
    case Operation::kMultiply:
        SignedProductOrQuotient(SplitCut(x, lx), SplitCut(y, ly), MultiplyMagnitudes, operandMarks, result);
        break;
    case Operation::kDivide:
        SignedProductOrQuotient(SplitCut(x, lx), SplitCut(y, ly), DivideMagnitudes, operandMarks, result);
        break;
    }
}

// An int or double right operand takes part as its "%d" or "%f" text exactly
// as formatted, without Normalize: 0.5 is '0.500000'. Each operator returns
// its one named result, which the compiler builds in the caller's object:
// no copy (which would normalise) is made on the way out.
namespace {

// x op y into a fresh result. Products and quotients run on limbs when both
// texts are ones CLimbNumber holds (overlong operands cut first, as shorter
// spans of the same texts), else on the text; sums and differences on the
// text, whose digit words add faster than a conversion to limbs and back.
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
    if (*text == '-') ++text;
    const size_t length = std::strlen(text);
    DecimalText parts;
    return length <= size_t(INT_MAX) && ReadDecimalText(text, int(length), parts);
}
