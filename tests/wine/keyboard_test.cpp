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

    CKelvane m_kelvane;
};

TEST_F(KelvaneKeyboardTest, KeypadWorksWhileAButtonHasTheFocus)
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetGUIThreadInfo(GetWindowThreadProcessId(m_kelvane.Window(), nullptr), &info));
    EXPECT_EQ(GetDlgCtrlID(info.hwndFocus), IDOK);  // the focus starts on "終了"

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
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&msg);
        return KeypadSevenIsFree();
    });
    EXPECT_TRUE(freed);
    DestroyWindow(other);

    // Active again: held again.
    SetForegroundWindow(m_kelvane.Window());
    EXPECT_TRUE(WaitUntil([] { return !KeypadSevenIsFree(); }));
    m_kelvane.Send(WM_HOTKEY, 8007, 0);
    EXPECT_EQ(m_kelvane.Display(), "7");
}

}  // namespace
