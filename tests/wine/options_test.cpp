// The options dialog: the slider shows the stored root precision (clamped
// to 1..100, the value written back), text 1012 follows it, OK keeps a new
// position, Cancel drops it.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include "KelvaneProcess.h"
#include "resource.h"

namespace {

std::vector<uint8_t> SettingsWithPrecision(int32_t precision)
{
    std::vector<uint8_t> bytes(4000, 0);
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<uint8_t>(static_cast<uint32_t>(precision) >> (8 * i));
    return bytes;
}

int32_t StoredPrecision(const std::string& path)
{
    std::vector<uint8_t> bytes = ReadFileBytes(path);
    if (bytes.size() < 4)
        return INT32_MIN;
    return static_cast<int32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24);
}

// Waits until the page's text 1012 shows text (its timer ticks every 100 ms).
bool WaitForValueText(HWND page, const std::string& text)
{
    return WaitUntil([&] { return ItemText(page, IDC_ROOT_VALUE) == text; });
}

class KelvaneOptionsTest : public ::testing::Test {
protected:
    // Starts the program with a settings file holding precision (none when
    // writeFile is false) and opens the options dialog.
    void Open(bool writeFile, int32_t precision = 0, const std::vector<uint8_t>* raw = nullptr)
    {
        if (raw != nullptr)
            WriteFileBytes(m_kelvane.SettingsPath(), *raw);
        else if (writeFile)
            WriteFileBytes(m_kelvane.SettingsPath(), SettingsWithPrecision(precision));
        ASSERT_TRUE(m_kelvane.Start());
        OpenDialog();
    }
    // Opens the options dialog, found by its caption (by default in the UI
    // language).
    void OpenDialog(const char* caption = nullptr)
    {
        m_kelvane.Post(WM_COMMAND, ID_OPTIONS, 0);
        m_options = WaitForProcessWindow(m_kelvane.ProcessId(),
                                         caption != nullptr ? caption : InUiLanguage("オプション設定", "Options"));
        ASSERT_NE(m_options, nullptr);
        m_page = FindChildDialog(m_options);
        ASSERT_NE(m_page, nullptr) << "no page";
        m_slider = GetDlgItem(m_page, IDC_ROOT_SLIDER);
        ASSERT_NE(m_slider, nullptr);
    }
    void Dismiss(int button)
    {
        SendMessageA(GetDlgItem(m_options, button), BM_CLICK, 0, 0);
        ASSERT_TRUE(WaitUntilWindowGone(m_options));
    }
    void TearDown() override
    {
        if (m_kelvane.IsRunning())
            m_kelvane.Close();
    }
    int SliderPos() const { return static_cast<int>(SendMessageA(m_slider, TBM_GETPOS, 0, 0)); }

    CKelvane m_kelvane;
    HWND m_options = nullptr;
    HWND m_page = nullptr;
    HWND m_slider = nullptr;
};

TEST_F(KelvaneOptionsTest, ShowsTheDefaultSettingOnTheFirstTab)
{
    Open(false);
    EXPECT_EQ(SliderPos(), 10);
    EXPECT_TRUE(WaitForValueText(m_page, "10"));
    EXPECT_EQ(SendMessageA(GetDlgItem(m_options, IDC_OPTIONS_TAB), TCM_GETITEMCOUNT, 0, 0), 2);  // "ルート精度", "記憶"
    EXPECT_EQ(SendMessageA(GetDlgItem(m_options, IDC_OPTIONS_TAB), TCM_GETCURSEL, 0, 0), 0);
    EXPECT_TRUE(IsWindowVisible(m_page));
    EXPECT_FALSE(IsWindowEnabled(m_kelvane.Window()));  // modal over the calculator
    Dismiss(IDCANCEL);
    EXPECT_TRUE(IsWindowEnabled(m_kelvane.Window()));
}

// Stored setting and where the slider stands.
struct ClampCase {
    int32_t stored;
    int shown;
};

class KelvaneOptionsClampTest : public KelvaneOptionsTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(KelvaneOptionsClampTest, SliderClampsTheStoredSetting)
{
    Open(true, GetParam().stored);
    EXPECT_EQ(SliderPos(), GetParam().shown);
    EXPECT_TRUE(WaitForValueText(m_page, std::to_string(GetParam().shown)));
    Dismiss(IDCANCEL);
    EXPECT_EQ(m_kelvane.Close(), 0u);
    // Cancel keeps the setting; what is written back is the value shown.
    EXPECT_EQ(StoredPrecision(m_kelvane.SettingsPath()), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Settings, KelvaneOptionsClampTest, ::testing::Values(
    ClampCase{42, 42}, ClampCase{1, 1}, ClampCase{100, 100},
    ClampCase{0, 1}, ClampCase{-7, 1}, ClampCase{500, 100}));

TEST_F(KelvaneOptionsTest, EmptySettingsFileGivesTheDefaultTen)
{
    std::vector<uint8_t> empty;
    Open(true, 0, &empty);
    EXPECT_EQ(SliderPos(), 10);
    EXPECT_TRUE(WaitForValueText(m_page, "10"));
    Dismiss(IDCANCEL);
    EXPECT_EQ(m_kelvane.Close(), 0u);
    EXPECT_EQ(ReadFileBytes(m_kelvane.SettingsPath()), SettingsWithPrecision(10));
}

TEST_F(KelvaneOptionsTest, OkKeepsTheNewPositionForTheNextRun)
{
    Open(false);
    SendMessageA(m_slider, TBM_SETPOS, TRUE, 42);
    EXPECT_TRUE(WaitForValueText(m_page, "42"));
    Dismiss(IDOK);
    EXPECT_EQ(m_kelvane.Close(), 0u);
    EXPECT_EQ(ReadFileBytes(m_kelvane.SettingsPath()), SettingsWithPrecision(42));
}

TEST_F(KelvaneOptionsTest, CancelDropsTheNewPosition)
{
    Open(false);
    SendMessageA(m_slider, TBM_SETPOS, TRUE, 77);
    EXPECT_TRUE(WaitForValueText(m_page, "77"));
    Dismiss(IDCANCEL);
    EXPECT_EQ(m_kelvane.Close(), 0u);
    EXPECT_EQ(StoredPrecision(m_kelvane.SettingsPath()), 10);
}

TEST_F(KelvaneOptionsTest, ReopensWithTheAcceptedSetting)
{
    Open(false);
    SendMessageA(m_slider, TBM_SETPOS, TRUE, 64);
    Dismiss(IDOK);
    OpenDialog();  // the page window is made anew, with a new timer
    EXPECT_EQ(SliderPos(), 64);
    EXPECT_TRUE(WaitForValueText(m_page, "64"));
    SendMessageA(m_slider, TBM_SETPOS, TRUE, 3);
    EXPECT_TRUE(WaitForValueText(m_page, "3"));
    Dismiss(IDCANCEL);
}

// The language chosen in the options: what the combo box offers, and the
// calculator's texts after OK, Cancel and a switch back.
struct LanguageSwitchCase {
    int choice;  // automatic, Japanese, English
    const char* caption;
    const char* backspace;
    const char* optionsCaption;  // when the dialog opens again
    const char* error;           // "C log10"
};

class KelvaneLanguageSwitchTest : public KelvaneOptionsTest, public ::testing::WithParamInterface<LanguageSwitchCase> {};

TEST_P(KelvaneLanguageSwitchTest, OkAppliesTheLanguageAtOnceAndCancelDoesNot)
{
    const LanguageSwitchCase& c = GetParam();
    Open(false);
    ASSERT_TRUE(m_kelvane.Press("1 2 + 3"));
    HWND combo = GetDlgItem(m_options, IDC_LANGUAGE);
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(SendMessageW(combo, CB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 0);  // automatic until chosen
    SendMessageW(combo, CB_SETCURSEL, c.choice, 0);
    Dismiss(IDOK);
    EXPECT_EQ(WindowText(m_kelvane.Window()), c.caption);
    EXPECT_EQ(ItemText(m_kelvane.Window(), IDC_KEY_BACKSPACE), c.backspace);
    EXPECT_EQ(m_kelvane.Display(), "3");  // the calculation goes on
    ASSERT_TRUE(m_kelvane.Press("="));
    EXPECT_EQ(m_kelvane.Display(), "15");

    // The choice is kept for the next run.
    EXPECT_EQ(m_kelvane.Close(), 0u);
    ASSERT_TRUE(m_kelvane.Start(c.caption));
    EXPECT_EQ(ItemText(m_kelvane.Window(), IDC_KEY_BACKSPACE), c.backspace);

    // The dialog opens in the new language with the choice selected;
    // Cancel after choosing another changes nothing.
    OpenDialog(c.optionsCaption);
    combo = GetDlgItem(m_options, IDC_LANGUAGE);
    EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), c.choice);
    SendMessageW(combo, CB_SETCURSEL, c.choice == 1 ? 2 : 1, 0);
    Dismiss(IDCANCEL);
    EXPECT_EQ(WindowText(m_kelvane.Window()), c.caption);

    // Back to automatic: the system's language again, also at the next run;
    // an error on the display is shown again in it.
    ASSERT_TRUE(m_kelvane.Press("C log10"));
    EXPECT_EQ(m_kelvane.Display(), c.error);
    OpenDialog(c.optionsCaption);
    SendMessageW(GetDlgItem(m_options, IDC_LANGUAGE), CB_SETCURSEL, 0, 0);
    Dismiss(IDOK);
    EXPECT_EQ(WindowText(m_kelvane.Window()), MainCaption());
    EXPECT_EQ(m_kelvane.Display(), InUiLanguageError("エラー"));
    EXPECT_EQ(m_kelvane.Close(), 0u);
    ASSERT_TRUE(m_kelvane.Start());
}

INSTANTIATE_TEST_SUITE_P(Choices, KelvaneLanguageSwitchTest, ::testing::Values(
    LanguageSwitchCase{1, "Kelvane桁計算機 Ver 0.2", "一文字消す", "オプション設定", "エラー"},
    LanguageSwitchCase{2, "Kelvane Digit Calculator Ver 0.2", "Backspace", "Options", "Error"}));

}  // namespace
