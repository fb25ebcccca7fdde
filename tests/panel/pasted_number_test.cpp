// Reading a pasted text as a number: what is taken (and the plain text the
// entry receives) and what is refused.
#include <gtest/gtest.h>

#include <string>

#include "PastedNumber.h"

namespace {

const std::string kRefused = "(refused)";

struct PasteRow {
    std::string text;
    std::string plain;  // kRefused: the text is refused
};

std::string Zeros(int n) { return std::string(static_cast<size_t>(n), '0'); }

TEST(PastedNumber, Table)
{
    const PasteRow rows[] = {
        // plain numbers, as written
        {"12.5", "12.5"}, {"12.50", "12.50"}, {"007", "007"}, {"-0", "-0"}, {"5.", "5."},
        {".5", "0.5"}, {"-.5", "-0.5"}, {"+7", "7"}, {"+.25", "0.25"},
        // blanks, tabs and line ends around it
        {" 12.5 ", "12.5"}, {"\t-3\r\n", "-3"}, {"\n\n42\n", "42"}, {"\xE3\x80\x80" "8\xE3\x80\x80", "8"},
        // grouping commas in threes
        {"1,000.5", "1000.5"}, {"1,234,567.25", "1234567.25"}, {"-12,345", "-12345"}, {"999,999", "999999"},
        {"1,00", kRefused}, {"1,0000", kRefused}, {"1234,567", kRefused}, {",123", kRefused},
        {"1,", kRefused}, {"1,,000", kRefused}, {"1.234,5", kRefused}, {"1,234.567,8", kRefused},
        // e-notation written out
        {"1e5", "100000"}, {"-2.5E-3", "-0.0025"}, {"6.02e+23", "602" + Zeros(21)}, {"1.50e1", "15"},
        {"0.05e2", "5"}, {"100e-1", "10"}, {"0e5", "0"}, {"1,000e3", "1000000"}, {"12.345e1", "123.45"},
        {"1e998", "1" + Zeros(998)}, {"1e999", kRefused}, {"1e-998", "0." + Zeros(997) + "1"},
        {"1e-999", kRefused}, {"1e99999999999999999999", kRefused}, {"1e", kRefused}, {"1e+", kRefused},
        {"e5", kRefused}, {"1e5.5", kRefused}, {"1e5e5", kRefused}, {"1 e5", kRefused},
        // full-width forms and the minus sign
        {"\xEF\xBC\x91\xEF\xBC\x92\xEF\xBC\x8E\xEF\xBC\x95", "12.5"},            // １２．５
        {"\xEF\xBC\x8D\xEF\xBC\x93", "-3"},                                       // －３
        {"\xEF\xBC\x8B\xEF\xBC\x94", "4"},                                        // ＋４
        {"\xEF\xBC\x91\xEF\xBC\x8C\xEF\xBC\x90\xEF\xBC\x90\xEF\xBC\x90", "1000"}, // １，０００
        {"\xE2\x88\x92" "7", "-7"},                                               // −7
        // everything else
        {"", kRefused}, {"   ", kRefused}, {"-", kRefused}, {"+", kRefused}, {".", kRefused}, {"-.", kRefused},
        {"abc", kRefused}, {"12a", kRefused}, {"1.2.3", kRefused}, {"1 2", kRefused}, {"--5", kRefused},
        {"+-5", kRefused}, {"5-", kRefused}, {"0x10", kRefused}, {"1/2", kRefused}, {"\xEF\xBC\xA1", kRefused},
        {"\xFF" "5", kRefused}, {"5\xC3", kRefused}, {"\xEF\xBC", kRefused},
    };
    for (const PasteRow& r : rows) {
        std::string plain = kRefused;
        const bool taken = ReadPastedNumber(r.text.c_str(), plain);
        if (r.plain == kRefused) {
            EXPECT_FALSE(taken) << "'" << r.text << "' gave '" << plain << "'";
            EXPECT_EQ(plain, kRefused) << "'" << r.text << "' changed the output when refused";
        } else {
            EXPECT_TRUE(taken) << "'" << r.text << "'";
            EXPECT_EQ(plain, r.plain) << "'" << r.text << "'";
        }
    }
}

// A digit text of any length is taken whole; the entry and the display cut it.
TEST(PastedNumber, LongDigitTextsAreTakenWhole)
{
    std::string plain;
    const std::string digits(5000, '7');
    ASSERT_TRUE(ReadPastedNumber(digits.c_str(), plain));
    EXPECT_EQ(plain, digits);
    const std::string grouped = "1" + std::string(",000") + std::string(",123");
    ASSERT_TRUE(ReadPastedNumber(grouped.c_str(), plain));
    EXPECT_EQ(plain, "1000123");
}

}  // namespace
