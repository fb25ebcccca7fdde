// The machine-word routes against the character-by-character kernels: the
// same result text, to the last character, for every well-formed pair of
// unsigned operands (digits and at most one point, every partial form):
// digit words for sums and differences, and CLimbNumber for all four; and
// the operators and the limb route on signed operands against the text
// route.
// Operands are biased towards long runs of 9s and 0s so that carries and
// borrows run the whole length. The seed is printed; KELVANE_SEED replays a
// run and KELVANE_DIFF_ROUNDS enlarges the random part.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "DecNumber.h"
#include "MagnitudeKernels.h"
#include "CharKernels.h"
#include "LimbRoute.h"
#include "TextRoute.h"
#include "WordKernels.h"

namespace {

using FastKernel = bool (*)(const char*, int, const char*, int, CDecNumber&);
using CharKernel = void (*)(const char*, int, const char*, int, CDecNumber&);

struct Kernel {
    const char* name;
    FastKernel fast;
    CharKernel charKernel;
};

// A text with an integer digit and no superfluous leading zero, whose
// textual order (the character kernels') is its value order.
bool Plain(const char* text, int length)
{
    const char* point = static_cast<const char*>(std::memchr(text, '.', size_t(length)));
    const int integerDigits = point ? int(point - text) : length;
    return integerDigits >= 1 && !(integerDigits > 1 && text[0] == '0');
}

// Sums and differences on limbs, compared with the character kernels on
// plain texts only: on '.5' or '007' those order by the text.
bool LimbSum(const char* a, int la, const char* b, int lb, CDecNumber& result)
{
    return Plain(a, la) && Plain(b, lb) && OperateOnLimbs(Operation::kAdd, a, la, b, lb, 0, result);
}

bool LimbDifference(const char* a, int la, const char* b, int lb, CDecNumber& result)
{
    return Plain(a, la) && Plain(b, lb) && OperateOnLimbs(Operation::kSubtract, a, la, b, lb, 0, result);
}

bool LimbProduct(const char* a, int la, const char* b, int lb, CDecNumber& result)
{
    return OperateOnLimbs(Operation::kMultiply, a, la, b, lb, 0, result);
}

bool LimbQuotient(const char* a, int la, const char* b, int lb, CDecNumber& result)
{
    return OperateOnLimbs(Operation::kDivide, a, la, b, lb, 0, result);
}

const Kernel kAdd{"+", WordAdd, CharAdd};
const Kernel kSubtract{"-", WordSubtract, CharSubtract};
const Kernel kLimbAdd{"+ on limbs", LimbSum, CharAdd};
const Kernel kLimbSubtract{"- on limbs", LimbDifference, CharSubtract};
const Kernel kMultiply{"*", LimbProduct, CharMultiply};
const Kernel kDivide{"/", LimbQuotient, CharDivide};

// The limb route takes every number text of at most 999 digits besides its
// leading zeros, the '0' of a value below 1 counted ('.' and 999 decimals
// is one digit too many, as it is for the cut).
bool HeldByLimbs(const std::string& text)
{
    const size_t point = text.find('.');
    const size_t integerDigits = point == std::string::npos ? text.size() : point;
    size_t zeros = 0;
    while (zeros < integerDigits && text[zeros] == '0') ++zeros;
    const size_t fraction = point == std::string::npos ? 0 : text.size() - point - 1;
    return std::max<size_t>(integerDigits - zeros, 1) + fraction <= size_t(kMaxDigits);
}

int EnvInt(const char* name, int fallback)
{
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

std::string Repeat(char c, int n) { return std::string(size_t(n), c); }

class TextRandom {
public:
    TextRandom()
    {
        seed_ = uint32_t(EnvInt("KELVANE_SEED", int(std::random_device{}())));
        engine_.seed(seed_);
    }
    uint32_t seed() const { return seed_; }
    int Below(int n) { return n <= 0 ? 0 : int(engine_() % uint32_t(n)); }

    // n digits in runs of 9s, runs of 0s and random digits.
    std::string Digits(int n)
    {
        std::string s;
        while (int(s.size()) < n) {
            const int run = 1 + Below(Below(4) == 0 ? 200 : 12);
            switch (Below(3)) {
                case 0: s.append(size_t(run), '9'); break;
                case 1: s.append(size_t(run), '0'); break;
                default:
                    for (int k = 0; k < run; ++k) s.push_back(char('0' + Below(10)));
            }
        }
        s.resize(size_t(n));
        return s;
    }

    // A well-formed unsigned text of exactly `length` characters in one of the
    // forms that reach the kernels: '5', '5.', '.5', '5.5', '007', '0.500'.
    std::string Operand(int length)
    {
        if (length == 0) return "";
        switch (Below(6)) {
            case 0: return Digits(length);                                       // integer
            case 1: return Digits(length - 1) + ".";                             // trailing point
            case 2: return "." + Digits(length - 1);                             // no integer digit
            case 3: {                                                            // leading zeros
                std::string s = Repeat('0', 1 + Below(length)) + Digits(length);
                s.resize(size_t(length));
                if (Below(2) && length >= 3) s[size_t(1 + Below(length - 2))] = '.';
                return s;
            }
            default: {                                                           // int.frac
                if (length == 1) return Below(2) ? "." : Digits(1);
                const int point = Below(length);
                std::string s = Digits(length);
                s[size_t(point)] = '.';
                if (Below(4) == 0)                                               // trailing zeros
                    for (int k = length - 1; k > point && k > length - 1 - Below(20); --k) s[size_t(k)] = '0';
                return s;
            }
        }
    }

private:
    uint32_t seed_;
    std::mt19937 engine_;
};

std::string Text(const CDecNumber& n) { return std::string(n.m_szText); }

class LimbDifferential : public ::testing::Test {
protected:
    void SetUp() override { std::printf("LimbDifferential seed %u (set KELVANE_SEED to replay)\n", random_.seed()); }

    // Both kernels on (a, b); for the difference the larger operand by
    // CompareMagnitude goes first, as the operators do (the texts the limbs
    // hold have no leading zeros, so the limb route's difference then has
    // no sign).
    void Check(const Kernel& kernel, std::string a, std::string b)
    {
        if ((kernel.fast == WordSubtract || kernel.fast == LimbDifference) &&
            CompareMagnitude(a.c_str(), int(a.size()), b.c_str(), int(b.size())) < 0)
            std::swap(a, b);
        static CDecNumber expected, actual;
        kernel.charKernel(a.c_str(), int(a.size()), b.c_str(), int(b.size()), expected);
        std::strcpy(actual.m_szText, "untouched");
        const bool handled = kernel.fast(a.c_str(), int(a.size()), b.c_str(), int(b.size()), actual);
        ++checked_;
        const bool onWords = kernel.fast == WordAdd || kernel.fast == WordSubtract;
        const bool plainOnly = kernel.fast == LimbSum || kernel.fast == LimbDifference;
        if (!onWords && !plainOnly) {
            EXPECT_EQ(handled, HeldByLimbs(a) && HeldByLimbs(b)) << "'" << a << "' " << kernel.name << " '" << b << "'";
        }
        if (!handled) {
            EXPECT_STREQ(actual.m_szText, "untouched") << "declined but wrote a result";
            // Operands of up to 1100 characters take the digit words, but for
            // a sum or difference too long for the character kernel's bound.
            const bool tooLong = a.size() > 1100 || b.size() > 1100;
            const bool longSum = a.size() + b.size() > 1990;
            if (onWords) {
                EXPECT_TRUE(tooLong || longSum) << "declined '" << a << "' " << kernel.name << " '" << b << "'";
            }
            return;
        }
        ASSERT_EQ(Text(actual), Text(expected)) << "'" << a << "' " << kernel.name << " '" << b << "'";
        EXPECT_EQ(actual.m_nStatus, expected.m_nStatus) << "'" << a << "' " << kernel.name << " '" << b << "'";
    }

    void CheckAll(const std::string& a, const std::string& b)
    {
        for (const Kernel* k : {&kAdd, &kSubtract, &kLimbAdd, &kLimbSubtract, &kMultiply, &kDivide}) Check(*k, a, b);
    }

    TextRandom random_;
    int checked_ = 0;
};

// The forms that the panel and the functions produce, and their edges.
std::vector<std::string> SpecialOperands(TextRandom& random)
{
    return {"",
            ".",
            "0",
            "00",
            "0.",
            ".0",
            "000.000",
            "1",
            "5",
            "5.",
            ".5",
            "0.5",
            ".05",
            "0.500",
            "007",
            "2.50",
            "12.75",
            "99.99",
            "999",
            "1000",
            "0.001",
            "110",
            "7",
            "180",
            "999999999",
            "1000000000",
            "999999999999999999",
            "1" + Repeat('0', 500),
            Repeat('9', 999),
            "1" + Repeat('0', 998),
            "0." + Repeat('0', 997) + "1",
            "." + Repeat('0', 997) + "1",
            "0." + Repeat('5', 998),
            "0." + Repeat('3', 990),
            Repeat('9', 500) + "." + Repeat('9', 499),
            random.Digits(999),
            "0." + random.Digits(997),
            random.Digits(1000),
            random.Digits(1002),
            "." + random.Digits(1001)};
}

}  // namespace

TEST_F(LimbDifferential, SpecialFormsAllPairs)
{
    const std::vector<std::string> ops = SpecialOperands(random_);
    for (const std::string& a : ops)
        for (const std::string& b : ops) CheckAll(a, b);
}

TEST_F(LimbDifferential, EveryLengthPairUpToFourLimbs)
{
    for (int la = 0; la <= 40; ++la)
        for (int lb = 0; lb <= 40; ++lb) CheckAll(random_.Operand(la), random_.Operand(lb));
}

TEST_F(LimbDifferential, RandomLengthsUpTo1002)
{
    const int rounds = EnvInt("KELVANE_DIFF_ROUNDS", 1500);
    for (int k = 0; k < rounds; ++k) {
        // Long against long, long against short (the functions' x / n), and
        // pairs whose scaling moves the dividend far.
        const int la = random_.Below(1003);
        const int lb = k % 3 == 0 ? random_.Below(12) : random_.Below(1003);
        CheckAll(random_.Operand(la), random_.Operand(lb));
    }
    std::printf("checked %d kernel calls\n", checked_);
}

// Sums and differences whose carry or borrow runs the whole length, and
// across the limbs' borders from either side of the point.
TEST_F(LimbDifferential, CarriesAndBorrowsAcrossTheWholeLength)
{
    for (int n : {1, 8, 9, 10, 17, 18, 19, 35, 36, 37, 500, 998, 999, 1000}) {
        const std::string nines = Repeat('9', n), one = "1", tiny = "0." + Repeat('0', n - 1) + "1";
        for (const Kernel* sum : {&kAdd, &kLimbAdd}) {
            Check(*sum, nines, one);
            Check(*sum, nines + "." + nines, tiny);
            Check(*sum, "0." + nines, tiny);
            Check(*sum, nines + ".5", "0.5");
        }
        for (const Kernel* difference : {&kSubtract, &kLimbSubtract}) {
            Check(*difference, "1" + Repeat('0', n), one);
            Check(*difference, "1" + Repeat('0', n), tiny);
            Check(*difference, nines, nines);
            Check(*difference, "1." + Repeat('0', n), tiny);
            Check(*difference, "1", "0." + nines);
        }
        Check(kMultiply, nines, nines);
        Check(kDivide, one, nines);
        Check(kDivide, nines, tiny);
    }
}

// The longest operands the digit words take (1100 characters) and the
// first they leave to the character kernels, in the forms that give the
// largest scratch: an integer over a divisor with only fraction digits.
TEST_F(LimbDifferential, LongestOperands)
{
    for (int length : {1099, 1100, 1101}) {
        const std::string integer = random_.Digits(length);
        const std::string fraction = "." + Repeat('0', length - 2) + "1";
        const std::string both = random_.Digits(length / 2) + "." + random_.Digits(length - length / 2 - 1);
        for (const std::string& a : {integer, fraction, both})
            for (const std::string& b : {integer, fraction, both}) CheckAll(a, b);
    }
}

// Products written only up to the characters that can survive the cut:
// the digits beyond matter only by whether one is not zero. A zero run
// around the cut followed by one nonzero digit far out, or by none, and
// first significant characters anywhere from the integer part to deep in
// the fraction.
TEST_F(LimbDifferential, ProductDigitsBeyondTheCut)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    for (int zerosBefore : {0, 1, 8, 9, 500, 990}) {
        for (int tailAt : {985, 997, 998, 999, 1000, 1001, 1008, 1009, 1010, 1011, 1017, 1050}) {
            if (tailAt <= zerosBefore + 1) continue;
            // 0.<zeros>1<zeros>d: a nonzero digit at fraction place tailAt, or none.
            for (char last : {'0', '3'}) {
                std::string a = "0." + Repeat('0', zerosBefore) + "1" + Repeat('0', tailAt - zerosBefore - 2) + last;
                if (a.size() > 1100) continue;
                pairs.push_back({a, "1"});
                pairs.push_back({a, "1.0"});
                pairs.push_back({a, "10"});
                pairs.push_back({a, "0.5"});
                pairs.push_back({a, "2" + Repeat('0', 20) + ".5"});
            }
        }
    }
    for (int intDigits : {1, 9, 10, 500, 998, 999, 1000, 1009, 1010, 1011}) {
        const std::string integer = "1" + Repeat('0', intDigits - 1);
        pairs.push_back({integer + "." + Repeat('0', 40) + "7", "1." + Repeat('0', 60) + "1"});
        pairs.push_back({integer + ".5", "1." + Repeat('0', 1020 - intDigits > 0 ? 1020 - intDigits : 1) + "3"});
        pairs.push_back({integer + "." + Repeat('0', 30), "1." + Repeat('0', 30)});
    }
    for (const auto& [a, b] : pairs) {
        Check(kMultiply, a, b);
        Check(kMultiply, b, a);
    }
}

// Quotients written as far as the cut reaches: zeros across the cut with
// one nonzero fraction digit further out (or none), and integer parts
// longer than the kept characters.
TEST_F(LimbDifferential, QuotientDigitsBeyondTheCut)
{
    for (int intDigits : {1, 500, 990, 998, 999, 1000, 1001, 1009, 1010, 1011, 1050})
        for (int tailAt : {0, 5, 20, 500, 985})
            for (const char* divisor : {"1", "1.0", "0.1", "10", "7", "0.5", "25"}) {
                std::string a = "1" + Repeat('0', intDigits - 1);
                if (tailAt > 0) a += "." + Repeat('0', tailAt - 1) + "3";
                if (a.size() > 1100) continue;
                Check(kDivide, a, divisor);
            }
}

// With leading zeros the textual order can put the smaller value first
// ('007' against '10'); the difference then wraps around, and the fast
// kernel must wrap the same way.
TEST_F(LimbDifferential, DifferenceWithTheOrderBroken)
{
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"007", "10"}, {"0001.5", "99"}, {"00.5", "9.9"}, {"000000000000", "99999999999"}, {"0" + Repeat('0', 998), "5"}};
    for (const auto& [a, b] : pairs) {
        ASSERT_GE(CompareMagnitude(a.c_str(), int(a.size()), b.c_str(), int(b.size())), 0);
        Check(kSubtract, a, b);
    }
}

// The operators on signed operands as typed, pasted or computed (signed
// zeros, trailing zeros, partial forms, overflow marks, overlong texts that
// * and / cut first) against the text route on the same operands: the limb
// route's signs, cut and marks give the same text and status.
TEST_F(LimbDifferential, SignedOperatorsAgainstTheTextRoute)
{
    std::vector<std::string> magnitudes;
    for (const std::string& m : SpecialOperands(random_))
        if (m.size() <= 20) magnitudes.push_back(m);
    for (int length : {998, 999, 1000, 1001}) magnitudes.push_back(random_.Operand(length));
    magnitudes.push_back(Repeat('9', 999) + "." + Repeat('9', 2));
    std::vector<std::string> texts = {"-"};
    for (const std::string& m : magnitudes) {
        texts.push_back(m);
        texts.push_back("-" + m);
    }
    int pair = 0;
    for (const std::string& a : texts)
        for (const std::string& b : texts) {
            CDecNumber x, y;
            std::strcpy(x.m_szText, a.c_str());
            std::strcpy(y.m_szText, b.c_str());
            x.m_nStatus = ++pair % 3 == 0 ? kStatusOverflow : 0;
            y.m_nStatus = pair % 5 == 0 ? kStatusOverflow : 0;
            const int32_t marks = x.m_nStatus | y.m_nStatus;
            const std::string where = "'" + a + "' and '" + b + "' marks " + std::to_string(marks);
            CDecNumber expected;
            OperateOnText(Operation::kMultiply, a.c_str(), int(a.size()), b.c_str(), int(b.size()), marks, expected);
            const CDecNumber product = x * y;
            ASSERT_EQ(Text(product), Text(expected)) << where << " *";
            ASSERT_EQ(product.m_nStatus, expected.m_nStatus) << where << " *";
            CDecNumber expectedQuotient;
            OperateOnText(Operation::kDivide, a.c_str(), int(a.size()), b.c_str(), int(b.size()), marks, expectedQuotient);
            const CDecNumber quotient = x / y;
            ASSERT_EQ(Text(quotient), Text(expectedQuotient)) << where << " /";
            ASSERT_EQ(quotient.m_nStatus, expectedQuotient.m_nStatus) << where << " /";
            const size_t signA = a.size() > 0 && a[0] == '-', signB = b.size() > 0 && b[0] == '-';
            const bool plain = Plain(a.c_str() + signA, int(a.size() - signA)) && Plain(b.c_str() + signB, int(b.size() - signB));
            for (Operation op : {Operation::kAdd, Operation::kSubtract}) {
                if (!plain) break;  // sums of other spellings stay on the text
                const char* name = op == Operation::kAdd ? " +" : " -";
                CDecNumber onText, onLimbs;
                OperateOnText(op, a.c_str(), int(a.size()), b.c_str(), int(b.size()), marks, onText);
                if (!OperateOnLimbs(op, a.c_str(), int(a.size()), b.c_str(), int(b.size()), marks, onLimbs)) continue;
                ASSERT_EQ(Text(onLimbs), Text(onText)) << where << name;
                ASSERT_EQ(onLimbs.m_nStatus, onText.m_nStatus) << where << name;
            }
        }
}

// Every spelling the keys and pastes make takes the limb route for * and /,
// and a product keeps the shape the text has always had: no integer place
// when the operands have at most one integer character between them and
// the product is below 1, no digits when an operand has none. Long bare
// products keep 999 fraction digits in the cut.
TEST_F(LimbDifferential, KeyMadeSpellingsTakeTheLimbsInTheirShape)
{
    const std::string bare998 = "." + random_.Digits(998), bare999 = "." + random_.Digits(999);
    const std::string tiny = "." + Repeat('0', 600) + random_.Digits(398);
    const std::vector<std::string> magnitudes = {"", ".", ".5", "5.", "007", "0", "0.", "00.5", "1", "3", "0.5", ".05",
                                                 "12.5", bare998, bare999, tiny, "1." + random_.Digits(500), "0." + random_.Digits(998)};
    std::vector<std::string> texts;
    for (const std::string& m : magnitudes) {
        texts.push_back(m);
        texts.push_back("-" + m);
    }
    for (const std::string& a : texts)
        for (const std::string& b : texts)
            for (Operation op : {Operation::kMultiply, Operation::kDivide}) {
                CDecNumber expected, actual;
                OperateOnText(op, a.c_str(), int(a.size()), b.c_str(), int(b.size()), 0, expected);
                const bool handled = OperateOnLimbs(op, a.c_str(), int(a.size()), b.c_str(), int(b.size()), 0, actual);
                const auto unsignedText = [](const std::string& t) { return t.empty() || t[0] != '-' ? t : t.substr(1); };
                ASSERT_EQ(handled, HeldByLimbs(unsignedText(a)) && HeldByLimbs(unsignedText(b))) << "'" << a << "', '" << b << "'";
                if (!handled) continue;  // '.' and 999 decimals: the text route, as the operator shows
                ASSERT_EQ(Text(actual), Text(expected)) << "'" << a << "' " << (op == Operation::kMultiply ? "*" : "/") << " '" << b << "'";
                ASSERT_EQ(actual.m_nStatus, expected.m_nStatus);
            }
    struct Row {
        const char *a, *b, *product;
    };
    for (const Row& row : std::vector<Row>{{"-.5", "1", "-.5"}, {".5", ".5", ".25"}, {"", "7", ""}, {"-", "7", "-"},
                                           {".5", "0", ""}, {"-.5", "3", "-1.5"}, {"0.5", "0.5", "0.25"}, {"007", "3", "21"}}) {
        CDecNumber x, y;
        std::strcpy(x.m_szText, row.a);
        std::strcpy(y.m_szText, row.b);
        EXPECT_EQ(Text(x * y), row.product) << "'" << row.a << "' * '" << row.b << "'";
    }
}

// Signed sums and differences on limbs where the sign, a zero result, the
// cut or the mark decide the text.
TEST_F(LimbDifferential, SignedSumsOnLimbs)
{
    struct Row {
        std::string a;
        char op;
        std::string b;
        int32_t marks;
        std::string expected;
        int32_t status;
    };
    const std::string nines = Repeat('9', 999);
    const std::vector<Row> rows = {
        {"-5", '+', "5", 0, "0", 0},
        {"5", '-', "5", 0, "0", 0},
        {"-5", '-', "-5", 0, "0", 0},
        {"5", '-', "5.0", 0, "-0", 0},  // the longer text of equal value counts as the larger
        {"-5.0", '+', "5", 0, "-0", 0},
        {"-5", '+', "5", kStatusOverflow, "0", 0},  // a zero is never marked
        {"1.5", '+', "-0.25", kStatusOverflow, "1.25", kStatusOverflow},
        {"-1.5", '-', "0.25", 0, "-1.75", 0},
        {"0.1", '-', "0.35", 0, "-0.25", 0},
        {"-999999999.999999999", '-', "0.000000001", 0, "-1000000000", 0},
        {"999999999.5", '+', "0.5", 0, "1000000000", 0},
        {nines, '+', "1", 0, "1" + Repeat('0', 998), kStatusOverflow},
        {"-" + nines, '-', "1", 0, "-1" + Repeat('0', 998), kStatusOverflow},
        {nines, '-', "-" + nines, 0, "1" + Repeat('9', 998), kStatusOverflow},  // the first 999 digits of 1999...98
        {Repeat('9', 998) + ".9", '+', "0.1", 0, "1" + Repeat('0', 998), 0},
        {"0." + Repeat('9', 998), '+', "0." + Repeat('0', 997) + "1", 0, "1", 0},
        {Repeat('1', 500) + "." + Repeat('1', 499), '+', "0." + Repeat('0', 500) + "5", 0,
         Repeat('1', 500) + "." + Repeat('1', 498), 0},  // the 999-digit cut drops the last decimals
    };
    for (const Row& row : rows) {
        const Operation op = row.op == '+' ? Operation::kAdd : Operation::kSubtract;
        const std::string where = "'" + row.a + "' " + row.op + " '" + row.b + "'";
        CDecNumber onLimbs, onText;
        ASSERT_TRUE(OperateOnLimbs(op, row.a.c_str(), int(row.a.size()), row.b.c_str(), int(row.b.size()), row.marks, onLimbs))
            << where;
        EXPECT_EQ(Text(onLimbs), row.expected) << where;
        EXPECT_EQ(onLimbs.m_nStatus, row.status) << where;
        OperateOnText(op, row.a.c_str(), int(row.a.size()), row.b.c_str(), int(row.b.size()), row.marks, onText);
        EXPECT_EQ(Text(onText), row.expected) << where << " on the text";
        EXPECT_EQ(onText.m_nStatus, row.status) << where << " on the text";
    }
}

// The quotient is that of the operands' exact values, truncated after 990
// fraction digits, then cut to 999 digits. Expected texts from Python:
//   from decimal import *; getcontext().prec = 4000
//   q = (Decimal(a) / Decimal(b)).quantize(Decimal('1e-990'), ROUND_DOWN).normalize()
// then the cut to 999 digits.
TEST_F(LimbDifferential, QuotientOfExactValues)
{
    struct Row {
        std::string a, b, expected;
    };
    const std::vector<Row> rows = {
        {"100", "4", "25"},
        {"1", "3", "0." + Repeat('3', 990)},
        {"2", "3", "0." + Repeat('6', 990)},
        {"10000000000", "3", Repeat('3', 10) + "." + Repeat('3', 988)},
        {"5", "", "0"},
        {"", "5", "0"},
        {"5", "0.000", "0"},
        {"0." + Repeat('0', 997) + "1", "10000", "0"},
        {"0." + Repeat('0', 997) + "1", "0." + Repeat('0', 997) + "1", "1"},
        // A long dividend over a divisor with many fraction digits: the scaled
        // dividend has more than 999 digits and none of them is lost.
        {Repeat('9', 600), "0." + Repeat('0', 500) + "3", Repeat('3', 600) + Repeat('0', 399)},
        {"7", "0." + Repeat('0', 996) + "7", "1" + Repeat('0', 997)},
        {"1.5", "0.5", "3"},
        {"0.5", "2", "0.25"},
        {"." + Repeat('0', 5) + "9", "3.", "0.000003"},
    };
    for (const Row& row : rows) {
        CDecNumber x, y;
        std::strcpy(x.m_szText, row.a.c_str());  // as written, as a typed entry holds them
        std::strcpy(y.m_szText, row.b.c_str());
        EXPECT_EQ(Text(x / y), row.expected) << "'" << row.a << "' / '" << row.b << "'";
        Check(kDivide, row.a, row.b);
    }
}

// Anything but digits with at most one point (after a '-' for the limb
// route, which reads signed texts) is left to the character kernels.
TEST_F(LimbDifferential, DeclinesMalformedOperands)
{
    const std::vector<std::string> malformed = {"1.2.3", "..", "-5", "5-", "--5", "-", "-.5", "1e5", " 5", "5 ", "12a",
                                                std::string("1\0" "2", 3), "\xff", "9\x80", "+1", "1,5"};
    for (const std::string& bad : malformed)
        for (const Kernel* k : {&kAdd, &kSubtract, &kLimbAdd, &kLimbSubtract, &kMultiply, &kDivide}) {
            const bool onLimbs = k != &kAdd && k != &kSubtract;
            const bool signedNumber = bad == "-5" || bad == "-" || bad == "-.5";
            if (signedNumber && onLimbs) continue;  // the limb route takes signed texts
            static CDecNumber result;
            std::strcpy(result.m_szText, "untouched");
            EXPECT_FALSE(k->fast(bad.data(), int(bad.size()), "12", 2, result)) << k->name << " '" << bad << "'";
            EXPECT_FALSE(k->fast("12", 2, bad.data(), int(bad.size()), result)) << k->name << " '" << bad << "'";
            EXPECT_STREQ(result.m_szText, "untouched");
        }
}

namespace {

// Oracle for the comparison operators: the value of a signed text as a sign
// and canonical integer and fraction digits.
struct Value {
    bool negative;
    std::string integer, fraction;
};

Value ValueOf(const std::string& text)
{
    Value v{false, "", ""};
    std::string m = text;
    if (!m.empty() && m[0] == '-') {
        v.negative = true;
        m.erase(0, 1);
    }
    const size_t point = m.find('.');
    v.integer = m.substr(0, point);
    if (point != std::string::npos) v.fraction = m.substr(point + 1);
    v.integer.erase(0, v.integer.find_first_not_of('0') == std::string::npos ? v.integer.size()
                                                                                : v.integer.find_first_not_of('0'));
    while (!v.fraction.empty() && v.fraction.back() == '0') v.fraction.pop_back();
    if (v.integer.empty() && v.fraction.empty()) v.negative = false;  // every zero is the same
    return v;
}

int Order(const Value& x, const Value& y)
{
    if (x.negative != y.negative) return x.negative ? -1 : 1;
    int r;
    if (x.integer.size() != y.integer.size()) r = x.integer.size() < y.integer.size() ? -1 : 1;
    else if (x.integer != y.integer) r = x.integer < y.integer ? -1 : 1;
    else if (x.fraction != y.fraction) r = x.fraction < y.fraction ? -1 : 1;  // no trailing zeros: plain order
    else r = 0;
    return x.negative ? -r : r;
}

}  // namespace

TEST_F(LimbDifferential, ComparisonOperatorsOrderValues)
{
    std::vector<std::string> texts;
    for (const std::string& m : SpecialOperands(random_)) {
        if (m.size() > 1000) continue;
        texts.push_back(m);
        texts.push_back("-" + m);
    }
    for (int k = 0; k < 60; ++k) {
        std::string m = random_.Operand(random_.Below(k < 40 ? 12 : 1000));
        texts.push_back(m);
        texts.push_back("-" + m);
    }
    texts.push_back("-0");
    texts.push_back("-");
    for (const std::string& a : texts)
        for (const std::string& b : texts) {
            CDecNumber x, y;
            std::strcpy(x.m_szText, a.c_str());  // raw forms, as a pasted entry holds them
            std::strcpy(y.m_szText, b.c_str());
            const int order = Order(ValueOf(a), ValueOf(b));
            const std::string where = "'" + a + "' vs '" + b + "'";
            ASSERT_EQ(x == y, order == 0) << where;
            ASSERT_EQ(x != y, order != 0) << where;
            ASSERT_EQ(x < y, order < 0) << where;
            ASSERT_EQ(x <= y, order <= 0) << where;
            ASSERT_EQ(x > y, order > 0) << where;
            ASSERT_EQ(x >= y, order >= 0) << where;
            // Normalising in place never changes a value.
            ASSERT_EQ(Order(ValueOf(x.m_szText), ValueOf(a)), 0) << where;
            ASSERT_EQ(Order(ValueOf(y.m_szText), ValueOf(b)), 0) << where;
        }
}
