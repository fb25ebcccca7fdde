// The keypad state machine: entry keys, the operators with immediate
// left-to-right evaluation, "＝", the keyboard's minus key, hot keys and
// key-down codes.
#include "PanelFixture.h"

TEST_P(KeySequenceTest, Shows) { Check(GetParam()); }

// Keys | display | entry | accumulator | pending
INSTANTIATE_TEST_SUITE_P(EntryKeys, KeySequenceTest, ::testing::Values(
    KeyCase{"", "0", "", "", kOpNone},                 // opening shows a "0" no register holds
    KeyCase{"0", "0", ""},                             // a zero on an empty entry is refused
    KeyCase{"000", "0", ""},
    KeyCase{"0 0 5", "5", "5"},
    KeyCase{".", "0.", "0."},
    KeyCase{". .", "0.", "0."},                        // the second point is ignored
    KeyCase{"5 . 5 .", "5.5", "5.5"},
    KeyCase{"1 2 3", "123", "123"},
    KeyCase{"1 2 000", "12000", "12000"},
    KeyCase{". BS 5", "05", "05"},                     // an entry "0" takes a digit after it
    KeyCase{"BS", "", ""},
    KeyCase{"1 2 BS", "1", "1"},
    KeyCase{"- 5 BS", "-", "-"},
    KeyCase{"5 + 3 C", "", "", "", kOpNone},           // clear empties the display, not "0"
    KeyCase{"=", "0", "", "", kOpNone},                // nothing pending: the display stays
    KeyCase{"+", "", "", "", kOpAdd},                  // shows the empty accumulator
    KeyCase{"5 . +", "5", "", "5", kOpAdd},            // the accumulator is normalised
    KeyCase{"- 7", "-7", "-7", "-0", kOpNone},
    KeyCase{"- . 5", "-.5", "-.5"},
    KeyCase{"- 0", "-0", "-0"}));

// A zero that a key computes shows "0" whatever signs it came from; a zero
// typed or pasted keeps its sign until a key computes with it.
INSTANTIATE_TEST_SUITE_P(ZeroResults, KeySequenceTest, ::testing::Values(
    KeyCase{"1 . 3 + paste:-1.30 =", "0", "", "0", kOpNone},
    KeyCase{"paste:0.0 - paste:0.0 =", "0", "", "0", kOpNone},
    KeyCase{"1 - 1 =", "0", "", "0", kOpNone},
    KeyCase{"KEY- 5 + 5 =", "0", "", "0", kOpNone},
    KeyCase{"paste:-1e-500 * paste:1e-500 =", "0", "", "0", kOpNone},   // not "-0." and 997 zeros
    KeyCase{"paste:-1e-500 / paste:1e500 +", "0", "", "0", kOpAdd},
    KeyCase{"paste:-0 pow(^) 3 =", "0", "", "0", kOpNone},
    KeyCase{"paste:-0 arctan()", "0", "0"},
    KeyCase{"paste:-0.0 arctan()", "0", "0"},
    KeyCase{"paste:-0 arcsin()", "0", "0"},
    KeyCase{"paste:-0 sin()", "0", "0"},
    KeyCase{"paste:-0 route", "0", "0"},
    KeyCase{"paste:-0 M1+", "-0", "", kAny, kAnyOp, "0"},               // the memory holds the computed sum
    KeyCase{"paste:-0", "-0", "-0"},                                    // typed and pasted zeros keep theirs
    KeyCase{"KEY- 0", "-0", "-0"},
    KeyCase{"- 0 +", "-0", "", "-0", kOpAdd}));

INSTANTIATE_TEST_SUITE_P(AddSubtractEquals, KeySequenceTest, ::testing::Values(
    KeyCase{"2 + 3 =", "5", "", "5", kOpNone},
    KeyCase{"7 - 10 =", "-3", "", "-3", kOpNone},
    KeyCase{"5 + + 3 =", "8"},                         // a repeated operator completes nothing
    KeyCase{"5 + -", "-0", "-0", "-0", kOpAdd},        // "－" on an empty entry starts a negative number
    KeyCase{"5 + - 3 =", "-3"},                        // (-0) + (-3): the 5 was replaced
    KeyCase{"- 5 + 3 =", "-2"},
    KeyCase{"9 =", "9", "9", "", kOpNone},             // "＝" with nothing pending keeps the entry
    KeyCase{"9 = + 1 =", "10"},
    KeyCase{"2 + 3 = =", "5", "", "5", kOpNone},       // no repetition of the last operation
    KeyCase{"5 + =", "5"},                             // an empty right operand counts as zero
    KeyCase{"5 - =", "5"},
    KeyCase{"8 + 2 = + 5 =", "15"},                    // an operator continues from the result
    KeyCase{"8 + 2 = 7 + 1 =", "8"},                   // a digit starts afresh
    KeyCase{"1 . 5 + 2 . 2 5 =", "3.75"},
    KeyCase{"2 ＋ 3 × 4 ＝", "20"},                     // the window's captions name the same keys
    KeyCase{"1 2 一文字消す ＋ 1 ＝", "2"},
    KeyCase{"9 － 4 ÷ 2 ＝", "2.5"},
    KeyCase{"KEY- . 5 + . 3 =", "-0.2"},                // '-.5' ranks as 0.5, not below 0.3
    KeyCase{"KEY- . 5 - . 3 =", "-0.8"},
    KeyCase{"paste:.5 - 0 . 3 =", "0.2"}));

INSTANTIATE_TEST_SUITE_P(MultiplyDividePower, KeySequenceTest, ::testing::Values(
    KeyCase{"2 + 3 * 4 =", "20"},                      // left to right, no precedence
    KeyCase{"5 + * 3 =", "15"},                        // the last operator key wins
    KeyCase{"5 * + 3 =", "8"},
    KeyCase{"1 2 * 3 - 6 / 5 =", "6"},
    KeyCase{"10 / 4 =", "2.5"},
    KeyCase{"5 * - 3 =", "0"},                         // (-0) x (-3)
    KeyCase{"5 * =", "", "", "", kOpNone},             // a product with the empty text is empty
    KeyCase{"2 pow(^) 3 =", "8", "", "8", kOpNone},
    KeyCase{"2 pow(^) 10 =", "1024"},
    KeyCase{"2 pow(^) =", "1"},                        // an empty exponent counts as 0
    KeyCase{"2 pow(^) 3 +", "8", "", "8", kOpAdd},     // an operator completes the power ...
    KeyCase{"2 pow(^) 3 + 1 =", "9"},
    KeyCase{"2 pow(^) 3 pow(^) 2 =", "64"},
    KeyCase{"2 pow(^) 3 * 2 =", "16"},
    KeyCase{"2 pow(^) 3 / 4 =", "2"},
    KeyCase{"2 pow(^) 3 - 1 =", "7"},
    KeyCase{"2 pow(^) 3 KEY- 1 =", "7"},
    KeyCase{"2 pow(^) + 1 =", "3", "", "3", kOpNone},  // ... but with an empty entry the last operator wins
    KeyCase{"2 pow(^) * 5 =", "10"},
    KeyCase{"2 + pow(^) 3 =", "8"},
    KeyCase{"2 pow(^) - 3 =", kShownUndefined, "-3", "-0", kOpPower}));  // "－" made the base -0: (-0)^-3

// The keyboard's minus key differs from the "－" button where the entry is
// empty or ends in something other than a digit, and nothing is pending.
INSTANTIATE_TEST_SUITE_P(KeyboardMinus, KeySequenceTest, ::testing::Values(
    KeyCase{"KEY-", "-", "-", "", kOpNone},
    KeyCase{"8 + 2 = KEY-", "-", "-", "10", kOpNone},  // the accumulator is left alone
    KeyCase{"KEY- 5", "-5", "-5"},
    KeyCase{"KEY- KEY-", "-", "-"},
    KeyCase{"5 . KEY-", "-5", "-5"},                   // a trailing point: the sign flips
    KeyCase{"- 2 . KEY-", "2", "2"},
    KeyCase{". KEY-", "0.", "0."},                     // zero has no sign to flip
    KeyCase{"5 KEY-", "5", "", "5", kOpSubtract},      // after a digit: subtraction
    KeyCase{"5 KEY- 3 =", "2"},
    KeyCase{"5 + KEY-", "-0", "-0", "-0", kOpAdd},     // pending: the button's behaviour
    KeyCase{"5 + 3 KEY-", "8", "", "8", kOpSubtract}));

TEST_F(PanelTest, OneThirdShowsNineHundredNinetyThrees)
{
    Press("1 / 3 =");
    EXPECT_EQ(Shown(), "0." + Repeat('3', 990));
}

TEST_F(PanelTest, TypingStopsAtTheDigitLimit)
{
    Press(Repeat('1', 999) + " 2");
    EXPECT_EQ(Shown(), Repeat('1', 999));
    EXPECT_EQ(g_numInput.m_szText, Repeat('1', 999));
    Press("3 4");
    EXPECT_EQ(Shown(), Repeat('1', 999));
}

TEST_F(PanelTest, TypingPastTheLimitWithAPointKeeps998Digits)
{
    Press("1 . " + Repeat('1', 998));
    EXPECT_EQ(Shown(), "1." + Repeat('1', 998));  // 999 digits: nothing cut yet
    Press("2");
    EXPECT_EQ(Shown(), "1." + Repeat('1', 997));
    EXPECT_EQ(g_numInput.m_szText, "1." + Repeat('1', 997));
}

// Hot keys (ids 8000..8016) and key-down codes press the same operations.
TEST_F(PanelTest, HotKeysDriveTheKeypad)
{
    struct Step { int hotKey; const char* display; };
    const Step steps[] = {
        {8000, "0"},     // keypad 0 on an empty entry: nothing
        {8012, "-0"},    // keypad minus: the "－" button
        {8007, "-7"},
        {8010, "-7."},
        {8005, "-7.5"},
        {8016, "-7."},   // Backspace
        {8011, "-7."},   // keypad plus shows the accumulator (a negative text keeps its point)
        {8002, "2"},
        {8013, "-5"},
        {8003, "3"},
        {8014, "-15"},
        {8005, "5"},
        {8015, "-3"},    // Enter
    };
    for (const Step& s : steps) {
        EXPECT_TRUE(m_panel.PressHotKey(s.hotKey)) << s.hotKey;
        EXPECT_EQ(Shown(), s.display) << "after hot key " << s.hotKey;
    }
    EXPECT_FALSE(m_panel.PressHotKey(8017));
    EXPECT_FALSE(m_panel.PressHotKey(7999));
}

TEST_F(PanelTest, KeyDownCodesDriveTheKeypad)
{
    struct Step { int virtualKey; const char* display; };
    const Step steps[] = {
        {0x2D, "-"},     // '-' is the keyboard minus: no "-0", unlike the button
        {0x34, "-4"},
        {0x6E, "-4."},
        {0x65, "-4.5"},
        {0x2B, "-4.5"},  // '+'
        {0x32, "2"},
        {0x2A, "-2.5"},  // '*' completes the addition
        {0x6A, "-2.5"},  // VK_MULTIPLY
        {0x34, "4"},
        {0x3D, "-10"},   // '='
        {0x31, "1"},
        {0x30, "10"},
        {0x2F, "10"},    // '/'
        {0x34, "4"},
        {0x0D, "2.5"},   // Return
    };
    for (const Step& s : steps) {
        EXPECT_TRUE(m_panel.PressVirtualKey(s.virtualKey)) << s.virtualKey;
        EXPECT_EQ(Shown(), s.display) << "after key code " << s.virtualKey;
    }
    EXPECT_FALSE(m_panel.PressVirtualKey(0x41));  // 'A' is not bound
    EXPECT_EQ(Shown(), "2.5");
}

// What a person types on the main keyboard row, one character at a time, as
// the window receives it; "\r" is Enter, "\b" Backspace, "\x7f" Delete
// (these three arrive as key codes, not characters).
TEST_F(PanelTest, TypedKeysDriveTheCalculator)
{
    struct Case { const char32_t* typed; const char* display; };
    const Case cases[] = {
        {U"12+3=", "15"},
        {U"2*3=", "6"},
        {U"7/2=", "3.5"},
        {U"5-8=", "-3"},
        {U"1.5+1=", "2.5"},
        {U"-4*2\r", "-8"},           // the keyboard minus starts a negative number
        {U"123\b", "12"},
        {U"12+3\x7f", ""},          // Delete clears like "C"
        {U"12+3\x7f" U"4=", "4"},  // ... the pending operation too
        {U"\uFF11\uFF12\uFF0B\uFF13\uFF1D", "15"},  // full-width １２＋３＝
        {U"6\u00D77\u00F72=", "21"},  // × and ÷ as on the buttons
        {U"9\u22124=", "5"},          // − (minus sign)
    };
    for (const Case& c : cases) {
        StartAgain();
        for (const char32_t* p = c.typed; *p != 0; ++p) {
            const int key = *p == U'\r' ? 0x0D : *p == U'\b' ? 0x08 : *p == 0x7F ? 0x2E : 0;
            EXPECT_TRUE(key != 0 ? m_panel.PressTypedKey(key) : m_panel.PressTypedCharacter(*p))
                << "character " << static_cast<unsigned>(*p);
        }
        EXPECT_EQ(Shown(), c.display) << static_cast<unsigned>(c.typed[0]);
    }
}

TEST_F(PanelTest, TypedKeysThatAreNotTheCalculatorsPressNothing)
{
    m_panel.PressTypedCharacter(U'4');
    for (char32_t c : {U' ', U'a', U'x', U',', U'\x1b', U'\t', U'\0', U'\u3042'})
        EXPECT_FALSE(m_panel.PressTypedCharacter(c)) << static_cast<unsigned>(c);
    for (int key : {0x1B, 0x20, 0x09, 0x70, 0x2D, 0x30, 0})  // Esc, Space, Tab, F1, Insert, '0' by code
        EXPECT_FALSE(m_panel.PressTypedKey(key)) << key;
    EXPECT_EQ(Shown(), "4");
}

TEST_F(PanelTest, ButtonsPressByControlId)
{
    for (int id : {1015, 1024, 1016, 1021, 1017, 1025})  // 1 + 2 x 3 =
        EXPECT_TRUE(m_panel.PressControl(id)) << id;
    EXPECT_EQ(Shown(), "9");
    EXPECT_TRUE(m_panel.PressControl(1028));  // "5" has id 1028; there is no 1013
    EXPECT_EQ(Shown(), "5");
    EXPECT_FALSE(m_panel.PressControl(1013));
    EXPECT_FALSE(m_panel.PressControl(1000));  // self tests are not keys
    EXPECT_EQ(Shown(), "5");
}
