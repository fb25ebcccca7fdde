// The calculator window driven from outside as a user would: buttons by
// control id, hot keys, key-downs, the hidden self-test commands, the error
// texts in code page 932, the About box and the options dialog's effect.
#include <gtest/gtest.h>

#include "Elementary.h"
#include "KelvaneProcess.h"
#include "resource.h"

namespace {

// One run of the program shared by the tests of a suite; every test starts
// from "C" with both memories cleared.
class KelvaneWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_kelvane = new CKelvane;
        s_started = s_kelvane->Start();
    }
    static void TearDownTestSuite()
    {
        if (s_started)
            s_kelvane->Close();
        delete s_kelvane;
        s_kelvane = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(s_started) << "Kelvane.exe did not open its window";
        ASSERT_TRUE(Kelvane().Press("C M1C M2C"));
    }
    static CKelvane& Kelvane() { return *s_kelvane; }

    static CKelvane* s_kelvane;
    static bool s_started;
};

CKelvane* KelvaneWindowTest::s_kelvane = nullptr;
bool KelvaneWindowTest::s_started = false;

// Keys clicked on the buttons and the text the display then shows.
struct ButtonCase {
    const char* keys;
    const char* display;
};

class ButtonSequenceTest : public KelvaneWindowTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonSequenceTest, ShowsResult)
{
    ASSERT_TRUE(Kelvane().Press(GetParam().keys));
    EXPECT_EQ(Kelvane().Display(), InUiLanguageError(GetParam().display));
}

// Rows of the panel's key tables, clicked on the real buttons.
INSTANTIATE_TEST_SUITE_P(KeyTableRows, ButtonSequenceTest, ::testing::Values(
    ButtonCase{"2 + 3 * 4 =", "20"},              // left to right, no precedence
    ButtonCase{"9 - 4 / 2 =", "2.5"},
    ButtonCase{"5 + - 3 =", "-3"},                // "－" on an empty entry starts a negative number
    ButtonCase{"1 2 BS + 1 =", "2"},              // 一文字消す
    ButtonCase{"1 000 . 5", "1000.5"},
    ButtonCase{"2 pow(^) 10 =", "1024"},
    ButtonCase{"5 M1< M1+ M1>", "10"},            // M1+ adds the displayed 5 again
    ButtonCase{"7 M2< 3 M2- M2>", "4"},
    ButtonCase{"5 + 3 C", ""},                    // "C" empties the display
    ButtonCase{"C log10", "エラー"},
    ButtonCase{"2 arcsin()", "エラー: 定義域外"},
    ButtonCase{"- 5 log10", "エラー: 定義域外"},
    ButtonCase{"1 / 0 =", "エラー: 定義されません"},       // the ÷ button
    ButtonCase{"- 4 sqrt", "エラー: 定義域外"},
    ButtonCase{"C exp", "1"}));

TEST_F(KelvaneWindowTest, PiShowsNineHundredNinetyEightDecimals)
{
    ASSERT_TRUE(Kelvane().Press("PI"));
    EXPECT_EQ(Kelvane().Display(), kPi);
    // pi went into the entry: typed zeros go on its end, where the 999-digit
    // cut makes room for them at the cost of its last decimal.
    ASSERT_TRUE(Kelvane().Press("0 0"));
    EXPECT_EQ(Kelvane().Display(), std::string(kPi, 999) + "0");
}

TEST_F(KelvaneWindowTest, DividesToNineHundredNinetyDecimals)
{
    ASSERT_TRUE(Kelvane().Press("1 / 3 ="));
    std::string shown = Kelvane().Display();
    EXPECT_EQ(shown, "0." + std::string(990, '3'));
}

TEST_F(KelvaneWindowTest, SineOfThirtyDegreesIsOneHalf)
{
    ASSERT_TRUE(Kelvane().Press("30 sin()"));
    EXPECT_EQ(Kelvane().Display(), "0.5");
    // The result became the entry: it is the next operator's operand.
    ASSERT_TRUE(Kelvane().Press("* 2 ="));
    EXPECT_EQ(Kelvane().Display(), "1");
}

TEST_F(KelvaneWindowTest, ArcTangentOfOneIsFortyFive)
{
    ASSERT_TRUE(Kelvane().Press("1 arctan()"));
    EXPECT_EQ(Kelvane().Display(), "45");
    ASSERT_TRUE(Kelvane().Press("tan()"));
    EXPECT_EQ(Kelvane().Display(), "1");
}

// Hot key ids (8000 + keypad digit, 8010 point, 8011 +, 8012 −, 8013 ×,
// 8014 ÷, 8015 Enter, 8016 Backspace) and what the display shows after them.
struct HotKeyCase {
    std::vector<int> ids;
    const char* display;
};

class HotKeyTest : public KelvaneWindowTest, public ::testing::WithParamInterface<HotKeyCase> {};

TEST_P(HotKeyTest, ActsAsTheKeypad)
{
    for (int id : GetParam().ids)
        EXPECT_EQ(Kelvane().Send(WM_HOTKEY, id, 0), 0);
    EXPECT_EQ(Kelvane().Display(), InUiLanguageError(GetParam().display));
}

INSTANTIATE_TEST_SUITE_P(Keypad, HotKeyTest, ::testing::Values(
    HotKeyCase{{8007}, "7"},
    HotKeyCase{{8000}, ""},                       // keypad 0 on an empty entry does nothing
    HotKeyCase{{8001, 8000, 8010, 8005}, "10.5"},
    HotKeyCase{{8002, 8011, 8003, 8013, 8004, 8015}, "20"},
    HotKeyCase{{8009, 8014, 8002, 8015}, "4.5"},
    HotKeyCase{{8012}, "-0"},                     // keypad minus is the "－" button
    HotKeyCase{{8006, 8012, 8001, 8015}, "5"},
    HotKeyCase{{8001, 8002, 8016}, "1"},          // Backspace
    HotKeyCase{{8003, 9000, 7999}, "3"}));        // other ids are ignored

// Virtual-key codes sent as WM_KEYDOWN to the window itself.
struct KeyDownCase {
    std::vector<int> codes;
    const char* display;
};

class KeyDownTest : public KelvaneWindowTest, public ::testing::WithParamInterface<KeyDownCase> {};

TEST_P(KeyDownTest, ActsAsTheKeys)
{
    for (int code : GetParam().codes)
        Kelvane().Send(WM_KEYDOWN, code, 0);
    EXPECT_EQ(Kelvane().Display(), InUiLanguageError(GetParam().display));
}

INSTANTIATE_TEST_SUITE_P(Codes, KeyDownTest, ::testing::Values(
    KeyDownCase{{'1', '2', 0x2B, '3', 0x0D}, "15"},  // main keyboard digits, '+', Return
    KeyDownCase{{0x61, 0x60, 0x6A, '3', 0x3D}, "30"},  // keypad codes, '='
    KeyDownCase{{0x2D}, "-"},                      // keyboard minus on an empty entry
    KeyDownCase{{'5', 0x2E, 0x2D}, "-5"},          // on "5." it negates
    KeyDownCase{{'8', 0x2D, '3', 0x0D}, "5"},      // after a digit it subtracts
    KeyDownCase{{'4', 0x41, 0x70}, "4"}));         // 'A' and F1 do nothing

// The hidden test commands: operands in edits 1003 and 1004, steps in 1008.
struct SelfTestCase {
    int command;
    const char* a;
    const char* b;
    const char* count;
    const char* display;  // expected prefix
};

class SelfTestCommandTest : public KelvaneWindowTest, public ::testing::WithParamInterface<SelfTestCase> {};

TEST_P(SelfTestCommandTest, ShowsTheOperationsResult)
{
    const SelfTestCase& c = GetParam();
    Kelvane().SetItemText(IDC_TEST_A, c.a);
    Kelvane().SetItemText(IDC_TEST_B, c.b);
    Kelvane().SetItemText(IDC_TEST_COUNT, c.count);
    Kelvane().Command(c.command);
    std::string shown = Kelvane().Display();
    const std::string expected = InUiLanguageError(c.display);
    EXPECT_EQ(shown.substr(0, expected.size()), expected) << shown;
}

INSTANTIATE_TEST_SUITE_P(Commands, SelfTestCommandTest, ::testing::Values(
    SelfTestCase{IDC_TEST_ADD, "0.1", "0.2", "", "0.3"},
    SelfTestCase{IDC_TEST_SUBTRACT, "1", "0.25", "", "0.75"},
    SelfTestCase{IDC_TEST_MULTIPLY, "12", "-12", "", "-144"},
    SelfTestCase{IDC_TEST_DIVIDE, "1", "0", "", "エラー: 定義されません"},  // division by zero
    SelfTestCase{IDC_TEST_ROOT, "-2", "", "5", "エラー: 定義域外"},          // no real root
    SelfTestCase{IDC_TEST_ROOT, "2", "", "20", "1.41421356"},
    SelfTestCase{IDC_TEST_ROOT, "3", "", "abc", "9"}));  // no steps: s × s

TEST_F(KelvaneWindowTest, SelfTestLeavesTheRegistersAlone)
{
    ASSERT_TRUE(Kelvane().Press("2 + 3"));
    Kelvane().SetItemText(IDC_TEST_A, "100");
    Kelvane().SetItemText(IDC_TEST_B, "1");
    Kelvane().Command(IDC_TEST_ADD);
    EXPECT_EQ(Kelvane().Display(), "101");
    ASSERT_TRUE(Kelvane().Press("="));
    EXPECT_EQ(Kelvane().Display(), "5");
}

TEST_F(KelvaneWindowTest, AboutBoxOpensFromTheSystemMenuCommand)
{
    ASSERT_TRUE(Kelvane().Press("4 2"));
    Kelvane().Post(WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
    HWND about = WaitForProcessWindow(Kelvane().ProcessId(), InUiLanguage("Kelvaneのﾊﾞｰｼﾞｮﾝ情報", "About Kelvane"));
    ASSERT_NE(about, nullptr);
    EXPECT_FALSE(IsWindowEnabled(Kelvane().Window()));  // modal: the calculator waits

    bool foundTitle = false;
    for (HWND child = GetWindow(about, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        foundTitle = foundTitle || WindowText(child) == InUiLanguage("Kelvane桁計算機β", "Kelvane Digit Calculator β");
    EXPECT_TRUE(foundTitle);

    SendMessageA(GetDlgItem(about, IDOK), BM_CLICK, 0, 0);
    EXPECT_TRUE(WaitUntilWindowGone(about));
    EXPECT_TRUE(IsWindowEnabled(Kelvane().Window()));
    EXPECT_EQ(Kelvane().Display(), "42");
}

TEST_F(KelvaneWindowTest, OptionsDialogLeavesTheCalculatorAlone)
{
    ASSERT_TRUE(Kelvane().Press("1 2 + 3 M1< 3"));
    Kelvane().Post(WM_COMMAND, ID_OPTIONS, 0);
    HWND options = WaitForProcessWindow(Kelvane().ProcessId(), InUiLanguage("オプション設定", "Options"));
    ASSERT_NE(options, nullptr);
    SendMessageA(GetDlgItem(options, IDCANCEL), BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitUntilWindowGone(options));
    EXPECT_EQ(Kelvane().Display(), "3");
    ASSERT_TRUE(Kelvane().Press("= M1>"));
    EXPECT_EQ(Kelvane().Display(), "3");  // the memory kept its 3
    ASSERT_TRUE(Kelvane().Press("C 1 2 + 3 ="));
    EXPECT_EQ(Kelvane().Display(), "15");
}

TEST_F(KelvaneWindowTest, MinimisesAndRestores)
{
    ASSERT_TRUE(Kelvane().Press("6"));
    Kelvane().Send(WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(IsIconic(Kelvane().Window()));
    RedrawWindow(Kelvane().Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    Kelvane().Send(WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_FALSE(IsIconic(Kelvane().Window()));
    ASSERT_TRUE(Kelvane().Press("6"));
    EXPECT_EQ(Kelvane().Display(), "66");
}

TEST_F(KelvaneWindowTest, CannotBeMaximisedOrResized)
{
    LONG style = GetWindowLongA(Kelvane().Window(), GWL_STYLE);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_TRUE(GetWindowLongA(Kelvane().Window(), GWL_EXSTYLE) & WS_EX_APPWINDOW);
}

}  // namespace
