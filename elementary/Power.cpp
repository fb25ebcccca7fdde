// base ^ exponent: small whole exponents by repeated multiplication, every
// other case through e^(exponent * ln base), unless that power is proved to
// be a decimal the number holds: then its exact digits.
#include <string>

#include "DecimalValue.h"
#include "Elementary.h"
#include "ExactPower.h"
#include "Generic.h"
#include "LimbPath.h"
#include "Magnitude.h"
#include "WaitCursor.h"

namespace {

// Whole exponents up to this magnitude are multiplied out; larger ones take
// the logarithm route, which costs the same whatever the exponent.
constexpr int kMaxMultipliedExponent = 100;

// base^count by count multiplications in base order: ((1 * base) * base) ...
template <class N>
N MultiplyOut(const N& base, const N& count)
{
    N one("1");
    N product = one;
    N k = one;
    N bound = count + one;
    while (k < bound) {
        product = product * base;
        k = k + one;
    }
    return product;
}

// The number of an exact power's text: normalised and cut as a number made
// from that text.
template <class N>
N FromExactText(const std::string& text)
{
    CDecNumber number(text.c_str());
    return N(number.m_szText);
}

// A number above the range, marked as every result that leaves it is.
template <class N>
N AboveRange()
{
    const N largest(std::string(kMaxDigits, '9').c_str());
    return largest * largest;
}

// The number a proof ends in: the exact power, or the overflow for a power
// proved to be above the range.
template <class N>
bool FromProof(CExactPower::Proof proof, const std::string& text, N& result)
{
    if (proof == CExactPower::Proof::kExact) result = FromExactText<N>(text);
    else if (proof == CExactPower::Proof::kAboveRange) result = AboveRange<N>();
    return proof != CExactPower::Proof::kNotProved;
}

// base^exponent for base > 0 (a whole exponent's magnitude above 100, or a
// fraction): the exact power when it is proved to be a decimal the number
// holds (the overflow when it is proved to be above it), otherwise
// e^(exponent * ln base).
template <class N>
N ThroughLogarithm(const N& base, const N& exponent)
{
    CDecimalValue baseValue, exponentValue;
    CExactPower exact;
    const bool mayBeExact =
        ReadDecimalValue(base, baseValue) && ReadDecimalValue(exponent, exponentValue) && exact.Prepare(baseValue, exponentValue);
    std::string text;
    N proved;
    if (mayBeExact && exact.RootKnown() && FromProof(exact.Prove(nullptr, text), text, proved)) return proved;

    N logarithm = LnOn(base);
    N scaled = exponent * logarithm;
    N power = ExpOn(scaled);
    if (mayBeExact && !exact.RootKnown()) {
        // The root b^(1/q) to read D from: the power itself when p = 1.
        CDecimalValue root;
        bool readable = false;
        if (exact.PowerIsRoot()) {
            readable = ReadDecimalValue(power, root);
        } else {
            N rootLogarithm = logarithm / N(exact.RootIndex());
            readable = ReadDecimalValue(ExpOn(rootLogarithm), root);
        }
        if (readable && FromProof(exact.Prove(&root, text), text, proved)) return proved;
    }
    return power;
}

// A whole exponent is one whose fraction is exactly zero: 2^(10^-101) is
// 1 + 6.9 10^-102, not 1.
template <class N>
bool IsWhole(N fraction)
{
    return fraction == 0;
}

// True when base^count (count up to 100) is formed without a cut: a base of
// magnitude 1 or more keeps every significant digit of its powers, and a
// smaller one as long as its decimals times count fit the number.
template <class N>
bool ProductKeepsItsDigits(const N& base, const N& count)
{
    if (Magnitude(base) >= 1) return true;
    CDecimalValue value;
    if (!ReadDecimalValue(base, value)) return true;  // no plain text: as it always was
    CDecimalValue countValue;
    if (!ReadDecimalValue(count, countValue) || countValue.exponent < 0) return true;
    long long times = 0;  // at most 100
    for (char digit : countValue.digits) times = times * 10 + (digit - '0');
    for (int k = 0; k < countValue.exponent; ++k) times *= 10;
    const long long decimals = value.exponent < 0 ? -value.exponent : 0;
    return decimals * times < kMaxDigits;
}

// base^-count for a whole count up to 100: 1 / base^count, the quotient of
// the exact product. The product of a base below 1 would be cut to its last
// decimal place, which can leave few of its significant digits (and take a
// power beyond 10^999 for a small one): there the reciprocal comes first and
// its powers keep their significant digits, the overflow included.
template <class N>
N NegativeWholePower(const N& base, const N& count)
{
    N one("1");
    if (ProductKeepsItsDigits(base, count)) {
        N product = MultiplyOut(base, count);
        return one / product;
    }
    N reciprocal = one / base;
    return MultiplyOut(reciprocal, count);
}

// IntegerPart cuts its argument in place; it works on a copy so that the
// exponent keeps its fraction for the logarithm route.
template <class N>
N WholePartOf(N value)
{
    return IntegerPart(value);
}

}  // namespace

template <class N>
N PowOn(N base, N exponent)
{
    CWaitScope wait;
    N zero("0");
    N one("1");

    if (base == zero) return exponent == zero ? one : zero;

    if (base < zero) {
        // Only a whole exponent gives a real power: |base|^a, with the sign
        // of (-1)^a from the parity of a. Up to 100 it is multiplied out as
        // for a positive base, and the product carries the sign.
        N whole = WholePartOf(exponent);
        N fraction = exponent - whole;
        if (!IsWhole(fraction)) return zero;
        if (whole > zero && whole <= kMaxMultipliedExponent) return MultiplyOut(base, whole);
        if (whole == zero) return one;
        if (whole < zero && whole >= -kMaxMultipliedExponent) return NegativeWholePower(base, Magnitude(whole));
        N half = whole / N("2");
        const bool even = IntegerPart(half) * 2 == whole;
        CDecimalValue baseValue, exponentValue;
        CExactPower exact;
        std::string text;
        CExactPower::Proof proof = CExactPower::Proof::kNotProved;
        if (ReadDecimalValue(Magnitude(base), baseValue) && ReadDecimalValue(whole, exponentValue) &&
            exact.Prepare(baseValue, exponentValue))
            proof = exact.Prove(nullptr, text);
        N proved;
        if (FromProof(proof, even ? text : "-" + text, proved)) return proved;
        N logarithm = LnOn(Magnitude(base));
        N scaled = whole * logarithm;
        N power = ExpOn(scaled);
        return even ? power : power * -1;
    }

    N whole = WholePartOf(exponent);
    N fraction = exponent - whole;
    if (IsWhole(fraction)) {
        if (whole > zero && whole <= kMaxMultipliedExponent) return MultiplyOut(base, whole);
        if (whole == zero) return one;
        if (whole < zero && whole >= -kMaxMultipliedExponent) return NegativeWholePower(base, Magnitude(whole));
    }
    return ThroughLogarithm(base, exponent);
}

template CDecNumber PowOn(CDecNumber, CDecNumber);
template CLimbNumber PowOn(CLimbNumber, CLimbNumber);

CDecNumber& DecPow(const CPiSource&, CDecNumber& result, CDecNumber base, CDecNumber exponent)
{
    return OnLimbsOrTexts(
        result, [](const auto& a, const auto& b) { return PowOn(a, b); }, base, exponent);
}

namespace {

// Exponents of at least 10^989 in magnitude (990 integer digits) leave no
// right digit of a power of a base near 1 (measured: (1 + 10^-k)^(10^k) is
// right to about 989 - k digits, none from k = 989 on).
constexpr int kNoRightDigitExponentDigits = 990;
// |exponent ln base| beyond about 2302.6 is out of the number's range;
// |base| - 1 stands in for ln |base| near 1.
constexpr int kRangeOfExponent = 2400;

}  // namespace

bool DecPowHasNoRightDigit(CDecNumber base, CDecNumber exponent)
{
    CDecimalValue value;
    if (!ReadDecimalValue(exponent, value) || value.digits.empty()) return false;
    if (int(value.digits.size()) + value.exponent < kNoRightDigitExponentDigits) return false;
    CDecNumber magnitude = Magnitude(base);
    if (magnitude == 0 || magnitude == 1) return false;
    CDecNumber distance = Magnitude(magnitude - 1);
    CDecNumber spread = distance * Magnitude(exponent);
    return spread.m_nStatus == 0 && spread <= kRangeOfExponent;
}
