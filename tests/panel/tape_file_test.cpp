// The history file's text: what the writer writes reads back, and text of
// any origin gives the entries among it and nothing else.
#include <random>
#include <string>
#include <vector>

#include "PanelFixture.h"
#include "Tape.h"
#include "TapeFile.h"

namespace {

// Appends each entry's TapeLine followed by '|', so an empty deque gives "" and two entries give
// "a|b|". Cases can then compare whole readings as one string, and an extra, missing or reordered
// entry fails the comparison.
std::string Lines(const std::deque<TapeEntry>& entries)
{
    std::string all;
    for (const TapeEntry& entry : entries) all += TapeLine(entry) + "|";
    return all;
}

// 999 nines: the longest result the cases expect to be kept. The result_of_1000_digits case
// prefixes one more '9' and expects that line to be dropped.
const std::string kNines = std::string(999, '9');

}  // namespace

struct TapeTextCase {
    const char* name;
    // Raw input for ReadTapeText. Cases with an embedded NUL build it with the length constructor,
    // because a char literal would stop at the NUL.
    std::string bytes;
    // Compared with Lines(), so an empty string means no line of the bytes was accepted.
    std::string entries;  // the entries read, each followed by '|'
};

// Lets gtest print a failing parameter by its case name instead of by its bytes.
std::ostream& operator<<(std::ostream& out, const TapeTextCase& c) { return out << c.name; }

class TapeTextTest : public ::testing::TestWithParam<TapeTextCase> {};

TEST_P(TapeTextTest, ReadsTheEntriesAmongTheLines)
{
    EXPECT_EQ(Lines(ReadTapeText(GetParam().bytes)), GetParam().entries);
}

// Each case pairs bytes with the only lines expected back. Unaccepted lines are skipped rather
// than ending the read: in "expression_too_long" the overlong line is dropped and "2 = 2" after it
// is still read.
INSTANTIATE_TEST_SUITE_P(Lines, TapeTextTest, ::testing::Values(
    TapeTextCase{"empty", "", ""},
    TapeTextCase{"parentheses", "(2 + 3) × 4 = 20\n(-2) ^ 2 = 4\n2 − (-3) = 5\n", "(2 + 3) × 4 = 20|(-2) ^ 2 = 4|2 − (-3) = 5|"},
    TapeTextCase{"older_files_as_they_are", "2 + 3 × 4 = 20\n-0 − -3 = 3\n", "2 + 3 × 4 = 20|-0 − -3 = 3|"},
    TapeTextCase{"crlf", "2 + 3 × 4 = 20\r\nsin(30°) = 0.5\r\n", "2 + 3 × 4 = 20|sin(30°) = 0.5|"},
    TapeTextCase{"lf_and_no_last_end", "1 + 1 = 2\n√(9) = 3", "1 + 1 = 2|√(9) = 3|"},
    TapeTextCase{"byte_order_mark", "\xEF\xBB\xBF" "1 + 1 = 2\n", "1 + 1 = 2|"},
    TapeTextCase{"blank_and_stray_lines", "\n\r\nhello\n1 + 1 = 2\n = 5\n5 = \n=\n", "1 + 1 = 2|"},
    TapeTextCase{"equals_in_the_expression", "1 = 2 = 3\n1 + 1 = 2 = 2\n", ""},
    TapeTextCase{"no_blanks_around_equals", "1+1=2\n", ""},
    TapeTextCase{"results_that_are_no_number", "1 + 1 = two\n1 + 1 = 2x\n1 + 1 = +2\n1 + 1 = -\n1 + 1 = 1.2.3\n"
                                               "1 + 1 = 2 \n1 + 1 = \n1 + 1 = 1e5\n", ""},
    TapeTextCase{"number_forms_kept", "1 − 2 = -1\n5 ÷ 2 = 2.5\n-0 − 0 = -0\n", "1 − 2 = -1|5 ÷ 2 = 2.5|-0 − 0 = -0|"},
    TapeTextCase{"result_of_999_digits", "x = " + kNines + "\n", "x = " + kNines + "|"},
    TapeTextCase{"result_of_1000_digits", "x = 9" + kNines + "\n1 = 1\n", "1 = 1|"},
    TapeTextCase{"result_of_999_digits_and_a_point", "x = -0." + std::string(998, '1') + "\n",
                 "x = -0." + std::string(998, '1') + "|"},
    TapeTextCase{"longest_expression", std::string(kTapeExpressionMaxChars, '1') + " = 1\n",
                 std::string(kTapeExpressionMaxChars, '1') + " = 1|"},
    TapeTextCase{"expression_too_long", std::string(kTapeExpressionMaxChars + 1, '1') + " = 1\n2 = 2\n", "2 = 2|"},
    TapeTextCase{"megabyte_line", std::string(1 << 20, '7') + " = 1\n2 = 2\n", "2 = 2|"},
    TapeTextCase{"invalid_utf8", "\xFF + 1 = 2\n\xC0\xAF = 1\n\xED\xA0\x80 = 1\n\xE2\x88 = 1\n\xF4\x90\x80\x80 = 1\n"
                                 "\x80 = 1\n3 \xC3\x97 1 = 3\n", "3 × 1 = 3|"},
    TapeTextCase{"invalid_utf8_in_the_result", "1 + 1 = 2\xC3\n", ""},
    TapeTextCase{"control_characters", std::string("1 + 1 = 2\0\n", 11) + "1\t+ 1 = 2\n\x1B[2J = 0\n1\x7F = 1\n"
                                       "1\xC2\x85 = 1\n4 = 4\n", "4 = 4|"},
    TapeTextCase{"nul_inside", std::string("1 +\0 1 = 2\n5 = 5\n", 17), "5 = 5|"},
    TapeTextCase{"carriage_returns_only", "1 = 1\r2 = 2\r", ""},
    TapeTextCase{"binary_noise", std::string("\x00\x01\x02\xFF\xFE\n\x89PNG\r\n\x1A\n", 14) + "6 = 6\n", "6 = 6|"}));

TEST(TapeFile, KeepsTheLastEntriesOfAFile)
{
    std::string text;
    // Writes 250 lines numbered 1 to 250, each of the form "i + 0 = i".
    for (int i = 1; i <= 250; ++i) text += std::to_string(i) + " + 0 = " + std::to_string(i) + "\n";
    const std::deque<TapeEntry> entries = ReadTapeText(text);
    // With the front at 51 and the back at 250, the size check passes only if the earliest lines
    // are the ones dropped.
    ASSERT_EQ(entries.size(), kTapeFileEntries);
    EXPECT_EQ(TapeLine(entries.front()), "51 + 0 = 51");
    EXPECT_EQ(TapeLine(entries.back()), "250 + 0 = 250");
}

TEST(TapeFile, ATailSkipsItsFirstPartialLine)
{
    // The second argument marks the text as a tail. Its first line counts as partial and is
    // discarded even when it looks whole.
    EXPECT_EQ(Lines(ReadTapeText("1 = 1\n2 + 2 = 4\n", true)), "2 + 2 = 4|");
    // The two bytes after EF of a byte order mark belong to that partial first line, so nothing is
    // read.
    EXPECT_EQ(Lines(ReadTapeText("\xBB\xBF" "1 = 1\n", true)), "");
    // A leading newline makes the partial line empty, so the first full line is kept.
    EXPECT_EQ(Lines(ReadTapeText("\n1 = 1\n", true)), "1 = 1|");
}

// What the panel records, written and read back, is the same entries.
TEST_F(PanelTest, TheTapeReadsBackAsWritten)
{
    // Key sequence for the panel fixture. The expected written start below shows TapeText ends
    // each line with "\r\n".
    Press("2 + 3 * 4 = 30 sin() PI + 1 = paste:" + kNines + " - 1 = 9 route 5 - - 3 = 2 pow(^) 0.5 =");
    const std::deque<TapeEntry>& entries = m_panel.Tape().Entries();
    ASSERT_EQ(entries.size(), 8u);
    const std::string text = TapeText(entries);
    const std::string start = "(2 + 3) × 4 = 20\r\nsin(30°) = 0.5\r\n";
    EXPECT_EQ(text.substr(0, start.size()), start);
    // The whole written text must read back equal to the tape's own entries, parentheses and
    // function forms included.
    EXPECT_EQ(ReadTapeText(text), entries);
}

// The saved history: the copy-all text under a name with the day.
TEST(TapeFile, SavedHistoryFileName)
{
    // Month and day are padded to two digits, as the second call shows with 1 and 5.
    EXPECT_EQ(SavedHistoryFileName(2026, 12, 18), "Kelvane-history-2026-12-18.txt");
    EXPECT_EQ(SavedHistoryFileName(2027, 1, 5), "Kelvane-history-2027-01-05.txt");
}

TEST(TapeFile, WritesTheLastEntries)
{
    std::deque<TapeEntry> entries;
    for (int i = 0; i < 300; ++i) entries.push_back({std::to_string(i), std::to_string(i)});
    const std::deque<TapeEntry> back = ReadTapeText(TapeText(entries));
    // Reading back gives the cap, and the front result "100" shows that the first 100 of the 300
    // entries were not kept.
    ASSERT_EQ(back.size(), kTapeFileEntries);
    EXPECT_EQ(back.front().result, "100");
    // The second argument limits the writing to that many entries, taken from the end.
    EXPECT_EQ(TapeText(entries, 2), "298 = 298\r\n299 = 299\r\n");
    // No entries write no text, not even a line end.
    EXPECT_EQ(TapeText({}), "");
}

// Bytes of any kind: whatever is read is an entry that writes and reads
// back as itself.
TEST(TapeFile, NoiseGivesOnlyWholeEntries)
{
    // A fixed seed makes the 2000 rounds the same on every run.
    std::mt19937 random(27);
    // The pieces mix well-formed fragments with the two halves of "×" split apart, a lone 0xFF,
    // both line ends and a 999-digit run.
    const std::string pieces[] = {"1", "23", ".", "-", " = ", "=", " + ", "×", "\xC3", "\x97", "\n", "\r\n", "\xFF",
                                  "\0", "π", "sin(", "°)", " ", kNines};
    for (int round = 0; round < 2000; ++round) {
        std::string bytes;
        const int count = static_cast<int>(random() % 40);
        // sizeof pieces / sizeof pieces[0] is the element count of the array.
        for (int i = 0; i < count; ++i) bytes += pieces[random() % (sizeof pieces / sizeof pieces[0])];
        // Half the rounds read the bytes as a tail.
        const std::deque<TapeEntry> entries = ReadTapeText(bytes, random() % 2 == 0);
        for (const TapeEntry& entry : entries) {
            TapeEntry again;
            // Every entry found must parse back through ReadTapeLine to an equal entry.
            ASSERT_TRUE(ReadTapeLine(TapeLine(entry), again)) << TapeLine(entry);
            EXPECT_EQ(again, entry);
        }
        // Writing the found entries and reading them again must also give them unchanged.
        EXPECT_EQ(ReadTapeText(TapeText(entries)), entries);
    }
}
