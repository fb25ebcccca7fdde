// "常に手前に表示" (Always on Top) in the calculator's system menu: the entry
// in each language, its check mark and the window's place above others, in
// this process; and, with Kelvane.exe, the choice kept across a restart.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "KelvaneDlg.h"
#include "KelvaneProcess.h"
#include "KeptState.h"
#include "Settings.h"
#include "StateRecord.h"
#include "TextLanguage.h"
#include "WideText.h"
#include "resource.h"

namespace {

bool IsTopmost(HWND hWnd) { return (GetWindowLongW(hWnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

bool IsChecked(HMENU menu) { return (GetMenuState(menu, IDM_ALWAYS_ON_TOP, MF_BYCOMMAND) & MF_CHECKED) != 0; }

std::string EntryText(HMENU menu)
{
    wchar_t text[128] = L"";
    GetMenuStringW(menu, IDM_ALWAYS_ON_TOP, text, sizeof text / sizeof text[0], MF_BYCOMMAND);
    return Narrow(text);
}

class AlwaysOnTopWindowTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dialog.Create(IDD_KELVANE_DIALOG, nullptr)); }
    void TearDown() override
    {
        if (m_dialog.m_hWnd != nullptr)
            DestroyWindow(m_dialog.m_hWnd);
        SetTextLanguage(SystemTextLanguage());
    }
    void Toggle() { SendMessageW(m_dialog.m_hWnd, WM_SYSCOMMAND, IDM_ALWAYS_ON_TOP, 0); }
    HMENU SystemMenu() const { return GetSystemMenu(m_dialog.m_hWnd, FALSE); }

    CKeptState m_kept;
    CMyKelvaneDlg m_dialog{m_kept};
};

// The entry stands before the About entry, each after a separator.
TEST_F(AlwaysOnTopWindowTest, EntryStandsInItsOwnGroupBeforeAbout)
{
    HMENU menu = SystemMenu();
    ASSERT_NE(menu, nullptr);
    const int count = GetMenuItemCount(menu);
    ASSERT_GE(count, 4);
    EXPECT_EQ(GetMenuState(menu, count - 4, MF_BYPOSITION) & MF_SEPARATOR, static_cast<UINT>(MF_SEPARATOR));
    EXPECT_EQ(GetMenuItemID(menu, count - 3), static_cast<UINT>(IDM_ALWAYS_ON_TOP));
    EXPECT_EQ(GetMenuItemID(menu, count - 1), static_cast<UINT>(IDM_ABOUTBOX));
    EXPECT_EQ(EntryText(menu), InUiLanguage("常に手前に表示", "Always on Top"));
    EXPECT_FALSE(IsChecked(menu));
    EXPECT_FALSE(IsTopmost(m_dialog.m_hWnd));
}

// The entry turns it on and off again; a language switch in between keeps
// the check mark and gives the entry the other language's text.
TEST_F(AlwaysOnTopWindowTest, EntryTogglesTheWindowAboveOthersAndItsCheck)
{
    struct Step {
        LANGID language;
        const char* text;
        bool onTop;
    };
    const Step steps[] = {
        {kLanguageJapanese, "常に手前に表示", true},
        {kLanguageEnglish, "Always on Top", false},
        {kLanguageEnglish, "Always on Top", true},
        {kLanguageJapanese, "常に手前に表示", false},
    };
    for (const Step& step : steps) {
        Toggle();
        SetTextLanguage(step.language);
        m_dialog.ApplyLanguage();
        EXPECT_EQ(EntryText(SystemMenu()), step.text);
        EXPECT_EQ(IsChecked(SystemMenu()), step.onTop) << step.text;
        EXPECT_EQ(IsTopmost(m_dialog.m_hWnd), step.onTop) << step.text;
        EXPECT_EQ(m_kept.m_settings.AlwaysOnTop(), step.onTop) << step.text;
    }
}

// A kept choice puts the window above others as it opens.
TEST(AlwaysOnTopStart, KeptChoiceOpensTheWindowAboveOthers)
{
    CKeptState kept;
    kept.m_settings.SetAlwaysOnTop(true);
    CMyKelvaneDlg dialog{kept};
    ASSERT_TRUE(dialog.Create(IDD_KELVANE_DIALOG, nullptr));
    EXPECT_TRUE(IsTopmost(dialog.m_hWnd));
    EXPECT_TRUE(IsChecked(GetSystemMenu(dialog.m_hWnd, FALSE)));
    DestroyWindow(dialog.m_hWnd);
}

CStateRecord RecordIn(const std::string& settingsPath)
{
    CStateRecord state;
    const std::vector<uint8_t> file = ReadFileBytes(settingsPath);
    if (file.size() == static_cast<size_t>(kSettingsSize))
        ReadStateRecord(file.data() + 4, state);
    return state;
}

// The program as a person runs it: pinned through the system menu, closed,
// started again (with the same settings file) still pinned, unpinned.
TEST(AlwaysOnTopProgram, ChoiceIsKeptAcrossARestart)
{
    CKelvane first;
    ASSERT_TRUE(first.Start());
    EXPECT_FALSE(IsTopmost(first.Window()));
    first.Post(WM_SYSCOMMAND, IDM_ALWAYS_ON_TOP, 0);
    EXPECT_TRUE(WaitUntil([&] { return IsTopmost(first.Window()); }));
    EXPECT_EQ(first.Close(), 0u);
    EXPECT_TRUE(RecordIn(first.SettingsPath()).settings.AlwaysOnTop());

    CKelvane second;
    WriteFileBytes(second.SettingsPath(), ReadFileBytes(first.SettingsPath()));
    ASSERT_TRUE(second.Start());
    EXPECT_TRUE(IsTopmost(second.Window()));
    second.Post(WM_SYSCOMMAND, IDM_ALWAYS_ON_TOP, 0);
    EXPECT_TRUE(WaitUntil([&] { return !IsTopmost(second.Window()); }));
    EXPECT_EQ(second.Close(), 0u);
    EXPECT_FALSE(RecordIn(second.SettingsPath()).settings.AlwaysOnTop());
}

}  // namespace
