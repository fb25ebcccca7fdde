// The number value: construction, assignment, the normaliser, the 999-digit
// cut, the keypad edits, the integer part and the textual magnitude order.
#include <climits>
#include <cstring>

#include <gtest/gtest.h>

#include "EngineTestText.h"
#include "MagnitudeKernels.h"

// What a function key and a self test take as a number: an optional '-',
// digits and at most one point, the keypad's partial forms included.
TEST(NumberText, SignDigitsAndOnePoint)
{
    // The empty text, a lone '-', a lone '.' and "-." all pass, because the keypad builds a number
    // one character at a time and each of these partial forms has to be accepted along the way.
    for (const char* text : {"", "0", "-", ".", "-.", "5.", ".5", "-0.25", "007", "12345678901234567890.5"})
        EXPECT_TRUE(IsNumberText(text)) << text;
    // A second sign, a '+', a trailing '-', a second point, an exponent, a blank, a separator or
    // any letter each make the text fail.
    for (const char* text : {"--5", "1.2.3", "+5", "5-", "1e5", " 5", "5 ", "1,000", "エラー",
                             "Error: overflow", "12345678a"})
        EXPECT_FALSE(IsNumberText(text)) << text;
    EXPECT_TRUE(IsNumberText(std::string(5000, '9').c_str()));  // any length: the value cuts it, not this check
}

TEST(Construction, DefaultIsEmptyAndCleared)
{
    CDecNumber x;
    EXPECT_EQ(Text(x), "");
    EXPECT_EQ(x.m_nStatus, 0);
    // Every byte up to kClearedBytes is checked, not only the first, so that a stale byte behind
    // the terminator would show up here.
    for (int k = 0; k < kClearedBytes; ++k) ASSERT_EQ(x.m_szText[k], 0) << "byte " << k;
}

TEST(Construction, FromInt)
{
    const struct {
        int value;
        const char* text;
    } cases[] = {{-45, "-45"}, {0, "0"}, {7, "7"}, {INT_MAX, "2147483647"}, {INT_MIN, "-2147483648"}};
    // Both ends of the int range are included; INT_MIN has no positive counterpart, so its text is
    // compared exactly as written.
    for (const auto& c : cases) {
        CDecNumber x(c.value);
        EXPECT_EQ(Text(x), c.text) << c.value;
        EXPECT_EQ(x.m_nStatus, 0);
    }
}

// A double is its "%f" text, trimmed only when not negative.
TEST(Construction, FromDouble)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {2.5, "2.5"},
        {-2.5, "-2.500000"},
        {-1.0, "-1.000000"},
        {3.0, "3"},
        {0.0000001, "0"},
        {0.1234567, "0.123457"},  // rounded by the formatter
        {1e20, "100000000000000000000"},
        {0.1, "0.1"},
    };
    // Each value goes through both the constructor and assignment from a double, and both must
    // give the same text. Negative texts stay untrimmed, as -2.5 giving "-2.500000" shows.
    for (const auto& c : cases) {
        CDecNumber x(c.value);
        EXPECT_EQ(Text(x), c.text) << c.value;
        CDecNumber y;
        y = c.value;
        EXPECT_EQ(Text(y), c.text) << c.value;
    }
}

TEST(Construction, FromText)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"1.2300", "1.23"}, {"-1.2300", "-1.2300"}, {"007", "007"}, {"5.", "5"},   {"0.0", "0"},
        {"100", "100"},     {"3.000", "3"},         {"-0", "-0"},   {"", ""},      {".5", ".5"},
        {"0.", "0"},        {"-.", "-."},           {"-", "-"},     {".0", ""},    {"00.500", "00.5"},
    };
    // The same table drives both the constructor and assignment. y starts as "99", so the
    // assignment has to replace that text and leave the status at 0. Worked cases: ".0" loses its
    // zero and then its bare point, leaving "", while "-1.2300" keeps its zeros because it is
    // negative.
    for (const auto& c : cases) {
        EXPECT_EQ(Text(CDecNumber(c.in)), c.out) << '"' << c.in << '"';
        CDecNumber y("99");
        y = c.in;
        EXPECT_EQ(Text(y), c.out) << '"' << c.in << '"';
        EXPECT_EQ(y.m_nStatus, 0);
    }
}

TEST(Construction, NullTextIsEmpty)
{
    // A null pointer gives an empty number instead of being read.
    EXPECT_EQ(Text(CDecNumber(static_cast<const char*>(nullptr))), "");
}

TEST(Construction, CopyNormalisesAndCuts)
{
    // Raw builds the number without normalising it, so "2.500" keeps its zeros until the copy
    // constructor trims them.
    CDecNumber raw = Raw("2.500");
    raw.m_nStatus = 5;
    CDecNumber copy(raw);
    EXPECT_EQ(Text(copy), "2.5");
    EXPECT_EQ(copy.m_nStatus, 5);  // copied, not reset

    CDecNumber assigned;
    // Assignment from a number also cuts: of 1005 sevens, 999 remain.
    assigned = Raw(Repeat("7", 1005));
    EXPECT_EQ(Text(assigned), Repeat("7", 999));
}

// Assignment from a number copies the text; bytes behind its terminator stay.
TEST(Construction, AssignmentKeepsTheRestOfTheBuffer)
{
    CDecNumber x(Repeat("1", 20).c_str());
    x = CDecNumber("5");
    EXPECT_EQ(Text(x), "5");
    // "5" overwrites only bytes 0 and 1, so byte 5 still holds a '1' from the earlier twenty ones.
    EXPECT_EQ(x.m_szText[5], '1');
}

TEST(Construction, SelfAssignment)
{
    CDecNumber x = Raw("2.50");
    CDecNumber& alias = x;
    // Assigning a number to itself still normalises it, trimming "2.50" to "2.5".
    x = alias;
    EXPECT_EQ(Text(x), "2.5");
    // The source text starts one byte into the destination's own buffer, and ".5" must survive
    // being copied over the start of that same buffer.
    x = x.m_szText + 1;  // a text inside the number's own buffer
    EXPECT_EQ(Text(x), ".5");
}

TEST(Construction, AssignInt)
{
    CDecNumber x("123.456");
    x = 0;
    EXPECT_EQ(Text(x), "0");
    x = INT_MIN;
    EXPECT_EQ(Text(x), "-2147483648");
    x = 42;
    EXPECT_EQ(Text(x), "42");
}

TEST(Normalize, TrimsFractionZerosAndCountsLeadingZeros)
{
    const struct {
        const char* in;
        const char* out;
        int leadingZeros;
    } cases[] = {
        {"007", "007", 2},     {"000", "000", 2},   {"0.5", "0.5", 0},     {"0", "0", 0},
        {"2.500", "2.5", 0},   {"3.000", "3", 0},   {"0.0", "0", 0},       {"5.", "5", 0},
        {"100", "100", 0},     {"-2.500", "-2.500", 0}, {"-007", "-007", 0}, {"0035.50", "0035.5", 2},
        {"00.5", "00.5", 1},   {"00.000", "00", 1}, {"", "", 0},           {".", "", 0},
        {"1.2.00", "1.2", 0},
    };
    // Normalize returns the number of leading zeros that come before another integer digit. For
    // example, "007" gives 2, "00.5" gives 1 because the zero next to the point stays, and "0"
    // gives 0. Negative texts are neither trimmed nor counted.
    for (const auto& c : cases) {
        char text[64];
        std::strcpy(text, c.in);
        EXPECT_EQ(CDecNumber::Normalize(text, static_cast<int>(std::strlen(text))), c.leadingZeros) << c.in;
        EXPECT_STREQ(text, c.out) << c.in;
    }
}

TEST(Normalize, NeverLooksBeyondTheGivenLength)
{
    char text[] = "0070.500";
    EXPECT_EQ(CDecNumber::Normalize(text, 2), 1);  // "00": the second zero ends the text
    EXPECT_STREQ(text, "0070.500");               // no point in the first two characters
    // A length of zero or below reads nothing and returns 0.
    EXPECT_EQ(CDecNumber::Normalize(text, 0), 0);
    EXPECT_EQ(CDecNumber::Normalize(text, -3), 0);
}

TEST(CutDigits, Table)
{
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {Repeat("1", 1000), Repeat("1", 999)},
        {"-" + Repeat("1", 1000), "-" + Repeat("1", 999)},
        {"0." + Repeat("0", 998) + "1", "0." + Repeat("0", 997)},
        {"-0." + Repeat("0", 998) + "1", "-0." + Repeat("0", 997)},
        {"1" + Repeat("0", 999) + ".5", "1" + Repeat("0", 998)},
        {"-" + Repeat("2", 500) + "." + Repeat("3", 499), "-" + Repeat("2", 500) + "." + Repeat("3", 499)},
        {Repeat("2", 500) + "." + Repeat("3", 499), Repeat("2", 500) + "." + Repeat("3", 499)},
        {Repeat("2", 500) + "." + Repeat("3", 500), Repeat("2", 500) + "." + Repeat("3", 498)},
        {Repeat("4", 999) + ".5", Repeat("4", 999)},  // the clamp takes the point left behind
        {"0." + Repeat("0", 997) + "1", "0." + Repeat("0", 997) + "1"},  // 10^-998 needs no cut
        {Repeat("9", 999), Repeat("9", 999)},
        {Repeat("9", 2003), Repeat("9", 999)},
    };
    // CutDigits works in place and returns the number itself. A leading '-' does not change which
    // digits are kept: each signed case keeps the same digits as its unsigned twin.
    for (const auto& c : cases) {
        CDecNumber x = Raw(c.in);
        CDecNumber& same = x.CutDigits();
        EXPECT_EQ(&same, &x);
        EXPECT_EQ(Text(x), c.out) << "length " << c.in.size();
    }
}

TEST(AppendChar, SignRules)
{
    const struct {
        const char* before;
        char c;
        const char* after;
        int result;
    } cases[] = {
        {"", '-', "-", 1},   {"0", '-', "-", 1},    {"12", '-', "12", 2}, {"-", '5', "-5", 2},
        {"-0", '.', "-.", 2}, {"-", '0', "-0", 2},  {"-0", '5', "-5", 2}, {"0", '5', "05", 2},
        {"5.", '.', "5..", 3}, {"", '7', "7", 1},   {"-5", '-', "-5", 2}, {"3", '\0', "3", 1},
    };
    // AppendChar returns the new length. A '-' on "" or "0" starts a negative entry, and on any
    // other text it is ignored. A digit typed after "-0" replaces that zero, and '\0' leaves the
    // text as it was. A second point, as in "5." followed by '.', is not refused here.
    for (const auto& c : cases) {
        CDecNumber x = Raw(c.before);
        EXPECT_EQ(x.AppendChar(c.c), c.result) << c.before << " + " << c.c;
        EXPECT_EQ(Text(x), c.after) << c.before << " + " << c.c;
        EXPECT_EQ(x.GetLength(), static_cast<int>(std::strlen(c.after)));
    }
}

TEST(AppendChar, FullBufferTakesNoMore)
{
    CDecNumber x = Raw(Repeat("1", kTextCapacity - 1));
    // Once only the terminator's slot is left, an append keeps the length at kTextCapacity - 1 and
    // leaves the terminator where it is.
    EXPECT_EQ(x.AppendChar('2'), kTextCapacity - 1);
    EXPECT_EQ(x.m_szText[kTextCapacity - 1], '\0');
}

TEST(DeleteLastChar, Table)
{
    const struct {
        const char* before;
        const char* after;
        int result;
    } cases[] = {{"", "", 0}, {"5", "", 0}, {"-12.5", "-12.", 4}};
    // DeleteLastChar returns the new length, and on an empty text it returns 0 and leaves the text
    // empty.
    for (const auto& c : cases) {
        CDecNumber x = Raw(c.before);
        EXPECT_EQ(x.DeleteLastChar(), c.result);
        EXPECT_EQ(Text(x), c.after);
    }
}

TEST(IntegerPart, TruncatesTowardZeroInPlace)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"12.75", "12"}, {"-3.7", "-3"}, {"0.5", "0"}, {"-0.5", "-0"}, {"5.", "5"},
                 {".5", ""},      {"42", "42"},   {"", ""}};
    // IntegerPart drops the point and everything after it inside the number itself and returns
    // that same number, so x changes as well. ".5" becomes empty, and "-0.5" keeps its sign as
    // "-0".
    for (const auto& c : cases) {
        CDecNumber x = Raw(c.in);
        EXPECT_EQ(Text(IntegerPart(x)), c.out) << c.in;
        EXPECT_EQ(Text(x), c.out) << c.in;
    }
}

TEST(IntegerPart, CutsFirst)
{
    CDecNumber x = Raw(Repeat("1", 1000) + ".5");
    // The overlong text is cut to 999 ones first, and that cut already removes the ".5".
    EXPECT_EQ(Text(IntegerPart(x)), Repeat("1", 999));
}

TEST(CompareMagnitude, Table)
{
    const struct {
        std::string a, b;
        int result;
    } cases[] = {
        {"5", "5.1", -1},    {"12", "9", 1},    {"2.50", "2.5", 1},  {".5", "0.6", -1},
        {"5.", "5", 1},      {"007", "10", 1},  {"3", "3", 0},       {"", "", 0},
        {"1.25", "1.3", -1}, {"0.5", "0.500000", -1},               {"360", "360.000000", -1},
        {"", "0", -1},       {"9", "", 1},
        // Only positions below 1000 count.
        {Repeat("1", 1000), Repeat("1", 1000), 0},
        {Repeat("1", 1000) + "5", Repeat("1", 1000) + "4", 1},  // integer digits count at every position
        {"1." + Repeat("0", 998) + "1", "1." + Repeat("0", 998) + "2", 0},
        {"1." + Repeat("0", 997) + "1", "1." + Repeat("0", 997) + "2", -1},
    };
    // The order is textual, not numeric. A longer integer part ranks higher, so "007" is above
    // "10" and "" is below "0". With equal integer parts, extra characters rank higher, so "2.50"
    // is above "2.5" and "5." is above "5". Each case is also run with its operands swapped and
    // expects the negated result.
    for (const auto& c : cases) {
        int la = static_cast<int>(c.a.size()), lb = static_cast<int>(c.b.size());
        EXPECT_EQ(CompareMagnitude(c.a.c_str(), la, c.b.c_str(), lb), c.result) << c.a << " vs " << c.b;
        EXPECT_EQ(CompareMagnitude(c.b.c_str(), lb, c.a.c_str(), la), -c.result) << c.b << " vs " << c.a;
    }
}

// Characters compare as signed chars: a high-bit byte is below every digit.
TEST(CompareMagnitude, SignedCharacters)
{
    const char high[] = {static_cast<char>(0xB0), '\0'};
    EXPECT_EQ(CompareMagnitude(high, 1, "1", 1), -1);
}
