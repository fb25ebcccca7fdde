// The key tables: one row per key, names that do not collide, and hot keys
// that match their keypad keys.
#include <cctype>
#include <cstring>
#include <set>
#include <string>

#include "FunctionEvaluation.h"
#include "KeyTable.h"
#include "KeyTokens.h"
#include "PanelFixture.h"

TEST(KeyTable, EveryActionHasOneRowAndNoNameOrIdRepeats)
{
    std::set<int> actions;
    std::set<int> controlIds;
    std::set<std::string> names;
    for (int i = 0; i < kKeyRowCount; ++i) {
        const KeyRow& row = kKeyRows[i];
        EXPECT_TRUE(actions.insert(static_cast<int>(row.action)).second) << row.token;
        if (row.controlId != 0) {
            EXPECT_TRUE(controlIds.insert(row.controlId).second) << row.controlId;
        }
        std::set<std::string> own;  // a row may give one name twice (token and caption)
        for (const char* name : {row.token, row.caption, row.englishCaption, row.olderToken})
            if (name) own.insert(name);
        for (const std::string& name : own) EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_EQ(FindKeyByAction(row.action), &row);
    }
    EXPECT_EQ(static_cast<int>(actions.size()), static_cast<int>(KeyAction::kRadians) + 1);
}

// Every key has all a face needs: a button has a caption and a page place;
// a function key has its expression on the tape and an evaluation; a page
// place lies in its block's grid and no two keys share one.
TEST_F(PanelTest, EveryKeyIsComplete)
{
    std::set<std::string> places;
    for (int i = 0; i < kKeyRowCount; ++i) {
        const KeyRow& row = kKeyRows[i];
        SCOPED_TRACE(row.token);
        EXPECT_TRUE(row.token && *row.token);
        if (row.controlId != 0) {
            EXPECT_NE(row.caption, nullptr);
            EXPECT_NE(row.page.block, PagePlace::kNone);
        }
        EXPECT_EQ(row.tip == nullptr, row.englishTip == nullptr);  // a tip in both languages or none
        if (row.page.block != PagePlace::kNone) {
            EXPECT_GE(row.page.row, 1);
            EXPECT_GE(row.page.column, 1);
            EXPECT_GE(row.page.phoneRow, 1);
            EXPECT_GE(row.page.phoneColumn, 1);
            EXPECT_GE(row.page.span, 1);
            const std::string wide = std::to_string(row.page.block) + "/" + std::to_string(row.page.row) + "," +
                                     std::to_string(row.page.column);
            const std::string phone = std::to_string(row.page.block) + "/phone " + std::to_string(row.page.phoneRow) +
                                      "," + std::to_string(row.page.phoneColumn);
            EXPECT_TRUE(places.insert(wide).second) << wide;
            EXPECT_TRUE(places.insert(phone).second) << phone;
        }
        if (IsFunctionKey(row.action)) {
            EXPECT_NE(FunctionExpression(row.action, "2"), "");
            EXPECT_NE(FunctionExpression(row.action, "2", EAngleUnit::Radians), "");
            EXPECT_NE(EvaluateFunctionKey(row.action, m_panel, "0.5").kind, FunctionOutcome::Kind::kUnchanged);
        } else {
            EXPECT_EQ(FunctionExpression(row.action, "2"), "");
        }
    }
}

// The ASCII character a typed one stands for: a full-width form, or the
// minus, multiplication and division signs.
std::string AsciiOf(char32_t c)
{
    if (c >= 0xFF01 && c <= 0xFF5E) c -= 0xFEE0;
    if (c == U'\u2212') c = U'-';
    if (c == U'\u00D7') c = U'*';
    if (c == U'\u00F7') c = U'/';
    return c < 0x80 ? std::string(1, static_cast<char>(c)) : std::string();
}

// Each typed character presses the key whose token or caption it is, in
// its ASCII or full-width form; only '-' is the keyboard's minus key, not
// the button's ("-").
TEST(KeyTable, TypedCharactersPressTheKeyTheyName)
{
    for (int i = 0; i < kTypedKeyRowCount; ++i) {
        const TypedKeyRow& typed = kTypedKeyRows[i];
        if (typed.character == 0) continue;
        const std::string ascii = AsciiOf(typed.character);
        SCOPED_TRACE(static_cast<unsigned>(typed.character));
        ASSERT_FALSE(ascii.empty());
        const KeyRow* named = FindKeyByName(ascii.c_str());
        ASSERT_NE(named, nullptr);
        const KeyAction expected = named->action == KeyAction::kMinus ? KeyAction::kKeyboardMinus : named->action;
        EXPECT_EQ(typed.action, expected);
    }
    // The full-width forms a Japanese input method types, each bound.
    for (char32_t c : {U'／', U'＊', U'－', U'．', U'＋', U'＝', U'０', U'９'}) EXPECT_NE(FindTypedCharacter(c), nullptr) << c;
}

TEST(KeyTable, HotKeysAreContiguousAndMatchTheKeypad)
{
    for (int i = 0; i < kHotKeyCount; ++i) {
        EXPECT_EQ(kHotKeyRows[i].hotKeyId, kFirstHotKeyId + i);
        if (i < 10) {
            EXPECT_EQ(kHotKeyRows[i].virtualKey, 0x60 + i);  // VK_NUMPAD0 + i
        }
    }
    EXPECT_EQ(kHotKeyRows[12].action, KeyAction::kMinus);  // the button's minus, not the keyboard's
}

// The window takes the keypad, Enter and Backspace as typed keys, in the
// order typed: each hot key's key is a typed key doing the same.
TEST(KeyTable, EveryHotKeyIsATypedKeyOfTheSameAction)
{
    for (const HotKeyRow& hotKey : kHotKeyRows) {
        const TypedKeyRow* typed = FindTypedKey(hotKey.virtualKey);
        ASSERT_NE(typed, nullptr) << hotKey.hotKeyId;
        EXPECT_EQ(typed->action, hotKey.action) << hotKey.hotKeyId;
    }
}

TEST(KeyTable, KeyDownCodesAreBoundOnce)
{
    std::set<int> codes;
    for (int i = 0; i < kKeyDownRowCount; ++i)
        EXPECT_TRUE(codes.insert(kKeyDownRows[i].virtualKey).second) << kKeyDownRows[i].virtualKey;
}

TEST(KeyTable, TypedKeysAreBoundOnceEachByCharacterOrByCode)
{
    std::set<char32_t> characters;
    std::set<int> codes;
    for (int i = 0; i < kTypedKeyRowCount; ++i) {
        const TypedKeyRow& row = kTypedKeyRows[i];
        EXPECT_NE(row.character == 0, row.virtualKey == 0) << i;  // one or the other
        if (row.character != 0) {
            EXPECT_TRUE(characters.insert(row.character).second) << i;
        }
        if (row.virtualKey != 0) {
            EXPECT_TRUE(codes.insert(row.virtualKey).second) << i;
        }
    }
}

// A button's caption in each language: only Backspace's differs.
TEST(KeyTable, CaptionsInEachLanguage)
{
    struct Case { KeyAction action; const char* japanese; const char* english; };
    for (const Case& c : {Case{KeyAction::kBackspace, "一文字消す", "Backspace"}, Case{KeyAction::kAdd, "＋", "＋"},
                          Case{KeyAction::kEquals, "＝", "＝"}, Case{KeyAction::kMem1Store, "M1<", "M1<"},
                          Case{KeyAction::kSqrt, "√", "√"}, Case{KeyAction::kFactorial, "n!", "n!"},
                          Case{KeyAction::kLn, "ln", "ln"}, Case{KeyAction::kDegrees, "DEG", "DEG"},
                          Case{KeyAction::kRadians, "RAD", "RAD"}}) {
        const KeyRow* row = FindKeyByAction(c.action);
        ASSERT_NE(row, nullptr) << c.japanese;
        EXPECT_STREQ(CaptionIn(*row, UiLanguage::kJapanese), c.japanese);
        EXPECT_STREQ(CaptionIn(*row, UiLanguage::kEnglish), c.english);
    }
}

// The tooltips that say what a key does, in each language.
TEST(KeyTable, TipsInEachLanguage)
{
    struct Case { KeyAction action; const char* japanese; const char* english; };
    for (const Case& c : {Case{KeyAction::kSqrt, "平方根", "square root"},
                          Case{KeyAction::kFactorial, "整数部の階乗", "factorial of the integer part"},
                          Case{KeyAction::kLn, "自然対数", "natural logarithm"}}) {
        const KeyRow* row = FindKeyByAction(c.action);
        ASSERT_NE(row, nullptr) << c.english;
        EXPECT_STREQ(TipIn(*row, UiLanguage::kJapanese), c.japanese);
        EXPECT_STREQ(TipIn(*row, UiLanguage::kEnglish), c.english);
    }
    for (KeyAction unit : {KeyAction::kDegrees, KeyAction::kRadians}) {
        const KeyRow* row = FindKeyByAction(unit);
        ASSERT_NE(row, nullptr);
        ASSERT_NE(TipIn(*row, UiLanguage::kJapanese), nullptr);
        EXPECT_NE(std::string(TipIn(*row, UiLanguage::kJapanese)), TipIn(*row, UiLanguage::kEnglish));
    }
}

// The names of the keys whose captions changed: the new ones and the older
// ones press the same key.
TEST(KeyTable, NewAndOlderNames)
{
    struct Case { const char* name; KeyAction action; };
    for (const Case& c : {Case{"√", KeyAction::kSqrt}, Case{"sqrt", KeyAction::kSqrt}, Case{"route", KeyAction::kSqrt},
                          Case{"n!", KeyAction::kFactorial}, Case{"log2", KeyAction::kFactorial},
                          Case{"ln", KeyAction::kLn}, Case{"rad", KeyAction::kRadians}, Case{"RAD", KeyAction::kRadians},
                          Case{"deg", KeyAction::kDegrees}, Case{"DEG", KeyAction::kDegrees}}) {
        const KeyRow* row = FindKeyByName(c.name);
        ASSERT_NE(row, nullptr) << c.name;
        EXPECT_EQ(row->action, c.action) << c.name;
    }
}

// A button whose caption is not plain letters, digits and brackets (a
// symbol such as ×, √ or M1<, the mark of an operation) has a name in words
// in both languages, for a screen reader and the window's tips; Backspace's
// caption is words already.
TEST(KeyTable, SymbolCaptionsHaveNamesInWords)
{
    auto plain = [](const char* caption) {
        for (const char* p = caption; *p != '\0'; ++p)
            if (!std::isalnum(static_cast<unsigned char>(*p)) && *p != '(' && *p != ')') return false;
        return true;
    };
    for (int i = 0; i < kKeyRowCount; ++i) {
        const KeyRow& row = kKeyRows[i];
        if (row.caption == nullptr || row.action == KeyAction::kBackspace || plain(row.caption)) continue;
        EXPECT_STRNE(KeyNameIn(row.action, UiLanguage::kJapanese), "") << row.caption;
        EXPECT_STRNE(KeyNameIn(row.action, UiLanguage::kEnglish), "") << row.caption;
    }
    EXPECT_STREQ(KeyNameIn(KeyAction::kSqrt, UiLanguage::kEnglish), "square root");
    EXPECT_STREQ(KeyNameIn(KeyAction::kMem1Store, UiLanguage::kJapanese), "M1 に記憶");
    EXPECT_STREQ(KeyNameIn(KeyAction::kDigit7, UiLanguage::kEnglish), "");
}

TEST(KeyTokens, NamesThatPressKeys)
{
    for (const char* token : {"7", "000", "+", "＋", "KEY-", "M2C", "pow(^)", "一文字消す", "Backspace", "123", "12.5",
                              "paste:", "paste:any text"})
        EXPECT_TRUE(IsKeyToken(token)) << token;
    for (const char* token : {"", "x", "12a", "sin", "--trace", "M3<", "Paste:1", "+-"})
        EXPECT_FALSE(IsKeyToken(token)) << token;
}

TEST_F(PanelTest, AnUnknownTokenPressesNothing)
{
    Press("5 +");
    EXPECT_FALSE(PressKeyToken(m_panel, "12a"));
    EXPECT_EQ(Shown(), "5");
    EXPECT_STREQ(g_numInput.m_szText, "");
}
