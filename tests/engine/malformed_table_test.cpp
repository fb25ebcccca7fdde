// A fixed table of malformed texts, as a paste can leave in a register:
// letters, blanks, several points, stray minus signs, high-bit bytes, texts
// longer than any value; and the kernels on the longest texts a number can
// hold. Every operation must take them without fault and keep its results
// within the 1001 characters of a cut value.
#include <gtest/gtest.h>

#include "EngineTestText.h"
#include "MagnitudeKernels.h"
#include "CharKernels.h"

namespace {

constexpr size_t kLongestCutText = 1001;

std::vector<std::string> MalformedTexts()
{
    std::string highBits = "\xff\x80\xb0\x7f";
    return {
        "abc",
        "1.2.3",
        "..",
        "--5",
        "5-3",
        " 12 ",
        "1e5",
        highBits,
        "9" + highBits + "9.9",
        "-" + Repeat("z", 1100),
        Repeat("7", 600) + "." + Repeat(".", 500),
        Repeat("1.", 550),
        Repeat("\xb0", 1100),
        "0.0" + Repeat("/", 900),  // '/' is one below '0'
        Repeat("9", kTextCapacity - 1),
        "-" + Repeat("0", 1500) + "." + Repeat("9", 502),
    };
}

void ExpectCutLength(const CDecNumber& x, const std::string& what)
{
    EXPECT_LE(x.GetLength(), static_cast<int>(kLongestCutText)) << what;
}

}  // namespace

TEST(MalformedTextTable, EveryOperatorStaysSafe)
{
    std::vector<std::string> texts = MalformedTexts();
    texts.push_back("12.5");
    texts.push_back("");
    texts.push_back("-0");
    for (const std::string& left : texts) {
        for (const std::string& right : texts) {
            const CDecNumber x = Raw(left);
            const CDecNumber y = Raw(right);
            std::string what = "'" + left.substr(0, 20) + "' with '" + right.substr(0, 20) + "'";
            ExpectCutLength(x + y, what + " +");
            ExpectCutLength(x - y, what + " -");
            ExpectCutLength(x * y, what + " *");
            ExpectCutLength(x / y, what + " /");
            CDecNumber a = Raw(left);
            CDecNumber b = Raw(right);
            bool less = a < b;
            bool greater = a > b;
            EXPECT_FALSE(less && greater) << what;
        }
        const CDecNumber x = Raw(left);
        ExpectCutLength(x + 3, left.substr(0, 20));
        ExpectCutLength(x - 2.5, left.substr(0, 20));
        ExpectCutLength(x * -7, left.substr(0, 20));
        ExpectCutLength(x / 0.125, left.substr(0, 20));
        ExpectCutLength(CDecNumber(left.c_str()), left.substr(0, 20));
        CDecNumber edited = Raw(left);
        edited.AppendChar('5');
        edited.DeleteLastChar();
        ExpectCutLength(IntegerPart(edited), left.substr(0, 20));
    }
}

// The kernels themselves take texts up to the longest a number can hold.
TEST(MalformedTextTable, KernelsTakeTheLongestTexts)
{
    using Kernel = void (*)(const char*, int, const char*, int, CDecNumber&);
    const Kernel kernels[] = {CharAdd, CharSubtract, CharMultiply, CharDivide};
    const std::string longest[] = {
        Repeat("9", kTextCapacity - 1),
        Repeat("9", 1000) + "." + Repeat("9", kTextCapacity - 1002),
        "0." + Repeat("0", kTextCapacity - 4) + "1",
        Repeat("\x80", kTextCapacity - 1),
    };
    for (Kernel kernel : kernels)
        for (const std::string& a : longest)
            for (const std::string& b : longest) {
                CDecNumber result;
                kernel(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()), result);
                EXPECT_LE(std::string(result.m_szText).size(), kLongestCutText);
                CDecNumber* fromKernel = MultiplyMagnitudes(a.c_str(), static_cast<int>(a.size()), b.c_str(),
                                                            static_cast<int>(b.size()));
                EXPECT_LE(fromKernel->GetLength(), static_cast<int>(kLongestCutText));
            }
}

// Lengths beyond the buffers a number can have are clamped, not followed.
TEST(MalformedTextTable, NegativeLengthsAreEmpty)
{
    CDecNumber result;
    CharAdd("5", -4, "3", 1, result);
    EXPECT_EQ(Text(result), "3");
    CharDivide("5", 1, "3", -1, result);
    EXPECT_EQ(Text(result), "0");
}

// A kernel's result can be its next operand (the operators copy at once,
// other callers may not).
TEST(MalformedTextTable, KernelResultAsItsOwnOperand)
{
    CDecNumber* sum = AddMagnitudes("5", 1, "7", 1);
    sum = AddMagnitudes(sum->m_szText, sum->GetLength(), sum->m_szText, sum->GetLength());
    EXPECT_EQ(Text(*sum), "24");
    CDecNumber* product = MultiplyMagnitudes("12", 2, "12", 2);
    product = MultiplyMagnitudes(product->m_szText, product->GetLength(), "2", 1);
    EXPECT_EQ(Text(*product), "288");
}
