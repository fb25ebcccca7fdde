// The full-digit layout: summaries, positions and groups of ten for the
// texts a display can show, the report of the display and memories, and the
// plain number a selection of it gives back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DigitLayout.h"
#include "UiText.h"

namespace {

// The display's error texts, Japanese and English.
const char* const kTextErrorUndefined = ErrorText(ErrorKind::kUndefined, UiLanguage::kJapanese);
const char* const kTextErrorDomain = ErrorText(ErrorKind::kDomain, UiLanguage::kJapanese);
const char* const kTextError = ErrorText(ErrorKind::kPlain, UiLanguage::kJapanese);
const char* const kTextErrorOverflow = ErrorText(ErrorKind::kOverflow, UiLanguage::kJapanese);
const char* const kTextErrorEnglish = ErrorText(ErrorKind::kUndefined, UiLanguage::kEnglish);

std::string Repeat(const std::string& piece, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i) text += piece;
    return text;
}

// 1 / 7 as the calculator shows it: 990 decimals.
std::string OneSeventh() { return "0." + Repeat("142857", 165); }

struct LayoutCase {
    std::string text;
    int perRow;
    std::string summary;            // "" for an error text
    size_t rows;
    std::string firstRow;
    std::string lastRow;
};

std::ostream& operator<<(std::ostream& out, const LayoutCase& c)
{
    return out << "[" << c.text.substr(0, 24) << (c.text.size() > 24 ? "..." : "") << "] per row " << c.perRow;
}

const std::string kFiftyNines = "9999999999 9999999999 9999999999 9999999999 9999999999";
const std::string kFiftyZeros = "0000000000 0000000000 0000000000 0000000000 0000000000";

std::vector<LayoutCase> LayoutCases()
{
    return {
        {"0",                      50, "整数 1 桁 / 小数 0 桁 / 有効 1 桁",              1, "   1  0",   "   1  0"},
        {"-0",                     50, "負の数 / 整数 1 桁 / 小数 0 桁 / 有効 1 桁",     1, "   1 -0",   "   1 -0"},
        {"0.5",                    50, "整数 1 桁 / 小数 1 桁 / 有効 1 桁",              2, "   1  0.",  "   1  5"},
        {"-0.000001",              50, "負の数 / 整数 1 桁 / 小数 6 桁 / 有効 1 桁",     2, "   1 -0.",  "   1  000001"},
        {"5.",                     50, "整数 1 桁 / 小数 0 桁 / 有効 1 桁",              1, "   1  5.",  "   1  5."},
        {"-",                      50, "負の数 / 整数 0 桁 / 小数 0 桁 / 有効 0 桁",     1, "     -",    "     -"},
        {".",                      50, "整数 0 桁 / 小数 0 桁 / 有効 0 桁",              1, "      .",   "      ."},
        {"-.5",                    50, "負の数 / 整数 0 桁 / 小数 1 桁 / 有効 1 桁",     2, "     -.",   "   1  5"},
        {"0.000",                  50, "整数 1 桁 / 小数 3 桁 / 有効 1 桁",              2, "   1  0.",  "   1  000"},
        {"05",                     50, "整数 2 桁 / 小数 0 桁 / 有効 1 桁",              1, "   2  05",  "   2  05"},
        // 999 integer digits: the short top row stands right-aligned over the full ones.
        {Repeat("9", 999),         50, "整数 999 桁 / 小数 0 桁 / 有効 999 桁",          20,
            " 999   999999999 9999999999 9999999999 9999999999 9999999999", "  50  " + kFiftyNines},
        {"-" + Repeat("9", 999),   50, "負の数 / 整数 999 桁 / 小数 0 桁 / 有効 999 桁", 20,
            " 999  -999999999 9999999999 9999999999 9999999999 9999999999", "  50  " + kFiftyNines},
        // 10^-990
        {"0." + Repeat("0", 989) + "1", 50, "整数 1 桁 / 小数 990 桁 / 有効 1 桁",       21, "   1  0.",
            " 951  0000000000 0000000000 0000000000 0000000001"},
        {OneSeventh(),             50, "整数 1 桁 / 小数 990 桁 / 有効 990 桁",          21, "   1  0.",
            " 951  2857142857 1428571428 5714285714 2857142857"},
        // pi as the PI key gives it: 998 decimals, 999 significant digits.
        {"3." + Repeat("1415926535", 99) + "14159265", 50,
            "整数 1 桁 / 小数 998 桁 / 有効 999 桁", 21, "   1  3.",
            " 951  1415926535 1415926535 1415926535 1415926535 14159265"},
        // 1000 characters: 1000 integer digits fill four position columns.
        {Repeat("1234567890", 100), 50, "整数 1000 桁 / 小数 0 桁 / 有効 1000 桁",       20,
            "1000  " + Repeat("1234567890 ", 4) + "1234567890", "  50  " + Repeat("1234567890 ", 4) + "1234567890"},
        // A longer text widens the position field.
        {"0." + Repeat("0", 10000), 50, "整数 1 桁 / 小数 10000 桁 / 有効 1 桁",         201, "    1  0.",
            " 9951  " + kFiftyZeros},
        // Several integer rows and decimals.
        {"123" + Repeat("4", 50) + ".25", 50, "整数 53 桁 / 小数 2 桁 / 有効 55 桁",     3,
            "  53" + std::string(53, ' ') + "123", "   1  25"},
        // Widths that split a group: the gaps stay at every tenth digit from the point.
        {"0.123456789012345",      7,  "整数 1 桁 / 小数 15 桁 / 有効 15 桁",            4, "   1  0.",  "  15  5"},
        {"0." + Repeat("1234567890", 5), 25, "整数 1 桁 / 小数 50 桁 / 有効 50 桁",      3, "   1  0.",
            "  26  67890 1234567890 1234567890"},
        {Repeat("1234567890", 3),  25, "整数 30 桁 / 小数 0 桁 / 有効 30 桁",            2,
            "  30" + std::string(24, ' ') + "12345", "  25  67890 1234567890 1234567890"},
        {"1234", 1,                    "整数 4 桁 / 小数 0 桁 / 有効 4 桁",              4, "   4  1",   "   1  4"},
        // Error texts and anything else that is no number: shown as they are.
        {kTextErrorUndefined,      50, "", 1, kTextErrorUndefined, kTextErrorUndefined},
        {kTextErrorDomain,         50, "", 1, kTextErrorDomain,    kTextErrorDomain},
        {kTextError,               50, "", 1, kTextError,          kTextError},
        {kTextErrorOverflow,       50, "", 1, kTextErrorOverflow,  kTextErrorOverflow},
        {kTextErrorEnglish,        50, "", 1, kTextErrorEnglish,   kTextErrorEnglish},
        {"1.2.3",                  50, "", 1, "1.2.3",             "1.2.3"},
        {"--5",                    50, "", 1, "--5",               "--5"},
    };
}

class DigitLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(DigitLayoutTest, SummaryAndRows)
{
    const LayoutCase& c = GetParam();
    const DigitLayout layout = LayoutDigits(c.text.c_str(), c.perRow);
    EXPECT_EQ(layout.number, !c.summary.empty());
    EXPECT_EQ(layout.summary, c.summary);
    ASSERT_EQ(layout.rows.size(), c.rows);
    EXPECT_EQ(layout.rows.front().text, c.firstRow);
    EXPECT_EQ(layout.rows.back().text, c.lastRow);
}

// Every row of a number: its position names its first digit, no row holds
// more digits than asked, a gap stands exactly before each digit that begins
// a group of ten counted from the point, and the rows' number characters
// read in order give the text back.
TEST_P(DigitLayoutTest, PositionsGroupsAndTextAgree)
{
    const LayoutCase& c = GetParam();
    if (c.summary.empty()) return;
    const DigitLayout layout = LayoutDigits(c.text.c_str(), c.perRow);
    const std::string digitsOnly = c.text[0] == '-' ? c.text.substr(1) : c.text;
    const size_t point = digitsOnly.find('.');
    const std::string integer = digitsOnly.substr(0, point);
    const std::string decimals = point == std::string::npos ? "" : digitsOnly.substr(point + 1);

    std::string readBack;
    bool inDecimals = false;
    for (const DigitRow& row : layout.rows) {
        SCOPED_TRACE(row.text);
        ASSERT_NE(row.numberFrom, std::string::npos);
        const std::string field = row.text.substr(0, row.numberFrom);
        const size_t digitAt = row.text.find_first_of("0123456789", row.numberFrom);
        int position = field.find_first_not_of(' ') == std::string::npos ? 0 : std::stoi(field);
        EXPECT_EQ(position == 0, digitAt == std::string::npos) << "a position without digits, or digits without one";
        int digits = 0;
        for (size_t col = row.numberFrom; col < row.text.size(); ++col) {
            const char ch = row.text[col];
            if (ch == ' ') continue;
            readBack += ch;
            if (ch == '.') {
                inDecimals = true;
                continue;
            }
            if (ch == '-') continue;
            const bool beginsGroup = inDecimals ? (position - 1) % 10 == 0 : position % 10 == 0;
            const char expected = inDecimals ? decimals[static_cast<size_t>(position - 1)]
                                             : integer[integer.size() - static_cast<size_t>(position)];
            EXPECT_EQ(ch, expected) << "digit at position " << position;
            if (digits > 0) {
                EXPECT_EQ(row.text[col - 1] == ' ', beginsGroup) << "gap before position " << position;
            }
            ++digits;
            position += inDecimals ? 1 : -1;
        }
        EXPECT_LE(digits, c.perRow);
        if (digitAt != std::string::npos && !inDecimals) {
            EXPECT_EQ(position % c.perRow, 0) << "an integer row ends where the positions reach a multiple of its length";
        }
    }
    EXPECT_EQ(readBack, c.text);
}

INSTANTIATE_TEST_SUITE_P(Texts, DigitLayoutTest, ::testing::ValuesIn(LayoutCases()));

TEST(DigitLayoutEmptyTest, EmptyTextHasNoRows)
{
    const DigitLayout layout = LayoutDigits("", 50);
    EXPECT_FALSE(layout.number);
    EXPECT_TRUE(layout.rows.empty());
    EXPECT_TRUE(layout.summary.empty());
}

struct PerRowCase {
    int columns;
    int digits;
};

class DigitsPerRowTest : public ::testing::TestWithParam<PerRowCase> {};

TEST_P(DigitsPerRowTest, WholeGroupsThatFit)
{
    EXPECT_EQ(DigitsPerRow(GetParam().columns), GetParam().digits);
    // A row of that many digits (position up to four columns) fits the columns.
    const int perRow = DigitsPerRow(GetParam().columns);
    const DigitLayout layout = LayoutDigits(("0." + std::string(200, '7')).c_str(), perRow);
    if (GetParam().columns >= 15) {
        for (const DigitRow& row : layout.rows) EXPECT_LE(row.text.size(), static_cast<size_t>(GetParam().columns));
    }
}

INSTANTIATE_TEST_SUITE_P(Columns, DigitsPerRowTest, ::testing::Values(
    PerRowCase{80, 60},
    PerRowCase{60, 50},   // the command line's 50 digits need 60 columns
    PerRowCase{59, 40},
    PerRowCase{16, 10},
    PerRowCase{15, 8},    // less than a group: the groups split, a gap may fall inside
    PerRowCase{7, 1},
    PerRowCase{0, 1},
    PerRowCase{-5, 1}));

struct NoteCase {
    const char* text;
    const char* note;
};

class SignificantDigitsNoteTest : public ::testing::TestWithParam<NoteCase> {};

TEST_P(SignificantDigitsNoteTest, CountsFromTheFirstNonZeroDigit)
{
    EXPECT_EQ(SignificantDigitsNote(GetParam().text), GetParam().note);
}

const std::string kOneSeventh = OneSeventh();
const std::string kTenToMinus990 = "0." + std::string(989, '0') + "1";

INSTANTIATE_TEST_SUITE_P(Texts, SignificantDigitsNoteTest, ::testing::Values(
    NoteCase{"0",                     "有効 1 桁"},
    NoteCase{"-0.000001",             "有効 1 桁"},
    NoteCase{"120.50",                "有効 5 桁"},   // zeros after the first non-zero digit count
    NoteCase{kOneSeventh.c_str(),     "有効 990 桁"},
    NoteCase{kTenToMinus990.c_str(),  "有効 1 桁"},
    NoteCase{"-",                     "有効 0 桁"},
    NoteCase{"",                      ""},
    NoteCase{kTextErrorDomain,        ""},
    NoteCase{kTextErrorOverflow,      ""},
    NoteCase{kTextErrorEnglish,       ""}));

// The display, M1 and M2 together, as the digits window and --digits show them.
TEST(DigitReportTest, MemoriesFollowTheDisplayLabelled)
{
    const std::vector<DigitLine> window = DigitReport("0.5", "", "-3", 50, true);
    std::vector<std::string> texts;
    for (const DigitLine& line : window) texts.push_back(line.text);
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "整数 1 桁 / 小数 1 桁 / 有効 1 桁", "   1  0.", "   1  5",
                         "", "M1: 空",
                         "", "M2: 負の数 / 整数 1 桁 / 小数 0 桁 / 有効 1 桁", "   1 -3"}));
    EXPECT_EQ(window[4].section, 1);
    EXPECT_EQ(window[7].section, 2);

    // The command line leaves out an empty memory.
    EXPECT_EQ(JoinDigitLines(DigitReport("0.5", "", "-3", 50, false), "\n"),
              "整数 1 桁 / 小数 1 桁 / 有効 1 桁\n   1  0.\n   1  5\n\nM2: 負の数 / 整数 1 桁 / 小数 0 桁 / 有効 1 桁\n   1 -3");
    // An error text stands alone; an empty display gives no line.
    EXPECT_EQ(JoinDigitLines(DigitReport(kTextError, "", "", 50, false), "\n"), kTextError);
    EXPECT_EQ(JoinDigitLines(DigitReport("", "7", "", 50, false), "\n"), "M1: 整数 1 桁 / 小数 0 桁 / 有効 1 桁\n   1  7");
}

// The summary, the note and an empty memory in each language; the rows are
// the same in both.
TEST(DigitReportTest, WordsInEachLanguage)
{
    const struct {
        UiLanguage language;
        const char* report;
        const char* note;
    } cases[] = {
        {UiLanguage::kJapanese,
         "負の数 / 整数 2 桁 / 小数 3 桁 / 有効 5 桁\n   2 -12.\n   1  500\n\nM1: 空",
         "有効 5 桁"},
        {UiLanguage::kEnglish,
         "negative / digits: 2 integer / 3 decimal / 5 significant\n   2 -12.\n   1  500\n\nM1: empty",
         "significant digits: 5"},
    };
    for (const auto& c : cases) {
        std::vector<DigitLine> lines = DigitReport("-12.500", "", "", 50, true, c.language);
        lines.resize(5);  // the display and M1
        EXPECT_EQ(JoinDigitLines(lines, "\n"), c.report);
        EXPECT_EQ(SignificantDigitsNote("-12.500", c.language), c.note);
        EXPECT_EQ(SignificantDigitsNote("", c.language), "");
    }
}

struct SelectionCase {
    size_t firstLine, firstColumn, lastLine, lastColumn;
    const char* number;
};

class SelectedNumberTest : public ::testing::TestWithParam<SelectionCase> {};

// Lines: 0 summary, 1 "   2 -12.", 2 "   1  3456789012 345", 3 "", 4 "M1: ...", 5 "   1  7"
TEST_P(SelectedNumberTest, GivesSignDigitsAndPointOnly)
{
    const std::vector<DigitLine> lines = DigitReport("-12.3456789012345", "7", "", 50, true);
    ASSERT_EQ(lines[1].text, "   2 -12.");
    ASSERT_EQ(lines[2].text, "   1  3456789012 345");
    const SelectionCase& c = GetParam();
    EXPECT_EQ(SelectedNumber(lines, c.firstLine, c.firstColumn, c.lastLine, c.lastColumn), c.number);
}

INSTANTIATE_TEST_SUITE_P(Ranges, SelectedNumberTest, ::testing::Values(
    SelectionCase{0, 0, 2, 20,  "-12.3456789012345"},  // summary to the end: the whole number, no position
    SelectionCase{2, 0, 2, 20,  "3456789012345"},      // the position and the gap are left out
    SelectionCase{2, 9, 2, 18,  "67890123"},           // a span across a gap
    SelectionCase{1, 7, 2, 8,   "2.34"},
    SelectionCase{0, 0, 0, 30,  ""},                   // the summary alone holds no digit
    SelectionCase{0, 0, 9, 0,   "-12.3456789012345"},  // into M1: one number at a time
    SelectionCase{5, 0, 5, 7,   "7"}));

}  // namespace
