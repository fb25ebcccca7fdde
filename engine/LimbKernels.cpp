// Machine-word kernels: the same result texts as the character-by-character
// kernels, computed on aligned digit runs (sum, difference) or base-10^9
// limbs (product, quotient). This file owns everything about texts: where
// the point goes, how many digits each kernel writes before normalising,
// and the final normalise-and-cut that the character kernels also apply.
// Operands other than digits with at most one point, or longer than
// kMaxOperandLength, are left to the character kernels.
#include "LimbKernels.h"

#include <cstring>

#include "DecNumber.h"
#include "DigitLimit.h"
#include "DecimalText.h"
#include "DigitWords.h"

namespace {

using limb::Limb;

// Longest operand text taken here. Cut values are at most 1001 characters;
// every scratch buffer below is sized from this bound.
constexpr int kMaxOperandLength = 1100;
constexpr int kMaxSumLength = 1999;  // a sum text stays below the character kernel's 2000-character bound
constexpr int kMaxScaledDigits = kMaxOperandLength + kQuotientDecimals + kMaxOperandLength;  // dividend times 10^e
constexpr int kMaxOperandLimbs = (kMaxOperandLength + limb::kDigits - 1) / limb::kDigits;
constexpr int kMaxScaledLimbs = (kMaxScaledDigits + limb::kDigits - 1) / limb::kDigits;
static_assert(kMaxScaledLimbs <= limb::kMaxLimbs, "the scaled dividend must fit the division kernel");

// An operand the limb path takes: a plain decimal text of at most
// kMaxOperandLength characters.
bool Parse(const char* text, int length, DecimalText& op)
{
    return length <= kMaxOperandLength && ReadDecimalText(text, length, op);
}

// op's digit characters placed in a row of width intWidth + fracWidth with
// the points lined up; the rest of the row is '0'.
void PlaceAligned(const DecimalText& op, int intWidth, int fracWidth, char* row)
{
    std::memset(row, '0', intWidth + fracWidth);
    std::memcpy(row + intWidth - op.intDigits, op.text, op.intDigits);
    if (op.fracDigits > 0) std::memcpy(row + intWidth, op.Fraction(), op.fracDigits);
}

// a + b or a - b as the character kernels write it before normalising: one
// more integer digit than the longer integer part (the final carry, or the
// final borrow's 9 when a < b), the point when either operand has one, and
// as many fraction digits as the longer fraction. A difference is taken
// modulo the width, as the digit-by-digit borrow does.
bool SumOrDifference(const char* a, int la, const char* b, int lb, bool subtract, CDecNumber& result)
{
    DecimalText x, y;
    if (!Parse(a, la, x) || !Parse(b, lb, y)) return false;
    const int intWidth = (x.intDigits > y.intDigits ? x.intDigits : y.intDigits) + 1;
    const int fracWidth = x.fracDigits > y.fracDigits ? x.fracDigits : y.fracDigits;
    const bool point = x.hasPoint || y.hasPoint;
    const int width = intWidth + fracWidth;
    if (width + (point ? 1 : 0) > kMaxSumLength) return false;

    char rowA[kMaxSumLength];
    char rowB[kMaxSumLength];
    PlaceAligned(x, intWidth, fracWidth, rowA);
    PlaceAligned(y, intWidth, fracWidth, rowB);
    if (subtract) limb::sub_digits(rowA, rowA, rowB, width);
    else limb::add_digits(rowA, rowA, rowB, width);

    char text[kMaxSumLength + 2];
    std::memcpy(text, rowA, intWidth);
    int length = intWidth;
    if (point) {
        text[length++] = '.';
        std::memcpy(text + length, rowA + intWidth, fracWidth);
        length += fracWidth;
    }
    FinishKernelText(text, length, result);
    return true;
}

}  // namespace

bool WordAdd(const char* a, int la, const char* b, int lb, CDecNumber& result)
{
    return SumOrDifference(a, la, b, lb, false, result);
}

bool WordSubtract(const char* a, int la, const char* b, int lb, CDecNumber& result)
{
    return SumOrDifference(a, la, b, lb, true, result);
}

namespace {

// Writes digits lo..hi-1 of a[0..na) (digit 0 the units) to s[0..hi-lo),
// most significant first, and the digits below lo down to the limb boundary
// after them: at most limb::kDigits - 1 further characters.
void WriteDigitRange(char* s, const Limb* a, int na, int lo, int hi)
{
    const int skip = lo / limb::kDigits;
    const int first = skip * limb::kDigits;
    if (skip < na) limb::to_digits(s, hi - first, a + skip, na - skip);
    else limb::to_digits(s, hi - first, a, 0);
}

// True when a digit below lo of a[0..na) is not zero: the limbs wholly below
// lo, or the spill characters WriteDigitRange left after digit lo.
bool AnyDigitBelow(const Limb* a, int na, int lo, const char* spill)
{
    const int whole = lo / limb::kDigits;
    for (int i = 0; i < whole && i < na; ++i)
        if (a[i] != 0) return true;
    for (int k = 0; k < lo - whole * limb::kDigits; ++k)
        if (spill[k] != '0') return true;
    return false;
}

// Characters of a result text kept from its first significant character
// on. The digit limit keeps fewer, so the fraction digits after these never
// reach a result: they matter only by whether one is not zero (then the text
// is too long and cut, else its trailing zeros go). One nonzero digit after
// the kept characters stands for them all.
constexpr int kKeptCharacters = 1010;
static_assert(kKeptCharacters > kMaxDigits + 2, "the stand-in digit must lie beyond the cut");

// Writes a[0..na) (normalised) with its point before the lowest pointDigits
// digits, as FinishKernelText will read it: the integer digits from the first
// significant one, or the 0 before the point when there are none (no integer
// digit at all when withInteger is false), then the point and the fraction
// digits up to kKeptCharacters, and one stand-in digit; of a longer integer
// part, its first kKeptCharacters digits alone. Returns the length.
// text has room for kKeptCharacters + 2 limbs of characters past the
// integer digits. Trailing zeros and a bare point are left to FinishKernelText.
int WriteFixedPoint(char* text, const Limb* a, int na, int pointDigits, bool withInteger)
{
    int length = 0;
    if (withInteger) {
        const int significant = limb::digit_count(a, na);
        const int first = significant - 1 > pointDigits ? significant - 1 : pointDigits;
        length = first + 1 - pointDigits;
        if (length > kKeptCharacters) {  // the cut keeps integer digits alone: the rest never counts
            WriteDigitRange(text, a, na, first + 1 - kKeptCharacters, first + 1);
            return kKeptCharacters;
        }
        WriteDigitRange(text, a, na, pointDigits, first + 1);
    }
    if (pointDigits > 0) {
        text[length++] = '.';
        const int room = kKeptCharacters > length ? kKeptCharacters - length : 0;
        const int low = pointDigits > room ? pointDigits - room : 0;
        WriteDigitRange(text + length, a, na, low, pointDigits);
        length += pointDigits - low;
        if (low > 0 && AnyDigitBelow(a, na, low, text + length)) text[length++] = '1';
    }
    return length;
}

}  // namespace

// The schoolbook product has na + nb - 1 digits (leading zeros of the operands
// included), one more when the top carry is not zero, and its point after
// the fa + fb lowest digits, with zeros above the top digit when there are
// fewer: '.5' x '.5' gives '.25' and '0.5' x '0.5' gives '0.25'. An operand
// without digits gives no digits. Only the characters that can reach the
// result are written (WriteFixedPoint).
bool LimbMultiply(const char* a, int la, const char* b, int lb, CDecNumber& result)
{
    DecimalText x, y;
    if (!Parse(a, la, x) || !Parse(b, lb, y)) return false;

    const int na = x.Digits();
    const int nb = y.Digits();
    const int pointDigits = x.fracDigits + y.fracDigits;
    constexpr int kMaxProductDigits = 2 * kMaxOperandLength;
    char text[kMaxProductDigits + 2 * limb::kDigits + 4];
    if (na == 0 || nb == 0) {  // no digits: the point and its zeros
        int length = 0;
        if (pointDigits > 0) {
            text[length++] = '.';
            std::memset(text + length, '0', pointDigits);
            length += pointDigits;
        }
        FinishKernelText(text, length, result);
        return true;
    }

    // Only the significant digits become limbs: the operands' leading zeros
    // are the product's, written back as padding by to_digits.
    char scratchA[kMaxOperandLength];
    char scratchB[kMaxOperandLength];
    Limb limbsA[kMaxOperandLimbs];
    Limb limbsB[kMaxOperandLimbs];
    Limb limbsP[2 * kMaxOperandLimbs];
    const int sa = limb::from_digits(limbsA, x.Significant(scratchA), x.SignificantDigits());
    const int sb = limb::from_digits(limbsB, y.Significant(scratchB), y.SignificantDigits());
    int sp = 0;
    if (sa > 0 && sb > 0) {
        if (sa >= sb) limb::mul_basecase(limbsP, limbsA, sa, limbsB, sb);
        else limb::mul_basecase(limbsP, limbsB, sb, limbsA, sa);
        sp = limb::normalized_size(limbsP, sa + sb);
    }
    const int significant = limb::digit_count(limbsP, sp);
    const int digits = significant == na + nb ? na + nb : na + nb - 1;  // a zero top digit is not written
    FinishKernelText(text, WriteFixedPoint(text, limbsP, sp, pointDigits, digits > pointDigits), result);
    return true;
}

// Division of the exact values, truncated after 990 fraction digits. With
// a = Ma 10^-fa and b = Mb 10^t 10^-fb (Mb without its t trailing zeros),
// the quotient digits are floor(Ma 10^e / Mb) with e = 990 - fa + fb - t; a
// negative e drops Ma's last -e digits instead (floor of a floor). A zero
// dividend or divisor gives "0". The long division writes the integer
// digits without leading zeros ("0" when there are none), then the point
// and the fraction without its trailing zeros, which WriteFixedPoint and
// FinishKernelText give alike; the cut to the digit limit comes long before the
// 1990-character bound of that text.
bool LimbDivide(const char* a, int la, const char* b, int lb, CDecNumber& result)
{
    DecimalText x, y;
    if (!Parse(a, la, x) || !Parse(b, lb, y)) return false;

    char text[kMaxScaledLimbs * limb::kDigits + 2 * limb::kDigits + 4];
    if (x.SignificantDigits() == 0 || y.SignificantDigits() == 0) {
        text[0] = '0';
        FinishKernelText(text, 1, result);
        return true;
    }
    char scratchA[kMaxOperandLength];
    char scratchB[kMaxOperandLength];
    const char* dividend = x.Significant(scratchA);
    const char* divisor = y.Significant(scratchB);
    int na = x.SignificantDigits();
    int nb = y.SignificantDigits();
    int trailingZeros = 0;
    while (divisor[nb - 1 - trailingZeros] == '0') ++trailingZeros;
    nb -= trailingZeros;

    const int e = kQuotientDecimals - x.fracDigits + y.fracDigits - trailingZeros;
    if (e < 0) na = na + e > 0 ? na + e : 0;

    // Ma 10^e as limbs: Ma's limbs moved up by whole limbs of zeros, then
    // multiplied by the rest of the power.
    Limb u[kMaxScaledLimbs + 1];  // one more for the product's top limb before it is normalised
    Limb v[kMaxOperandLimbs];
    Limb q[kMaxScaledLimbs];
    int nu = limb::from_digits(u, dividend, na);
    if (e > 0 && nu > 0) {
        const int zeroLimbs = e / limb::kDigits;
        if (nu + zeroLimbs + 1 > kMaxScaledLimbs + 1) return false;  // cannot happen within kMaxOperandLength; kept as a guard
        std::memmove(u + zeroLimbs, u, sizeof(Limb) * nu);
        std::memset(u, 0, sizeof(Limb) * zeroLimbs);
        Limb power = 1;
        for (int k = zeroLimbs * limb::kDigits; k < e; ++k) power *= 10;
        const Limb top = limb::mul_1(u + zeroLimbs, u + zeroLimbs, nu, power);
        nu += zeroLimbs;
        if (top != 0) u[nu++] = top;
    }
    nu = limb::normalized_size(u, nu);
    const int nv = limb::normalized_size(v, limb::from_digits(v, divisor, nb));
    int nq = 0;
    if (nu >= nv) {
        nq = nu - nv + 1;
        if (nv == 1) limb::divrem_1(q, u, nu, v[0]);
        else if (nv == 2) limb::divrem(q, nullptr, u, nu, v, nv);
        else limb::div_q(q, u, nu, v, nv);
        nq = limb::normalized_size(q, nq);
    }
    FinishKernelText(text, WriteFixedPoint(text, q, nq, kQuotientDecimals, true), result);
    return true;
}
