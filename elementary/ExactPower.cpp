#include "ExactPower.h"

#include <algorithm>

#include "DecNumber.h"
#include "LimbNumber.h"

namespace {

// Results the number holds: at most this many significant digits, below
// 10^999 and not below 10^-998 (their leading digit among the 998 decimals
// the number keeps).
constexpr int kMaxResultDigits = kMaxDigits;
constexpr int64_t kLowestLeadingPlace = -(kMaxDigits - 1);
// Exponents of more digits than these give no power the number holds
// (apart from base 1, whose power the logarithm route gives exactly).
constexpr size_t kMaxWholeExponentDigits = 7;
constexpr int kMaxExponentDecimals = 6;  // a q of at most 100 has at most 6 (2^6 = 64)
constexpr int kMaxRootIndex = 100;
// The largest powers of 2 and 5 in one limb: 2^29 and 5^12 are below 10^9.
constexpr int kTwosInALimb = 29;
constexpr int kFivesInALimb = 12;

// x^n by squaring on whole numbers of at most 999 digits; false when a
// partial power passes maxDigits digits (at most 999: a product past them
// carries the overflow mark and its value is cut).
bool PowerWithin(CLimbNumber x, uint64_t n, int maxDigits, CLimbNumber& result)
{
    CDecNumber text;  // a partial power's text, for its digit count and mark
    const auto within = [&](const CLimbNumber& partial) {
        partial.ToNumber(text);
        return text.m_nStatus == 0 && text.GetLength() <= maxDigits;
    };
    result = CLimbNumber(1);
    while (n > 0) {
        if (n & 1) {
            result.MultiplyBy(x);
            if (!within(result)) return false;
        }
        n >>= 1;
        if (n > 0) {
            x.MultiplyBy(x);
            if (!within(x)) return false;
        }
    }
    return true;
}

// Divides the whole number x (> 0) by d (> 1) when d divides it; false (x
// unchanged) otherwise. The quotient's whole part is exact even where the
// cut to 999 digits drops its fraction, and d divides x when d times it is
// x. A number below d is turned away by a comparison, sparing a quotient
// of 990 decimals.
bool DivideExactly(CLimbNumber& x, int d)
{
    if (x < d) return false;
    CLimbNumber quotient = x / d;
    IntegerPart(quotient);
    if (!(quotient * d).SameValue(x)) return false;
    x = quotient;
    return true;
}

// Divides the prime factor out of the whole number x (> 0) and returns its
// exponent: once by the factor itself, which most numbers it does not
// divide end at; then by factor^chunk (a power within one limb) while it
// divides, and by factor^16, ^8, ^4, ^2, ^1 once each for the rest (below
// chunk), so 2^3318 takes some 120 divisions rather than 3318.
int64_t DivideOut(CLimbNumber& x, int factor, int chunk)
{
    if (!DivideExactly(x, factor)) return 0;
    int64_t count = 1;
    int chunkPower = 1;
    for (int k = 0; k < chunk; ++k) chunkPower *= factor;
    while (DivideExactly(x, chunkPower)) count += chunk;
    for (int step = 16; step >= 1; step /= 2) {
        if (step >= chunk) continue;
        int power = 1;
        for (int k = 0; k < step; ++k) power *= factor;
        if (DivideExactly(x, power)) count += step;
    }
    return count;
}

uint32_t RemainderOf(const std::string& digits, uint32_t m)
{
    uint64_t r = 0;
    for (char c : digits) r = (r * 10 + uint64_t(c - '0')) % m;
    return uint32_t(r);
}

uint64_t PowerModulo(uint64_t x, uint64_t n, uint64_t m)
{
    uint64_t r = 1 % m;
    for (x %= m; n > 0; n >>= 1, x = x * x % m)
        if (n & 1) r = r * x % m;
    return r;
}

int64_t Gcd(int64_t a, int64_t b)
{
    while (b != 0) {
        const int64_t t = a % b;
        a = b;
        b = t;
    }
    return a < 0 ? -a : a;
}

// Whether B can be a q-th power by its remainders: modulo a prime P, a q-th
// power is 0 or has r^((P-1)/g) = 1 with g = gcd(q, P-1). A base that
// passes is still proved; the test only spares the approximation.
bool PassesPowerResidues(const std::string& digits, int q)
{
    static const uint32_t kPrimes[] = {3,   7,   11,  13,  17,  19,  23,  29,  31,  37,  41,  43,  47,  53,
                                       59,  61,  67,  71,  73,  79,  83,  89,  97,  101, 103, 107, 109, 113,
                                       127, 131, 151, 181, 191, 211, 241, 251, 271, 281, 401, 601, 751};
    for (uint32_t prime : kPrimes) {
        const uint32_t r = RemainderOf(digits, prime);
        if (r == 0) continue;
        const int64_t g = Gcd(q, prime - 1);
        if (g > 1 && PowerModulo(r, (prime - 1) / uint64_t(g), prime) != 1) return false;
    }
    return true;
}

}  // namespace

bool CExactPower::Prepare(const CDecimalValue& base, const CDecimalValue& exponent)
{
    if (base.negative || base.digits.empty() || exponent.digits.empty()) return false;

    // The exponent as p/q in lowest terms.
    int64_t numerator = 0;
    int64_t denominator = 1;
    if (exponent.exponent >= 0) {
        if (exponent.digits.size() + size_t(exponent.exponent) > kMaxWholeExponentDigits) return false;
        numerator = std::stoll(exponent.digits + std::string(size_t(exponent.exponent), '0'));
    } else {
        if (-exponent.exponent > kMaxExponentDecimals || exponent.digits.size() > kMaxWholeExponentDigits + 6) return false;
        numerator = std::stoll(exponent.digits);
        for (int k = 0; k < -exponent.exponent; ++k) denominator *= 10;
    }
    const int64_t g = Gcd(numerator, denominator);
    m_p = (exponent.negative ? -1 : 1) * (numerator / g);
    m_q = int(denominator / g);
    if (m_q > kMaxRootIndex) return false;

    // b = B * 10^-s; its q-th root needs q | s.
    const int64_t s = -int64_t(base.exponent);
    if (s % m_q != 0) return false;
    m_shift = s / m_q;
    m_base = base.digits;

    // D has this many digits if B = D^q; D^|p| at least |p| (digits - 1) + 1.
    const int64_t rootDigits = (int64_t(m_base.size()) + m_q - 1) / m_q;
    const int64_t magnitude = m_p < 0 ? -m_p : m_p;
    if (m_p > 0 && magnitude * (rootDigits - 1) + 1 > kMaxResultDigits) return false;
    if (!RootKnown() && !PassesPowerResidues(m_base, m_q)) return false;
    return true;
}

bool CExactPower::RootFromApproximation(const CDecimalValue& approximation, std::string& root) const
{
    // D is near approximation * 10^m_shift: round that to a whole number.
    const size_t rootDigits = (m_base.size() + size_t(m_q) - 1) / size_t(m_q);
    if (approximation.negative || approximation.digits.empty()) return false;
    const int64_t shift = int64_t(approximation.exponent) + m_shift;
    const int64_t integerDigits = int64_t(approximation.digits.size()) + shift;
    if (integerDigits < int64_t(rootDigits) - 1 || integerDigits > int64_t(rootDigits)) return false;
    if (shift >= 0) {
        root = approximation.digits + std::string(size_t(shift), '0');
    } else {
        root = approximation.digits.substr(0, size_t(std::max<int64_t>(integerDigits, 0)));
        if (approximation.digits[size_t(std::max<int64_t>(integerDigits, 0))] >= '5') {
            // Round up: add 1 to the digit string.
            size_t k = root.size();
            while (k > 0 && root[k - 1] == '9') root[--k] = '0';
            if (k == 0) root.insert(root.begin(), '1');
            else ++root[k - 1];
        }
    }
    return root.size() == rootDigits;
}

CExactPower::Proof CExactPower::Prove(const CDecimalValue* rootApproximation, std::string& text) const
{
    std::string rootDigits;
    if (m_q == 1) rootDigits = m_base;
    else if (m_base == "1") rootDigits = "1";
    else {
        if (rootApproximation == nullptr || !RootFromApproximation(*rootApproximation, rootDigits)) return Proof::kNotProved;
        // The proof: D^q = B, exactly.
        CLimbNumber power;
        if (!PowerWithin(CLimbNumber(rootDigits.c_str()), uint64_t(m_q), int(m_base.size()), power)) return Proof::kNotProved;
        if (!power.SameValue(CLimbNumber(m_base.c_str()))) return Proof::kNotProved;
    }

    // The power d^p = C * 10^e.
    int64_t e = 0;
    const uint64_t magnitude = uint64_t(m_p < 0 ? -m_p : m_p);
    CLimbNumber root(rootDigits.c_str());
    CLimbNumber power;
    if (m_p > 0) {
        if (!PowerWithin(root, magnitude, kMaxResultDigits, power)) return Proof::kNotProved;
        e = -m_shift * m_p;
    } else {
        // 1 / D^|p| is a decimal only for D = 2^i 5^j: with I = i|p| and
        // J = j|p| it is 5^(I-J) * 10^-I, or 2^(J-I) * 10^-J.
        const int64_t twos = DivideOut(root, 2, kTwosInALimb);
        const int64_t fives = DivideOut(root, 5, kFivesInALimb);
        if (!root.SameValue(CLimbNumber(1))) return Proof::kNotProved;
        const int64_t i = twos * int64_t(magnitude), j = fives * int64_t(magnitude);
        // 5^k has more than 0.69 k digits, 2^k more than 0.30 k.
        const bool byFives = i >= j;
        const int64_t k = byFives ? i - j : j - i;
        if ((byFives ? k * 69 / 100 : k * 30 / 100) > kMaxResultDigits) return Proof::kNotProved;
        if (!PowerWithin(CLimbNumber(byFives ? 5 : 2), uint64_t(k), kMaxResultDigits, power)) return Proof::kNotProved;
        e = m_shift * int64_t(magnitude) - std::max(i, j);
    }
    CDecNumber digits;
    power.ToNumber(digits);
    const std::string c = digits.m_szText;
    const int64_t leadingPlace = int64_t(c.size()) + e;  // integer digits, or minus the zeros after the point
    if (leadingPlace > kMaxDigits) return Proof::kAboveRange;
    if (leadingPlace <= kLowestLeadingPlace) return Proof::kNotProved;
    CDecimalValue value;
    value.digits = c;
    value.exponent = int(e);
    text = ShiftedText(value, 0);
    return Proof::kExact;
}
