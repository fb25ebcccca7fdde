// CLimbNumber against CDecNumber, operation by operation: the same operands
// as texts and as limbs must give the same result text, the same status and
// the same comparisons, including what the operations leave in their
// operands (comparisons normalise in place). CDecNumber's own * and / run
// on CLimbNumber, so products and quotients are checked against its text
// route (the character kernels). Operands include signed zeros,
// untrimmed texts, values near the cut and over the limit, and overflow
// marks. The seed is printed; KELVANE_SEED replays a run and
// KELVANE_DIFF_ROUNDS enlarges it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "DecNumber.h"
#include "LimbNumber.h"
#include "TextRoute.h"
#include "SwitchPoints.h"

namespace {

int EnvInt(const char* name, int fallback)
{
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

// x * y and x / y on the text route, with the operators' marks; an int
// takes part as its "%d" text, as in the operators.
CDecNumber OnText(Operation op, const CDecNumber& x, const CDecNumber& y)
{
    CDecNumber result;
    OperateOnText(op, x.m_szText, x.GetLength(), y.m_szText, y.GetLength(), x.m_nStatus | y.m_nStatus, result);
    return result;
}
CDecNumber Times(const CDecNumber& x, const CDecNumber& y) { return OnText(Operation::kMultiply, x, y); }
CDecNumber Times(const CDecNumber& x, int y) { return OnText(Operation::kMultiply, x, CDecNumber(y)); }
CDecNumber Over(const CDecNumber& x, const CDecNumber& y) { return OnText(Operation::kDivide, x, y); }
CDecNumber Over(const CDecNumber& x, int y) { return OnText(Operation::kDivide, x, CDecNumber(y)); }

// A number given as text with a status, as both forms.
struct Pair {
    CDecNumber text;
    CLimbNumber limbs;
};

// The text as written, trailing zeros and all, as a typed entry holds it.
Pair MakeUntrimmed(const std::string& text)
{
    Pair p;
    std::snprintf(p.text.m_szText, sizeof p.text.m_szText, "%s", text.c_str());
    p.text.m_nStatus = 0;
    EXPECT_TRUE(CLimbNumber::FromNumber(p.text, p.limbs)) << text;
    return p;
}

Pair Make(const std::string& text, int32_t status = 0)
{
    Pair p;
    p.text = text.c_str();
    p.text.m_nStatus = status;
    EXPECT_TRUE(CLimbNumber::FromNumber(p.text, p.limbs)) << text;
    return p;
}

void ExpectSame(const CDecNumber& text, const CLimbNumber& limbs, const std::string& what)
{
    CDecNumber fromLimbs;
    limbs.ToNumber(fromLimbs);
    EXPECT_STREQ(fromLimbs.m_szText, text.m_szText) << what;
    EXPECT_EQ(fromLimbs.m_nStatus, text.m_nStatus) << what;
}

// r = x + y, x - y, x * y and x / y formed in place against the operator
// and the assignment on texts: into another number, and into x itself
// (which a copy has normalised first, as the series' own numbers are).
void CheckInPlace(const Pair& x, const Pair& y, const std::string& what)
{
    CDecNumber sum;
    sum = x.text + y.text;
    CLimbNumber s(7);
    s.AssignSum(x.limbs, y.limbs);
    ExpectSame(sum, s, what + " AssignSum");
    CDecNumber sumText(x.text);
    sumText = sumText + y.text;
    CLimbNumber ownSum(x.limbs);
    ownSum.AssignSum(ownSum, y.limbs);
    ExpectSame(sumText, ownSum, what + " x = x + y in place");
    CDecNumber difference;
    difference = x.text - y.text;
    s.AssignDifference(x.limbs, y.limbs);
    ExpectSame(difference, s, what + " AssignDifference");
    CDecNumber differenceText(x.text);
    differenceText = differenceText - y.text;
    CLimbNumber ownDifference(x.limbs);
    ownDifference.AssignDifference(ownDifference, y.limbs);
    ExpectSame(differenceText, ownDifference, what + " x = x - y in place");

    CDecNumber product;
    product = Times(x.text, y.text);
    CDecNumber quotient;
    quotient = Over(x.text, y.text);

    CLimbNumber r(7);
    r.AssignProduct(x.limbs, y.limbs);
    ExpectSame(product, r, what + " AssignProduct");
    r.AssignQuotient(x.limbs, y.limbs);
    ExpectSame(quotient, r, what + " AssignQuotient");

    CDecNumber ownText(x.text);
    ownText = Times(ownText, y.text);
    CLimbNumber own(x.limbs);
    own.MultiplyBy(y.limbs);
    ExpectSame(ownText, own, what + " MultiplyBy");
    ownText = x.text;
    ownText = Over(ownText, y.text);
    own = x.limbs;
    own.DivideBy(y.limbs);
    ExpectSame(ownText, own, what + " DivideBy");

    // Into the right operand.
    CLimbNumber ownRight(y.limbs);
    ownRight.AssignProduct(x.limbs, ownRight);
    ExpectSame(product, ownRight, what + " y = x * y");

    // A number times or over itself.
    ownText = x.text;
    ownText = Times(ownText, ownText);
    own = x.limbs;
    own.MultiplyBy(own);
    ExpectSame(ownText, own, what + " x *= x");
}

// Every operator and comparison on one pair of operands.
void CheckPair(const Pair& x, const Pair& y, const std::string& what)
{
    CheckInPlace(x, y, what);
    ExpectSame(x.text + y.text, x.limbs + y.limbs, what + " +");
    ExpectSame(x.text - y.text, x.limbs - y.limbs, what + " -");
    ExpectSame(Times(x.text, y.text), x.limbs * y.limbs, what + " *");
    ExpectSame(Over(x.text, y.text), x.limbs / y.limbs, what + " /");
    ExpectSame(Times(x.text, -1), x.limbs * -1, what + " * -1");
    ExpectSame(Over(x.text, 7), x.limbs / 7, what + " / 7");
    ExpectSame(x.text + 1, x.limbs + 1, what + " + 1");

    // Comparisons, and what they leave in both operands.
    Pair a = x, b = y;
    EXPECT_EQ(a.text < b.text, a.limbs < b.limbs) << what << " <";
    ExpectSame(a.text, a.limbs, what + " left after <");
    ExpectSame(b.text, b.limbs, what + " right after <");
    a = x;
    b = y;
    EXPECT_EQ(a.text == b.text, a.limbs == b.limbs) << what << " ==";
    EXPECT_EQ(a.text >= 0, a.limbs >= 0) << what << " >= 0";
    ExpectSame(a.text, a.limbs, what + " after >= 0");
    const CDecNumber& constText = y.text;
    const CLimbNumber& constLimbs = y.limbs;
    a = x;
    EXPECT_EQ(a.text > constText, a.limbs > constLimbs) << what << " > const";

    // IntegerPart cuts its argument in place.
    a = x;
    ExpectSame(IntegerPart(a.text), IntegerPart(a.limbs), what + " IntegerPart");
    ExpectSame(a.text, a.limbs, what + " after IntegerPart");

    // Copies and assignments normalise.
    CDecNumber copiedText(x.text);
    CLimbNumber copiedLimbs(x.limbs);
    ExpectSame(copiedText, copiedLimbs, what + " copy");
}

// Results fed back in: a cut or trimmed result must hold exactly the digits
// its text shows, or the next operation reads the ones it lost.
void CheckChains(const Pair& x, const Pair& y, const std::string& what)
{
    ExpectSame((x.text + y.text) - y.text, (x.limbs + y.limbs) - y.limbs, what + " (x + y) - y");
    ExpectSame(Times(x.text - y.text, x.text), (x.limbs - y.limbs) * x.limbs, what + " (x - y) * x");
    ExpectSame(Times(x.text, y.text) + x.text, (x.limbs * y.limbs) + x.limbs, what + " (x * y) + x");
    ExpectSame(Times(Over(x.text, y.text), y.text), (x.limbs / y.limbs) * y.limbs, what + " (x / y) * y");
    ExpectSame(Over(Over(x.text, y.text), 3), x.limbs / y.limbs / 3, what + " x / y / 3");
    // A cut sum may end in zeros that a copy then strips.
    const CDecNumber sumText = x.text + y.text;
    const CLimbNumber sumLimbs = x.limbs + y.limbs;
    CDecNumber copiedText(sumText);
    CLimbNumber copiedLimbs(sumLimbs);
    ExpectSame(copiedText, copiedLimbs, what + " copy of x + y");
}

const char* const kFixed[] = {
    "0", "-0", "1", "-1", "2", "0.5", "-0.5", "10", "0.1", "0.10", "-2.500000", "5.", "-5.", "0.000",
    "999999999", "1000000000", "-999999999.999999999", "0.000000001", "123456789012345678901234567890.5",
};

TEST(LimbNumberTest, FixedOperandsGiveTheTextsOfCDecNumber)
{
    std::vector<Pair> values;
    for (const char* text : kFixed) values.push_back(Make(text));
    for (const Pair& x : values)
        for (const Pair& y : values)
            CheckPair(x, y, std::string(x.text.m_szText) + " , " + y.text.m_szText);
}

TEST(LimbNumberTest, FromNumberRefusesWhatItCannotHold)
{
    CLimbNumber out;
    for (const char* text : {"", "-", ".5", "-.5", "007", "1a", "1.2.3", "--1", ".", "-.", "0x10"}) {
        CDecNumber number;
        std::snprintf(number.m_szText, sizeof number.m_szText, "%s", text);
        EXPECT_FALSE(CLimbNumber::FromNumber(number, out)) << '"' << text << '"';
    }
}

// Where limbs aligned to the point have edges of their own: fraction
// lengths on both sides of a multiple of 9, trailing zeros that fill whole
// limbs, results whose cut lands at each place inside a limb, dividends with
// more fraction limbs than a quotient keeps (the scaling then drops a limb)
// and quotients whose low limbs are left out.
std::vector<std::string> AlignmentEdgeTexts()
{
    std::vector<std::string> texts = {
        "0.123456789", "0.12345678", "0.1234567891", "-0.999999999", "999999999.000000001",
        "2.500000000000000000", "2.000000000500000000", "-3.100000000000000000", "0.000000000",
        "100000000.000000000", "1.00000000000000000000", "0.000000000000000001", "-0.00000000100",
        "12345678901234567", "3", "-7",
    };
    for (int f : {1, 8, 9, 10, 17, 18, 19, 989, 990, 991, 997, 998}) {
        texts.push_back("0." + std::string(f - 1, '0') + "3");
        texts.push_back("-7." + std::string(f > 997 ? 997 : f, '1'));
    }
    // Full length with 1 to 10 integer digits: the cut of a sum or product
    // falls at every place of a limb.
    for (int i = 1; i <= 10; ++i) texts.push_back(std::string(i, '9') + "." + std::string(kMaxDigits - i, '9'));
    texts.push_back("0." + std::string(997, '1') + "7");
    texts.push_back(std::string(995, '8'));
    texts.push_back("0.0000003");
    return texts;
}

TEST(LimbNumberTest, AlignmentEdgesGiveTheTextsOfCDecNumber)
{
    std::vector<Pair> values;
    for (const std::string& text : AlignmentEdgeTexts()) values.push_back(MakeUntrimmed(text));
    for (const Pair& x : values)
        for (const Pair& y : values) {
            CheckPair(x, y, std::string(x.text.m_szText) + " , " + y.text.m_szText);
            CheckChains(x, y, std::string(x.text.m_szText) + " , " + y.text.m_szText);
            if (HasFailure()) return;
        }
}

class LimbNumberRandom {
public:
    LimbNumberRandom()
    {
        m_seed = uint32_t(EnvInt("KELVANE_SEED", int(std::random_device{}())));
        m_engine.seed(m_seed);
    }
    uint32_t Seed() const { return m_seed; }
    int Below(int n) { return n <= 0 ? 0 : int(m_engine() % uint32_t(n)); }

    // Digits in runs of 9s, 0s and random digits, so that carries, borrows
    // and trailing zeros run long.
    std::string Digits(int n)
    {
        std::string s;
        while (int(s.size()) < n) {
            int run = 1 + Below(Below(4) == 0 ? 200 : 12);
            char kind = "90r"[Below(3)];
            for (int k = 0; k < run && int(s.size()) < n; ++k)
                s += kind == 'r' ? char('0' + Below(10)) : kind;
        }
        return s;
    }

    // A value as the engine holds it: up to 999 digits, integer part without
    // leading zeros, sometimes negative, sometimes with trailing zeros.
    std::string Value()
    {
        int integerDigits = Below(5) == 0 ? Below(999) : Below(12);
        int fractionDigits = Below(4) == 0 ? 999 - integerDigits - (integerDigits == 0 ? 1 : 0) : Below(40);
        if (integerDigits + fractionDigits > 999) fractionDigits = 999 - integerDigits;
        std::string s = Below(3) == 0 ? "-" : "";
        if (integerDigits == 0) {
            s += "0";
        } else {
            std::string digits = Digits(integerDigits);
            digits[0] = char('1' + Below(9));
            s += digits;
        }
        if (fractionDigits > 0) {
            std::string fraction = Digits(fractionDigits);
            if (Below(3) == 0 && fraction.size() > 20) fraction.replace(0, fraction.size() - 5, fraction.size() - 5, '0');
            s += "." + fraction;
        }
        return s;
    }

private:
    uint32_t m_seed;
    std::mt19937 m_engine;
};

TEST(LimbNumberTest, RandomOperandsGiveTheTextsOfCDecNumber)
{
    LimbNumberRandom random;
    std::printf("    seed %u (KELVANE_SEED replays it)\n", random.Seed());
    const int rounds = EnvInt("KELVANE_DIFF_ROUNDS", 400);
    for (int round = 0; round < rounds; ++round) {
        Pair x = Make(random.Value(), random.Below(8) == 0 ? kStatusOverflow : 0);
        Pair y = Make(random.Value(), random.Below(8) == 0 ? kStatusOverflow : 0);
        CheckPair(x, y, std::string(x.text.m_szText) + " , " + y.text.m_szText);
        CheckChains(x, y, std::string(x.text.m_szText) + " , " + y.text.m_szText);
        if (HasFailure()) {
            ADD_FAILURE() << "seed " << random.Seed() << ", round " << round;
            return;
        }
    }
}

// The series' steps by a counter or a short constant, in place, against
// the texts step by step: a term times 0.25, times an odd number, over an
// even one and an odd one, as the arcsine's recurrence does, with a sign
// that alternates, each term added in place to a partial sum, from values
// that start at full length, are negative, marked, or end in zeros after a
// cut, until the term vanishes below the quotients' last decimal.
TEST(LimbNumberTest, InPlaceSeriesStepsGiveTheTextsOfCDecNumber)
{
    const std::string full = "0." + std::string(997, '3') + "7";
    const std::string starts[] = {
        "0.5", "-0.5", full, "-" + full, "0.9" + std::string(900, '0') + "1", "3." + std::string(996, '9'),
        "12345678901234567890123.5", "-0", "0.000",
    };
    for (const std::string& start : starts) {
        for (int32_t mark : {0, int32_t(kStatusOverflow)}) {
            Pair term = Make(start, mark);
            const Pair square = Make("0.25");
            CDecNumber text = term.text;
            CLimbNumber limbs = term.limbs;
            CDecNumber sumText = term.text;
            CLimbNumber sumLimbs = term.limbs;
            for (int k = 1; k <= 1700; ++k) {
                const Pair oddBelow = Make(std::to_string(2 * k - 1));
                const Pair even = Make(std::to_string(2 * k));
                const Pair oddAbove = Make(std::to_string(2 * k + 1));
                const std::string what = start + " step " + std::to_string(k);
                text = Times(text, square.text);
                limbs.MultiplyBy(square.limbs);
                ExpectSame(text, limbs, what + " * 0.25");
                text = Times(text, oddBelow.text);
                limbs.MultiplyBy(oddBelow.limbs);
                ExpectSame(text, limbs, what + " * odd");
                text = Over(text, even.text);
                limbs.DivideBy(even.limbs);
                ExpectSame(text, limbs, what + " / even");
                text = Times(text, -1);
                limbs.AssignProduct(limbs, CLimbNumber(-1));
                ExpectSame(text, limbs, what + " * -1");
                text = Over(text, oddAbove.text);
                limbs.DivideBy(oddAbove.limbs);
                ExpectSame(text, limbs, what + " / odd");
                sumText = sumText + text;
                sumLimbs.AssignSum(sumLimbs, limbs);
                ExpectSame(sumText, sumLimbs, what + " sum");
                if (HasFailure()) break;
                // The comparison normalises both sides in place.
                const bool textVanished = text == 0;
                EXPECT_EQ(textVanished, limbs == 0) << what;
                if (textVanished) break;
            }
        }
    }
}

// Operands at the edges of the in-place forms: sums, differences, products
// and quotients whose cut leaves trailing zeros (kept on negative values,
// dropped on the others), integer parts too long for a quotient formed in
// place, quotients that vanish, divisors of one limb with a fraction, and
// values over the limit.
TEST(LimbNumberTest, InPlaceEdgesGiveTheTextsOfCDecNumber)
{
    const std::vector<std::string> values = {
        "0." + std::string(997, '0') + "3",
        "-0." + std::string(997, '0') + "3",
        "1" + std::string(997, '0') + ".5",
        "-4" + std::string(995, '0') + ".25",
        std::string(999, '9'),
        "2" + std::string(998, '0'),
        "0." + std::string(990, '9'),
        "-0." + std::string(998, '2'),
        "5." + std::string(990, '0') + "2",
        "-5." + std::string(990, '0') + "2",
        "123456789012345678901234567890." + std::string(60, '7'),
        "0.1", "-0", "5.", "2.500000",
    };
    const std::vector<std::string> small = {"2", "3", "-7", "10", "999999999", "0.25", "-0.5", "0.000000007", "4.", "0.30", "-0"};
    for (const std::string& a : values)
        for (int32_t mark : {0, int32_t(kStatusOverflow)})
            for (const std::string& b : small) {
                CheckInPlace(MakeUntrimmed(a), Make(b, mark), a + " , " + b);
                if (HasFailure()) return;
            }
}

// Results of nearly full length on both sides of the cut, where a short
// product must fall back to the whole one: all nines, powers of ten, and
// products whose digits below the cut are all zero; by the operators and
// formed into the operand itself.
TEST(LimbNumberTest, ProductsAroundTheCut)
{
    const std::string nines = std::string(500, '9');
    const std::vector<std::string> texts = {
        "0." + std::string(998, '9'),
        "0." + std::string(997, '0') + "1",
        "0." + std::string(498, '0') + "1",
        "1." + std::string(997, '0') + "1",
        "1" + std::string(498, '0') + "." + std::string(499, '0') + "1",
        nines + "." + nines.substr(0, 498),
        "0." + std::string(400, '0') + nines.substr(0, 500) + std::string(97, '0') + "2",
        "3." + std::string(200, '3') + std::string(600, '0') + "5",
        "7" + std::string(990, '0'),
        "-0." + std::string(998, '5'),
    };
    for (const std::string& a : texts)
        for (const std::string& b : texts) {
            Pair x = Make(a), y = Make(b);
            ExpectSame(Times(x.text, y.text), x.limbs * y.limbs, a + " * " + b);
            ExpectSame(Over(x.text, y.text), x.limbs / y.limbs, a + " / " + b);
            CheckInPlace(x, y, a + " , " + b);
        }
}

// Factors on both sides of the length from which a product the cut shortens
// forms only its high limbs, beside long factors, all-nines and mixed: the
// short and the whole product give the same text.
TEST(LimbNumberTest, ProductsAroundTheShortProductSwitch)
{
    LimbNumberRandom random;
    for (int d = -1; d <= 1; ++d) {
        // Clamped to the factors a number holds (999 digits), whatever the
        // switch point is set to.
        const int most = (kMaxDigits - 1) / CLimbNumber::kLimbDigits;
        const int limbs = limb::kMinLimbs + d < 1 ? 1 : limb::kMinLimbs + d > most ? most : limb::kMinLimbs + d;
        for (int other : {limbs, 60, 105})
            for (bool nines : {false, true}) {
                const std::string a = nines ? std::string(size_t(CLimbNumber::kLimbDigits * limbs), '9') : random.Digits(CLimbNumber::kLimbDigits * limbs);
                const std::string b = nines ? std::string(size_t(CLimbNumber::kLimbDigits * other), '9') : random.Digits(CLimbNumber::kLimbDigits * other);
                for (const std::string& xText : {"0." + a, "7" + a.substr(1) + ".5"}) {
                    const std::string yText = "0." + b.substr(0, size_t(kMaxDigits - 1));
                    Pair x = Make(xText), y = Make(yText);
                    ExpectSame(Times(x.text, y.text), x.limbs * y.limbs, xText + " * " + yText);
                }
            }
    }
}

}  // namespace
