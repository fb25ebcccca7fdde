// The digits window and the note under the keys, driven from outside: F2
// (a real key through X) and the menu open it, the calculator's keys update
// it, its text read back through the wide calls is the layout of the
// display and the memories, Esc hides it and leaves the calculator, and
// Ctrl+C in it puts the plain number on the clipboard.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "DigitLayout.h"
#include "Elementary.h"
#include "KelvaneProcess.h"
#include "StateRecord.h"
#include "WideText.h"
#include "resource.h"

namespace {

const char kXdotool[] = "/usr/bin/xdotool";
// The digits window's caption in the UI language.
const char* DigitsCaption() { return InUiLanguage("全桁表示", "All Digits"); }

// The whole text of a window, however long.
std::string LongWindowText(HWND hWnd)
{
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(hWnd, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, kSendTimeoutMs, &length)) return "<no answer>";
    std::vector<wchar_t> text(length + 1);
    DWORD_PTR got = 0;
    if (!SendMessageTimeoutW(hWnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_NORMAL,
                             kSendTimeoutMs, &got))
        return "<no answer>";
    return Narrow(text.data(), static_cast<int>(got));
}

// The row length the window chose, found by trying them all: the text must
// be the layout of these three texts for one of them.
// The layout's language: the program's, which follows the UI language.
UiLanguage UiLanguageOfTest() { return JapaneseUi() ? UiLanguage::kJapanese : UiLanguage::kEnglish; }

int MatchingRowLength(const std::string& shown, const std::string& display, const std::string& mem1,
                      const std::string& mem2)
{
    for (int perRow = 1; perRow <= 400; perRow += perRow < 10 ? 1 : 10) {
        if (JoinDigitLines(DigitReport(display.c_str(), mem1.c_str(), mem2.c_str(), perRow, true, UiLanguageOfTest()), "\r\n") == shown)
            return perRow;
    }
    return 0;
}

class DigitsWindowTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_kelvane.Start()); }
    void TearDown() override { m_kelvane.Close(); }

    HWND OpenByMenu()
    {
        m_kelvane.Command(ID_VIEW_DIGITS);
        return WaitForProcessWindow(m_kelvane.ProcessId(), DigitsCaption());
    }
    std::string DigitsText(HWND digits) const { return LongWindowText(GetDlgItem(digits, IDC_DIGITS_TEXT)); }

    // Presses keys with xdotool on the window under the pointer (no window
    // manager runs: X sends keys to the window under the pointer).
    void XKeys(HWND target, const std::string& keys)
    {
        if (GetFileAttributesA(kXdotool) == INVALID_FILE_ATTRIBUTES) {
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
        ASSERT_TRUE(RunUnixCommand(std::string(kXdotool) + " key --delay 50 " + keys));
    }

    static bool WaitForHidden(HWND hWnd)
    {
        return WaitUntil([&] { return !IsWindowVisible(hWnd); });
    }

    static bool WaitForClipboard(const std::string& expected, std::string& text)
    {
        return WaitUntil([&] { return ClipboardText(text) && text == expected; });
    }

    CKelvane m_kelvane;
};

TEST_F(DigitsWindowTest, NoteShowsTheDisplaysSignificantDigits)
{
    EXPECT_EQ(ItemText(m_kelvane.Window(), IDC_DIGIT_NOTE), InUiLanguage("有効 1 桁", "significant digits: 1"));  // the "0" at start
    ASSERT_TRUE(m_kelvane.Press("PI M1< 1 / 7 ="));
    EXPECT_EQ(ItemText(m_kelvane.Window(), IDC_DIGIT_NOTE), InUiLanguage("有効 990 桁", "significant digits: 990"));
    ASSERT_TRUE(m_kelvane.Press("C"));
    EXPECT_EQ(ItemText(m_kelvane.Window(), IDC_DIGIT_NOTE), "");  // an empty display
    ASSERT_TRUE(m_kelvane.Press("log10"));
    EXPECT_EQ(m_kelvane.Display(), InUiLanguageError("エラー"));
    EXPECT_EQ(ItemText(m_kelvane.Window(), IDC_DIGIT_NOTE), "");  // an error text
    // A hot key and a key-down reach it too.
    m_kelvane.Send(WM_HOTKEY, 8007, 0);
    EXPECT_EQ(ItemText(m_kelvane.Window(), IDC_DIGIT_NOTE), InUiLanguage("有効 1 桁", "significant digits: 1"));
    m_kelvane.Send(WM_KEYDOWN, '5', 0);
    EXPECT_EQ(ItemText(m_kelvane.Window(), IDC_DIGIT_NOTE), InUiLanguage("有効 2 桁", "significant digits: 2"));
}

TEST_F(DigitsWindowTest, F2ShowsEveryDigitOfTheDisplayAndTheMemories)
{
    ASSERT_TRUE(m_kelvane.Press("PI M1< 1 / 7 ="));
    XKeys(m_kelvane.Window(), "F2");
    HWND digits = WaitForProcessWindow(m_kelvane.ProcessId(), DigitsCaption());
    ASSERT_NE(digits, nullptr) << "F2 opened no window captioned " << DigitsCaption();
    EXPECT_EQ(GetWindow(digits, GW_OWNER), m_kelvane.Window());

    const std::string display = m_kelvane.Display();
    ASSERT_EQ(display.size(), 992u);  // "0." and 990 decimals
    const std::string shown = DigitsText(digits);
    // Opened at its first size, the window holds rows of 50 digits.
    EXPECT_EQ(MatchingRowLength(shown, display, kPi, ""), 50) << shown;
    EXPECT_NE(shown.find(InUiLanguage("M1: 整数 1 桁 / 小数 998 桁 / 有効 999 桁", "M1: digits: 1 integer / 998 decimal / 999 significant")), std::string::npos) << shown;
    EXPECT_NE(shown.find(" 501  2857142857 1428571428"), std::string::npos) << shown;
    EXPECT_NE(shown.find(InUiLanguage("M2: 空", "M2: empty")), std::string::npos);

    // F2 again keeps the one window and leaves it open.
    XKeys(m_kelvane.Window(), "F2");
    EXPECT_EQ(WaitForProcessWindow(m_kelvane.ProcessId(), DigitsCaption()), digits);
}

TEST_F(DigitsWindowTest, FollowsKeysMemoriesAndPasteAndTheWidth)
{
    HWND digits = OpenByMenu();
    ASSERT_NE(digits, nullptr) << "the menu item opened no window";
    EXPECT_NE(MatchingRowLength(DigitsText(digits), "0", "", ""), 0) << DigitsText(digits);

    struct Step {
        const char* keys;
        const char* mem1;
        const char* mem2;
    };
    const Step steps[] = {
        {"1 2 .", "", ""},      // the entry as it stands
        {"5 M2<", "", "12.5"},  // a memory key that leaves the display alone
        {"- 3 =", "", "12.5"},
        {"M1+", "-3", "12.5"},
        {"2 arcsin()", "-3", "12.5"},  // an error text
        {"C 2 route", "-3", "12.5"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.keys);
        ASSERT_TRUE(m_kelvane.Press(step.keys));
        EXPECT_NE(MatchingRowLength(DigitsText(digits), m_kelvane.Display(), step.mem1, step.mem2), 0)
            << DigitsText(digits);
    }
    ASSERT_TRUE(PutClipboardText("1,234.5"));
    m_kelvane.Command(ID_EDIT_PASTE_MENU);
    EXPECT_NE(MatchingRowLength(DigitsText(digits), "1234.5", "-3", "12.5"), 0) << DigitsText(digits);

    // A narrower window holds fewer digits a row; the text is laid out again.
    ASSERT_TRUE(m_kelvane.Press("PI"));
    const int wide = MatchingRowLength(DigitsText(digits), kPi, "-3", "12.5");
    RECT rect;
    GetWindowRect(digits, &rect);
    SetWindowPos(digits, nullptr, 0, 0, (rect.right - rect.left) / 2, rect.bottom - rect.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const int narrow = MatchingRowLength(DigitsText(digits), kPi, "-3", "12.5");
    EXPECT_GT(wide, narrow);
    EXPECT_GT(narrow, 0);
}

// A person who clicked into the digits window goes on typing: the
// calculator's keys (main row, keypad, Enter, Backspace) reach the
// calculator, and the window follows.
TEST_F(DigitsWindowTest, KeysTypedInItReachTheCalculator)
{
    HWND digits = OpenByMenu();
    ASSERT_NE(digits, nullptr);
    XKeys(digits, "1 2 BackSpace 7 KP_Multiply KP_3 Return");
    EXPECT_TRUE(WaitUntil([&] { return m_kelvane.Display() == "51"; })) << m_kelvane.Display();
    EXPECT_TRUE(IsWindowVisible(digits));  // Enter is the calculator's =, not the window's OK
    EXPECT_TRUE(WaitUntil([&] { return MatchingRowLength(DigitsText(digits), "51", "", "") != 0; }))
        << DigitsText(digits);
    // The typed operators of every layout, and Delete, as in the calculator.
    XKeys(digits, "Delete 6 asterisk 7 minus 2 slash 4 plus period 5 equal");
    EXPECT_TRUE(WaitUntil([&] { return m_kelvane.Display() == "10.5"; })) << m_kelvane.Display();
}

TEST_F(DigitsWindowTest, EscHidesItAndTheCalculatorStays)
{
    HWND digits = OpenByMenu();
    ASSERT_NE(digits, nullptr);
    XKeys(digits, "Escape");
    EXPECT_TRUE(WaitForHidden(digits));
    EXPECT_TRUE(m_kelvane.IsRunning());
    EXPECT_TRUE(IsWindowVisible(m_kelvane.Window()));
    ASSERT_TRUE(m_kelvane.Press("4 2"));
    EXPECT_EQ(m_kelvane.Display(), "42");

    // The close box hides it as well; the menu brings it back with the new display.
    EXPECT_EQ(OpenByMenu(), digits);
    EXPECT_NE(MatchingRowLength(DigitsText(digits), "42", "", ""), 0);
    PostMessageW(digits, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(WaitForHidden(digits));
    EXPECT_TRUE(m_kelvane.IsRunning());
}

TEST_F(DigitsWindowTest, CtrlCCopiesThePlainNumber)
{
    ASSERT_TRUE(m_kelvane.Press("6 / 7 - 1 ="));  // -0.142857... with 990 decimals
    const std::string display = m_kelvane.Display();
    ASSERT_EQ(display.substr(0, 5), "-0.14");
    HWND digits = OpenByMenu();
    ASSERT_NE(digits, nullptr);
    HWND text = GetDlgItem(digits, IDC_DIGITS_TEXT);

    // Nothing selected: the whole number.
    SendMessageW(text, EM_SETSEL, 0, 0);
    ASSERT_TRUE(PutClipboardText("old"));
    XKeys(digits, "ctrl+c");
    std::string copied;
    EXPECT_TRUE(WaitForClipboard(display, copied)) << copied;

    // A selection from the start of the second row of decimals: its digits
    // only, without the position and the gap.
    const std::string shown = LongWindowText(text);
    const int perRow = MatchingRowLength(shown, display, "", "");
    ASSERT_GE(perRow, 20);
    const std::vector<DigitLine> lines = DigitReport(display.c_str(), "", "", perRow, true, UiLanguageOfTest());
    char lead[16];
    std::snprintf(lead, sizeof lead, "%4d  ", perRow + 1);  // the row that begins at decimal perRow + 1
    size_t from = 0;                                         // its UTF-16 offset
    size_t row = 0;
    for (; row < lines.size() && lines[row].text.compare(0, 6, lead) != 0; ++row)
        from += Widen(lines[row].text.c_str()).size() + 2;  // and the line end
    ASSERT_LT(row, lines.size()) << shown;
    SendMessageW(text, EM_SETSEL, from, from + 6 + 10 + 1 + 5);  // the position, a group, a gap, five digits
    ASSERT_TRUE(PutClipboardText("old"));
    XKeys(digits, "ctrl+c");
    EXPECT_TRUE(WaitForClipboard(display.substr(3 + perRow, 15), copied)) << copied;

    // The text's own Copy (its context menu sends WM_COPY) gives the same.
    ASSERT_TRUE(PutClipboardText("old"));
    SendMessageW(text, WM_COPY, 0, 0);
    EXPECT_TRUE(WaitForClipboard(display.substr(3 + perRow, 15), copied)) << copied;
}

// The next run opens the window again where it stood, with the kept
// numbers laid out; a window closed before the end stays closed.
TEST(DigitsWindowKept, OpenStateAndPlaceComeBack)
{
    RECT placed = {};
    CKelvane first;
    ASSERT_TRUE(first.Start());
    ASSERT_TRUE(first.Press("PI M1<"));
    first.Command(ID_VIEW_DIGITS);
    HWND digits = WaitForProcessWindow(first.ProcessId(), DigitsCaption());
    ASSERT_NE(digits, nullptr);
    SetWindowPos(digits, nullptr, 40, 60, 500, 300, SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_TRUE(GetWindowRect(digits, &placed));
    EXPECT_EQ(first.Close(), 0u);

    CKelvane second;
    WriteFileBytes(second.SettingsPath(), ReadFileBytes(first.SettingsPath()));
    ASSERT_TRUE(second.Start());
    digits = WaitForProcessWindow(second.ProcessId(), DigitsCaption());
    ASSERT_NE(digits, nullptr) << "the window left open did not open again";
    RECT again = {};
    ASSERT_TRUE(GetWindowRect(digits, &again));
    EXPECT_EQ(again.left, placed.left);
    EXPECT_EQ(again.top, placed.top);
    EXPECT_EQ(again.right, placed.right);
    EXPECT_EQ(again.bottom, placed.bottom);
    EXPECT_NE(MatchingRowLength(LongWindowText(GetDlgItem(digits, IDC_DIGITS_TEXT)), second.Display(), kPi, ""), 0);
    PostMessageW(digits, WM_SYSCOMMAND, SC_CLOSE, 0);  // closed before the end
    WaitUntil([&] { return !IsWindowVisible(digits); });
    EXPECT_EQ(second.Close(), 0u);

    CKelvane third;
    WriteFileBytes(third.SettingsPath(), ReadFileBytes(second.SettingsPath()));
    ASSERT_TRUE(third.Start());
    third.Send(WM_NULL, 0, 0);  // a round trip: whatever the start opens is open by now
    HWND none = nullptr;
    EnumThreadWindows(
        GetWindowThreadProcessId(third.Window(), nullptr),
        [](HWND hWnd, LPARAM found) {
            if (IsWindowVisible(hWnd) && WindowText(hWnd) == DigitsCaption()) *reinterpret_cast<HWND*>(found) = hWnd;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&none));
    EXPECT_EQ(none, nullptr) << "a window closed in the last run opened again";
    EXPECT_EQ(third.Close(), 0u);
}

// A stored place off every screen, or beyond any, opens the window on the
// nearest screen's work area, and that place is what the file keeps.
TEST(DigitsWindowKept, PlaceOffEveryScreenOpensOnOne)
{
    const WindowRect places[] = {
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
        {-32768, -32768, -32268, -32468},
        {100000, 100000, 100600, 100400},
        {-5000, 200, -4400, 500},    // a monitor left of this one, gone since
        {1200, 900, 1800, 1300},     // half over the corner
    };
    for (const WindowRect& place : places) {
        std::ostringstream name;
        name << place.left << "," << place.top << "," << place.right << "," << place.bottom;
        CStateRecord stored;
        stored.settings.SetDigitsWindowOpen(true);
        stored.settings.SetDigitsWindowPlacement(place);
        std::vector<uint8_t> file(4000, 0);
        file[0] = 10;
        ASSERT_TRUE(WriteStateRecord(stored, file.data() + 4));

        CKelvane kelvane;
        WriteFileBytes(kelvane.SettingsPath(), file);
        ASSERT_TRUE(kelvane.Start());
        HWND digits = WaitForProcessWindow(kelvane.ProcessId(), DigitsCaption());
        ASSERT_NE(digits, nullptr) << name.str();
        RECT shown = {};
        ASSERT_TRUE(GetWindowRect(digits, &shown));
        MONITORINFO monitor = {};
        monitor.cbSize = sizeof monitor;
        ASSERT_TRUE(GetMonitorInfoW(MonitorFromWindow(digits, MONITOR_DEFAULTTONEAREST), &monitor));
        const RECT& work = monitor.rcWork;
        EXPECT_TRUE(shown.left >= work.left && shown.top >= work.top && shown.right <= work.right &&
                    shown.bottom <= work.bottom && shown.left < shown.right && shown.top < shown.bottom)
            << name.str() << " opened at " << shown.left << "," << shown.top << "," << shown.right << "," << shown.bottom;
        EXPECT_EQ(kelvane.Close(), 0u);

        CStateRecord kept;
        std::vector<uint8_t> saved = ReadFileBytes(kelvane.SettingsPath());
        ASSERT_EQ(saved.size(), 4000u);
        ASSERT_EQ(ReadStateRecord(saved.data() + 4, kept), RecordReading::kValid);
        ASSERT_TRUE(kept.settings.HasDigitsWindowPlacement());
        const WindowRect& again = kept.settings.DigitsWindowPlacement();
        EXPECT_TRUE(again.left >= work.left && again.top >= work.top && again.right <= work.right &&
                    again.bottom <= work.bottom)
            << name.str() << " kept as " << again.left << "," << again.top << "," << again.right << "," << again.bottom;
    }
}

}  // namespace
