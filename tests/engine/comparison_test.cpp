// The eighteen comparison operators: value order with signs, zero in all
// its forms, and the normalisation they leave on their operands.
#include <gtest/gtest.h>

#include "EngineTestText.h"

namespace {

// The six answers for a three-way order r (left against right).
struct Answers {
    // Each flag holds one operator's answer; Ask fills them and Expected gives the values they
    // should have.
    bool eq, ne, lt, le, gt, ge;
};

// For r = -1 this gives ne, lt and le true and the other three false.
Answers Expected(int r) { return Answers{r == 0, r != 0, r < 0, r <= 0, r > 0, r >= 0}; }

// Right selects the overload under test: CDecNumber&, const CDecNumber&, int or double.
template <typename Right>
Answers Ask(const std::string& left, Right right)
{
    Answers a{};
    // x is rebuilt before every operator because a comparison normalises its left operand in
    // place. Without this, later operators would see "0" instead of "0.".
    CDecNumber x = Raw(left);
    a.eq = x == right;
    x = Raw(left);
    a.ne = x != right;
    x = Raw(left);
    a.lt = x < right;
    x = Raw(left);
    a.le = x <= right;
    x = Raw(left);
    a.gt = x > right;
    x = Raw(left);
    a.ge = x >= right;
    return a;
}

void ExpectAnswers(const Answers& got, int r, const std::string& what)
{
    Answers want = Expected(r);
    EXPECT_EQ(got.eq, want.eq) << what << " ==";
    EXPECT_EQ(got.ne, want.ne) << what << " !=";
    EXPECT_EQ(got.lt, want.lt) << what << " <";
    EXPECT_EQ(got.le, want.le) << what << " <=";
    EXPECT_EQ(got.gt, want.gt) << what << " >";
    EXPECT_EQ(got.ge, want.ge) << what << " >=";
}

}  // namespace

TEST(Comparison, NumberOperands)
{
    const struct {
        const char* x;
        const char* y;
        int r;
    } cases[] = {
        {"-0.5", "0", -1},   {"-5", "-3", -1},     {"-3", "-5", 1},        {"-5", "3", -1},
        {"-12", "5", -1},    {"-0", "0", 0},       {"", "0", 0},           {"0.", "0", 0},
        {"2.50", "2.5", 0},  {"-2.500000", "-2.5", 0}, {"007", "7", 0},    {".5", "0.5", 0},
        {"-0.001", "0", -1}, {"0.1", "0.10001", -1}, {"0.2", "0.10001", 1}, {"10", "9.999", 1},
        {".", "-0", 0},      {"-", "", 0},         {"0.000", "-0.0", 0},   {"-007.50", "-7.5", 0},
        {"-.5", "-0.6", 1},  {"100", "99.99", 1},  {"-100", "-99.99", -1}, {"0.0001", "", 1},
    };
    for (const auto& c : cases) {
        // The mutable y is not rebuilt between the six operators, so later ones may see it already
        // normalised. The expected answers must hold either way.
        CDecNumber y = Raw(c.y);
        ExpectAnswers(Ask<CDecNumber&>(c.x, y), c.r, std::string(c.x) + " vs " + c.y);
        const CDecNumber constY = Raw(c.y);
        ExpectAnswers(Ask<const CDecNumber&>(c.x, constY), c.r, std::string(c.x) + " vs const " + c.y);
    }
}

TEST(Comparison, IntOperands)
{
    const struct {
        const char* x;
        int y;
        int r;
    } cases[] = {
        {"-0", 0, 0},  {"", 0, 0},     {"007", 7, 0},  {".5", 0, 1},
        {"-3", -3, 0}, {"-3", -2, -1}, {"2147483648", 2147483647, 1},
        {"-2147483649", -2147483647 - 1, -1},
    };
    for (const auto& c : cases) ExpectAnswers(Ask<int>(c.x, c.y), c.r, std::string(c.x) + " vs int");
}

// The double takes part as its "%f" text, trimmed before the comparison.
TEST(Comparison, DoubleOperands)
{
    const struct {
        const char* x;
        double y;
        int r;
    } cases[] = {
        {"0.1", 0.1, 0},     {".5", 0.5, 0},   {"-0", 0.0, 0},   {"-0.001", 0.0, -1},
        {"-2.5", -2.5, 0},   {"-3", -2.5, -1}, {"0.0000001", 0.0000001, 1},  // "%f" gives 0.000000
        {"1e5", 1e5, -1},  // a letter is no exponent: three characters against six digits
    };
    for (const auto& c : cases) ExpectAnswers(Ask<double>(c.x, c.y), c.r, std::string(c.x) + " vs double");
}

TEST(Comparison, NormalisesBothOperandsInPlace)
{
    // A bare point and trailing fraction zeros are removed on unsigned texts, on both sides.
    CDecNumber x = Raw("0.");
    EXPECT_TRUE(x == 0);
    EXPECT_EQ(Text(x), "0");

    x = Raw("2.50");
    CDecNumber y = Raw("2.5000");
    EXPECT_TRUE(x == y);
    EXPECT_EQ(Text(x), "2.5");
    EXPECT_EQ(Text(y), "2.5");

    x = Raw("-2.500000");
    y = Raw("-2.5");
    EXPECT_TRUE(x == y);
    EXPECT_EQ(Text(x), "-2.500000");  // texts with '-' are left alone

    x = Raw("007");
    EXPECT_TRUE(x == 7);
    EXPECT_EQ(Text(x), "007");  // leading zeros stay
}

TEST(Comparison, ConstRightOperandIsUntouched)
{
    CDecNumber x("3");
    // A const right operand is compared without being rewritten, so "3.000" survives.
    const CDecNumber y = Raw("3.000");
    EXPECT_TRUE(x == y);
    EXPECT_EQ(Text(y), "3.000");
    EXPECT_TRUE(x == CDecNumber("3"));  // a temporary on the right
}

TEST(Comparison, NumberAgainstItself)
{
    CDecNumber x = Raw("-4.20");
    // Comparing a signed text with itself through one object still gives equal and not less.
    EXPECT_TRUE(x == x);
    EXPECT_FALSE(x < x);
}
