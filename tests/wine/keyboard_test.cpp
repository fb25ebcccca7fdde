// Real keys through X (xdotool, run by Wine as a Unix program) while the
// calculator is the active window: every key takes effect in the order
// typed, at any speed, with the digits and history windows open, as the
// command line's panel computes the same keys.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "CalculatorPanel.h"
#include "KelvaneProcess.h"
#include "KeyTokens.h"
#include "Registers.h"
#include "TextDisplay.h"
#include "resource.h"

namespace {

const char kXdotool[] = "/usr/bin/xdotool";

bool WaitForDisplay(const CKelvane& kelvane, const std::string& text)
{
    return WaitUntil([&] { return kelvane.Display() == text; });
}

const char* DigitsCaption() { return InUiLanguage("全桁表示", "All Digits"); }
const char* HistoryCaption() { return InUiLanguage("履歴", "History"); }

// Whether this process could take the keypad-7 hot key, i.e. nobody holds it.
bool KeypadSevenIsFree()
{
    if (!RegisterHotKey(nullptr, 1, 0, VK_NUMPAD7))
        return false;
    UnregisterHotKey(nullptr, 1);
    return true;
}

class KelvaneKeyboardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_kelvane.Start());
        ASSERT_TRUE(SetForegroundWindow(m_kelvane.Window()) || GetForegroundWindow() == m_kelvane.Window());
    }
    void TearDown() override { m_kelvane.Close(); }

    // Presses keys with xdotool, the pointer resting on the calculator (X
    // sends keys to the window under the pointer when no window manager
    // runs).
    void XKeys(const std::string& keys)
    {
        PointAt(m_kelvane.Window());
        if (HasFatalFailure() || IsSkipped()) return;
        ASSERT_TRUE(RunUnixCommand(std::string(kXdotool) + " key --delay 50 " + keys));
    }

    // Makes target the active window with the pointer resting on it, so
    // that the keys xdotool presses go to it.
    void PointAt(HWND target)
    {
        if (GetFileAttributesA(kXdotool) == INVALID_FILE_ATTRIBUTES) {
            // Under CI a missing tool fails the run instead of thinning it.
            const char* ci = std::getenv("CI");
            if (ci && *ci) FAIL() << "xdotool is not installed (Debian: xdotool)";
            GTEST_SKIP() << "xdotool is not installed (Debian: xdotool)";
        }
        SetForegroundWindow(target);
        RECT rect;
        GetWindowRect(target, &rect);
        std::ostringstream move;
        move << kXdotool << " mousemove " << (rect.left + rect.right) / 2 << " " << (rect.top + rect.bottom) / 2;
        ASSERT_TRUE(RunUnixCommand(move.str()));
    }

    // Types keys on the calculator with delayMs between them (0: as fast as
    // X takes them), then Ctrl+C, and returns what that copied: the display
    // once every key typed before it has taken effect.
    std::string TypeAndCopy(const std::string& keys, int delayMs)
    {
        const char kNothing[] = "nothing copied";  // no display shows letters here
        if (!PutClipboardText(kNothing)) return "(the clipboard cannot be set)";
        const DWORD before = GetClipboardSequenceNumber();
        std::ostringstream command;
        command << kXdotool << " key --delay " << delayMs << " " << keys << " ctrl+c";
        if (!RunUnixCommand(command.str())) return "(xdotool did not run)";
        // The clipboard is opened only once it has changed (or now and then),
        // so that the program's copy does not find it held open by this one.
        // A copy still fails while Wine's clipboard manager holds it open
        // (just after the text above was put there): then Ctrl+C again,
        // which copies the same display.
        std::string text;
        int polls = 0;
        const auto copied = [&] {
            if (GetClipboardSequenceNumber() == before && ++polls % 10 != 0) return false;
            return ClipboardText(text) && text != kNothing;
        };
        if (WaitUntil(copied, 10000)) return text;
        RunUnixCommand(std::string(kXdotool) + " key ctrl+c");
        return WaitUntil(copied) ? text : "(nothing copied; the display shows " + m_kelvane.Display() + ")";
    }

    // Clicks the button with the real mouse, as a person does.
    void XClick(int controlId)
    {
        RECT rect;
        ASSERT_TRUE(GetWindowRect(GetDlgItem(m_kelvane.Window(), controlId), &rect));
        std::ostringstream click;
        click << kXdotool << " mousemove " << (rect.left + rect.right) / 2 << " " << (rect.top + rect.bottom) / 2
              << " click 1";
        ASSERT_TRUE(RunUnixCommand(click.str()));
    }

    HWND Focus() const
    {
        GUITHREADINFO info = {};
        info.cbSize = sizeof info;
        if (!GetGUIThreadInfo(GetWindowThreadProcessId(m_kelvane.Window(), nullptr), &info)) return nullptr;
        return info.hwndFocus;
    }
    int FocusId() const { return GetDlgCtrlID(Focus()); }
    bool IsButtonFocus() const
    {
        char className[16] = "";
        return GetClassNameA(Focus(), className, sizeof className) > 0 && lstrcmpiA(className, "Button") == 0;
    }

    // Each row typed on the main keyboard row (X key names), from a fresh "C".
    void ExpectTypedRowsWork()
    {
        struct Row { const char* keys; const char* display; };
        const Row rows[] = {
            {"1 2 plus 3 equal", "15"},
            {"2 asterisk 3 equal", "6"},
            {"7 slash 2 equal", "3.5"},
            {"5 minus 8 equal", "-3"},
            {"1 period 5 plus 1 equal", "2.5"},
            {"4 plus 5 Return", "9"},
            {"1 2 3 BackSpace", "12"},
        };
        for (const Row& row : rows) {
            XKeys("Delete");
            ASSERT_TRUE(WaitForDisplay(m_kelvane, "")) << m_kelvane.Display();  // Delete clears like "C"
            XKeys(row.keys);
            EXPECT_TRUE(WaitForDisplay(m_kelvane, row.display)) << row.keys << " showed " << m_kelvane.Display();
        }
    }

    CKelvane m_kelvane;
};

TEST_F(KelvaneKeyboardTest, TheMainKeyboardRowWorksFromTheStart)
{
    EXPECT_EQ(FocusId(), IDC_DISPLAY);  // not "終了", where Space would end the program
    ExpectTypedRowsWork();
}

TEST_F(KelvaneKeyboardTest, SpaceAfterTheStartPressesNothing)
{
    XKeys("4 2");
    ASSERT_TRUE(WaitForDisplay(m_kelvane, "42"));
    XKeys("space space");
    XKeys("3");
    EXPECT_TRUE(WaitForDisplay(m_kelvane, "423")) << m_kelvane.Display();
    EXPECT_TRUE(m_kelvane.IsRunning());
}

TEST_F(KelvaneKeyboardTest, AButtonClickedWithTheMouseLeavesTheKeysWorking)
{
    XKeys("3 0");
    ASSERT_TRUE(WaitForDisplay(m_kelvane, "30"));
    XClick(IDC_FN_SIN);
    ASSERT_TRUE(WaitForDisplay(m_kelvane, "0.5")) << m_kelvane.Display();
    // The focus goes back to rest: Space does not press sin() again.
    EXPECT_TRUE(WaitUntil([&] { return FocusId() == IDC_DISPLAY; })) << FocusId();
    XKeys("space");
    XKeys("plus 1 equal");
    EXPECT_TRUE(WaitForDisplay(m_kelvane, "1.5")) << m_kelvane.Display();
    ExpectTypedRowsWork();
}

TEST_F(KelvaneKeyboardTest, TabMovesToTheButtonsAndSpacePressesTheOneReached)
{
    XKeys("7");
    ASSERT_TRUE(WaitForDisplay(m_kelvane, "7"));
    // Tab moves from the display to the first key; the typed keys keep
    // working there.
    XKeys("Tab");
    ASSERT_TRUE(WaitUntil([&] { return FocusId() == IDC_KEY_7; })) << FocusId();
    ExpectTypedRowsWork();
    // Space presses the button Tab reached, for people who work that way.
    ASSERT_EQ(FocusId(), IDC_KEY_7);
    XKeys("Tab Tab");
    ASSERT_TRUE(WaitUntil([&] { return FocusId() == IDC_KEY_9; })) << FocusId();
    XKeys("Delete space");
    EXPECT_TRUE(WaitForDisplay(m_kelvane, "9")) << m_kelvane.Display();
}

TEST_F(KelvaneKeyboardTest, KeypadWorksWhileAButtonHasTheFocus)
{
    XKeys("Tab");  // from the display to the next tab stop, a button
    ASSERT_TRUE(WaitUntil([&] { return IsButtonFocus(); })) << FocusId();

    XKeys("KP_7");
    EXPECT_TRUE(WaitForDisplay(m_kelvane, "7")) << m_kelvane.Display();
    XKeys("KP_Add KP_3 KP_Enter");
    EXPECT_TRUE(WaitForDisplay(m_kelvane, "10")) << m_kelvane.Display();
}

TEST_F(KelvaneKeyboardTest, CtrlCAndCtrlVReachTheWindowThroughTheAccelerators)
{
    XKeys("KP_4 KP_2");
    ASSERT_TRUE(WaitForDisplay(m_kelvane, "42"));
    ASSERT_TRUE(PutClipboardText("old"));
    XKeys("ctrl+c");
    std::string text;
    WaitUntil([&] { return ClipboardText(text) && text == "42"; });
    EXPECT_EQ(text, "42");

    ASSERT_TRUE(PutClipboardText("12.5"));
    XKeys("ctrl+v");
    EXPECT_TRUE(WaitForDisplay(m_kelvane, "12.5")) << m_kelvane.Display();
}

// The keypad, Enter and Backspace are typed keys like the others: the
// window holds no system hot key (one would be posted ahead of keys typed
// before it, and take the keypad from other programs); a WM_HOTKEY with
// one of the keypad's ids still presses its key.
TEST_F(KelvaneKeyboardTest, NoSystemHotKeyIsHeld)
{
    EXPECT_TRUE(KeypadSevenIsFree());
    m_kelvane.Send(WM_HOTKEY, 8007, 0);
    EXPECT_EQ(m_kelvane.Display(), "7");
}

// Keys typed with no pause between them take effect in the order typed:
// Enter, Backspace and the keypad do not overtake the keys before them.
TEST_F(KelvaneKeyboardTest, BurstsTakeEffectInTheOrderTyped)
{
    PointAt(m_kelvane.Window());
    if (HasFatalFailure() || IsSkipped()) return;
    struct Burst { const char* keys; const char* display; };
    const Burst bursts[] = {
        {"1 2 plus 3 4 Return", "46"},
        {"7 asterisk 8 Return", "56"},
        {"1 2 3 BackSpace", "12"},
        {"KP_1 KP_2 KP_Add KP_3 KP_4 KP_Enter", "46"},
        {"KP_7 KP_Multiply KP_8 KP_Enter", "56"},
        {"9 KP_Subtract 4 Return", "5"},  // the keypad's minus is the "－" button
        {"KP_1 KP_Decimal KP_5 KP_Divide 3 equal", "0.5"},
        {"5 BackSpace 6 KP_Add 1 BackSpace 2 Return", "8"},
    };
    for (int round = 0; round < 3; ++round)
        for (const Burst& burst : bursts)
            EXPECT_EQ(TypeAndCopy(std::string("Delete ") + burst.keys, 0), burst.display) << burst.keys;
}

// The first items of the history list, top first, joined by "|".
std::string TopHistoryItems(HWND history, int count)
{
    HWND list = GetDlgItem(history, IDC_HISTORY_LIST);
    std::string items;
    for (int i = 0; i < count; ++i) {
        wchar_t text[256] = L"";
        if (SendMessageW(list, LB_GETTEXTLEN, i, 0) >= 256 || SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text)) < 0)
            break;
        char utf8[1024] = "";
        WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8, nullptr, nullptr);
        items += std::string(utf8) + "|";
    }
    return items;
}

// The digits window and the history list pass the calculator's keys on in
// the order typed too (in the list, Enter and Delete are its own).
TEST_F(KelvaneKeyboardTest, BurstsTypedInTheDigitsAndHistoryWindowsKeepTheirOrder)
{
    m_kelvane.Command(ID_VIEW_DIGITS);
    HWND digits = WaitForProcessWindow(m_kelvane.ProcessId(), DigitsCaption());
    ASSERT_NE(digits, nullptr);
    m_kelvane.Command(ID_VIEW_HISTORY);
    HWND history = WaitForProcessWindow(m_kelvane.ProcessId(), HistoryCaption());
    ASSERT_NE(history, nullptr);
    struct Case { HWND target; const char* keys; };
    const Case cases[] = {
        {digits, "KP_1 KP_2 KP_Add KP_3 KP_4 Return KP_7 KP_Multiply KP_8 KP_Enter 1 2 3 BackSpace plus 0 Return"},
        {history, "1 2 KP_Add 3 4 equal 7 asterisk KP_8 equal KP_1 2 3 BackSpace plus 0 equal"},
    };
    for (const Case& c : cases) {
        PointAt(c.target);
        if (HasFatalFailure() || IsSkipped()) return;
        ASSERT_TRUE(RunUnixCommand(std::string(kXdotool) + " key --delay 0 " + c.keys));
        EXPECT_TRUE(WaitUntil([&] { return TopHistoryItems(history, 3) == "12 + 0 = 12|7 × 8 = 56|12 + 34 = 46|"; }))
            << c.keys << ": " << TopHistoryItems(history, 3);
        EXPECT_EQ(m_kelvane.Display(), "12");
        SendMessageW(history, WM_COMMAND, ID_HISTORY_CLEAR, 0);
    }
}

// One key a person can type: its X name and the key the command line
// names for it.
struct TypedKey {
    const char* xName;
    const char* token;
};

const TypedKey kDigitKeys[] = {
    {"0", "0"}, {"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}, {"5", "5"}, {"6", "6"}, {"7", "7"}, {"8", "8"},
    {"9", "9"}, {"KP_0", "0"}, {"KP_1", "1"}, {"KP_2", "2"}, {"KP_3", "3"}, {"KP_4", "4"}, {"KP_5", "5"},
    {"KP_6", "6"}, {"KP_7", "7"}, {"KP_8", "8"}, {"KP_9", "9"}, {"period", "."}, {"KP_Decimal", "."},
};
const TypedKey kOperatorKeys[] = {
    {"plus", "+"},       {"KP_Add", "+"},      {"minus", "KEY-"},  {"KP_Subtract", "-"}, {"asterisk", "*"},
    {"KP_Multiply", "*"}, {"slash", "/"},      {"KP_Divide", "/"}, {"equal", "="},       {"Return", "="},
    {"KP_Enter", "="},    {"BackSpace", "BS"}, {"Delete", "C"},
};

// A seeded source of small choices, the same on every run.
class CChoices {
public:
    explicit CChoices(uint32_t seed) : m_state(seed) {}
    uint32_t Below(uint32_t n)
    {
        m_state = m_state * 1664525u + 1013904223u;
        return (m_state >> 8) % n;
    }
    template <size_t N>
    const TypedKey& Pick(const TypedKey (&keys)[N])
    {
        return keys[Below(N)];
    }

private:
    uint32_t m_state;
};

// A random line of typed keys: runs of digits between operators, Enter,
// Backspace and Delete, on the main keys and the keypad.
std::vector<TypedKey> RandomLine(CChoices& choices)
{
    std::vector<TypedKey> keys;
    const uint32_t count = 3 + choices.Below(10);
    while (keys.size() < count) {
        const uint32_t digits = choices.Below(4);
        for (uint32_t i = 0; i < digits; ++i) keys.push_back(choices.Pick(kDigitKeys));
        keys.push_back(choices.Pick(kOperatorKeys));
    }
    return keys;
}

// Random lines typed at 0, 5 and 20 ms between keys, with the digits and
// the history window open (each key then costs the window more), give
// what the command line's panel gives for the same keys, line by line.
TEST_F(KelvaneKeyboardTest, RandomLinesGiveWhatTheCommandLineGives)
{
    m_kelvane.Command(ID_VIEW_DIGITS);
    ASSERT_NE(WaitForProcessWindow(m_kelvane.ProcessId(), DigitsCaption()), nullptr);
    m_kelvane.Command(ID_VIEW_HISTORY);
    ASSERT_NE(WaitForProcessWindow(m_kelvane.ProcessId(), HistoryCaption()), nullptr);
    PointAt(m_kelvane.Window());
    if (HasFatalFailure() || IsSkipped()) return;

    // The command line's calculator: a panel that shows "0" at its start,
    // as the window does, and its error texts in the window's language.
    g_numInput = "";
    g_numAccum = "";
    g_nPendingOp = kOpNone;
    g_numMem1 = "";
    g_numMem2 = "";
    CTextDisplay display;
    CCalculatorPanel panel(display);
    panel.Start();
    panel.SetLanguage(JapaneseUi() ? UiLanguage::kJapanese : UiLanguage::kEnglish);

    CChoices choices(20261218);
    for (int delayMs : {0, 5, 20}) {
        for (int line = 0; line < 40; ++line) {
            std::string typed;
            std::string tokens;
            for (const TypedKey& key : RandomLine(choices)) {
                typed += std::string(typed.empty() ? "" : " ") + key.xName;
                tokens += std::string(tokens.empty() ? "" : " ") + key.token;
                ASSERT_TRUE(PressKeyToken(panel, key.token)) << key.token;
            }
            const std::string shown = TypeAndCopy(typed, delayMs);
            // After a wrong line the two calculators part for good: the
            // first one tells.
            ASSERT_EQ(shown, display.Text()) << delayMs << " ms between keys, line " << line << ": " << typed << " ("
                                             << tokens << ")";
        }
    }
}

}  // namespace
