// Compact key strings: split by the longest key name at each place, and the
// same displays as the spaced forms.
#include <string>
#include <string_view>
#include <vector>

#include "KeyTokens.h"
#include "PanelFixture.h"

namespace {

std::string Joined(const std::vector<std::string_view>& keys) {
    std::string out;
    for (std::string_view key : keys) {
        if (!out.empty()) out += ' ';
        out += key;
    }
    return out;
}

struct SplitCase {
    const char* text;
    const char* keys;     // the keys blank-separated; nullptr when refused
    const char* unknown;  // the part named when refused
};

}  // namespace

TEST(SplitKeys, LongestNameAtEachPlace)
{
    const SplitCase cases[] = {
        {"1/3=", "1 / 3 =", nullptr},
        {"2+3*4=", "2 + 3 * 4 =", nullptr},
        {"2pow(^)0.5=", "2 pow(^) 0.5 =", nullptr},
        {"30sin()", "30 sin()", nullptr},
        {"5M1<C2+M1>=", "5 M1< C 2 + M1> =", nullptr},
        {"1÷3＝", "1 ÷ 3 ＝", nullptr},
        {"M1-M1C", "M1- M1C", nullptr},          // not M1 then -
        {"5-KEY-3", "5 - KEY- 3", nullptr},       // '-' is the button, KEY- the keyboard's
        {"1000 000", "1000 000", nullptr},        // digit runs stay whole; 000 alone is its key
        {"12.5.3", "12.5.3", nullptr},
        {"  2\t+\n3\r\n", "2 + 3", nullptr},
        {"7一文字消す8", "7 一文字消す 8", nullptr},
        {"7Backspace8", "7 Backspace 8", nullptr},
        {"2+paste:1+2 =", "2 + paste:1+2 =", nullptr},  // paste: takes the rest of its word
        {"paste:", "paste:", nullptr},
        {"arcsin()arccos()arctan()PIexplog10log2route", "arcsin() arccos() arctan() PI exp log10 log2 route",
         nullptr},
        {"", "", nullptr},
        {"1+banana2", nullptr, "banana"},
        {"sin(30)", nullptr, "sin("},
        {"M3<", nullptr, "M"},                     // a key name begins at 3
        {"1 + x", nullptr, "x"},
        {"Paste:1", nullptr, "Paste:"},
        {"--trace", nullptr, "trace"},  // options are taken before keys are split
        {"2×× 3ｘ", nullptr, "ｘ"},  // a multibyte character is named whole
    };
    for (const SplitCase& c : cases) {
        std::vector<std::string_view> keys;
        std::string_view unknown;
        const bool ok = SplitKeys(c.text, keys, unknown);
        if (c.keys) {
            EXPECT_TRUE(ok) << c.text << " refused at " << unknown;
            EXPECT_EQ(Joined(keys), c.keys) << c.text;
        } else {
            EXPECT_FALSE(ok) << c.text;
            EXPECT_EQ(unknown, c.unknown) << c.text;
        }
    }
}

TEST(SplitKeys, NulIsNoKey)
{
    const struct {
        std::string_view text;
        std::string_view unknown;
    } cases[] = {
        {std::string_view("9\0xyz + 1 =", 11), std::string_view("\0xyz", 4)},
        {std::string_view("paste:1\0002", 9), std::string_view("paste:1\0002", 9)},
        {std::string_view("\0", 1), std::string_view("\0", 1)},
    };
    for (const auto& c : cases) {
        std::vector<std::string_view> keys;
        std::string_view unknown;
        EXPECT_FALSE(SplitKeys(c.text, keys, unknown));
        EXPECT_EQ(unknown, c.unknown);
    }
}

// Text that may go on: a key cut off by the end waits for more rather than
// being taken short.
TEST(NextKey, AsksForMoreWhereTheKeyCouldGoOn)
{
    const struct {
        const char* text;
        KeySpan::Kind kind;
        size_t start, length;
    } cases[] = {
        {"  M1", KeySpan::kMore, 2, 2},        // M1< M1> M1C ...
        {"pas", KeySpan::kMore, 0, 3},         // paste:
        {"paste:12", KeySpan::kMore, 0, 8},    // the word may go on
        {"paste:12 ", KeySpan::kKey, 0, 8},
        {"12", KeySpan::kMore, 0, 2},          // the run may go on
        {"12+", KeySpan::kKey, 0, 2},
        {"C", KeySpan::kKey, 0, 1},            // no longer name begins with C
        {"si", KeySpan::kMore, 0, 2},
        {"x", KeySpan::kUnknown, 0, 1},
        {" \n ", KeySpan::kEnd, 3, 0},
        {"一文字", KeySpan::kMore, 0, 9},
    };
    for (const auto& c : cases) {
        const KeySpan span = NextKey(c.text, false);
        EXPECT_EQ(span.kind, c.kind) << c.text;
        EXPECT_EQ(span.start, c.start) << c.text;
        EXPECT_EQ(span.length, c.length) << c.text;
    }
    EXPECT_EQ(NextKey("M1", true).kind, KeySpan::kUnknown);
    EXPECT_EQ(NextKey("12", true).kind, KeySpan::kKey);
}

TEST(NextKey, EveryKeyNameFitsTheLookAhead)
{
    // A name longer than the look-ahead would never be found in a long word.
    const std::string filler(100, 'x');
    for (int i = 0; i < kKeyRowCount; ++i) {
        for (const char* name : {kKeyRows[i].token, kKeyRows[i].caption}) {
            if (!name) continue;
            const std::string text = std::string(name) + filler;
            const KeySpan span = NextKey(text, false);
            EXPECT_EQ(span.kind, KeySpan::kKey) << name;
            EXPECT_EQ(span.length, std::string_view(name).size()) << name;
        }
    }
}

struct CompactCase {
    const char* compact;
    const char* spaced;
};

class CompactStrings : public PanelTest, public ::testing::WithParamInterface<CompactCase> {};

TEST_P(CompactStrings, ShowWhatTheSpacedFormShows)
{
    Press(GetParam().spaced);
    const std::string spaced = Shown();
    StartAgain();
    std::vector<std::string_view> keys;
    std::string_view unknown;
    ASSERT_TRUE(SplitKeys(GetParam().compact, keys, unknown)) << unknown;
    for (std::string_view key : keys) ASSERT_TRUE(PressKeyToken(m_panel, std::string(key).c_str()));
    EXPECT_EQ(Shown(), spaced);
}

INSTANTIATE_TEST_SUITE_P(KeyTokens, CompactStrings,
                         ::testing::Values(CompactCase{"1/3=", "1 / 3 ="}, CompactCase{"2+3*4=", "2 + 3 * 4 ="},
                                           CompactCase{"2pow(^)0.5=", "2 pow(^) 0.5 ="},
                                           CompactCase{"30sin()", "30 sin()"},
                                           CompactCase{"5M1<C2+M1>=", "5 M1< C 2 + M1> ="},
                                           CompactCase{"1÷3＝", "1 / 3 ="}, CompactCase{"5+-3=", "5 + - 3 ="},
                                           CompactCase{"5KEY-3=", "5 KEY- 3 ="}));
