// The four operators: sign tables, int and double operands taken as their
// "%d" / "%f" texts, results at the 999-digit cut, and the long division
// truncated after 990 fraction digits. Rows whose operands carry no sign are
// also run through the character-by-character kernels directly, so those stay
// pinned whichever path the operators take.
#include <cstdlib>
#include <random>

#include <gtest/gtest.h>

#include "EngineTestText.h"
#include "CharKernels.h"

namespace {

// One table row gives both operand texts and the exact result text that is expected, compared
// character for character.
struct Row {
    std::string x, y, result;
};

using Operator = CDecNumber (*)(const CDecNumber&, const CDecNumber&);
using CharKernel = void (*)(const char*, int, const char*, int, CDecNumber&);

// These adapt the operators to the Operator pointer type, so CheckRows can take any of the four.
CDecNumber Plus(const CDecNumber& x, const CDecNumber& y) { return x + y; }
CDecNumber Minus(const CDecNumber& x, const CDecNumber& y) { return x - y; }
CDecNumber Times(const CDecNumber& x, const CDecNumber& y) { return x * y; }
CDecNumber Over(const CDecNumber& x, const CDecNumber& y) { return x / y; }

// Each kernel is given both texts with their explicit lengths. Its answer is read back from the
// result's text.
std::string RunCharKernel(CharKernel kernel, const std::string& a, const std::string& b)
{
    CDecNumber result;
    kernel(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()), result);
    return Text(result);
}

// Only a leading '-' makes a text signed. The empty text counts as unsigned, so rows such as "" +
// "3" also reach the kernel.
bool Unsigned(const std::string& s) { return s.empty() || s[0] != '-'; }

// Operands are built with Raw, so texts like "007", ".5" or "" reach the operator unnormalised. A
// row is sent to the kernel only when the result is unsigned as well. For example, "3" - "5" =
// "-2" never reaches CharSubtract.
void CheckRows(const std::vector<Row>& rows, Operator op, CharKernel kernel, const char* symbol)
{
    for (const Row& r : rows) {
        CDecNumber x = Raw(r.x);
        CDecNumber y = Raw(r.y);
        std::string what = "'" + r.x + "' " + symbol + " '" + r.y + "'";
        EXPECT_EQ(Text(op(x, y)), r.result) << what;
        // The comparison operators rewrite their operands in place, so these lines pin down that
        // the arithmetic operators do not.
        EXPECT_EQ(Text(x), r.x) << what << " changed its left operand";
        EXPECT_EQ(Text(y), r.y) << what << " changed its right operand";
        if (Unsigned(r.x) && Unsigned(r.y) && Unsigned(r.result)) {
            EXPECT_EQ(RunCharKernel(kernel, r.x, r.y), r.result) << what << " (character kernel)";
        }
    }
}

// OneThenZeros(998) is 10^998, a 999-digit text and the largest power of ten under the cut.
std::string OneThenZeros(int zeros) { return "1" + Repeat("0", zeros); }

}  // namespace

TEST(Addition, Table)
{
    // An empty text or a lone "-" acts as zero. At the cut, the exact 10^999 from 999 nines + 1
    // keeps its first 999 digits. Likewise nines + nines = 2·10^999 - 2 keeps "1" followed by 998
    // nines.
    CheckRows({{"1.25", "1.75", "3"},  {"0.1", "0.9", "1"},     {"999", "1", "1000"},  {"5", "0.25", "5.25"},
               {"5.5", "2", "7.5"},    {"-0", "-0", "-0"},      {"-0", "5", "5"},       {"5", "", "5"},
               {"", "3", "3"},         {"", "", "0"},           {"5.", "3", "8"},       {"0.", "0.5", "0.5"},
               {"-3", "-5", "-8"},     {"-7", "7", "0"},        {"7", "-7", "0"},       {"-7", "3", "-4"},
               {"3", "-7", "-4"},      {"-", "", "0"},          {"99.99", "0.01", "100"}, {"-2.500000", "1", "-1.5"},
               {"007", "1", "8"},      {".5", ".5", "1"},       {"0", "0", "0"},        {"12.5", "0.0005", "12.5005"},
               {Repeat("9", 999), "1", OneThenZeros(998)},
               {"0." + Repeat("9", 997), "0." + Repeat("0", 996) + "1", "1"},
               {Repeat("9", 999), Repeat("9", 999), "1" + Repeat("9", 998)}},
              Plus, CharAdd, "+");
}

TEST(Subtraction, Table)
{
    // "0.5" - "0.500000" gives "-0" because the text with trailing zeros ranks as the larger
    // magnitude. 10^998 - 1 drops to 998 nines.
    CheckRows({{"1", "0.5", "0.5"},     {"10", "0.001", "9.999"}, {"3", "5", "-2"},     {"-3", "5", "-8"},
               {"-3", "-5", "2"},       {"7", "7", "0"},          {"-7", "-7", "0"},    {"-0", "3", "-3"},
               {"5", "", "5"},          {"", "3", "-3"},          {"1000", "0.001", "999.999"},
               {"0.001", "1000", "-999.999"}, {"-5", "-3", "-2"}, {"5", "-3", "8"},     {"0.5", "0.500000", "-0"},
               {"1", "0." + Repeat("0", 997) + "1", "0." + Repeat("9", 998)},
               {OneThenZeros(998), "1", Repeat("9", 998)}},
              Minus, CharSubtract, "-");
}

TEST(Multiplication, Table)
{
    // An empty or point-only operand gives an empty product, and "-5" * "" gives a bare "-". This
    // differs from addition, where "" counts as 0. The square of 999 nines is 1998 digits, cut to
    // 998 nines then 8.
    CheckRows({{"12", "12", "144"},      {"0.5", "0.5", "0.25"},   {"2.50", "2", "5"},     {"1.5", "1.5", "2.25"},
               {"0.001", "0.001", "0.000001"}, {"-3", "4", "-12"}, {"-3", "-4", "12"},    {"-5", "0", "-0"},
               {"-0", "-3", "0"},        {"5", "-0", "-0"},        {"5", "", ""},          {"-5", "", "-"},
               {".5", ".5", ".25"},      {".05", ".5", ".025"},    {"12", "0", "0"},       {"99", "99", "9801"},
               {".", "5", ""},           {"007", "2", "14"},       {"0.25", "4", "1"},
               {OneThenZeros(500), OneThenZeros(500), OneThenZeros(998)},
               {"0." + Repeat("3", 990), "3", "0." + Repeat("9", 990)},
               {Repeat("9", 999), Repeat("9", 999), Repeat("9", 998) + "8"},
               {"0." + Repeat("5", 998), "0.500000", "0.2" + Repeat("7", 996)}},
              Times, CharMultiply, "*");
}

TEST(Division, Table)
{
    // 165 repeats of the six-digit period give exactly the 990 fraction digits of 1/7 that the
    // division keeps.
    std::string sevenths;
    for (int k = 0; k < 165; ++k) sevenths += "142857";
    // A zero divisor in any form ("0", "0.00", "") yields 0, or "-0" for a negative dividend,
    // rather than an error. A zero dividend keeps the divisor's sign: 0 / -5 gives "-0".
    CheckRows({{"100", "4", "25"},   {"10", "4", "2.5"},     {"1", "4", "0.25"},   {"2", "0.5", "4"},
               {"1", "0.001", "1000"}, {"0.001", "1", "0.001"}, {"7", "7", "1"},   {"5", "0", "0"},
               {"-5", "0", "-0"},    {"5", "", "0"},         {"0", "5", "0"},      {"0", "-5", "-0"},
               {"", "5", "0"},       {"-6", "3", "-2"},      {"-6", "-3", "2"},    {"5", "0.00", "0"},
               {"1.5", "0.5", "3"},  {"12.5", ".5", "25"},   {"007", "7", "1"},    {"-", "5", "-0"},
               {"1", "3", "0." + Repeat("3", 990)},
               {"2", "3", "0." + Repeat("6", 990)},
               {"1", "7", "0." + sevenths},
               {"10000000000", "3", Repeat("3", 10) + "." + Repeat("3", 988)},
               {"1", "0." + Repeat("0", 997) + "1", OneThenZeros(998)},
               // A quotient of 1997 integer digits stops at 1990 and is cut to 999.
               {Repeat("9", 999), "0." + Repeat("0", 997) + "1", Repeat("9", 999)}},
              Over, CharDivide, "/");
}

// The quotient is that of the exact operands: a scaled operand longer than
// 999 digits is not cut, so these do not come out ten times too large or
// small.
TEST(Division, ScaledOperandsAreNeverCut)
{
    // In the third row, 12·10^-998 / 3·10^-997 = 0.4. That result comes out only because neither
    // scaled operand was shortened.
    CheckRows({{"0." + Repeat("3", 997), "110", "0.00" + Repeat("30", 493) + "3"},
               {OneThenZeros(998), "0.5", "2" + Repeat("0", 998)},
               {"0." + Repeat("0", 996) + "12", "0." + Repeat("0", 996) + "3", "0.4"}},
              Over, CharDivide, "/");
}

TEST(IntAndDoubleOperands, UsedExactlyAsFormatted)
{
    const CDecNumber half("0.5");
    const CDecNumber n360("360");
    const CDecNumber three("3");
    const CDecNumber six("6");
    const CDecNumber one("1");
    const CDecNumber five("5");
    const CDecNumber x("2.5");
    // Int operands enter as their "%d" text and double operands as their "%f" text, which carries
    // six decimals. So 360.0 becomes "360.000000" and outranks "360", giving "-0", while the int
    // 360 gives "0". Dividing by 0.0 gives 0, as a zero divisor does.
    const struct {
        CDecNumber value;
        const char* text;
    } cases[] = {
        {half - 0.5, "-0"},  // '0.500000' is textually the greater magnitude
        {n360 - 360.0, "-0"},
        {n360 - 360, "0"},
        {one + 0.5, "1.5"},
        {five + (-0.25), "4.75"},
        {CDecNumber("-1") + 2, "1"},
        {three * 0.5, "1.5"},
        {x * -1, "-2.5"},
        {six / -3, "-2"},
        {one / 0.5, "2"},
        {five - 5.0, "-0"},
        {five - 7, "-2"},
        {CDecNumber("7") * 0, "0"},
        {five / 0.0, "0"},
        {CDecNumber("-2") + -3, "-5"},
    };
    for (const auto& c : cases) EXPECT_EQ(Text(c.value), c.text);
}

// Superfluous leading zeros (a paste, or "0" then "000" then 5 on the
// keypad) do not count as integer digits when + and - order the operands.
TEST(Subtraction, LeadingZerosDoNotDecideTheOrder)
{
    // Here magnitudes are ordered by value: "00005" - "10" gives -5, not the result of treating
    // the five-character text as the larger.
    CheckRows({{"00005", "10", "-5"}, {"007", "10", "-3"}, {"10", "007", "3"}, {"-007", "-10", "3"},
               {"00.5", "0.75", "-0.25"}, {"007", "7", "0"}},
              Minus, CharSubtract, "-");
    // Addition with mixed signs goes through the same ordering: -00005 + 10 = 5.
    CheckRows({{"-00005", "10", "5"}, {"005", "-10", "-5"}, {"-10", "0009", "-1"}}, Plus, CharAdd, "+");
}

// A magnitude without its integer digit ('.5': the keyboard's minus, then
// the point key) ranks as 0.5, not below every magnitude with an integer
// digit; ties keep the textual rule ('0.500000' above '.5').
TEST(AdditionAndSubtraction, MissingIntegerDigitCountsAsZero)
{
    // A bare "-." counts as zero, so -. + 0.5 = 0.5.
    CheckRows({{"-.5", ".3", "-0.2"}, {".3", "-.5", "-0.2"}, {"-.5", "0.3", "-0.2"}, {"0.3", "-.5", "-0.2"},
               {"-.5", "1", "0.5"},   {".5", "-1", "-0.5"},  {"-.5", "0.5", "0"},    {"-.25", "00.5", "0.25"},
               {"-.", "0.5", "0.5"},  {"-0.5", ".7", "0.2"}},
              Plus, CharAdd, "+");
    CheckRows({{".5", "0.3", "0.2"},   {"0.3", ".5", "-0.2"},   {"-.5", "-0.3", "-0.2"}, {"-0.3", "-.5", "0.2"},
               {".5", "00.3", "0.2"},  {"-.5", "-.3", "-0.2"},  {".5", "0.500000", "-0"}, {"1", ".5", "0.5"},
               {".5", "", "0.5"},      {"", ".5", "-0.5"}},
              Minus, CharSubtract, "-");
    // The double 0.5 arrives as "0.500000", which outranks ".5" on the textual tie rule, so the
    // result is "-0".
    EXPECT_EQ(Text(Raw(".5") - 0.5), "-0");
    EXPECT_EQ(Text(Raw("-.5") + 0.3), "-0.2");
}

// The overflow mark: set when the exact result reaches 10^999 or an operand
// carries it, never on a zero result.
TEST(OverflowMark, SetWhenTheExactResultReachesTheLimit)
{
    const std::string nines = Repeat("9", 999);
    // This is an operand that already carries the overflow mark, used below to check that the mark
    // is passed on.
    CDecNumber marked = Raw(nines) + Raw("1");
    // This is an ASSERT so that the rows below are never judged against an operand that lacks the
    // mark.
    ASSERT_EQ(marked.m_nStatus, kStatusOverflow);
    const CDecNumber plain = Raw("2");
    struct MarkRow {
        const char* what;
        CDecNumber result;
        std::string text;
        bool marked;
    };
    // The mark follows the exact result, not the cut text. nines + 0.5 stays below 10^999 and is
    // unmarked. 10^499 · 10^499 = 10^998 is unmarked, while 10^499 · 10^500 = 10^999 is marked.
    // Zero results drop the mark even from a marked operand: marked * 0, marked - marked, and 2 /
    // 10^998, which truncates to 0 after 990 decimals.
    const MarkRow rows[] = {
        {"nines + 1", Raw(nines) + Raw("1"), OneThenZeros(998), true},
        {"nines + 0.5", Raw(nines) + Raw("0.5"), nines, false},
        {"nines - 1", Raw(nines) - Raw("1"), Repeat("9", 998) + "8", false},
        {"-nines - 1", Raw("-" + nines) - Raw("1"), "-" + OneThenZeros(998), true},
        {"-nines + -1 (int)", Raw("-" + nines) + -1, "-" + OneThenZeros(998), true},
        {"10^998 + 10^998", Raw(OneThenZeros(998)) + Raw(OneThenZeros(998)), "2" + Repeat("0", 998), false},
        {"nines * 10", Raw(nines) * Raw("10"), nines, true},
        {"nines * 1", Raw(nines) * Raw("1"), nines, false},
        {"10^499 * 10^499", Raw(OneThenZeros(499)) * Raw(OneThenZeros(499)), OneThenZeros(998), false},
        {"10^499 * 10^500", Raw(OneThenZeros(499)) * Raw(OneThenZeros(500)), OneThenZeros(998), true},
        {"nines * 1.5 (double)", Raw(nines) * 1.5, "14" + Repeat("9", 997), true},
        {"10^998 / 0.1", Raw(OneThenZeros(998)) / Raw("0.1"), OneThenZeros(998), true},
        {"10^998 / 1", Raw(OneThenZeros(998)) / Raw("1"), OneThenZeros(998), false},
        {"nines / -0.5", Raw(nines) / Raw("-0.5"), "-1" + Repeat("9", 998), true},
        {"marked + 1", marked + plain, "1" + Repeat("0", 997) + "2", true},
        {"1 - marked", plain - marked, "-" + Repeat("9", 997) + "8", true},
        {"marked * -1 (int)", marked * -1, "-" + OneThenZeros(998), true},
        {"marked / 2", marked / plain, "5" + Repeat("0", 997), true},
        {"marked * 0", marked * Raw("0"), "0", false},
        {"2 / marked", plain / marked, "0", false},
        {"marked - marked", marked - marked, "0", false},
        {"copy of marked", CDecNumber(marked), OneThenZeros(998), true},
    };
    for (const MarkRow& r : rows) {
        EXPECT_EQ(Text(r.result), r.text) << r.what;
        // An unmarked result must have status exactly 0, so no other status bit may appear.
        EXPECT_EQ(r.result.m_nStatus, r.marked ? kStatusOverflow : 0) << r.what;
    }
}

TEST(OverflowMark, TextsIntsAndDoublesAreNeverMarked)
{
    CDecNumber x = Raw(Repeat("9", 999)) + Raw("1");
    // Assigning a text replaces the earlier mark. Cutting 1000 nines to 999 counts as an input
    // limit, not an overflow.
    x = (Repeat("9", 1000)).c_str();  // a text's cut is an input limit
    EXPECT_EQ(x.m_nStatus, 0);
    x = Raw(Repeat("9", 999)) + Raw("1");
    // Int and double assignments likewise clear a mark that was set just before.
    x = 5;
    EXPECT_EQ(x.m_nStatus, 0);
    x = Raw(Repeat("9", 999)) + Raw("1");
    x = 5.5;
    EXPECT_EQ(x.m_nStatus, 0);
    // Construction from a text never marks either, even when the text is cut.
    EXPECT_EQ(CDecNumber(Repeat("9", 1200).c_str()).m_nStatus, 0);
}

// Both kernel paths mark the same texts.
TEST(OverflowMark, CharacterKernelsMarkAsTheOperatorsDo)
{
    // The same r is reused throughout, so each call must set the status afresh. CharSubtract
    // clears the mark that CharAdd left behind.
    const std::string nines = Repeat("9", 999);
    CDecNumber r;
    CharAdd(nines.c_str(), 999, "1", 1, r);
    EXPECT_EQ(r.m_nStatus, kStatusOverflow);
    CharSubtract(nines.c_str(), 999, "1", 1, r);
    EXPECT_EQ(r.m_nStatus, 0);
    CharMultiply(nines.c_str(), 999, "10", 2, r);
    EXPECT_EQ(r.m_nStatus, kStatusOverflow);
    CharMultiply(nines.c_str(), 999, "0.1", 3, r);
    EXPECT_EQ(r.m_nStatus, 0);
    CharDivide(nines.c_str(), 999, "0.5", 3, r);
    EXPECT_EQ(r.m_nStatus, kStatusOverflow);
    CharDivide(nines.c_str(), 999, "2", 1, r);
    EXPECT_EQ(r.m_nStatus, 0);
}

// Overlong operands of * and / are cut on copies; the operands stay as they were.
TEST(Multiplication, OverlongOperandsAreCutOnCopies)
{
    // The operand has 1000 integer digits plus ".5". Multiplying or dividing by 1 gives its first
    // 999 digits.
    const CDecNumber longer = Raw(Repeat("1", 1000) + ".5");
    CDecNumber product = longer * CDecNumber("1");
    EXPECT_EQ(Text(product), Repeat("1", 999));
    EXPECT_EQ(Text(longer), Repeat("1", 1000) + ".5");
    CDecNumber quotient = longer / CDecNumber("1");
    EXPECT_EQ(Text(quotient), Repeat("1", 999));
}

// ---- identities on random operands ------------------------------------

namespace {

// Operand texts biased towards runs of 9s and 0s, so carries and borrows run
// long; the point somewhere inside or absent.
std::string RandomOperand(std::mt19937& rng, int maxDigits)
{
    // The digit count runs from 1 to maxDigits.
    int digits = 1 + static_cast<int>(rng() % maxDigits);
    std::string s;
    // Mode 0 draws uniform digits. Mode 1 forces a 9 and mode 2 forces a 0, each with probability
    // 3/4 per digit.
    int mode = static_cast<int>(rng() % 3);
    for (int k = 0; k < digits; ++k) {
        int pick = static_cast<int>(rng() % 10);
        if (mode == 1 && rng() % 4 != 0) pick = 9;
        if (mode == 2 && rng() % 4 != 0) pick = 0;
        s += static_cast<char>('0' + pick);
    }
    // Two times in three a point is inserted, anywhere including the end ("123."). A leading point
    // gets a 0 before it.
    if (rng() % 3 != 0) s.insert(rng() % (s.size() + 1), ".");
    if (s[0] == '.') s.insert(0, "0");
    // Text from the constructor is stripped of redundant leading zeros but keeps the zero before a
    // point. So "007.5" becomes "7.5", while "0.5" stays as it is.
    CDecNumber canonical(s.c_str());
    std::string t = Text(canonical);
    // Canonical form: drop superfluous leading zeros.
    size_t start = 0;
    while (start + 1 < t.size() && t[start] == '0' && t[start + 1] != '.') ++start;
    t = t.substr(start);
    if (t.empty()) t = "0";
    // A sign is added half the time, which can give "-0".
    if (rng() % 2) t = "-" + t;
    return t;
}

// The seed comes from KELVANE_SEED read as decimal, or else from random_device. The identity tests
// report it only in their failure messages.
unsigned TestSeed()
{
    const char* fixed = std::getenv("KELVANE_SEED");
    return fixed ? static_cast<unsigned>(std::strtoul(fixed, nullptr, 10)) : std::random_device{}();
}

}  // namespace

// Operands are at most 450 digits, so a sum has at most 451 integer and 450 fraction digits. It
// never reaches the 999-digit cut, and (a + b) - b must return a exactly.
TEST(Identities, SumMinusAddendGivesTheOtherAddend)
{
    unsigned seed = TestSeed();
    std::mt19937 rng(seed);
    for (int k = 0; k < 300; ++k) {
        CDecNumber a(RandomOperand(rng, 450).c_str());
        CDecNumber b(RandomOperand(rng, 450).c_str());
        CDecNumber back = (a + b) - b;
        ASSERT_TRUE(back == a) << "seed " << seed << ": " << Text(a) << " + " << Text(b) << " - b gave " << Text(back);
        // 0 - (b - a) must equal a - b. == compares values, so differing zero forms such as "-0"
        // and "0" still match.
        CDecNumber negatedDifference = CDecNumber("0") - (b - a);
        CDecNumber difference = a - b;
        ASSERT_TRUE(difference == negatedDifference) << "seed " << seed << ": " << Text(a) << " - " << Text(b);
    }
}

// A product has at most 900 digits and a has at most 450 fraction digits. The quotient truncated
// after 990 decimals therefore holds a exactly. b == 0 catches every zero form, including "-0".
TEST(Identities, ProductOverFactorGivesTheOtherFactor)
{
    unsigned seed = TestSeed();
    std::mt19937 rng(seed);
    for (int k = 0; k < 60; ++k) {
        CDecNumber a(RandomOperand(rng, 450).c_str());
        CDecNumber b(RandomOperand(rng, 450).c_str());
        if (b == 0) continue;
        CDecNumber back = (a * b) / b;
        ASSERT_TRUE(back == a) << "seed " << seed << ": " << Text(a) << " * " << Text(b) << " / b gave " << Text(back);
    }
}

// q = a / b truncated after 990 decimals: 0 <= a - q*b < b * 10^-990, with
// operands small enough that no product or difference meets the cut.
TEST(Identities, QuotientIsTruncatedNotRounded)
{
    unsigned seed = TestSeed();
    std::mt19937 rng(seed);
    // This is 10^-990, the weight of the last quotient digit kept.
    const CDecNumber lastPlace(("0." + Repeat("0", 989) + "1").c_str());
    for (int k = 0; k < 60; ++k) {
        CDecNumber a(RandomOperand(rng, 3).c_str());
        CDecNumber b(RandomOperand(rng, 3).c_str());
        // The bounds below assume a and b are not negative, so negative operands are flipped by
        // subtracting them from 0.
        if (a < 0) a = CDecNumber("0") - a;
        if (b < 0) b = CDecNumber("0") - b;
        if (b == 0) continue;
        // For example, with a = 1 and b = 3, q is 0. followed by 990 threes, and q·b is 0.
        // followed by 990 nines. The remainder 10^-990 then lies in [0, 3·10^-990). A quotient
        // rounded up would make the remainder negative.
        CDecNumber q = a / b;
        CDecNumber remainder = a - q * b;
        CDecNumber bound = b * lastPlace;
        ASSERT_TRUE(remainder >= 0) << "seed " << seed << ": " << Text(a) << " / " << Text(b);
        ASSERT_TRUE(remainder < bound) << "seed " << seed << ": " << Text(a) << " / " << Text(b);
    }
}
