// The calculator window in this process, where its menus, icon and the
// program-wide registers can be looked at directly.
#include <gtest/gtest.h>

#include "KelvaneDlg.h"
#include "Op1.h"
#include "Registers.h"
#include "UiText.h"
#include "WideText.h"
#include "resource.h"

namespace {

// A menu item's text through the wide call, as UTF-8.
std::string MenuText(HMENU menu, int position)
{
    wchar_t text[128] = L"";
    GetMenuStringW(menu, position, text, sizeof text / sizeof text[0], MF_BYPOSITION);
    return Narrow(text);
}

// A window's text through the wide call, as UTF-16.
std::wstring WideWindowText(HWND hWnd)
{
    wchar_t text[256] = L"";
    GetWindowTextW(hWnd, text, sizeof text / sizeof text[0]);
    return text;
}

// The width and height of an icon's image.
SIZE IconSize(HICON icon)
{
    SIZE size = {0, 0};
    ICONINFO info = {};
    if (icon == nullptr || !GetIconInfo(icon, &info))
        return size;
    BITMAP bitmap = {};
    if (info.hbmColor != nullptr && GetObjectW(info.hbmColor, sizeof bitmap, &bitmap)) {
        size = {bitmap.bmWidth, bitmap.bmHeight};
    } else if (info.hbmMask != nullptr && GetObjectW(info.hbmMask, sizeof bitmap, &bitmap)) {
        size = {bitmap.bmWidth, bitmap.bmHeight / 2};  // a monochrome icon: mask over image
    }
    if (info.hbmColor != nullptr)
        DeleteObject(info.hbmColor);
    if (info.hbmMask != nullptr)
        DeleteObject(info.hbmMask);
    return size;
}

class CalculatorWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_numInput = "5";
        g_numAccum = "6";
        g_nPendingOp = kOpAdd;
        g_numMem1 = "7";
        g_numMem2 = "8";
        ASSERT_TRUE(m_dialog.Create(IDD_KELVANE_DIALOG, nullptr));
    }
    void TearDown() override
    {
        if (m_dialog.m_hWnd != nullptr)
            DestroyWindow(m_dialog.m_hWnd);
    }
    std::string Display() const
    {
        char text[kDisplayBufferSize];
        m_dialog.GetText(text, sizeof text);
        return text;
    }
    CMyKelvaneDlg m_dialog;
};

TEST_F(CalculatorWindowTest, OpensWithZeroShownAndEmptyRegisters)
{
    EXPECT_EQ(Display(), "0");
    EXPECT_EQ(g_nPendingOp, kOpNone);
    EXPECT_STREQ(g_numMem1.m_szText, "");
    EXPECT_STREQ(g_numMem2.m_szText, "");
    EXPECT_STREQ(g_numInput.m_szText, "5");  // the "0" is shown, not held
    EXPECT_EQ(std::string(m_dialog.m_numPi.m_szText).size(), 1000u);
}

TEST_F(CalculatorWindowTest, SystemMenuEndsWithTheAboutEntry)
{
    HMENU menu = GetSystemMenu(m_dialog.m_hWnd, FALSE);
    ASSERT_NE(menu, nullptr);
    int count = GetMenuItemCount(menu);
    ASSERT_GE(count, 2);
    EXPECT_EQ(GetMenuState(menu, count - 2, MF_BYPOSITION) & MF_SEPARATOR, static_cast<UINT>(MF_SEPARATOR));
    EXPECT_EQ(GetMenuItemID(menu, count - 1), static_cast<UINT>(IDM_ABOUTBOX));
    EXPECT_EQ(MenuText(menu, count - 1), "Kelvane のﾊﾞｰｼﾞｮﾝ情報(&A)...");
}

TEST_F(CalculatorWindowTest, MenuBarHoldsTheCommands)
{
    HMENU bar = GetMenu(m_dialog.m_hWnd);
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(GetMenuItemCount(bar), 4);
    struct Item {
        int popup;
        int position;
        UINT id;
        const char* text;
    };
    const Item items[] = {
        {0, 0, IDOK, "終了(&X)"},
        {1, 0, ID_EDIT_COPY_MENU, "コピー(&C)\tCtrl+C"},
        {1, 1, ID_EDIT_PASTE_MENU, "貼り付け(&P)\tCtrl+V"},
        {2, 0, ID_VIEW_DIGITS, "全桁表示(&D)\tF2"},
        {3, 0, ID_OPTIONS, "オプション設定(&P)"},
    };
    for (const Item& item : items) {
        HMENU popup = GetSubMenu(bar, item.popup);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(GetMenuItemID(popup, item.position), item.id);
        EXPECT_EQ(MenuText(popup, item.position), item.text);
    }
    EXPECT_EQ(MenuText(bar, 0), "ファイル(&F)");
    EXPECT_EQ(MenuText(bar, 1), "編集(&E)");
    EXPECT_EQ(MenuText(bar, 2), "表示(&V)");
    EXPECT_EQ(MenuText(bar, 3), "オプション(&O)");
}

TEST_F(CalculatorWindowTest, IconsHaveTheSizesTheSystemAsksFor)
{
    auto dragIcon = reinterpret_cast<HICON>(SendMessageW(m_dialog.m_hWnd, WM_QUERYDRAGICON, 0, 0));
    ASSERT_NE(dragIcon, nullptr);
    EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(m_dialog.m_hWnd, WM_GETICON, ICON_BIG, 0)), dragIcon);
    SIZE big = IconSize(dragIcon);
    EXPECT_EQ(big.cx, GetSystemMetrics(SM_CXICON));
    EXPECT_EQ(big.cy, GetSystemMetrics(SM_CYICON));
    SIZE small = IconSize(reinterpret_cast<HICON>(SendMessageW(m_dialog.m_hWnd, WM_GETICON, ICON_SMALL, 0)));
    EXPECT_EQ(small.cx, GetSystemMetrics(SM_CXSMICON));
    EXPECT_EQ(small.cy, GetSystemMetrics(SM_CYSMICON));
}

TEST_F(CalculatorWindowTest, WindowsAreUnicode)
{
    // An ANSI window would turn every text into the ANSI code page.
    EXPECT_TRUE(IsWindowUnicode(m_dialog.m_hWnd));
    EXPECT_TRUE(IsWindowUnicode(GetDlgItem(m_dialog.m_hWnd, IDC_DISPLAY)));
}

TEST_F(CalculatorWindowTest, ResourceTextsReadBackAsTheJapaneseTexts)
{
    HWND hWnd = m_dialog.m_hWnd;
    EXPECT_EQ(WideWindowText(hWnd), L"Kelvane桁計算機 Ver 0.2");
    EXPECT_EQ(WideWindowText(GetDlgItem(hWnd, IDOK)), L"終了");
    EXPECT_EQ(WideWindowText(GetDlgItem(hWnd, IDC_KEY_BACKSPACE)), L"一文字消す");
    EXPECT_EQ(WideWindowText(GetDlgItem(hWnd, IDC_KEY_PLUS)), L"＋");
}

// Each text of the display, written and read back through the wide calls.
struct DisplayTextCase {
    const char* utf8;
    const wchar_t* utf16;
};

class DisplayTextTest : public CalculatorWindowTest, public ::testing::WithParamInterface<DisplayTextCase> {};

TEST_P(DisplayTextTest, ReadsBackAsUnicode)
{
    m_dialog.SetText(GetParam().utf8);
    EXPECT_EQ(WideWindowText(GetDlgItem(m_dialog.m_hWnd, IDC_DISPLAY)), GetParam().utf16);
    EXPECT_EQ(Display(), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(ErrorTexts, DisplayTextTest, ::testing::Values(
    DisplayTextCase{ErrorText(ErrorKind::kUndefined, UiLanguage::kJapanese), L"エラー: 定義されません"},
    DisplayTextCase{ErrorText(ErrorKind::kDomain, UiLanguage::kJapanese), L"エラー: 定義域外"},
    DisplayTextCase{ErrorText(ErrorKind::kPlain, UiLanguage::kJapanese), L"エラー"},
    DisplayTextCase{ErrorText(ErrorKind::kOverflow, UiLanguage::kJapanese), L"エラー: 桁あふれ"},
    DisplayTextCase{ErrorText(ErrorKind::kDomain, UiLanguage::kEnglish), L"Error: out of domain"},
    DisplayTextCase{"-12.5", L"-12.5"}));

TEST_F(CalculatorWindowTest, ErrorTextOfAKeyIsUnicode)
{
    SendMessageW(m_dialog.m_hWnd, WM_COMMAND, IDC_KEY_CLEAR, 0);
    SendMessageW(m_dialog.m_hWnd, WM_COMMAND, IDC_FN_LOG10, 0);
    EXPECT_EQ(WideWindowText(GetDlgItem(m_dialog.m_hWnd, IDC_DISPLAY)), L"エラー");
}

TEST(OptionsDialogText, CaptionAndTabAreTheJapaneseTexts)
{
    COp1 options;
    ASSERT_TRUE(options.Create(IDD_OPTIONS, nullptr));
    EXPECT_EQ(WideWindowText(options.m_hWnd), L"オプション設定");
    wchar_t tab[64] = L"";
    TCITEMW item = {};
    item.mask = TCIF_TEXT;
    item.pszText = tab;
    item.cchTextMax = sizeof tab / sizeof tab[0];
    ASSERT_TRUE(SendMessageW(GetDlgItem(options.m_hWnd, IDC_OPTIONS_TAB), TCM_GETITEMW, 0,
                             reinterpret_cast<LPARAM>(&item)));
    EXPECT_STREQ(tab, L"ルート精度");
    DestroyWindow(options.m_hWnd);
}

}  // namespace
