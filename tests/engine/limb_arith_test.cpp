// The base-10^9 span kernels against a naive oracle on decimal digit strings
// (schoolbook, one digit at a time; speed is no concern there). Operands are
// biased towards long runs of 9s and 0s so that carries and borrows cross
// whole spans. The seed is printed; KELVANE_SEED replays a run.
#include "DigitWords.h"
#include "LimbArith.h"
#include "SwitchPoints.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

using limb::Limb;
using Limbs = std::vector<Limb>;

namespace {

// ---- The oracle: natural numbers as digit strings, most significant first.

std::string Trim(std::string s) {
    size_t k = s.find_first_not_of('0');
    return k == std::string::npos ? "0" : s.substr(k);
}

std::string OracleAdd(const std::string& a, const std::string& b) {
    std::string r;
    int carry = 0;
    for (size_t i = 0; i < std::max(a.size(), b.size()) || carry; ++i) {
        int s = carry;
        if (i < a.size()) s += a[a.size() - 1 - i] - '0';
        if (i < b.size()) s += b[b.size() - 1 - i] - '0';
        r.push_back(char('0' + s % 10));
        carry = s / 10;
    }
    std::reverse(r.begin(), r.end());
    return Trim(r);
}

// a - b for a >= b.
std::string OracleSub(const std::string& a, const std::string& b) {
    std::string r;
    int borrow = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        int d = a[a.size() - 1 - i] - '0' - borrow;
        if (i < b.size()) d -= b[b.size() - 1 - i] - '0';
        borrow = d < 0;
        r.push_back(char('0' + (d + 10) % 10));
    }
    std::reverse(r.begin(), r.end());
    return Trim(r);
}

std::string OracleMul(const std::string& a, const std::string& b) {
    std::vector<int> cells(a.size() + b.size(), 0);
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < b.size(); ++j)
            cells[i + j + 1] += (a[i] - '0') * (b[j] - '0');
    for (size_t k = cells.size() - 1; k > 0; --k) {
        cells[k - 1] += cells[k] / 10;
        cells[k] %= 10;
    }
    std::string r;
    for (int c : cells) r.push_back(char('0' + c));
    return Trim(r);
}

int OracleCompare(const std::string& a, const std::string& b) {
    std::string x = Trim(a), y = Trim(b);
    if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
    return x < y ? -1 : (x > y ? 1 : 0);
}

// B^n as digits.
std::string OraclePowerOfBase(int n) { return "1" + std::string(size_t(limb::kDigits) * n, '0'); }

// ---- Conversions between limbs and digit strings.

std::string ToString(const Limbs& a) {
    std::string s(a.size() * limb::kDigits, '?');
    limb::to_digits(&s[0], int(s.size()), a.data(), int(a.size()));
    return Trim(s);
}

// Exactly n limbs holding the value of the digits (which must fit).
Limbs FromString(const std::string& digits, int n) {
    Limbs r(size_t(n) + digits.size() / limb::kDigits + 1, 0);
    int count = limb::from_digits(r.data(), digits.data(), int(digits.size()));
    for (int k = n; k < count; ++k) EXPECT_EQ(r[k], 0u) << "value does not fit " << n << " limbs";
    r.resize(size_t(n));
    return r;
}

// ---- Random operands.

class Random {
public:
    Random() {
        const char* env = std::getenv("KELVANE_SEED");
        seed_ = env ? uint32_t(std::strtoul(env, nullptr, 10)) : std::random_device{}();
        engine_.seed(seed_);
    }
    uint32_t seed() const { return seed_; }
    int Below(int n) { return int(engine_() % uint32_t(n)); }

    // n limbs made of runs of 9s, runs of 0s and random digits, like GMP's
    // mpn_random2, so carries and borrows run a long way.
    Limbs Limbs2(int n) {
        std::string digits;
        while (int(digits.size()) < n * limb::kDigits) {
            const int run = 1 + Below(3 * limb::kDigits);
            switch (Below(3)) {
                case 0: digits.append(size_t(run), '9'); break;
                case 1: digits.append(size_t(run), '0'); break;
                default:
                    for (int k = 0; k < run; ++k) digits.push_back(char('0' + Below(10)));
            }
        }
        digits.resize(size_t(n) * limb::kDigits);
        return FromString(digits, n);
    }

    // One limb value: often an edge (0, 1, B-1), else random2-like.
    Limb Multiplier() {
        switch (Below(5)) {
            case 0: return 0;
            case 1: return 1;
            case 2: return limb::kBase - 1;
            default: return Limbs2(1)[0];
        }
    }

private:
    uint32_t seed_;
    std::mt19937 engine_;
};

class LimbArith : public ::testing::Test {
protected:
    void SetUp() override { std::printf("LimbArith seed %u (set KELVANE_SEED to replay)\n", random_.seed()); }
    Random random_;
};

// Length pairs: every pair up to a few limbs, then random lengths up to `maxLimbs`.
template <class F>
void ForLengthPairs(Random& random, int maxLimbs, int randomCount, F f) {
    for (int n1 = 1; n1 <= 5; ++n1)
        for (int n2 = 1; n2 <= 5; ++n2) f(n1, n2);
    for (int k = 0; k < randomCount; ++k) f(1 + random.Below(maxLimbs), 1 + random.Below(maxLimbs));
}

}  // namespace

TEST_F(LimbArith, DigitConversionsRoundTripAndPad) {
    EXPECT_EQ(limb::from_digits(nullptr, "", 0), 0);
    Limb r[3];
    ASSERT_EQ(limb::from_digits(r, "1234567890123", 13), 2);
    EXPECT_EQ(r[0], 567890123u);
    EXPECT_EQ(r[1], 1234u);
    char s[20];
    limb::to_digits(s, 20, r, 2);
    EXPECT_EQ(std::string(s, 20), "00000001234567890123");
    limb::to_digits(s, 4, r, 2);  // only the low digits
    EXPECT_EQ(std::string(s, 4), "0123");
    for (int n = 1; n <= 40; ++n) {
        Limbs a = random_.Limbs2((n + 8) / 9);
        std::string text(size_t(n), '?');
        limb::to_digits(&text[0], n, a.data(), int(a.size()));
        Limbs back(a.size() + 1, 0);
        limb::from_digits(back.data(), text.data(), n);
        std::string again(size_t(n), '?');
        limb::to_digits(&again[0], n, back.data(), int(back.size()));
        EXPECT_EQ(again, text);
    }
}

TEST_F(LimbArith, AddAndSubtractSpans) {
    ForLengthPairs(random_, 120, 200, [&](int n, int) {
        Limbs a = random_.Limbs2(n), b = random_.Limbs2(n), r = Limbs(size_t(n));
        const std::string sa = ToString(a), sb = ToString(b);
        Limb carry = limb::add_n(r.data(), a.data(), b.data(), n);
        std::string sum = OracleAdd(sa, sb);
        EXPECT_EQ(OracleAdd(ToString(r), carry ? OraclePowerOfBase(n) : "0"), sum) << sa << " + " << sb;

        Limbs d = a;  // r aliases a
        Limb borrow = limb::sub_n(d.data(), d.data(), b.data(), n);
        ASSERT_EQ(borrow, OracleCompare(sa, sb) < 0 ? 1u : 0u) << sa << " - " << sb;
        if (!borrow) EXPECT_EQ(ToString(d), OracleSub(sa, sb)) << sa << " - " << sb;
        else EXPECT_EQ(ToString(d), OracleSub(OracleAdd(sa, OraclePowerOfBase(n)), sb)) << sa << " - " << sb;
    });
}

TEST_F(LimbArith, SingleLimbMultiplySpans) {
    ForLengthPairs(random_, 120, 200, [&](int n, int) {
        Limbs a = random_.Limbs2(n), r = random_.Limbs2(n);
        const Limb m = random_.Multiplier();
        const std::string sa = ToString(a), sr = ToString(r), sm = std::to_string(m);
        const std::string product = OracleMul(sa, sm);

        Limbs p = a;  // r aliases a
        Limb high = limb::mul_1(p.data(), p.data(), n, m);
        EXPECT_EQ(OracleAdd(OracleMul(std::to_string(high), OraclePowerOfBase(n)), ToString(p)), product)
            << sa << " * " << m;

        Limbs s = r;
        Limb carry = limb::addmul_1(s.data(), a.data(), n, m);
        EXPECT_LT(carry, limb::kBase);
        EXPECT_EQ(OracleAdd(OracleMul(std::to_string(carry), OraclePowerOfBase(n)), ToString(s)),
                  OracleAdd(sr, product))
            << sr << " + " << sa << " * " << m;

        Limbs t = r;
        Limb borrow = limb::submul_1(t.data(), a.data(), n, m);
        // r - a m = t - borrow B^n
        EXPECT_EQ(OracleAdd(ToString(t), product),
                  OracleAdd(sr, OracleMul(std::to_string(borrow), OraclePowerOfBase(n))))
            << sr << " - " << sa << " * " << m;

        Limbs self = a;  // addmul_1 with r == a
        Limb selfCarry = limb::addmul_1(self.data(), self.data(), n, m);
        EXPECT_EQ(OracleAdd(OracleMul(std::to_string(selfCarry), OraclePowerOfBase(n)), ToString(self)),
                  OracleAdd(sa, product));
    });
}

// Products whose low limb plus the high limb from below come to exactly B
// (or one under it), where the carry between limbs decides the digits.
TEST_F(LimbArith, SingleLimbMultiplyCarryLandsOnTheBase) {
    const struct {
        Limbs a;
        Limb m;
    } cases[] = {
        {{999999999, 666666666}, 3},                  // 999999998 + 2 = B
        {{999999999, 666666666, 666666666}, 3},       // and again from the carry
        {{999999999, 666666665}, 3},                  // 999999995 + 2: no carry
        {{999999999, 999999999, 999999999}, 999999999},
        {{500000000, 499999999}, 2},                  // 999999998 + 1 = B - 1
    };
    for (const auto& c : cases) {
        Limbs r = Limbs(c.a.size());
        Limb high = limb::mul_1(r.data(), c.a.data(), int(c.a.size()), c.m);
        for (Limb v : r) EXPECT_LT(v, limb::kBase) << ToString(c.a) << " * " << c.m;
        EXPECT_EQ(OracleAdd(OracleMul(std::to_string(high), OraclePowerOfBase(int(c.a.size()))), ToString(r)),
                  OracleMul(ToString(c.a), std::to_string(c.m)))
            << ToString(c.a) << " * " << c.m;
    }
}

// A multiply-and-add whose limb sum reaches 2B, carrying 2 into the next
// limb, and a multiply-and-subtract that borrows 2 the same way: a[0] (B-1)
// leaves the high limb B - 2 for the next step, whose low limb is B - 1.
TEST_F(LimbArith, MultiplyAccumulateCarriesAndBorrowsTwo) {
    const Limb top = limb::kBase - 1;
    const struct {
        Limbs r, a;
        Limb m;
    } cases[] = {
        {{top, top}, {top, 1}, top},
        {{top, top, top}, {top, 1, 1}, top},
        {{0, 0}, {top, 1}, top},
        {{0, 0, 0}, {top, 1, 1}, top},
    };
    for (const auto& c : cases) {
        const int n = int(c.a.size());
        const std::string sr = ToString(c.r), sa = ToString(c.a), sm = std::to_string(c.m);
        Limbs sum = c.r;
        const Limb carry = limb::addmul_1(sum.data(), c.a.data(), n, c.m);
        for (Limb v : sum) EXPECT_LT(v, limb::kBase);
        EXPECT_EQ(OracleAdd(OracleMul(std::to_string(carry), OraclePowerOfBase(n)), ToString(sum)), OracleAdd(sr, OracleMul(sa, sm)))
            << sr << " + " << sa << " * " << sm;
        Limbs difference = c.r;
        const Limb borrow = limb::submul_1(difference.data(), c.a.data(), n, c.m);
        for (Limb v : difference) EXPECT_LT(v, limb::kBase);
        EXPECT_EQ(OracleAdd(ToString(difference), OracleMul(sa, sm)), OracleAdd(sr, OracleMul(std::to_string(borrow), OraclePowerOfBase(n))))
            << sr << " - " << sa << " * " << sm;
    }
}

// Long spans run as two chains, the lower one's carry added into the upper
// half afterwards: carries that run through the middle and on through limbs
// of B - 1 to the top, at lengths on both sides of the switch, odd and even.
TEST_F(LimbArith, SingleLimbMultiplyCarryRunsAcrossTheHalves) {
    for (int n : {15, 16, 17, 40, 41, 111, 112, 113}) {
        // 999999999 * 3 leaves 2 over; each 666666666 * 3 = 1999999998 then
        // comes to B with the high limb 1 and the carry: a carry into every limb.
        Limbs ripple(size_t(n), 666666666);
        ripple[0] = 999999999;
        // The same run started just below the middle only.
        Limbs middle = random_.Limbs2(n);
        for (int k = n / 2 - 1; k < n; ++k) middle[size_t(k)] = 666666666;
        middle[size_t(n / 2 - 1)] = 999999999;
        for (const Limbs& a : {ripple, middle, Limbs(size_t(n), limb::kBase - 1)})
            for (Limb m : {3u, 250000000u, limb::kBase - 1}) {
                Limbs r = Limbs(size_t(n));
                Limb high = limb::mul_1(r.data(), a.data(), n, m);
                for (Limb v : r) EXPECT_LT(v, limb::kBase) << n << " limbs * " << m;
                const std::string product = OracleMul(ToString(a), std::to_string(m));
                EXPECT_EQ(OracleAdd(OracleMul(std::to_string(high), OraclePowerOfBase(n)), ToString(r)), product)
                    << ToString(a) << " * " << m;
                Limbs self = a;  // r aliases a
                EXPECT_EQ(limb::mul_1(self.data(), self.data(), n, m), high) << n << " limbs * " << m << " in place";
                EXPECT_EQ(self, r) << n << " limbs * " << m << " in place";
            }
    }
}

// Long sums run as two carry chains too: a carry from the bottom through
// limbs of B - 1 to the top, and one that starts just below the middle.
TEST_F(LimbArith, AddCarryRunsAcrossTheHalves) {
    for (int n : {15, 16, 17, 40, 41, 111, 112, 113}) {
        const Limbs nines(size_t(n), limb::kBase - 1);
        Limbs one(size_t(n), 0);
        one[0] = 1;
        Limbs middle = random_.Limbs2(n);
        for (int k = n / 2 - 1; k < n; ++k) middle[size_t(k)] = limb::kBase - 1;
        Limbs below(size_t(n), 0);
        below[size_t(n / 2 - 1)] = 1;
        for (const auto& pair : {std::make_pair(nines, one), std::make_pair(middle, below), std::make_pair(nines, nines)}) {
            const Limbs& a = pair.first;
            const Limbs& b = pair.second;
            Limbs r = Limbs(size_t(n));
            const Limb carry = limb::add_n(r.data(), a.data(), b.data(), n);
            EXPECT_EQ(OracleAdd(ToString(r), carry ? OraclePowerOfBase(n) : "0"), OracleAdd(ToString(a), ToString(b)))
                << n << " limbs: " << ToString(a) << " + " << ToString(b);
            Limbs self = a;  // r aliases a
            EXPECT_EQ(limb::add_n(self.data(), self.data(), b.data(), n), carry);
            EXPECT_EQ(self, r) << n << " limbs in place";
        }
    }
}

TEST_F(LimbArith, MultiplyBasecase) {
    auto check = [&](const Limbs& a, const Limbs& b) {
        Limbs r(a.size() + b.size());
        limb::mul_basecase(r.data(), a.data(), int(a.size()), b.data(), int(b.size()));
        EXPECT_EQ(ToString(r), OracleMul(ToString(a), ToString(b))) << ToString(a) << " * " << ToString(b);
    };
    ForLengthPairs(random_, 115, 60, [&](int n1, int n2) {
        Limbs a = random_.Limbs2(std::max(n1, n2)), b = random_.Limbs2(std::min(n1, n2));
        check(a, b);
    });
    const Limbs nines(size_t(2 * limb::kMaxLimbs), limb::kBase - 1);
    auto ninesOf = [&](int n) { return Limbs(nines.begin(), nines.begin() + n); };
    // All limbs at B - 1: every cell reaches its bound between carry passes.
    for (int n : {15, 16, 17, 33, 112, 200}) check(ninesOf(n), ninesOf(n));
    // Lengths (na, nb) across the carry-pass groups, and the largest the
    // contract allows (na up to 2 kMaxLimbs - 1 beside a short nb), all-nines
    // and random2.
    const int m = limb::kMaxLimbs;
    const std::vector<std::pair<int, int>> shapes = {
        {23, 23}, {24, 24}, {47, 47}, {48, 47}, {48, 48}, {49, 48}, {49, 49}, {50, 49}, {95, 48}, {96, 49},
        {111, 111}, {112, 111}, {111, 24}, {m, m}, {m - 1, m - 1}, {m + 1, m - 1}, {2 * m - 1, 1},
        {2 * m - 47, 47}, {2 * m - 48, 48}, {2 * m - 49, 49}, {3 * m / 2, m / 2}};
    for (auto [na, nb] : shapes) {
        check(ninesOf(na), ninesOf(nb));
        check(random_.Limbs2(na), random_.Limbs2(nb));
        // A single nonzero limb at the top or bottom of either operand.
        Limbs a(size_t(na), 0), b = random_.Limbs2(nb);
        a[size_t(random_.Below(2) ? na - 1 : 0)] = limb::kBase - 1;
        check(a, b);
        check(random_.Limbs2(na), Limbs(size_t(nb), 0));
    }
    // Every length pair of the calculator's own sizes (up to 140 limbs).
    for (int n = 48; n <= 140; ++n) check(random_.Limbs2(n), random_.Limbs2(n % 2 ? n : n - 1));
}

// The high part of a product: from column low up, the carried sum of the
// products a[i] b[j] with i + j >= low, which is a multiple of B^low. The
// carry pass runs in spans side by side; all-nines operands carry the most
// across their seams.
TEST_F(LimbArith, MultiplyHighPart) {
    auto check = [&](const Limbs& a, const Limbs& b, int low) {
        const int na = int(a.size()), nb = int(b.size()), n = na + nb;
        Limbs r = Limbs(size_t(n), 0);
        limb::mul_high(r.data(), a.data(), na, b.data(), nb, low);
        std::string sum = "0";
        for (int i = 0; i < na; ++i) {
            const int from = std::max(0, low - i);
            if (from >= nb) continue;
            const std::string row = OracleMul(std::to_string(a[size_t(i)]), ToString(Limbs(b.begin() + from, b.end())));
            sum = OracleAdd(sum, row + std::string(size_t(limb::kDigits * (i + from - low)), '0'));
        }
        for (int k = low; k < n; ++k) EXPECT_LT(r[size_t(k)], limb::kBase);
        EXPECT_EQ(ToString(Limbs(r.begin() + low, r.end())), sum) << na << " x " << nb << " from " << low;
    };
    const struct {
        int na, nb, low;
    } shapes[] = {{16, 16, 5}, {112, 112, 1}, {112, 112, 108}, {112, 112, 111}, {112, 112, 200}, {113, 110, 57}, {200, 30, 100}};
    for (const auto& shape : shapes) {
        check(Limbs(size_t(shape.na), limb::kBase - 1), Limbs(size_t(shape.nb), limb::kBase - 1), shape.low);
        check(random_.Limbs2(shape.na), random_.Limbs2(shape.nb), shape.low);
    }
}

TEST_F(LimbArith, DivideBySingleLimb) {
    ForLengthPairs(random_, 240, 200, [&](int n, int) {
        Limbs a = random_.Limbs2(n);
        Limb d = random_.Multiplier();
        // Divisors of the base (halvings above all) take their own path.
        const std::vector<Limb> picks = {2, 4, 5, 8, 10, 16, 250, 500000000, 7, 180, 999999937};
        if (d == 0 || random_.Below(3) == 0) d = picks[size_t(random_.Below(int(picks.size())))];
        Limbs q = a;  // q aliases a, or gets its own room
        Limbs separate(size_t(n), 7);
        Limb* out = random_.Below(2) ? q.data() : separate.data();
        Limb rem = limb::divrem_1(out, q.data(), n, d);
        if (out == separate.data()) q = separate;
        EXPECT_LT(rem, d);
        EXPECT_EQ(OracleAdd(OracleMul(ToString(q), std::to_string(d)), std::to_string(rem)), ToString(a))
            << ToString(a) << " / " << d;
    });
}

// Long dividends are cut into spans whose remainders are found first, two
// limbs a step: the lengths straddle that switch, give spans of odd and
// even length and leave 0 to 3 limbs above the spans, the divisors are
// series counters and large values that do not divide B, and the dividends
// run to all nines (the largest remainder at every span).
TEST_F(LimbArith, DivideBySingleLimbAcrossSpans) {
    for (int n : {31, 32, 33, 34, 35, 36, 37, 39, 63, 112, 113, 114, 115, 400})
        for (Limb d : {3u, 7u, 4999u, 10007u, 999999937u, limb::kBase - 1})
            for (bool nines : {false, true}) {
                Limbs a = nines ? Limbs(size_t(n), limb::kBase - 1) : random_.Limbs2(n);
                Limbs q = Limbs(size_t(n));
                Limb rem = limb::divrem_1(q.data(), a.data(), n, d);
                EXPECT_LT(rem, d);
                EXPECT_EQ(OracleAdd(OracleMul(ToString(q), std::to_string(d)), std::to_string(rem)), ToString(a))
                    << n << " limbs / " << d;
                Limbs inPlace = a;  // q aliases a
                EXPECT_EQ(limb::divrem_1(inPlace.data(), inPlace.data(), n, d), rem);
                EXPECT_EQ(inPlace, q) << n << " limbs / " << d << " in place";
            }
}

TEST_F(LimbArith, DivideKnuth) {
    ForLengthPairs(random_, 120, 150, [&](int n1, int n2) {
        int nu = std::max(n1, n2), nv = std::min(n1, n2);
        if (nv < 2) nv = 2, nu = std::max(nu, 2);
        Limbs u = random_.Limbs2(nu), v = random_.Limbs2(nv);
        if (v[size_t(nv) - 1] == 0) v[size_t(nv) - 1] = random_.Below(3) ? 1 : limb::kBase - 1;
        if (random_.Below(4) == 0) {
            // Divisor top limb at the edges of the scaling, dividend top equal to it.
            v[size_t(nv) - 1] = random_.Below(2) ? limb::kBase / 2 : limb::kBase / 2 - 1;
            u[size_t(nu) - 1] = v[size_t(nv) - 1];
        }
        Limbs q = Limbs(size_t(nu - nv + 1)), r = Limbs(size_t(nv));
        limb::divrem(q.data(), r.data(), u.data(), nu, v.data(), nv);
        const std::string su = ToString(u), sv = ToString(v), sr = ToString(r);
        EXPECT_LT(OracleCompare(sr, sv), 0) << su << " / " << sv;
        EXPECT_EQ(OracleAdd(OracleMul(ToString(q), sv), sr), su) << su << " / " << sv;
    });
}

// The quotient-only division with delayed carries: its trial digits may be
// one off and are put right later, so the divisors and dividends here sit at
// the edges (top limb 1 or B-1, dividends one below or at a multiple).
TEST_F(LimbArith, DivideQuotientWithDelayedCarries) {
    auto check = [&](const Limbs& u, const Limbs& v) {
        const int nu = int(u.size()), nv = int(v.size());
        Limbs q = Limbs(size_t(nu - nv + 1)), reference = Limbs(size_t(nu - nv + 1));
        limb::div_q(q.data(), u.data(), nu, v.data(), nv);
        limb::divrem(reference.data(), nullptr, u.data(), nu, v.data(), nv);
        const std::string su = ToString(u), sv = ToString(v);
        const std::string product = OracleMul(ToString(q), sv);
        ASSERT_LE(OracleCompare(product, su), 0) << su << " / " << sv;
        ASSERT_GT(OracleCompare(OracleAdd(product, sv), su), 0) << su << " / " << sv;
        EXPECT_EQ(q, reference);
    };
    ForLengthPairs(random_, 240, 300, [&](int n1, int n2) {
        const int nv = std::max(3, std::min(std::min(n1, n2), 120));
        const int nu = std::max(nv, std::max(n1, n2));
        Limbs v = random_.Limbs2(nv);
        switch (random_.Below(4)) {
            case 0: v[size_t(nv) - 1] = 1; break;
            case 1: v[size_t(nv) - 1] = limb::kBase - 1; break;
            default: if (v[size_t(nv) - 1] == 0) v[size_t(nv) - 1] = 7;
        }
        Limbs u = random_.Limbs2(nu);
        check(u, v);
        if (nu > nv) {
            // A multiple of v, and one less than it: every digit sits on an edge.
            Limbs m = random_.Limbs2(nu - nv), prod = Limbs(size_t(nu));
            m.back() = m.back() % 2;  // keep q v within nu limbs
            if (limb::normalized_size(m.data(), int(m.size())) > 0) {
                const int nm = limb::normalized_size(m.data(), int(m.size()));
                Limbs full = Limbs(size_t(nv + nm));
                if (nm >= nv) limb::mul_basecase(full.data(), m.data(), nm, v.data(), nv);
                else limb::mul_basecase(full.data(), v.data(), nv, m.data(), nm);
                full.resize(size_t(nu), 0);
                check(full, v);
                Limbs less = full;
                const Limbs one = [&] { Limbs o(size_t(nu), 0); o[0] = 1; return o; }();
                limb::sub_n(less.data(), less.data(), one.data(), nu);
                check(less, v);
            }
        }
    });
    // All nines over all nines but the top, and the like.
    for (int n : {3, 4, 9, 57, 111, 200}) {
        check(Limbs(size_t(2 * n), limb::kBase - 1), Limbs(size_t(n), limb::kBase - 1));
        Limbs v(size_t(n), 0);
        v.back() = 1;
        check(Limbs(size_t(2 * n), limb::kBase - 1), v);
        v[0] = 1;
        check(Limbs(size_t(n + 1), limb::kBase - 1), v);
    }
}

// Divisions whose last correction decides a digit, the remainders before it
// shown: u a multiple of v whose last trial digit came out one low (the
// remainder equals v), and trial digits one high (a negative remainder).
// In the Knuth division the same operands need the divisor added back
// (step D6). Limbs low first.
TEST_F(LimbArith, DivisionsThatEndOnACorrection) {
    auto check = [&](const Limbs& u, const Limbs& v) {
        const int nu = int(u.size()), nv = int(v.size());
        const std::string su = ToString(u), sv = ToString(v);
        Limbs q = Limbs(size_t(nu - nv + 1)), r = Limbs(size_t(nv));
        limb::divrem(q.data(), r.data(), u.data(), nu, v.data(), nv);
        EXPECT_LT(OracleCompare(ToString(r), sv), 0) << su << " / " << sv;
        EXPECT_EQ(OracleAdd(OracleMul(ToString(q), sv), ToString(r)), su) << su << " / " << sv;
        Limbs delayed(size_t(nu - nv + 1));
        limb::div_q(delayed.data(), u.data(), nu, v.data(), nv);
        EXPECT_EQ(delayed, q) << su << " / " << sv;
    };
    auto product = [](const Limbs& v, const Limbs& q) {
        Limbs u(v.size() + q.size());
        limb::mul_basecase(u.data(), v.data(), int(v.size()), q.data(), int(q.size()));
        return Limbs(u.begin(), u.begin() + limb::normalized_size(u.data(), int(u.size())));
    };
    const struct {
        Limbs v, q;
    } multiples[] = {
        {{732247578, 137111935, 808103121, 203126998}, {986484665, 999999999}},
    };
    for (const auto& row : multiples) check(product(row.v, row.q), row.v);
    const struct {
        Limbs u, v;
    } rows[] = {
        // exact multiples, the last trial digit one low
        {{78978887, 842042225, 670285934, 977612869, 921021112}, {999999999, 1, 975693141, 999999999}},
        {{990990317, 155319726, 205705214, 990990316, 1}, {1, 601055425, 999999999}},
        {{519712168, 417780907, 688248425, 355345875, 1}, {653353164, 132768630, 688099691}},
        // one below a multiple: a trial digit one high, a negative remainder, D6
        {{999999999, 999999999, 588284034, 60092956, 563474284, 654429727, 940684687, 470342344},
         {0, 500000000, 627592844, 0, 940684688}},
        {{999999999, 841977557, 0, 70042716, 533133530, 841977559}, {1, 0, 820872202, 1, 1}},
        // a negative trial digit
        {{500000000, 499999999, 249999999, 877896393, 622103606, 811051805}, {500000000, 0, 1, 622103608, 1}},
    };
    for (const auto& row : rows) check(row.u, row.v);
}

// The lengths on both sides of each switch point of SwitchPoints.h, against
// the oracle: the sum and the single-limb product (two chains), the division
// by one limb (spans), the full and the high product (rows between carry
// passes, rows per sweep). All-nines operands carry the most.
TEST_F(LimbArith, LengthsAroundTheSwitchPoints) {
    // Clamped to the lengths the kernels take, whatever a switch point is
    // set to: a product's factors together at most 2 kMaxLimbs.
    const auto within = [](int n, int most) { return n < 1 ? 1 : n > most ? most : n; };
    const int longestRows = (2 * limb::kMaxLimbs - 1) / 4;
    std::vector<int> chainLengths, spanLengths, rowCounts;
    for (int d = -2; d <= 2; ++d) {
        chainLengths.push_back(within(limb::kTwoChainLimbs + d, limb::kMaxLimbs));
        chainLengths.push_back(within(2 * limb::kTwoChainLimbs + d, limb::kMaxLimbs));
        spanLengths.push_back(within(limb::kSpanLimbs + d, limb::kMaxLimbs));
        spanLengths.push_back(within(2 * limb::kSpanLimbs + d, limb::kMaxLimbs));
        rowCounts.push_back(within(limb::kRows + d, longestRows));
        rowCounts.push_back(within(2 * limb::kRows + d, longestRows));
        rowCounts.push_back(within(limb::kGroup + d, longestRows));
    }
    for (int n : chainLengths)
        for (bool nines : {false, true}) {
            const Limbs a = nines ? Limbs(size_t(n), limb::kBase - 1) : random_.Limbs2(n);
            const Limbs b = nines ? Limbs(size_t(n), limb::kBase - 1) : random_.Limbs2(n);
            Limbs r = Limbs(size_t(n));
            const Limb carry = limb::add_n(r.data(), a.data(), b.data(), n);
            EXPECT_EQ(OracleAdd(ToString(r), carry ? OraclePowerOfBase(n) : "0"), OracleAdd(ToString(a), ToString(b)))
                << "add_n, " << n << " limbs";
            const Limb m = nines ? limb::kBase - 1 : random_.Multiplier();
            const Limb high = limb::mul_1(r.data(), a.data(), n, m);
            EXPECT_EQ(OracleAdd(OracleMul(std::to_string(high), OraclePowerOfBase(n)), ToString(r)),
                      OracleMul(ToString(a), std::to_string(m)))
                << "mul_1, " << n << " limbs";
        }
    for (int n : spanLengths)
        for (Limb d : {3u, 999999937u}) {
            const Limbs a = random_.Limbs2(n);
            Limbs q = Limbs(size_t(n));
            const Limb rem = limb::divrem_1(q.data(), a.data(), n, d);
            EXPECT_EQ(OracleAdd(OracleMul(ToString(q), std::to_string(d)), std::to_string(rem)), ToString(a))
                << "divrem_1, " << n << " limbs";
        }
    for (int nb : rowCounts)
        for (int na : {nb, nb + 1, within(3 * limb::kRows + 1, 2 * limb::kMaxLimbs - nb)}) {
            if (na < nb) continue;
            const Limbs a(size_t(na), limb::kBase - 1), b(size_t(nb), limb::kBase - 1);
            Limbs r = Limbs(size_t(na + nb));
            limb::mul_basecase(r.data(), a.data(), na, b.data(), nb);
            EXPECT_EQ(ToString(r), OracleMul(ToString(a), ToString(b))) << "mul_basecase, " << na << " x " << nb;
            const int low = (na + nb) / 2;
            Limbs high(size_t(na + nb), 0);
            limb::mul_high(high.data(), a.data(), na, b.data(), nb, low);
            const Limbs& full = r;
            for (int k = low; k < na + nb; ++k) EXPECT_LT(high[size_t(k)], limb::kBase);
            // The high part lies below the product and within (nb + 1) B^(low + 1) of it.
            const std::string part = ToString(Limbs(high.begin() + low, high.end())) + std::string(size_t(limb::kDigits * low), '0');
            EXPECT_LE(OracleCompare(part, ToString(full)), 0) << "mul_high, " << na << " x " << nb;
            EXPECT_GT(OracleCompare(OracleAdd(part, OracleMul(std::to_string(nb + 1), OraclePowerOfBase(low + 1))), ToString(full)), 0)
                << "mul_high, " << na << " x " << nb;
        }
}

// Digit strings added and subtracted eight digits per word, with the carry
// or borrow running through whole words of 9s or 0s.
TEST_F(LimbArith, DigitStringSumsAndDifferences) {
    auto digits = [&](int n) {
        std::string s;
        for (Limb l : random_.Limbs2((n + 8) / 9)) {
            char buf[9];
            limb::to_digits(buf, 9, &l, 1);
            s.append(buf, 9);
        }
        s.resize(size_t(n));
        return s;
    };
    for (int n = 0; n <= 300; n += (n < 40 ? 1 : 37)) {
        for (int round = 0; round < 20; ++round) {
            std::string a = digits(n), b = digits(n);
            if (round == 0) a = std::string(size_t(n), '9'), b = std::string(n > 0 ? size_t(n - 1) : 0, '0') + (n ? "1" : "");
            const std::string modulus = "1" + std::string(size_t(n), '0');
            std::string sum = a;  // r aliases a
            const int carry = limb::add_digits(&sum[0], sum.data(), b.data(), n);
            EXPECT_EQ(OracleAdd(Trim(sum.empty() ? "0" : sum), carry ? modulus : "0"), OracleAdd(a.empty() ? "0" : a, b.empty() ? "0" : b))
                << a << " + " << b;
            std::string difference = b;  // r aliases b
            const int borrow = limb::sub_digits(&difference[0], a.data(), difference.data(), n);
            const std::string sa = a.empty() ? "0" : a, sb = b.empty() ? "0" : b;
            ASSERT_EQ(borrow, OracleCompare(sa, sb) < 0 ? 1 : 0) << a << " - " << b;
            const std::string expected = borrow ? OracleSub(OracleAdd(sa, modulus), sb) : OracleSub(sa, sb);
            EXPECT_EQ(Trim(difference.empty() ? "0" : difference), expected) << a << " - " << b;
        }
    }
}

TEST_F(LimbArith, DigitTestFindsAnyOtherByte) {
    // Long enough for the 16-byte blocks and the byte-wise tail.
    const std::string good = "0123456789012345678901234567890123456789012345";
    EXPECT_TRUE(limb::all_digits(good.data(), int(good.size())));
    EXPECT_TRUE(limb::all_digits("", 0));
    for (char bad : {'/', ':', '?', '.', '-', ' ', '\0', 'a', '\x7f', '\xb0', '\xff', '\xb9'})
        for (size_t at = 0; at < good.size(); ++at) {
            std::string s = good;
            s[at] = bad;
            EXPECT_FALSE(limb::all_digits(s.data(), int(s.size()))) << int(bad) << " at " << at;
        }
}

TEST_F(LimbArith, LeadingZerosStopAtTheFirstOtherByte) {
    for (int zeros : {0, 1, 7, 8, 9, 15, 16, 17, 40})
        for (char other : {'1', '9', '.', '\0', '\xb0', 'p'})
            for (int tail : {0, 1, 12}) {
                std::string s = std::string(size_t(zeros), '0') + std::string(tail ? 1 : 0, other) + std::string(size_t(tail), '0');
                EXPECT_EQ(limb::leading_zeros(s.data(), int(s.size())), zeros) << zeros << " " << int(other) << " " << tail;
            }
    EXPECT_EQ(limb::leading_zeros("", 0), 0);
    EXPECT_EQ(limb::leading_zeros("000000000000", 5), 5);  // counts no further than n
}

// Each whole limb is written by fixed-point steps whose rounding must never
// reach a digit: values at and below every d x 10^k, and a sweep of the
// whole range with an odd stride.
TEST_F(LimbArith, WholeLimbDigitsMatchPrintf) {
    std::vector<Limb> values;
    for (Limb power = 1; power < limb::kBase; power *= 10)
        for (Limb d = 1; d <= 9; ++d)
            for (Limb delta : {0u, 1u}) values.push_back(d * power - delta);
    for (uint64_t v = 0; v < limb::kBase; v += 999983) values.push_back(Limb(v));
    values.push_back(limb::kBase - 1);
    for (Limb v : values) {
        char actual[10] = {}, expected[16];
        limb::to_digits(actual, 9, &v, 1);
        std::snprintf(expected, sizeof expected, "%09u", unsigned(v));
        ASSERT_STREQ(actual, expected);
    }
}
