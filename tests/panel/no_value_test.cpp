// Keys whose result has no value: a division by zero, 0 to a negative
// power, a negative base with a power that is not whole, the square root
// and the factorial of a negative number. The display shows the error, the
// key is undone (every register stays as it was before it), and the next
// key works from there. The error is a kind inside the panel, shown in the
// panel's language.
#include <string>

#include "FunctionEvaluation.h"
#include "PanelFixture.h"
#include "UiText.h"

namespace {

struct NoValueCase {
    std::string keys;   // the last key has no value
    std::string shown;  // the error it shows
    std::string input;  // the registers after it: as before that key
    std::string accum;
    int pending;
    std::string next;  // a following key sequence
    std::string nextShown;
};

std::ostream& operator<<(std::ostream& out, const NoValueCase& c) { return out << "[" << c.keys.substr(0, 40) << "]"; }

class NoValueTest : public PanelTest, public ::testing::WithParamInterface<NoValueCase> {};

TEST_P(NoValueTest, ShowsTheErrorAndUndoesTheKey)
{
    const NoValueCase& c = GetParam();
    Press(c.keys);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(m_panel.ShownError() != ErrorKind::kNone, true);
    EXPECT_EQ(g_numInput.m_szText, c.input);
    EXPECT_EQ(g_numAccum.m_szText, c.accum);
    EXPECT_EQ(g_nPendingOp, c.pending);
    EXPECT_STREQ(g_numMem1.m_szText, "");
    EXPECT_STREQ(g_numMem2.m_szText, "");
    Press(c.next);
    EXPECT_EQ(Shown(), c.nextShown);
}

const std::string kNearlyThree = "3." + Repeat('0', 149) + "1";  // a fraction of 10^-150 is a fraction all the same

INSTANTIATE_TEST_SUITE_P(Keys, NoValueTest, ::testing::Values(
    // keys                              shown            entry  accum  pending       next               then
    NoValueCase{"1 / 0 =",               kShownUndefined, "",    "1",   kOpDivide,    "C 2 + 3 =",       "5"},    // "0" on an empty entry types nothing
    NoValueCase{"1 / paste:0 +",         kShownUndefined, "0",   "1",   kOpDivide,    "BS 4 =",          "0.25"},
    NoValueCase{"6 / 0 . 0 0 *",         kShownUndefined, "0.00", "6",  kOpDivide,    "5 =",             "1200"},
    NoValueCase{"5 / =",                 kShownUndefined, "",    "5",   kOpDivide,    "2 =",             "2.5"},  // the empty entry counts as zero
    NoValueCase{"0 / 0 =",               kShownUndefined, "",    "",    kOpDivide,    "4 =",             "0"},
    NoValueCase{"7 / paste:-0 =",        kShownUndefined, "-0",  "7",   kOpDivide,    "BS 2 =",          "-3.5"},
    NoValueCase{"paste:-3 / paste:0 =",  kShownUndefined, "0",   "-3",  kOpDivide,    "BS 3 =",          "-1"},
    NoValueCase{"9 + 1 / 0 =",           kShownUndefined, "",    "10",  kOpDivide,    "=",               kShownUndefined},
    NoValueCase{"0 pow(^) paste:-1 =",   kShownUndefined, "-1",  "",    kOpPower,     "BS BS 2 =",       "0"},
    NoValueCase{"paste:0 pow(^) paste:-0.5 -", kShownUndefined, "-0.5", "0", kOpPower, "C 1 =",          "1"},
    NoValueCase{"paste:-8 pow(^) 0.5 =", kShownDomain,    "0.5", "-8",  kOpPower,     "C 2 pow(^) 3 =",  "8"},
    NoValueCase{"paste:-8 pow(^) 0.5 *", kShownDomain,    "0.5", "-8",  kOpPower,     "C 2 pow(^) 3 =",  "8"},
    NoValueCase{"paste:-2 pow(^) paste:" + kNearlyThree + " =", kShownDomain, kNearlyThree, "-2", kOpPower, "C", ""},
    NoValueCase{"paste:-4 route",        kShownDomain,    "-4",  "",    kOpNone,      "C 4 route",       "2"},
    NoValueCase{"7 + paste:-4 route",    kShownDomain,    "-4",  "7",   kOpAdd,       "=",               "3"},    // a function key writes no register
    NoValueCase{"paste:-5 log2",         kShownDomain,    "-5",  "",    kOpNone,      "C 5 log2",        "120"},
    NoValueCase{"paste:-0.5 log2",       kShownDomain,    "-0.5", "",   kOpNone,      "log2",            kShownDomain}, // a function key on the error changes nothing
    NoValueCase{"4 5 0 log2",            kShownOverflow,  "450", "",    kOpNone,      "C 4 log2",        "24"}));

// Near the edges: values that exist.
INSTANTIATE_TEST_SUITE_P(Values, KeySequenceTest, ::testing::Values(
    KeyCase{"paste:0 / 5 =", "0"},
    KeyCase{"1 / paste:0.001 =", "1000"},
    KeyCase{"0 pow(^) paste:0 =", "1"},
    KeyCase{"paste:0 pow(^) 3 =", "0"},
    KeyCase{"pow(^) paste:-0 =", "1"},                    // -0 is no negative power
    KeyCase{"paste:-1 pow(^) 3 . =", "-1"},               // a whole exponent, written with a point
    KeyCase{"paste:-1 pow(^) 2 =", "1"},
    KeyCase{"paste:-0 route", "0", "0"},
    KeyCase{"paste:-0 log2", "1", "1"},                   // 0! = 1
    KeyCase{"KEY- route", "0", "0"}));                    // a lone sign is zero

// An undefined error, then C and a new calculation; and M+ on the error.
INSTANTIATE_TEST_SUITE_P(AfterAnError, KeySequenceTest, ::testing::Values(
    KeyCase{"1 / 0 = C 2 + 3 =", "5", "", "5", kOpNone},
    KeyCase{"5 M1< 1 / 0 = M1+ M1-", kShownUndefined, "", "1", kOpDivide, "5"},
    KeyCase{"5 M1< paste:-4 route M1+", kShownDomain, "-4", "", kOpNone, "5"},
    KeyCase{"5 M1< 1 / 0 = M1+ M1>", "5", "5", "1", kOpDivide, "5"},
    KeyCase{"1 / 0 = PI", kPi, kPi, "1", kOpNone},         // PI reads no display
    KeyCase{"1 / 0 = 3", "3", "3", "1", kOpDivide},        // typing goes on in the entry
    KeyCase{"1 / 0 = paste:4 =", "0.25"}));

// The error texts, each kind in each language.
TEST(ErrorTextTable, EachKindInEachLanguage)
{
    struct Row {
        ErrorKind kind;
        const char* japanese;
        const char* english;
    };
    const Row rows[] = {
        {ErrorKind::kNone,      "",                       ""},
        {ErrorKind::kPlain,     "エラー",                 "Error"},
        {ErrorKind::kOverflow,  "エラー: 桁あふれ",       "Error: overflow"},
        {ErrorKind::kUndefined, "エラー: 定義されません", "Error: undefined"},
        {ErrorKind::kDomain,    "エラー: 定義域外",       "Error: out of domain"},
    };
    for (const Row& row : rows) {
        EXPECT_STREQ(ErrorText(row.kind, UiLanguage::kJapanese), row.japanese);
        EXPECT_STREQ(ErrorText(row.kind, UiLanguage::kEnglish), row.english);
    }
}

// In English the same keys show the English texts, and everything that
// depends on the display holding no number works as in Japanese.
struct LanguageCase {
    const char* keys;
    ErrorKind error;
    const char* english;
};

class EnglishErrors : public PanelTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(EnglishErrors, BehaveAsInJapanese)
{
    const LanguageCase& c = GetParam();
    m_panel.SetLanguage(UiLanguage::kEnglish);
    Press(c.keys);
    EXPECT_EQ(Shown(), c.english);
    EXPECT_EQ(m_panel.ShownError(), c.error);
    ExpectValueKeysChangeNothing(c.english);
    // A copied error text pasted back is no number, in either language.
    EXPECT_FALSE(m_panel.PasteText(c.english));
    EXPECT_FALSE(m_panel.PasteText(ErrorText(c.error, UiLanguage::kJapanese)));
    EXPECT_EQ(Shown(), c.english);
    // Switching the language shows the same error in the other language.
    m_panel.SetLanguage(UiLanguage::kJapanese);
    EXPECT_EQ(Shown(), ErrorText(c.error, UiLanguage::kJapanese));
    EXPECT_EQ(m_panel.ShownError(), c.error);
}

INSTANTIATE_TEST_SUITE_P(EachKind, EnglishErrors, ::testing::Values(
    LanguageCase{"C log10", ErrorKind::kPlain, "Error"},
    LanguageCase{"4 5 0 log2", ErrorKind::kOverflow, "Error: overflow"},
    LanguageCase{"1 / 0 =", ErrorKind::kUndefined, "Error: undefined"},
    LanguageCase{"9 0 tan()", ErrorKind::kUndefined, "Error: undefined"},
    LanguageCase{"paste:-4 route", ErrorKind::kDomain, "Error: out of domain"},
    LanguageCase{"log10", ErrorKind::kDomain, "Error: out of domain"}));

TEST_F(PanelTest, ANumberShownClearsTheError)
{
    Press("1 / 0 =");
    EXPECT_EQ(m_panel.ShownError(), ErrorKind::kUndefined);
    Press("BS");
    EXPECT_EQ(m_panel.ShownError(), ErrorKind::kNone);
    EXPECT_EQ(Shown(), "");
    m_panel.SetLanguage(UiLanguage::kEnglish);  // nothing to show again
    EXPECT_EQ(Shown(), "");
    m_panel.ShowSelfTest(1006, "1", "0", "");
    EXPECT_EQ(Shown(), "Error: undefined");
    EXPECT_EQ(m_panel.ShownError(), ErrorKind::kUndefined);
    m_panel.ShowSelfTest(1006, "1", "4", "");
    EXPECT_EQ(Shown(), "0.25");
    EXPECT_EQ(m_panel.ShownError(), ErrorKind::kNone);
}

}  // namespace
