// The calculator window in this process, where its menus, icon and the
// program-wide registers can be looked at directly.
#include <gtest/gtest.h>

#include "KelvaneDlg.h"
#include "Registers.h"
#include "resource.h"

namespace {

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
    char text[128] = "";
    GetMenuStringA(menu, count - 1, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, "Kelvane のﾊﾞｰｼﾞｮﾝ情報(&A)...");
}

TEST_F(CalculatorWindowTest, MenuBarHoldsTheCommands)
{
    HMENU bar = GetMenu(m_dialog.m_hWnd);
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(GetMenuItemCount(bar), 3);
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
        {2, 0, ID_OPTIONS, "オプション設定(&P)"},
    };
    for (const Item& item : items) {
        HMENU popup = GetSubMenu(bar, item.popup);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(GetMenuItemID(popup, item.position), item.id);
        char text[128] = "";
        GetMenuStringA(popup, item.position, text, sizeof text, MF_BYPOSITION);
        EXPECT_STREQ(text, item.text);
    }
    char text[64] = "";
    GetMenuStringA(bar, 1, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, "編集(&E)");
}

TEST_F(CalculatorWindowTest, UsesItsIconEverywhere)
{
    LRESULT dragIcon = SendMessageA(m_dialog.m_hWnd, WM_QUERYDRAGICON, 0, 0);
    EXPECT_NE(dragIcon, 0);
    EXPECT_EQ(SendMessageA(m_dialog.m_hWnd, WM_GETICON, ICON_BIG, 0), dragIcon);
    EXPECT_EQ(SendMessageA(m_dialog.m_hWnd, WM_GETICON, ICON_SMALL, 0), dragIcon);
}

TEST_F(CalculatorWindowTest, ErrorTextsAreShiftJis)
{
    SendMessageA(m_dialog.m_hWnd, WM_COMMAND, IDC_KEY_CLEAR, 0);
    SendMessageA(m_dialog.m_hWnd, WM_COMMAND, IDC_FN_LOG10, 0);
    const unsigned char kErrorInCp932[] = {0x83, 0x47, 0x83, 0x89, 0x81, 0x5B, 0};  // エラー
    EXPECT_EQ(Display(), reinterpret_cast<const char*>(kErrorInCp932));
}

}  // namespace
