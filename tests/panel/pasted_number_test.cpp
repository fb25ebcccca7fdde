// Reading a pasted text as a number: what is taken (and the plain text the
// entry receives) and what is refused.
#include <gtest/gtest.h>

#include <string>

#include "PastedNumber.h"

namespace {

const std::string kRefused = "(refused)";  // no number
const std::string kTooLong = "(too long)";  // a number the display could not hold

struct PasteRow {
    std::string text;
    std::string plain;  // or kRefused, kTooLong
};

std::string Zeros(int n) { return std::string(static_cast<size_t>(n), '0'); }
std::string Nines(int n) { return std::string(static_cast<size_t>(n), '9'); }
std::string Ones(int n) { return std::string(static_cast<size_t>(n), '1'); }

// The text in the full-width forms of a Japanese keyboard (U+FF0B..U+FF19).
std::string FullWidth(const std::string& ascii)
{
    std::string wide;
    for (char c : ascii) {
        wide += "\xEF\xBC";
        wide += static_cast<char>(0x8B + (c - '+'));  // '+' ',' '-' '.' '/' then '0'..'9'
    }
    return wide;
}

// The spaces in UTF-8.
const std::string kNbsp = "\xC2\xA0";             // U+00A0 NO-BREAK SPACE
const std::string kThin = "\xE2\x80\x89";        // U+2009 THIN SPACE
const std::string kNarrow = "\xE2\x80\xAF";      // U+202F NARROW NO-BREAK SPACE
const std::string kIdeographic = "\xE3\x80\x80"; // U+3000 IDEOGRAPHIC SPACE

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
        // grouping spaces in threes: a blank, U+00A0, U+2009, U+202F, one kind per number
        {"1 234 567", "1234567"}, {"1" + kNbsp + "234" + kNbsp + "567", "1234567"},
        {"-1" + kThin + "234.5", "-1234.5"}, {"12" + kNarrow + "345", "12345"}, {"999 999e3", "999999000"},
        {" 1 000 ", "1000"}, {"1 00", kRefused}, {"1 2", kRefused}, {"1  000", kRefused}, {"1 0000", kRefused},
        {"1 000,000", kRefused}, {"1 000" + kNbsp + "000", kRefused}, {"1,000 000", kRefused},
        {"1.000 5", kRefused}, {"1 .5", kRefused}, {"- 1 000", kRefused}, {"1" + kIdeographic + "000", kRefused},
        {"1\t000", kRefused},
        // U+00A0 and U+2009 around the number as blanks; U+202F only between groups
        {kNbsp + "42" + kNbsp, "42"}, {kThin + "-7" + kThin + "\r\n", "-7"}, {kNarrow + "42", kRefused},
        {"42" + kNarrow, kRefused},
        // the integer part: at most 999 digits after its leading zeros, which go where the cut would count them
        {Nines(999), Nines(999)}, {"0" + Nines(999), Nines(999)}, {"-" + Zeros(5) + Nines(999), "-" + Nines(999)},
        {Zeros(1500), "0"}, {Zeros(1500) + ".25", "0.25"}, {"0" + Nines(998) + ".5", Nines(998) + ".5"},  // the zero would cost the last digit
        {"1" + Zeros(999), kTooLong}, {Nines(1000), kTooLong}, {"-" + Nines(1000) + ".5", kTooLong},
        {"0." + Nines(1500), "0." + Nines(1500)},          // a long fraction is taken; the entry cuts it
        // zeros after the last non-zero decimal go where the cut would count them, so no digit of the value is lost
        {"0." + Ones(997) + "20", "0." + Ones(997) + "2"}, {"0." + Ones(997) + "2" + Zeros(600), "0." + Ones(997) + "2"},
        {"-" + Nines(500) + "." + Nines(499) + Zeros(3), "-" + Nines(500) + "." + Nines(499)},
        {"5." + Zeros(1000), "5"}, {"-0." + Zeros(1200), "-0"}, {Zeros(3) + "7." + Ones(997) + Zeros(4), "7." + Ones(997)},
        {"0." + Ones(10) + Zeros(5), "0." + Ones(10) + Zeros(5)},   // within the limit: as written
        {"1" + Zeros(998), "1" + Zeros(998)}, {"12" + Zeros(998), kTooLong},  // an integer's zeros are its digits
        {"1,234." + Ones(994) + "0000", "1234." + Ones(994)}, {"1 234." + Ones(994) + "00", "1234." + Ones(994)},
        {FullWidth("0." + Ones(997) + "20"), "0." + Ones(997) + "2"},
        {FullWidth("-1,234." + Ones(994) + "00"), "-1234." + Ones(994)},
        // e-notation written out
        {"1e5", "100000"}, {"-2.5E-3", "-0.0025"}, {"6.02e+23", "602" + Zeros(21)}, {"1.50e1", "15"},
        {"0.05e2", "5"}, {"100e-1", "10"}, {"0e5", "0"}, {"1,000e3", "1000000"}, {"12.345e1", "123.45"},
        {"1e998", "1" + Zeros(998)}, {"1e999", kTooLong}, {"1e-998", "0." + Zeros(997) + "1"},
        {"1e-999", kTooLong}, {"1e", kRefused}, {"1e+", kRefused},
        // exponents of any length, read exactly: never wrapped or saturated into another value
        {"1e99999999999999999999", kTooLong}, {"1e-99999999999999999999", kTooLong},
        {"1e18446744073709551617", kTooLong}, {"1e-18446744073709551616", kTooLong},
        {"1e4294967297", kTooLong}, {"1e-4294967296", kTooLong}, {"1e1000000", kTooLong},
        {"1" + Zeros(1000) + "e-10000000", kTooLong}, {"1" + Zeros(1000) + "e-1000000", kTooLong},
        {"1" + Zeros(1000) + "e-10", "1" + Zeros(990)}, {"1" + Zeros(1000) + "e-1000", "1"},
        {"1e0000000000000000000000000000005", "100000"}, {"5e-0000000000000000000000000000001", "0.5"},
        {"0e99999999999999999999", "0"}, {"-0.000e-99999999999999999999", "-0"},
        {Nines(999) + "e0", Nines(999)}, {Nines(999) + "e1", kTooLong}, {"0." + Nines(999) + "e999", Nines(999)},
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
        const std::string shortText = r.text.substr(0, 60);
        std::string plain = kRefused;
        const PasteVerdict verdict = ReadPastedNumber(r.text.c_str(), plain);
        if (r.plain == kRefused || r.plain == kTooLong) {
            EXPECT_EQ(verdict, r.plain == kRefused ? PasteVerdict::kNoNumber : PasteVerdict::kTooLong)
                << "'" << shortText << "' gave '" << plain.substr(0, 60) << "'";
            EXPECT_EQ(plain, kRefused) << "'" << shortText << "' changed the output when refused";
        } else {
            EXPECT_EQ(verdict, PasteVerdict::kNumber) << "'" << shortText << "'";
            EXPECT_EQ(plain, r.plain) << "'" << shortText << "'";
        }
    }
}

// Group separators over a whole long integer, and a text of a megabyte
// (1 and a million zeros, an exponent of minus ten million): a value far
// below anything the display holds is refused, not read as 1.
TEST(PastedNumber, LongTexts)
{
    std::string plain;
    std::string grouped = "1";
    for (int i = 0; i < 332; ++i) grouped += ",000";  // 997 digits
    ASSERT_EQ(ReadPastedNumber(grouped.c_str(), plain), PasteVerdict::kNumber);
    EXPECT_EQ(plain, "1" + Zeros(996));
    grouped += " 000";  // a blank after commas
    EXPECT_EQ(ReadPastedNumber(grouped.c_str(), plain), PasteVerdict::kNoNumber);
    const std::string megabyte = "1" + Zeros(1000000) + "e-10000000";
    EXPECT_EQ(ReadPastedNumber(megabyte.c_str(), plain), PasteVerdict::kTooLong);
    const std::string longZeros = Zeros(1000000) + "7";
    ASSERT_EQ(ReadPastedNumber(longZeros.c_str(), plain), PasteVerdict::kNumber);
    EXPECT_EQ(plain, "7");
}

}  // namespace
