// The reduction of an angle in radians by its nearest multiple of pi / 2,
// on exact integers of base-10^9 limbs: with |x| = N 10^-f and P the 3000
// decimals of pi_P = floor(pi 10^P),
//   Z = 2 N 10^(P - f) - k pi_P,  y = Z / (2 10^P),
// which is off from the true |x| - k pi / 2 by less than k / 10^P: below
// 10^-2001 for any angle a number holds. The engine's quotient
// |x| / (pi / 2) gives k to within a few units; whole steps of pi_P then
// bring |Z| to at most pi_P / 2.
#include "RadianReduction.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "Elementary.h"
#include "NumberText.h"

namespace {

// Little-endian limbs of base 10^9, no leading zero limbs (empty is 0).
using Limbs = std::vector<uint32_t>;
constexpr uint32_t kBase = 1000000000;
constexpr int kLimbDigits = 9;

void Trim(Limbs& a)
{
    while (!a.empty() && a.back() == 0) a.pop_back();
}

Limbs FromDigits(const std::string& digits)
{
    Limbs a;
    for (size_t end = digits.size(); end > 0;) {
        const size_t begin = end >= size_t(kLimbDigits) ? end - kLimbDigits : 0;
        uint32_t limb = 0;
        for (size_t i = begin; i < end; ++i) limb = limb * 10 + uint32_t(digits[i] - '0');
        a.push_back(limb);
        end = begin;
    }
    Trim(a);
    return a;
}

// The decimal digits of a, at least one.
std::string ToDigits(const Limbs& a)
{
    if (a.empty()) return "0";
    std::string digits = std::to_string(a.back());
    for (size_t i = a.size() - 1; i-- > 0;) {
        const std::string limb = std::to_string(a[i]);
        digits.append(size_t(kLimbDigits) - limb.size(), '0');
        digits += limb;
    }
    return digits;
}

Limbs Multiply(const Limbs& a, const Limbs& b)
{
    if (a.empty() || b.empty()) return Limbs();
    Limbs product(a.size() + b.size(), 0);
    for (size_t i = 0; i < a.size(); ++i) {
        uint64_t carry = 0;
        for (size_t j = 0; j < b.size(); ++j) {
            const uint64_t t = uint64_t(a[i]) * b[j] + product[i + j] + carry;
            product[i + j] = uint32_t(t % kBase);
            carry = t / kBase;
        }
        for (size_t k = i + b.size(); carry != 0; ++k) {
            const uint64_t t = product[k] + carry;
            product[k] = uint32_t(t % kBase);
            carry = t / kBase;
        }
    }
    Trim(product);
    return product;
}

void MultiplySmall(Limbs& a, uint32_t m)
{
    uint64_t carry = 0;
    for (uint32_t& limb : a) {
        const uint64_t t = uint64_t(limb) * m + carry;
        limb = uint32_t(t % kBase);
        carry = t / kBase;
    }
    if (carry != 0) a.push_back(uint32_t(carry));
    Trim(a);
}

int Compare(const Limbs& a, const Limbs& b)
{
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
}

// a - b for a >= b.
Limbs Subtract(const Limbs& a, const Limbs& b)
{
    Limbs difference = a;
    int64_t borrow = 0;
    for (size_t i = 0; i < difference.size(); ++i) {
        int64_t t = int64_t(difference[i]) - borrow - (i < b.size() ? int64_t(b[i]) : 0);
        borrow = t < 0 ? 1 : 0;
        if (t < 0) t += kBase;
        difference[i] = uint32_t(t);
    }
    Trim(difference);
    return difference;
}

Limbs Add(const Limbs& a, const Limbs& b)
{
    Limbs sum(std::max(a.size(), b.size()) + 1, 0);
    uint64_t carry = 0;
    for (size_t i = 0; i < sum.size(); ++i) {
        const uint64_t t = (i < a.size() ? a[i] : 0) + uint64_t(i < b.size() ? b[i] : 0) + carry;
        sum[i] = uint32_t(t % kBase);
        carry = t / kBase;
    }
    Trim(sum);
    return sum;
}

// A signed integer as a sign and a magnitude.
struct Signed {
    bool negative = false;
    Limbs magnitude;
};

// v + sign step, for step > 0.
void AddSigned(Signed& v, const Limbs& step, bool subtract)
{
    if (v.negative == subtract) {  // the same direction: the magnitudes add
        v.magnitude = Add(v.magnitude, step);
        return;
    }
    if (Compare(v.magnitude, step) >= 0) {
        v.magnitude = Subtract(v.magnitude, step);
    } else {
        v.magnitude = Subtract(step, v.magnitude);
        v.negative = !v.negative;
    }
    if (v.magnitude.empty()) v.negative = false;
}

constexpr int kPiDecimals = 3000;

// floor(pi 10^3000) from kPiLong, read once.
const Limbs& PiLimbs()
{
    static const Limbs pi = [] {
        std::string digits(kPiLong);
        digits.erase(1, 1);  // "3.1415..." without its point
        return FromDigits(digits);
    }();
    return pi;
}

// The nearest whole number below |x| / (pi / 2) give or take a few units,
// by the engine: its digits, and its value modulo 4.
std::string QuarterTurnsEstimate(const std::string& integerDigits, const std::string& fractionDigits)
{
    std::string text = integerDigits.empty() ? "0" : integerDigits;
    if (!fractionDigits.empty()) text += "." + fractionDigits;
    CDecNumber magnitude(text.c_str());
    CDecNumber halfPi(kPi);
    halfPi = halfPi * CDecNumber("0.5");
    CDecNumber quotient = magnitude / halfPi;
    const char* point = std::strchr(quotient.m_szText, '.');
    std::string whole(quotient.m_szText, point ? size_t(point - quotient.m_szText) : std::strlen(quotient.m_szText));
    if (whole.empty() || whole[0] < '0' || whole[0] > '9') whole = "0";
    return whole;
}

int Modulo4(const std::string& digits)
{
    const size_t n = digits.size();
    int lastTwo = digits[n - 1] - '0';
    if (n >= 2) lastTwo += 10 * (digits[n - 2] - '0');
    return lastTwo % 4;
}

}  // namespace

CReducedRadians ReduceRadians(const CDecNumber& x)
{
    CReducedRadians reduced;
    reduced.cut = "0";
    NumberText parts;
    if (x.m_nStatus != 0 || !ReadNumberText(x.m_szText, size_t(x.GetLength()), parts) || parts.IsZero()) return reduced;
    reduced.negative = parts.negative;
    const std::string integerDigits(parts.integer ? parts.integer : "", size_t(parts.integerDigits));
    std::string fractionDigits(parts.fraction ? parts.fraction : "", size_t(parts.fractionDigits));
    if (fractionDigits.size() > size_t(kPiDecimals)) fractionDigits.resize(kPiDecimals);  // never from a number

    // 2 |x| 10^P as an integer.
    std::string scaled = integerDigits + fractionDigits;
    scaled.append(size_t(kPiDecimals) - fractionDigits.size(), '0');
    Signed z;
    z.magnitude = FromDigits(scaled);
    MultiplySmall(z.magnitude, 2);

    // Less k pi_P.
    const Limbs& pi = PiLimbs();
    const std::string k = QuarterTurnsEstimate(integerDigits, fractionDigits);
    AddSigned(z, Multiply(FromDigits(k), pi), true);

    // Whole steps until |Z| <= pi_P / 2, that is |y| <= pi / 4.
    int steps = 0;
    for (;;) {
        Limbs twice = z.magnitude;
        MultiplySmall(twice, 2);
        if (Compare(twice, pi) <= 0) break;
        const bool down = !z.negative;
        AddSigned(z, pi, down);
        steps += down ? 1 : -1;
    }
    reduced.quadrant = ((Modulo4(k) + steps) % 4 + 4) % 4;
    if (z.magnitude.empty()) return reduced;  // x = 0 only: pi_P times k is no decimal of 998 places

    // |y| = 5 |Z| / 10^(P + 1), below 1: its P + 1 decimals.
    reduced.zero = false;
    Limbs five = z.magnitude;
    MultiplySmall(five, 5);
    std::string decimals = ToDigits(five);
    decimals.insert(0, size_t(kPiDecimals + 1) - decimals.size(), '0');

    reduced.cut = (z.negative ? "-0." : "0.") + decimals.substr(0, size_t(kMaxDigits - 1));
    const size_t lead = decimals.find_first_not_of('0');
    std::string significant = decimals.substr(lead, size_t(kMaxDigits));
    significant.append(size_t(kMaxDigits) - significant.size(), '0');
    reduced.significand = significant.substr(0, 1) + "." + significant.substr(1);
    reduced.exponent = int(lead) + 1;
    // The sign of y travels in the cut text; the significand is |y|.
    return reduced;
}
