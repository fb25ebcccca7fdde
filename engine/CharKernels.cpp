// The character-by-character kernels: schoolbook addition, subtraction,
// multiplication and long division on unsigned texts, one digit character at
// a time. A character's digit value is its code (as a signed char) minus
// that of '0', so any bytes go through; every index is bounded by the
// scratch buffers on the stack, which hold the longest text a number can
// have (kMaxTextLength characters).
#include "CharKernels.h"

#include <cassert>
#include <cstring>

#include "DecNumber.h"
#include "TextRules.h"

namespace {

constexpr int kMaxOperand = kMaxTextLength;
constexpr int kMaxSumChars = 2000;                 // bound of a sum or difference text
constexpr int kProductCells = 3001;                // digit positions 0..3000 of a product
constexpr int kMaxQuotientChars = 1990;            // quotient text bound
constexpr int kMaxScaledDigits = 2 * kMaxOperand;  // an operand's digits plus the other's fraction

int DigitValue(char c) { return static_cast<signed char>(c) - '0'; }

int FloorMod10(int v)
{
    int m = v % 10;
    return m < 0 ? m + 10 : m;
}

int FloorDiv10(int v) { return (v - FloorMod10(v)) / 10; }

char DigitChar(int v) { return static_cast<char>('0' + v); }

// ---- addition and subtraction -------------------------------------------

// Copies text reversed (lowest character first) into out; returns the
// number of fraction digits: the position of the first point in out, or 0.
int ReverseText(const char* text, int length, char* out)
{
    int fraction = -1;
    for (int k = 0; k < length; ++k) {
        out[k] = text[length - 1 - k];
        if (fraction < 0 && out[k] == '.') fraction = k;
    }
    out[length] = '\0';
    return fraction < 0 ? 0 : fraction;
}

// Builds a + b (or a - b) lowest character first into r with the points of
// the reversed operands lined up; returns the length of r. The last digit
// step, taken once both operands are used up, writes the final carry (or
// borrow) as one extra leading digit.
int AlignedSumOrDifference(const char* A, int na, int fa, const char* B, int nb, int fb, bool subtract, char* r)
{
    int i = 0, j = 0, n = 0, carry = 0;
    bool finished = false;
    while (n < kMaxSumChars) {
        if (fa > fb) {  // a's surplus fraction digits pass through
            r[n++] = A[i++];
            --fa;
            continue;
        }
        if (fb > fa) {  // b's surplus fraction digits meet zeros in a
            if (subtract) {
                int db = DigitValue(B[j]);
                r[n++] = DigitChar(FloorMod10(-db - carry));
                carry = db + carry > 0 ? 1 : 0;
            } else {
                r[n++] = B[j];
            }
            ++j;
            --fb;
            continue;
        }
        bool pointA = i < na && A[i] == '.';
        bool pointB = j < nb && B[j] == '.';
        if (pointA || pointB) {
            r[n++] = '.';
            if (pointA) ++i;
            if (pointB) ++j;
            continue;
        }
        bool bothUsedUp = i >= na && j >= nb;
        int da = i < na ? DigitValue(A[i]) : 0;
        int db = j < nb ? DigitValue(B[j]) : 0;
        if (subtract) {
            int v = da - db - carry;
            r[n++] = DigitChar(FloorMod10(v));
            carry = v < 0 ? 1 : 0;
        } else {
            int v = carry + da + db;
            r[n++] = DigitChar(FloorMod10(v));
            carry = v > 9 ? 1 : 0;
        }
        ++i;
        ++j;
        if (bothUsedUp) {
            finished = true;
            break;
        }
    }
    if (!finished && !subtract && carry != 0) r[n++] = '1';
    return n;
}

void SumOrDifference(const char* a, int la, const char* b, int lb, bool subtract, CDecNumber& result)
{
    char A[kMaxOperand + 1];
    char B[kMaxOperand + 1];
    char r[kMaxSumChars + 2];
    la = ClampedLength(la);
    lb = ClampedLength(lb);
    int fa = ReverseText(a, la, A);
    int fb = ReverseText(b, lb, B);
    int n = AlignedSumOrDifference(A, la, fa, B, lb, fb, subtract, r);
    assert(n >= 0 && n <= kMaxSumChars + 1);

    char text[kMaxSumChars + 2];
    for (int k = 0; k < n; ++k) text[k] = r[n - 1 - k];
    FinishKernelText(text, n, result.m_szText, result.m_nStatus);
}

// ---- multiplication -----------------------------------------------------

// Digit values of text, lowest first, without the point that ends the
// integer part (the last point of the text); returns the digit count and
// sets fraction to the number of characters after that point.
int ReverseDigits(const char* text, int length, int* digits, int* fraction)
{
    int n = 0;
    int pointAt = -1;
    for (int k = length - 1; k >= 0; --k) {
        if (pointAt < 0 && text[k] == '.') {
            pointAt = n;
            continue;
        }
        digits[n++] = DigitValue(text[k]);
    }
    *fraction = pointAt < 0 ? 0 : pointAt;
    return n;
}

}  // namespace

void CharAdd(const char* a, int la, const char* b, int lb, CDecNumber& result) { SumOrDifference(a, la, b, lb, false, result); }

void CharSubtract(const char* a, int la, const char* b, int lb, CDecNumber& result)
{
    SumOrDifference(a, la, b, lb, true, result);
}

// Schoolbook product: cell p collects every digit product A[i] x B[j] with
// i + j = p (no carries in between), then one carry pass from cell 0 up
// fills the first empty cell with the final carry.
void CharMultiply(const char* a, int la, const char* b, int lb, CDecNumber& result)
{
    int A[kMaxOperand];
    int B[kMaxOperand];
    int cells[kProductCells];
    la = ClampedLength(la);
    lb = ClampedLength(lb);
    int fa = 0, fb = 0;
    int na = ReverseDigits(a, la, A, &fa);
    int nb = ReverseDigits(b, lb, B, &fb);

    // The filled cells are positions 0 .. na+nb-2; the rest are empty.
    int filled = (na > 0 && nb > 0) ? na + nb - 1 : 0;
    if (filled > kProductCells) filled = kProductCells;
    std::memset(cells, 0, sizeof(int) * filled);
    for (int j = 0; j < nb; ++j) {
        int bj = B[j];
        if (bj == 0) continue;
        int iEnd = na < kProductCells - j ? na : kProductCells - j;
        int* row = cells + j;
        for (int i = 0; i < iEnd; ++i) row[i] += A[i] * bj;
    }

    int carry = 0;
    for (int p = 0; p < filled; ++p) {
        int v = cells[p] + carry;
        cells[p] = FloorMod10(v);
        carry = FloorDiv10(v);
    }
    // The final carry goes into the first empty cell; it is a single digit
    // for digit operands, and only other characters make it larger.
    int n = filled;
    while (carry > 0 && n < kProductCells) {
        cells[n++] = FloorMod10(carry);
        carry = FloorDiv10(carry);
    }

    // Reading order, with the point after the P lowest digits; zeros fill in
    // above the top digit when the product has fewer than P digits.
    int pointDigits = fa + fb;
    int total = n > pointDigits ? n : pointDigits;
    char text[2 * kMaxOperand + kProductCells + 2];
    int length = 0;
    for (int p = total - 1; p >= 0; --p) {
        if (pointDigits > 0 && p == pointDigits - 1) text[length++] = '.';
        text[length++] = p < n ? DigitChar(cells[p]) : '0';
    }
    FinishKernelText(text, length, result.m_szText, result.m_nStatus);
}

// ---- division -----------------------------------------------------------

namespace {

// A whole number as decimal digits (values 0..9), most significant first,
// without leading zeros; zero has no digits.
struct DigitString {
    unsigned char digit[kMaxScaledDigits + 2];
    int length;
};

// Digit values of text, most significant first, without the last point of
// the text; returns the number of characters after that point. Characters
// other than digits count as their code minus '0', reduced to one digit so
// that the long division stays on digits.
int ForwardDigits(const char* text, int length, unsigned char* digits, int* count)
{
    const char* point = nullptr;
    for (int k = length - 1; k >= 0; --k)
        if (text[k] == '.') {
            point = text + k;
            break;
        }
    int n = 0;
    for (int k = 0; k < length; ++k)
        if (text + k != point) digits[n++] = static_cast<unsigned char>(FloorMod10(DigitValue(text[k])));
    *count = n;
    return point ? static_cast<int>(text + length - point - 1) : 0;
}

bool AllZero(const unsigned char* digits, int n)
{
    for (int k = 0; k < n; ++k)
        if (digits[k] != 0) return false;
    return true;
}

// m = d x factor, factor 1..9.
void MultiplyBySmall(const DigitString& d, int factor, DigitString& m)
{
    int carry = 0;
    unsigned char* out = m.digit + 1;  // room for one carry digit in front
    for (int k = d.length - 1; k >= 0; --k) {
        int v = d.digit[k] * factor + carry;
        out[k] = static_cast<unsigned char>(v % 10);
        carry = v / 10;
    }
    if (carry != 0) {
        m.digit[0] = static_cast<unsigned char>(carry);
        m.length = d.length + 1;
    } else {
        std::memmove(m.digit, out, d.length);
        m.length = d.length;
    }
}

// The running remainder: digits r[start .. start+length), no leading zeros.
// Digits are appended at the end; the start moves past zeros that a
// subtraction leaves in front, and the digits move back to the buffer's
// beginning only when the end is reached.
struct Remainder {
    unsigned char r[2 * kMaxScaledDigits + 4];
    int start = 0;
    int length = 0;

    void ShiftIn(unsigned char d)
    {
        if (length == 0 && d == 0) return;
        if (start + length >= static_cast<int>(sizeof r)) {
            std::memmove(r, r + start, length);
            start = 0;
        }
        r[start + length++] = d;
    }

    bool NotBelow(const DigitString& m) const
    {
        if (length != m.length) return length > m.length;
        return std::memcmp(r + start, m.digit, length) >= 0;
    }

    // this -= m, with m not greater than this.
    void Subtract(const DigitString& m)
    {
        unsigned char* digits = r + start;
        int borrow = 0;
        int k = length - 1;
        for (int t = m.length - 1; t >= 0; --t, --k) {
            int v = digits[k] - m.digit[t] - borrow;
            borrow = v < 0 ? 1 : 0;
            digits[k] = static_cast<unsigned char>(v + 10 * borrow);
        }
        for (; borrow != 0 && k >= 0; --k) {
            int v = digits[k] - borrow;
            borrow = v < 0 ? 1 : 0;
            digits[k] = static_cast<unsigned char>(v + 10 * borrow);
        }
        while (length > 0 && r[start] == 0) {
            ++start;
            --length;
        }
    }
};

}  // namespace

// Long division of the operands' exact values. The operands are scaled to
// whole numbers by appending zeros to the one with fewer fraction digits;
// each quotient digit is the largest n in 9..1 whose multiple of the divisor
// does not exceed the running remainder. The quotient stops when the
// remainder is zero, after 990 fraction digits or at 1990 characters
// (truncated, never rounded). Nothing in between is cut to the digit limit:
// a scaled operand may have up to about 2000 digits.
void CharDivide(const char* a, int la, const char* b, int lb, CDecNumber& result)
{
    la = ClampedLength(la);
    lb = ClampedLength(lb);
    static_assert(kMaxScaledDigits >= 2 * kMaxOperand, "scaled operands must fit");
    unsigned char dividend[kMaxScaledDigits + 2];
    DigitString divisor;
    int na = 0, nb = 0;
    int fa = ForwardDigits(a, la, dividend, &na);
    int fb = ForwardDigits(b, lb, divisor.digit, &nb);

    char quotient[kMaxQuotientChars + 4];
    if (AllZero(divisor.digit, nb) || AllZero(dividend, na)) {  // x / 0 and 0 / y give zero
        quotient[0] = '0';
        FinishKernelText(quotient, 1, result.m_szText, result.m_nStatus);
        return;
    }
    for (; fb > fa; --fb) dividend[na++] = 0;
    for (; fa > fb; --fa) divisor.digit[nb++] = 0;
    assert(na <= kMaxScaledDigits && nb <= kMaxScaledDigits);

    int leading = 0;
    while (divisor.digit[leading] == 0) ++leading;
    divisor.length = nb - leading;
    std::memmove(divisor.digit, divisor.digit + leading, divisor.length);

    DigitString multiple[10];
    for (int factor = 1; factor <= 9; ++factor) MultiplyBySmall(divisor, factor, multiple[factor]);

    Remainder remainder;
    int read = 0, length = 0, fractionDigits = 0;
    bool pointWritten = false;
    for (;;) {
        if (read < na) {
            remainder.ShiftIn(dividend[read++]);
        } else {
            if (remainder.length == 0) break;
            if (!pointWritten) {
                if (length == 0) quotient[length++] = '0';
                quotient[length++] = '.';
                pointWritten = true;
            }
            if (fractionDigits == kQuotientDecimals) break;
            remainder.ShiftIn(0);
            ++fractionDigits;
        }
        int digit = 0;
        for (int factor = 9; factor >= 1; --factor)
            if (remainder.NotBelow(multiple[factor])) {
                remainder.Subtract(multiple[factor]);
                digit = factor;
                break;
            }
        if (digit != 0 || length != 0 || pointWritten) quotient[length++] = DigitChar(digit);
        if (length >= kMaxQuotientChars) break;
    }
    if (length == 0) quotient[length++] = '0';
    FinishKernelText(quotient, length, result.m_szText, result.m_nStatus);
}
