// The key tables: one row per key, names that do not collide, and hot keys
// that match their keypad keys.
#include <cstring>
#include <set>
#include <string>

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
            EXPECT_GE(row.controlId, 1009);
            EXPECT_LE(row.controlId, 1050);
        }
        EXPECT_TRUE(names.insert(row.token).second) << row.token;
        if (row.caption && std::strcmp(row.caption, row.token) != 0) {
            EXPECT_TRUE(names.insert(row.caption).second) << row.caption;
        }
        EXPECT_EQ(FindKeyByAction(row.action), &row);
    }
    EXPECT_EQ(static_cast<int>(actions.size()), static_cast<int>(KeyAction::kFactorial) + 1);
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
                          Case{KeyAction::kEquals, "＝", "＝"}, Case{KeyAction::kMem1Store, "M1<", "M1<"}}) {
        const KeyRow* row = FindKeyByAction(c.action);
        ASSERT_NE(row, nullptr) << c.japanese;
        EXPECT_STREQ(CaptionIn(*row, UiLanguage::kJapanese), c.japanese);
        EXPECT_STREQ(CaptionIn(*row, UiLanguage::kEnglish), c.english);
    }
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
