// Real keys through X (xdotool, run by Wine as a Unix program) while the
// calculator is the active window, and the hot keys following activation.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "KelvaneProcess.h"
#include "resource.h"

namespace {

const char kXdotool[] = "/usr/bin/xdotool";

bool WaitForDisplay(const CKelvane& kelvane, const std::string& text)
{
    return WaitUntil([&] { return kelvane.Display() == text; });
}

// Dispatches what waits in this thread's queue (the test's own windows).
void PumpOwnMessages()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&msg);
}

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
        if (GetFileAttributesA(kXdotool) == INVALID_FILE_ATTRIBUTES) {
            // Under CI a missing tool fails the run instead of thinning it.
            const char* ci = std::getenv("CI");
            if (ci && *ci) FAIL() << "xdotool is not installed (Debian: xdotool)";
            GTEST_SKIP() << "xdotool is not installed (Debian: xdotool)";
        }
        RECT rect;
        GetWindowRect(m_kelvane.Window(), &rect);
        std::ostringstream move;
        move << kXdotool << " mousemove " << (rect.left + rect.right) / 2 << " " << (rect.top + rect.bottom) / 2;
        ASSERT_TRUE(RunUnixCommand(move.str()));
        ASSERT_TRUE(RunUnixCommand(std::string(kXdotool) + " key --delay 50 " + keys));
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

TEST_F(KelvaneKeyboardTest, HotKeysAreHeldOnlyWhileTheWindowIsActive)
{
    EXPECT_FALSE(KeypadSevenIsFree());  // the calculator holds it

    // Another window becomes active: the calculator lets the keys go.
    HWND other = CreateWindowExA(0, "STATIC", "other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 400, 200, 100, nullptr,
                                 nullptr, nullptr, nullptr);
    ASSERT_NE(other, nullptr);
    SetForegroundWindow(other);
    const bool freed = WaitUntil([] {
        PumpOwnMessages();
        return KeypadSevenIsFree();
    });
    EXPECT_TRUE(freed);
    DestroyWindow(other);

    // Active again: held again. This thread's queue is pumped while it
    // waits, as above: the activation passes through the window it owned.
    SetForegroundWindow(m_kelvane.Window());
    EXPECT_TRUE(WaitUntil([] {
        PumpOwnMessages();
        return !KeypadSevenIsFree();
    }));
    m_kelvane.Send(WM_HOTKEY, 8007, 0);
    EXPECT_EQ(m_kelvane.Display(), "7");
}

}  // namespace
