#include "ExactPower.h"

#include <algorithm>
#include <vector>

namespace {

// Results the number holds: at most this many significant digits, below
// 10^999 and not below 10^-998 (their leading digit among the 998 decimals
// the number keeps).
constexpr int64_t kMaxResultDigits = kMaxDigits;
constexpr int64_t kLowestLeadingPlace = -(kMaxDigits - 1);
// Exponents of more digits than these give no power the number holds
// (apart from base 1, whose power the logarithm route gives exactly).
constexpr size_t kMaxWholeExponentDigits = 7;
constexpr int kMaxExponentDecimals = 6;  // a q of at most 100 has at most 6 (2^6 = 64)
constexpr int kMaxRootIndex = 100;

// A non-negative whole number in base-10^9 limbs, lowest first.
class CWhole {
public:
    static constexpr uint32_t kBase = 1000000000;

    explicit CWhole(uint32_t value = 0)
    {
        if (value != 0) m_limbs.push_back(value);
    }
    static CWhole FromDigits(const std::string& digits)
    {
        CWhole w;
        for (size_t end = digits.size(); end > 0;) {
            const size_t begin = end >= 9 ? end - 9 : 0;
            w.m_limbs.push_back(uint32_t(std::stoul(digits.substr(begin, end - begin))));
            end = begin;
        }
        w.Trim();
        return w;
    }
    std::string Digits() const
    {
        if (m_limbs.empty()) return "0";
        std::string text = std::to_string(m_limbs.back());
        for (size_t k = m_limbs.size() - 1; k-- > 0;) {
            std::string limb = std::to_string(m_limbs[k]);
            text += std::string(9 - limb.size(), '0') + limb;
        }
        return text;
    }
    size_t DigitCount() const { return m_limbs.empty() ? 1 : Digits().size(); }

    CWhole operator*(const CWhole& y) const
    {
        CWhole r;
        if (m_limbs.empty() || y.m_limbs.empty()) return r;
        std::vector<uint64_t> acc(m_limbs.size() + y.m_limbs.size() + 1, 0);
        for (size_t i = 0; i < m_limbs.size(); ++i) {
            uint64_t carry = 0;
            for (size_t j = 0; j < y.m_limbs.size(); ++j) {
                const uint64_t t = acc[i + j] + uint64_t(m_limbs[i]) * y.m_limbs[j] + carry;
                acc[i + j] = t % kBase;
                carry = t / kBase;
            }
            for (size_t k = i + y.m_limbs.size(); carry != 0; ++k) {
                const uint64_t t = acc[k] + carry;
                acc[k] = t % kBase;
                carry = t / kBase;
            }
        }
        r.m_limbs.assign(acc.begin(), acc.end());
        r.Trim();
        return r;
    }
    bool operator==(const CWhole& y) const { return m_limbs == y.m_limbs; }

    // Divides by d when d divides this number; false (unchanged) otherwise.
    bool DivideExactly(uint32_t d)
    {
        std::vector<uint32_t> quotient(m_limbs.size());
        uint64_t remainder = 0;
        for (size_t k = m_limbs.size(); k-- > 0;) {
            const uint64_t t = remainder * kBase + m_limbs[k];
            quotient[k] = uint32_t(t / d);
            remainder = t % d;
        }
        if (remainder != 0) return false;
        m_limbs = quotient;
        Trim();
        return true;
    }
    bool IsOne() const { return m_limbs.size() == 1 && m_limbs[0] == 1; }

private:
    void Trim()
    {
        while (!m_limbs.empty() && m_limbs.back() == 0) m_limbs.pop_back();
    }
    std::vector<uint32_t> m_limbs;
};

// x^n by squaring; false when a partial power passes maxDigits digits.
bool PowerWithin(CWhole x, uint64_t n, size_t maxDigits, CWhole& result)
{
    result = CWhole(1);
    while (n > 0) {
        if (n & 1) {
            result = result * x;
            if (result.DigitCount() > maxDigits) return false;
        }
        n >>= 1;
        if (n > 0) {
            x = x * x;
            if (x.DigitCount() > maxDigits) return false;
        }
    }
    return true;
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

// The text of C * 10^e.
std::string DecimalText(const std::string& c, int64_t e)
{
    if (e >= 0) return c + std::string(size_t(e), '0');
    const int64_t integerDigits = int64_t(c.size()) + e;
    if (integerDigits > 0) return c.substr(0, size_t(integerDigits)) + "." + c.substr(size_t(integerDigits));
    return "0." + std::string(size_t(-integerDigits), '0') + c;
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
        CWhole power;
        if (!PowerWithin(CWhole::FromDigits(rootDigits), uint64_t(m_q), m_base.size(), power)) return Proof::kNotProved;
        if (!(power == CWhole::FromDigits(m_base))) return Proof::kNotProved;
    }

    // The power d^p = C * 10^e.
    std::string c;
    int64_t e = 0;
    const uint64_t magnitude = uint64_t(m_p < 0 ? -m_p : m_p);
    CWhole root = CWhole::FromDigits(rootDigits);
    if (m_p > 0) {
        CWhole power;
        if (!PowerWithin(root, magnitude, size_t(kMaxResultDigits), power)) return Proof::kNotProved;
        c = power.Digits();
        e = -m_shift * m_p;
    } else {
        // 1 / D^|p| is a decimal only for D = 2^i 5^j: with I = i|p| and
        // J = j|p| it is 5^(I-J) * 10^-I, or 2^(J-I) * 10^-J.
        int64_t twos = 0, fives = 0;
        while (root.DivideExactly(2)) ++twos;
        while (root.DivideExactly(5)) ++fives;
        if (!root.IsOne()) return Proof::kNotProved;
        const int64_t i = twos * int64_t(magnitude), j = fives * int64_t(magnitude);
        // 5^k has more than 0.69 k digits, 2^k more than 0.30 k.
        const bool byFives = i >= j;
        const int64_t k = byFives ? i - j : j - i;
        if ((byFives ? k * 69 / 100 : k * 30 / 100) > kMaxResultDigits) return Proof::kNotProved;
        CWhole power;
        if (!PowerWithin(CWhole(byFives ? 5 : 2), uint64_t(k), size_t(kMaxResultDigits), power)) return Proof::kNotProved;
        c = power.Digits();
        e = m_shift * int64_t(magnitude) - std::max(i, j);
    }
    const int64_t leadingPlace = int64_t(c.size()) + e;  // integer digits, or minus the zeros after the point
    if (leadingPlace > kMaxDigits) return Proof::kAboveRange;
    if (leadingPlace <= kLowestLeadingPlace) return Proof::kNotProved;
    text = DecimalText(c, e);
    return Proof::kExact;
}
