// base ^ exponent: small whole exponents by repeated multiplication, every
// other case through e^(exponent * ln base), unless that power is proved to
// be a decimal the number holds: then its exact digits.
#include <cstdint>
#include <string>

#include "DecimalValue.h"
#include "Elementary.h"
#include "ExactPower.h"
#include "Generic.h"
#include "LimbPath.h"
#include "Magnitude.h"
#include "RangeEnd.h"
#include "WaitCursor.h"

namespace {

// Whole exponents up to this magnitude are multiplied out; larger ones take
// the logarithm route, which costs the same whatever the exponent.
constexpr int kMaxMultipliedExponent = 100;

// e^(exponent * ln base) with LnOn's logarithm, right to 990 decimals, keeps
// at least 986 digits for exponents below 10 and powers between 10^-75 and
// 10^75 (|exponent ln base| below 172, ln 10^75 = 172.7); those keep the
// digits they always had. Every other power takes the scaled logarithm,
// right to about 992 significant digits.
constexpr int kPlainRouteExponent = 10;
constexpr int kPlainRouteLogarithm = 172;
// |exponent ln base| of 10^5 or more is far beyond 10^999 (or below the
// last place: e^-2400 is below 10^-1040).
constexpr int kOutOfRangePlaces = 5;
constexpr int kBelowLastPlace = -2400;
// Beyond this the power may reach 10^999 (ln 10^999 = 2300.28...).
constexpr int kNearRangeEnd = 2290;
// A bound of the error of exponent * ln base near ln 10^999: the scaled
// logarithm's relative error (below 10^-992) times 2301, with the cut of
// the stored ln 10^999 (10^-994), well inside 10^-987.
constexpr int kRangeEndMarginPlace = 987;  // the margin is 10^-987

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

// The number a proof ends in: the exact power, or the overflow for a power
// proved to be above the range.
template <class N>
bool FromProof(CExactPower::Proof proof, const std::string& text, N& result)
{
    if (proof == CExactPower::Proof::kExact) result = FromExactText<N>(text);
    else if (proof == CExactPower::Proof::kAboveRange) result = AboveRange<N>();
    return proof != CExactPower::Proof::kNotProved;
}

// Where e^y lies against 10^999, for y = exponent * ln base known to within
// 10^-kRangeEndMarginPlace: above, below, or too near to tell.
enum class RangeSide { kBelow, kAbove, kUndecided };

template <class N>
RangeSide SideOfRangeEnd(const N& y)
{
    N end = NumberFromText<N>(kLnOfRangeEnd);  // cut to 994 decimals: at most 10^-994 below ln 10^999
    N margin = NumberFromText<N>("0." + std::string(kRangeEndMarginPlace - 1, '0') + "1");
    N distance = y - end;
    if (distance >= margin) return RangeSide::kAbove;
    if (distance + margin < 0) return RangeSide::kBelow;
    return RangeSide::kUndecided;
}

// The digits of a whole number times a small one, exactly.
std::string TimesSmall(const std::string& digits, int factor)
{
    std::string product(digits.size(), '0');
    int carry = 0;
    for (size_t k = digits.size(); k-- > 0;) {
        const int value = (digits[k] - '0') * factor + carry;
        product[k] = char('0' + value % 10);
        carry = value / 10;
    }
    return carry > 0 ? std::to_string(carry) + product : product;
}

// Where a power of ten lies against 10^999, exactly: (10^e)^x reaches it
// when x e >= 999, decided on the exponent's digits. Other bases stay
// undecided.
template <class N>
RangeSide SideOfRangeEndExactly(const N& base, const CDecimalValue& exponent)
{
    CDecimalValue baseValue;
    if (!ReadDecimalValue(base, baseValue) || baseValue.digits != "1" || baseValue.exponent <= 0 || exponent.negative)
        return RangeSide::kUndecided;
    CDecimalValue product = exponent;
    product.digits = TimesSmall(exponent.digits, baseValue.exponent);
    const std::string whole = ShiftedText(product, 0);
    const size_t point = whole.find('.');
    const std::string integer = whole.substr(0, point);
    // x e >= 999: a whole part of 999 or more.
    if (integer.size() != 3) return integer.size() > 3 ? RangeSide::kAbove : RangeSide::kBelow;
    return integer >= "999" ? RangeSide::kAbove : RangeSide::kBelow;
}

// e^(exponent * ln base) for base > 0 with the scaled logarithm: the product
// is formed on the exponent's leading digits times the logarithm's and then
// moved to its place, so the logarithm of a base near 1 keeps its
// significant digits in it. Overflow is decided on that product, which is
// right to about 992 significant digits: the overflow at or above 10^999,
// digits below it (the largest number below 10^999 where the approximation
// itself went above), and undecided (decided false) where the product lies
// within its error bound of ln 10^999.
template <class N>
N ThroughScaledLogarithm(const N& base, const N& exponent, bool& decided)
{
    const N one(1);
    CScaledLogarithm<N> logarithm = ScaledLnOn(base);
    CDecimalValue exponentValue, logarithmValue, productValue;
    if (!ReadDecimalValue(exponent, exponentValue) || exponentValue.digits.empty()) return one;
    if (!ReadDecimalValue(logarithm.value, logarithmValue) || logarithmValue.digits.empty()) return one;  // base 1
    const int64_t exponentPlace = LeadingPlace(exponentValue);
    N leading = NumberFromText<N>(ShiftedText(exponentValue, 1 - exponentPlace));  // in [1, 10)
    N product = leading * logarithm.value;
    if (!ReadDecimalValue(product, productValue)) return one;
    const int64_t shift = exponentPlace - 1 - logarithm.shift;
    if (LeadingPlace(productValue) + shift > kOutOfRangePlaces) return productValue.negative ? N(0) : AboveRange<N>();
    N y = NumberFromText<N>(ShiftedText(productValue, shift));
    if (y <= kBelowLastPlace) return N(0);
    if (y < kNearRangeEnd) return ExpOn(y);

    RangeSide side = SideOfRangeEnd(y);
    if (side == RangeSide::kUndecided) side = SideOfRangeEndExactly(base, exponentValue);
    if (side == RangeSide::kAbove) return AboveRange<N>();
    decided = side == RangeSide::kBelow;
    N power = ExpOn(y);
    CDecimalValue powerValue;
    if (side == RangeSide::kBelow && !ReadDecimalValue(power, powerValue)) return LargestBelowRange<N>();
    return power;
}

// e^(exponent * ln base) for base > 0: LnOn's route where it keeps its
// digits (those results stay as they were), the scaled logarithm's
// elsewhere.
template <class N>
N ThroughLogarithmOnly(const N& base, const N& exponent, bool& decided, N* plainLogarithm = nullptr)
{
    if (Magnitude(exponent) < kPlainRouteExponent) {
        N logarithm = LnOn(base);
        if (plainLogarithm != nullptr) *plainLogarithm = logarithm;
        N scaled = exponent * logarithm;
        if (Magnitude(scaled) < kPlainRouteLogarithm) return ExpOn(scaled);
    }
    return ThroughScaledLogarithm(base, exponent, decided);
}

// base^exponent for base > 0 (a whole exponent's magnitude above 100, or a
// fraction): the exact power when it is proved to be a decimal the number
// holds (the overflow when it is proved to be above it), otherwise
// e^(exponent * ln base).
template <class N>
N ThroughLogarithm(const N& base, const N& exponent, bool& decided)
{
    CDecimalValue baseValue, exponentValue;
    CExactPower exact;
    const bool mayBeExact =
        ReadDecimalValue(base, baseValue) && ReadDecimalValue(exponent, exponentValue) && exact.Prepare(baseValue, exponentValue);
    std::string text;
    N proved;
    if (mayBeExact && exact.RootKnown() && FromProof(exact.Prove(nullptr, text), text, proved)) return proved;

    // LnOn's logarithm, when the route formed it, serves the root below.
    N plainLogarithm(0);
    N power = ThroughLogarithmOnly(base, exponent, decided, &plainLogarithm);
    if (mayBeExact && !exact.RootKnown()) {
        // The root b^(1/q) to read D from: the power itself when p = 1.
        CDecimalValue root;
        bool readable = false;
        if (exact.PowerIsRoot()) {
            readable = ReadDecimalValue(power, root);
        } else {
            if (plainLogarithm == 0) plainLogarithm = LnOn(base);
            N rootLogarithm = plainLogarithm / N(exact.RootIndex());
            readable = ReadDecimalValue(ExpOn(rootLogarithm), root);
        }
        if (readable && FromProof(exact.Prove(&root, text), text, proved)) {
            decided = true;
            return proved;
        }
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
    // An exact power is shown exactly: 1e12^-83 is 10^-996, which the
    // quotient's 990 decimals would leave at 0.
    CDecimalValue baseValue, countValue;
    CExactPower exact;
    std::string text;
    if (ReadDecimalValue(base, baseValue) && ReadDecimalValue(count, countValue)) {
        const bool negative = baseValue.negative && countValue.exponent == 0 && (countValue.digits.back() - '0') % 2 == 1;
        baseValue.negative = false;
        countValue.negative = true;
        if (exact.Prepare(baseValue, countValue) && exact.Prove(nullptr, text) == CExactPower::Proof::kExact)
            return FromExactText<N>(negative ? "-" + text : text);
    }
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

template <class N>
N PowerOf(N base, N exponent, bool& decided)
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
        N power = ThroughLogarithmOnly(Magnitude(base), whole, decided);
        return even ? power : power * -1;
    }

    N whole = WholePartOf(exponent);
    N fraction = exponent - whole;
    if (IsWhole(fraction)) {
        if (whole > zero && whole <= kMaxMultipliedExponent) return MultiplyOut(base, whole);
        if (whole == zero) return one;
        if (whole < zero && whole >= -kMaxMultipliedExponent) return NegativeWholePower(base, Magnitude(whole));
    }
    return ThroughLogarithm(base, exponent, decided);
}

}  // namespace

template <class N>
N PowOn(N base, N exponent, bool* decided)
{
    bool known = true;
    N power = PowerOf(base, exponent, known);
    if (decided != nullptr) *decided = known;
    return power;
}

template CDecNumber PowOn(CDecNumber, CDecNumber, bool*);
template CLimbNumber PowOn(CLimbNumber, CLimbNumber, bool*);

CDecNumber& DecPow(const CPiSource& wnd, CDecNumber& result, CDecNumber base, CDecNumber exponent)
{
    DecPowDecided(wnd, result, base, exponent);
    return result;
}

bool DecPowDecided(const CPiSource&, CDecNumber& result, CDecNumber base, CDecNumber exponent)
{
    bool decided = true;
    OnLimbsOrTexts(
        result, [&decided](const auto& a, const auto& b) { return PowOn(a, b, &decided); }, base, exponent);
    return decided;
}
