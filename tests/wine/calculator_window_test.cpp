// The calculator window in this process, where its menus, icon and the
// program-wide registers can be looked at directly.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <windows.h>
#include <commctrl.h>

#include "AboutDlg.h"
#include "KelvaneDlg.h"
#include "KelvaneProcess.h"
#include "LanguageChoice.h"
#include "Op1.h"
#include "Op1Sqr.h"
#include "Registers.h"
#include "Settings.h"
#include "TextLanguage.h"
#include "UiText.h"
#include "WideText.h"
#include "resource.h"

namespace {

// A menu item's text through the wide call, as UTF-8.
std::string MenuText(HMENU menu, int position)
{
    // The buffer starts empty so the result is defined even if the call writes nothing. A text
    // longer than 127 characters comes back cut short.
    wchar_t text[128] = L"";
    GetMenuStringW(menu, position, text, sizeof text / sizeof text[0], MF_BYPOSITION);
    return Narrow(text);
}

// A window's text through the wide call, as UTF-16.
std::wstring WideWindowText(HWND hWnd)
{
    // The buffer holds 255 characters and the terminator; a longer window text comes back cut
    // short.
    wchar_t text[256] = L"";
    GetWindowTextW(hWnd, text, sizeof text / sizeof text[0]);
    return text;
}

// The width and height of an icon's image.
SIZE IconSize(HICON icon)
{
    // A null icon, or one whose info cannot be read, gives 0x0. A size check against the system
    // metrics then fails instead of crashing.
    SIZE size = {0, 0};
    ICONINFO info = {};
    if (icon == nullptr || !GetIconInfo(icon, &info))
        return size;
    // GetIconInfo hands back bitmaps that the caller owns, so once it succeeds both are deleted
    // below on every path.
    BITMAP bitmap = {};
    // The size comes from the colour bitmap when there is one. Only when there is none is the mask
    // used; its height covers two images stacked, so a 32x64 mask gives a 32x32 icon.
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

// The texts of one language, as the user reads them.
struct LanguageTexts {
    // Wide members are compared with what the W calls return, and narrow ones in UTF-8 after
    // Narrow. menuItems[i] pairs with row i of the items table in
    // MenuBarHoldsTheCommandsInTheLanguage, so both must keep the same order.
    LANGID language;
    const wchar_t* caption;
    const wchar_t* exit;
    const wchar_t* backspace;
    // The top-level menu titles from left to right, with & marking the access key as the menu
    // stores it.
    const char* menuBar[4];
    const char* menuItems[6];  // 終了, コピー, 貼り付け, 全桁表示, 履歴, オプション設定
    const char* aboutEntry;
    const wchar_t* aboutCaption;
    const wchar_t* aboutTitle;
    const wchar_t* optionsCaption;
    const wchar_t* optionsCancel;
    const wchar_t* rootTab;
    const wchar_t* rootGroup;
    const wchar_t* languageLabel;
    // These follow the combo box's order: automatic, Japanese, English. The names of the two
    // languages read the same in both sets of texts.
    const wchar_t* languageChoices[3];
    const wchar_t* memoryTab;
    const wchar_t* saveOnExit;
    const wchar_t* tipRootPrecision[2];  // the slider's tip at 10, at 37
    const wchar_t* tipSaveOnExit;
    const wchar_t* tipLanguage;
};

// clang-format off
const LanguageTexts kJapaneseTexts = {
    kLanguageJapanese, L"Kelvane桁計算機 Ver 0.2", L"終了", L"一文字消す",
    {"ファイル(&F)", "編集(&E)", "表示(&V)", "オプション(&O)"},
    {"終了(&X)", "コピー(&C)\tCtrl+C", "貼り付け(&P)\tCtrl+V", "全桁表示(&D)\tF2", "履歴(&H)\tCtrl+H", "オプション設定(&P)"},
    "Kelvane のﾊﾞｰｼﾞｮﾝ情報(&A)...", L"Kelvaneのﾊﾞｰｼﾞｮﾝ情報", L"Kelvane桁計算機β",
    L"オプション設定", L"ｷｬﾝｾﾙ", L"ルート精度", L"精度設定", L"言語", {L"自動", L"日本語", L"English"},
    L"記憶", L"終了時に記憶と結果と履歴を保存する",
    {L"ルート精度 10（1～100）。保存されて表示されますが、計算の結果は変わりません。",
     L"ルート精度 37（1～100）。保存されて表示されますが、計算の結果は変わりません。"},
    L"終了するときに M1、M2 と表示中の数を Kelvane.dat に、最後の 200 件の履歴を KelvaneHistory.txt に保存し、次に起動したときに戻します。",
    L"画面の言語です。自動は Windows の表示言語に従います（日本語なら日本語、それ以外は英語）。",
};
// This has the same layout as the Japanese set. The Japanese language name stays in Japanese
// script here, which EveryTextHasBothLanguages allows for.
const LanguageTexts kEnglishTexts = {
    kLanguageEnglish, L"Kelvane Digit Calculator Ver 0.2", L"Exit", L"Backspace",
    {"&File", "&Edit", "&View", "&Options"},
    {"E&xit", "&Copy\tCtrl+C", "&Paste\tCtrl+V", "All &Digits\tF2", "&History\tCtrl+H", "O&ptions..."},
    "&About Kelvane...", L"About Kelvane", L"Kelvane Digit Calculator β",
    L"Options", L"Cancel", L"Root precision", L"Precision", L"Language", {L"Automatic", L"日本語", L"English"},
    L"Memory", L"Keep memories, result and history at exit",
    {L"Root precision 10 (1 to 100). It is kept and shown, but changes no result.",
     L"Root precision 37 (1 to 100). It is kept and shown, but changes no result."},
    L"At exit, M1, M2 and the number shown are kept in Kelvane.dat, the last 200 entries of the history in KelvaneHistory.txt, and come back at the next start.",
    L"The language of the texts. Automatic follows the Windows display language (Japanese for Japanese, English for every other).",
};
// clang-format on

// Sets the texts' language for one test and gives the system's back.
class CLanguageScope {
public:
    // The scope only changes the language texts load in. A window already open keeps its texts
    // until ApplyLanguage runs again, which is why the tests call it after entering a scope.
    explicit CLanguageScope(LANGID language) { SetTextLanguage(language); }
    // This gives back the system's language rather than whatever language was set before, so after
    // any scope ends the system's language is in force.
    ~CLanguageScope() { SetTextLanguage(SystemTextLanguage()); }
};

// The shown static texts and buttons of a dialog whose text does not fit
// its control in the control's font (wrapped where the control wraps; a
// push button's text within its frame, with a pixel of air each side, so
// that no caption touches the edges of its key).
std::vector<std::string> ClippedTexts(HWND dialog)
{
    // Only direct children are walked, through GW_CHILD and GW_HWNDNEXT. Controls on child
    // dialogs, such as the option pages, are checked by calling this on each page.
    std::vector<std::string> clipped;
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        LONG style = GetWindowLongW(child, GWL_STYLE);
        wchar_t className[32] = L"";
        GetClassNameW(child, className, 32);
        bool isStatic = lstrcmpiW(className, L"Static") == 0;
        bool isButton = lstrcmpiW(className, L"Button") == 0;
        // Only visible Static and Button controls with text are measured. Icon statics are skipped
        // because their text names a resource and is never drawn.
        if (!(style & WS_VISIBLE) || (!isStatic && !isButton))
            continue;
        if (isStatic && (style & SS_TYPEMASK) == SS_ICON)
            continue;
        wchar_t text[256] = L"";
        GetWindowTextW(child, text, 256);
        if (text[0] == L'\0')
            continue;
        RECT client;
        GetClientRect(child, &client);
        // The control's own font is selected into its DC, so DrawTextW measures with the face and
        // size actually shown. The old object is put back before the DC is released.
        HDC dc = GetDC(child);
        HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(child, WM_GETFONT, 0, 0)));
        // DT_CALCRECT makes DrawTextW only measure, widening or lowering needed to the rectangle
        // the text takes. DT_NOPREFIX is added only for statics that show & literally; elsewhere
        // an & is taken as an access-key mark.
        UINT format = DT_CALCRECT | ((isStatic && (style & SS_NOPREFIX)) ? DT_NOPREFIX : 0);
        int room = client.right;
        // Statics and multiline buttons wrap at room, so a text that does not fit shows up as
        // extra height. Other buttons are measured on one line, so it shows up as extra width.
        bool wraps = isStatic || (style & BS_MULTILINE);
        bool groupBox = isButton && (style & BS_TYPEMASK) == BS_GROUPBOX;
        bool pushButton = isButton && ((style & BS_TYPEMASK) == BS_PUSHBUTTON || (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
        if (groupBox) {
            wraps = false;
            // A group box's caption is measured on one line against its width less 16 pixels. Its
            // height is not checked, since the box's client area holds its contents and not only
            // the caption.
            room = client.right - 16;
        } else if (pushButton) {
            // A push button loses its edge width plus one pixel on each side. For example, with
            // SM_CXEDGE at 2, a key 40 pixels wide leaves 40 − 2·(2+1) = 34 pixels of room.
            room = client.right - 2 * (GetSystemMetrics(SM_CXEDGE) + 1);
        }
        RECT needed = {0, 0, room, 0};
        DrawTextW(dc, text, -1, &needed, format | (wraps ? DT_WORDBREAK : DT_SINGLELINE));
        SelectObject(dc, old);
        ReleaseDC(child, dc);
        // Each entry gives the needed and available sizes, so a failing test shows by how much a
        // text overflows.
        if (needed.right > room || (!groupBox && needed.bottom > client.bottom))
            clipped.push_back(Narrow(text) + " needs " + std::to_string(needed.right) + "x" + std::to_string(needed.bottom) +
                              ", has " + std::to_string(room) + "x" + std::to_string(client.bottom));
    }
    return clipped;
}

// The tips of a dialog's controls, by the id of the control each belongs
// to: those of the tip controls the dialog owns (the options dialog's), and
// those registered for it in tip controls of no owner (the calculator's).
std::map<int, std::wstring> ToolTips(HWND dialog)
{
    // EnumThreadWindows lists the top-level windows of this thread, which is where tooltip
    // controls live. Tip controls of other threads are not seen.
    std::vector<HWND> tipWindows;
    auto collect = [](HWND hWnd, LPARAM found) -> BOOL {
        wchar_t className[64] = L"";
        GetClassNameW(hWnd, className, 64);
        if (lstrcmpiW(className, TOOLTIPS_CLASSW) == 0)
            reinterpret_cast<std::vector<HWND>*>(found)->push_back(hWnd);
        return TRUE;
    };
    EnumThreadWindows(GetCurrentThreadId(), collect, reinterpret_cast<LPARAM>(&tipWindows));
    std::map<int, std::wstring> tips;
    for (HWND tipWindow : tipWindows) {
        int count = static_cast<int>(SendMessageW(tipWindow, TTM_GETTOOLCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            TTTOOLINFOW tool = {};
            // cbSize must be set before TTM_ENUMTOOLSW will fill the structure.
            tool.cbSize = TTTOOLINFOW_V2_SIZE;
            // A tool counts when its tip control is owned by the dialog or when the tool is
            // registered on the dialog's window. All other tools are passed over.
            if (!SendMessageW(tipWindow, TTM_ENUMTOOLSW, i, reinterpret_cast<LPARAM>(&tool)) ||
                (GetWindow(tipWindow, GW_OWNER) != dialog && tool.hwnd != dialog))
                continue;
            wchar_t text[1024] = L"";
            // TTM_GETTEXTW writes through lpszText, so after enumeration it is pointed at the
            // local buffer. wParam gives the buffer's length in characters.
            tool.lpszText = text;
            SendMessageW(tipWindow, TTM_GETTEXTW, sizeof text / sizeof text[0], reinterpret_cast<LPARAM>(&tool));
            // The map key is GetDlgCtrlID of uId taken as a window handle. A later tip for the
            // same id replaces an earlier one.
            tips[GetDlgCtrlID(reinterpret_cast<HWND>(tool.uId))] = text;
        }
    }
    return tips;
}

class CalculatorWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The registers are program-wide, so they are given non-empty values before the window is
        // made. OpensWithZeroShownAndEmptyRegisters then sees which of them creating the window
        // resets.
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
        // The display is read through the dialog's own GetText, which the tests compare in UTF-8
        // with their literals.
        char text[kDisplayBufferSize];
        m_dialog.GetText(text, sizeof text);
        return text;
    }
    // Members are built in declaration order, so m_kept exists before the dialog is constructed
    // with it, and it is destroyed after the dialog.
    CKeptState m_kept;
    CMyKelvaneDlg m_dialog{m_kept};
};

TEST_F(CalculatorWindowTest, OpensWithZeroShownAndEmptyRegisters)
{
    // Creating the window shows 0 and clears the pending operation and both memories.
    EXPECT_EQ(Display(), "0");
    EXPECT_EQ(g_nPendingOp, kOpNone);
    EXPECT_STREQ(g_numMem1.m_szText, "");
    EXPECT_STREQ(g_numMem2.m_szText, "");
    EXPECT_STREQ(g_numInput.m_szText, "5");  // the "0" is shown, not held
    // The dialog holds pi as 1000 characters of text.
    EXPECT_EQ(std::string(m_dialog.m_numPi.m_szText).size(), 1000u);
}

TEST_F(CalculatorWindowTest, SystemMenuEndsWithTheAboutEntry)
{
    // FALSE returns the window's current copy of the system menu, with its added entries, instead
    // of resetting it.
    HMENU menu = GetSystemMenu(m_dialog.m_hWnd, FALSE);
    ASSERT_NE(menu, nullptr);
    int count = GetMenuItemCount(menu);
    ASSERT_GE(count, 2);
    EXPECT_EQ(GetMenuState(menu, count - 2, MF_BYPOSITION) & MF_SEPARATOR, static_cast<UINT>(MF_SEPARATOR));
    EXPECT_EQ(GetMenuItemID(menu, count - 1), static_cast<UINT>(IDM_ABOUTBOX));
    EXPECT_EQ(MenuText(menu, count - 1), InUiLanguage("Kelvane のﾊﾞｰｼﾞｮﾝ情報(&A)...", "&About Kelvane..."));
}

// The menu bar's commands, with the texts of each language after a switch
// to it (and back).
class WindowLanguageTest : public CalculatorWindowTest, public ::testing::WithParamInterface<const LanguageTexts*> {};

TEST_P(WindowLanguageTest, MenuBarHoldsTheCommandsInTheLanguage)
{
    // ApplyLanguage rewrites the texts of this already-open window in the scope's language, and
    // the scope gives the system's language back when the test ends.
    const LanguageTexts& texts = *GetParam();
    CLanguageScope scope(texts.language);
    m_dialog.ApplyLanguage();
    HMENU bar = GetMenu(m_dialog.m_hWnd);
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(GetMenuItemCount(bar), 4);
    struct Item {
        int popup;
        int position;
        UINT id;
    };
    // Each row is the popup index, the position within that popup, and the command id; row i is
    // checked against menuItems[i].
    const Item items[] = {
        {0, 0, IDOK}, {1, 0, ID_EDIT_COPY_MENU}, {1, 1, ID_EDIT_PASTE_MENU}, {2, 0, ID_VIEW_DIGITS}, {2, 1, ID_VIEW_HISTORY},
        {3, 0, ID_OPTIONS},
    };
    for (size_t i = 0; i < sizeof items / sizeof items[0]; ++i) {
        HMENU popup = GetSubMenu(bar, items[i].popup);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(GetMenuItemID(popup, items[i].position), items[i].id);
        EXPECT_EQ(MenuText(popup, items[i].position), texts.menuItems[i]);
    }
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(MenuText(bar, i), texts.menuBar[i]);
    // The About entry is rewritten in the new language too, and it stays last, after its
    // separator.
    HMENU systemMenu = GetSystemMenu(m_dialog.m_hWnd, FALSE);
    ASSERT_NE(systemMenu, nullptr);
    int count = GetMenuItemCount(systemMenu);
    EXPECT_EQ(GetMenuItemID(systemMenu, count - 1), static_cast<UINT>(IDM_ABOUTBOX));
    EXPECT_EQ(MenuText(systemMenu, count - 1), texts.aboutEntry);
    EXPECT_EQ(GetMenuState(systemMenu, count - 2, MF_BYPOSITION) & MF_SEPARATOR, static_cast<UINT>(MF_SEPARATOR));
}

TEST_P(WindowLanguageTest, WindowTextsReadBackInTheLanguage)
{
    const LanguageTexts& texts = *GetParam();
    CLanguageScope scope(texts.language);
    m_dialog.ApplyLanguage();
    HWND hWnd = m_dialog.m_hWnd;
    EXPECT_EQ(WideWindowText(hWnd), texts.caption);
    EXPECT_EQ(WideWindowText(GetDlgItem(hWnd, IDOK)), texts.exit);
    EXPECT_EQ(WideWindowText(GetDlgItem(hWnd, IDC_KEY_BACKSPACE)), texts.backspace);
    EXPECT_EQ(WideWindowText(GetDlgItem(hWnd, IDC_KEY_PLUS)), L"＋");  // the keys' captions stay
    EXPECT_EQ(WideWindowText(GetDlgItem(hWnd, IDC_FN_SIN)), L"sin()");
    EXPECT_EQ(Display(), "0");  // the display and the registers are left alone
    EXPECT_STREQ(g_numInput.m_szText, "5");
}

TEST_P(WindowLanguageTest, AboutBoxAndOptionsDialogReadInTheLanguage)
{
    const LanguageTexts& texts = *GetParam();
    CLanguageScope scope(texts.language);

    // Both dialogs are made after the scope begins, so they load their texts in the test's
    // language without ApplyLanguage.
    CAboutDlg about;
    ASSERT_TRUE(about.Create(IDD_ABOUTBOX, nullptr));
    EXPECT_EQ(WideWindowText(about.m_hWnd), texts.aboutCaption);
    EXPECT_EQ(WideWindowText(GetDlgItem(about.m_hWnd, IDC_ABOUT_TITLE)), texts.aboutTitle);
    EXPECT_FALSE(WideWindowText(GetDlgItem(about.m_hWnd, IDC_ABOUT_LINE)).empty());
    EXPECT_EQ(WideWindowText(GetDlgItem(about.m_hWnd, IDOK)), L"OK");
    DestroyWindow(about.m_hWnd);

    COp1 options(m_kept);
    ASSERT_TRUE(options.Create(IDD_OPTIONS, nullptr));
    EXPECT_EQ(WideWindowText(options.m_hWnd), texts.optionsCaption);
    EXPECT_EQ(WideWindowText(GetDlgItem(options.m_hWnd, IDOK)), L"OK");
    EXPECT_EQ(WideWindowText(GetDlgItem(options.m_hWnd, IDCANCEL)), texts.optionsCancel);
    EXPECT_EQ(WideWindowText(GetDlgItem(options.m_hWnd, IDC_LANGUAGE_LABEL)), texts.languageLabel);
    wchar_t tab[64] = L"";
    TCITEMW item = {};
    item.mask = TCIF_TEXT;
    item.pszText = tab;
    item.cchTextMax = sizeof tab / sizeof tab[0];
    // TCM_GETITEMW copies the tab's text into tab through pszText. The same item structure is
    // reused for both tabs.
    ASSERT_TRUE(SendMessageW(GetDlgItem(options.m_hWnd, IDC_OPTIONS_TAB), TCM_GETITEMW, 0,
                             reinterpret_cast<LPARAM>(&item)));
    EXPECT_STREQ(tab, texts.rootTab);
    ASSERT_TRUE(SendMessageW(GetDlgItem(options.m_hWnd, IDC_OPTIONS_TAB), TCM_GETITEMW, 1,
                             reinterpret_cast<LPARAM>(&item)));
    EXPECT_STREQ(tab, texts.memoryTab);
    // The option pages are child dialogs of the options window. FindWindowExW from nullptr gives
    // the root-precision page, and from that page it gives the memory page.
    HWND page = FindWindowExW(options.m_hWnd, nullptr, L"#32770", nullptr);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(WideWindowText(GetDlgItem(page, IDC_ROOT_GROUP)), texts.rootGroup);
    HWND memoryPage = FindWindowExW(options.m_hWnd, page, L"#32770", nullptr);
    ASSERT_NE(memoryPage, nullptr);
    // The memory group box carries the same text as the memory tab.
    EXPECT_EQ(WideWindowText(GetDlgItem(memoryPage, IDC_MEMORY_GROUP)), texts.memoryTab);
    EXPECT_EQ(WideWindowText(GetDlgItem(memoryPage, IDC_SAVE_ON_EXIT)), texts.saveOnExit);
    HWND combo = GetDlgItem(options.m_hWnd, IDC_LANGUAGE);
    // CB_GETLBTEXT takes no length, so the 64-character buffer must hold each choice.
    ASSERT_EQ(SendMessageW(combo, CB_GETCOUNT, 0, 0), 3);
    for (int i = 0; i < 3; ++i) {
        wchar_t choice[64] = L"";
        SendMessageW(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(choice));
        EXPECT_STREQ(choice, texts.languageChoices[i]);
    }
    DestroyWindow(options.m_hWnd);
}

// The slider, the check box and the language choice say what they do, in
// the dialog's language; the slider's tip follows its value.
TEST_P(WindowLanguageTest, OptionsTipsSayWhatEachSettingDoes)
{
    const LanguageTexts& texts = *GetParam();
    CLanguageScope scope(texts.language);
    // Root precision is set to 10 in the kept settings before the dialog is made, so the slider
    // starts at 10 and its tip reads the first text.
    m_kept.m_aSettings.nRootPrecision = 10;

    COp1 options(m_kept);
    ASSERT_TRUE(options.Create(IDD_OPTIONS, nullptr));
    std::map<int, std::wstring> tips = ToolTips(options.m_hWnd);
    EXPECT_EQ(tips[IDC_ROOT_SLIDER], texts.tipRootPrecision[0]);
    EXPECT_EQ(tips[IDC_SAVE_ON_EXIT], texts.tipSaveOnExit);
    EXPECT_EQ(tips[IDC_LANGUAGE], texts.tipLanguage);

    HWND page = FindWindowExW(options.m_hWnd, nullptr, L"#32770", nullptr);
    ASSERT_NE(page, nullptr);
    // The slider is moved without any user input, and then WM_TIMER with id 1 is sent to the page
    // as though its timer had fired. After that, the tip must read the text for 37.
    SendMessageW(GetDlgItem(page, IDC_ROOT_SLIDER), TBM_SETPOS, TRUE, 37);
    SendMessageW(page, WM_TIMER, 1, 0);
    EXPECT_EQ(ToolTips(options.m_hWnd)[IDC_ROOT_SLIDER], texts.tipRootPrecision[1]);
    DestroyWindow(options.m_hWnd);
}

TEST_P(WindowLanguageTest, EveryTextFitsItsControl)
{
    CLanguageScope scope(GetParam()->language);
    m_dialog.ApplyLanguage();
    // An empty vector means nothing is clipped. A failure prints each clipped text with its needed
    // and available sizes.
    EXPECT_EQ(ClippedTexts(m_dialog.m_hWnd), std::vector<std::string>());

    CAboutDlg about;
    ASSERT_TRUE(about.Create(IDD_ABOUTBOX, nullptr));
    EXPECT_EQ(ClippedTexts(about.m_hWnd), std::vector<std::string>());
    DestroyWindow(about.m_hWnd);

    COp1 options(m_kept);
    ASSERT_TRUE(options.Create(IDD_OPTIONS, nullptr));
    EXPECT_EQ(ClippedTexts(options.m_hWnd), std::vector<std::string>());
    int pages = 0;
    // Each page is checked on its own, since ClippedTexts looks only at direct children. The count
    // of 2 makes the test fail if a page is not found at all.
    for (HWND page = FindWindowExW(options.m_hWnd, nullptr, L"#32770", nullptr); page != nullptr;
         page = FindWindowExW(options.m_hWnd, page, L"#32770", nullptr), ++pages)
        EXPECT_EQ(ClippedTexts(page), std::vector<std::string>());
    EXPECT_EQ(pages, 2);
    DestroyWindow(options.m_hWnd);
}

// The name generator makes test names such as
// Languages/WindowLanguageTest.EveryTextFitsItsControl/English.
INSTANTIATE_TEST_SUITE_P(Languages, WindowLanguageTest, ::testing::Values(&kJapaneseTexts, &kEnglishTexts),
                         [](const ::testing::TestParamInfo<const LanguageTexts*>& info) {
                             return info.param->language == kLanguageJapanese ? "Japanese" : "English";
                         });

TEST_F(CalculatorWindowTest, OpensInTheSystemsLanguage)
{
    // There is no scope here, so the window is checked in the language the driver's UI gives:
    // Japanese texts on a Japanese UI and English texts on any other.
    const LanguageTexts& texts = JapaneseUi() ? kJapaneseTexts : kEnglishTexts;
    EXPECT_EQ(WideWindowText(m_dialog.m_hWnd), texts.caption);
    EXPECT_EQ(MenuText(GetMenu(m_dialog.m_hWnd), 0), texts.menuBar[0]);
    EXPECT_EQ(WideWindowText(GetDlgItem(m_dialog.m_hWnd, IDC_KEY_BACKSPACE)), texts.backspace);
}

TEST(TextLanguage, JapaneseForJapaneseAndEnglishForEveryOther)
{
    // The first id and the neutral Japanese id both map to Japanese. Each other id in the list,
    // zero included, maps to English.
    EXPECT_EQ(TextLanguageFor(0x0411), kLanguageJapanese);
    EXPECT_EQ(TextLanguageFor(MAKELANGID(LANG_JAPANESE, SUBLANG_NEUTRAL)), kLanguageJapanese);
    for (LANGID other : {0x0409, 0x0809, 0x0407, 0x040C, 0x0804, 0x0412, 0x0000, 0x007F})
        EXPECT_EQ(TextLanguageFor(other), kLanguageEnglish) << std::hex << other;
    EXPECT_EQ(SystemTextLanguage(), JapaneseUi() ? kLanguageJapanese : kLanguageEnglish);
    EXPECT_EQ(TextLanguageOf(LanguageChoice::kJapanese), kLanguageJapanese);
    EXPECT_EQ(TextLanguageOf(LanguageChoice::kEnglish), kLanguageEnglish);
    EXPECT_EQ(TextLanguageOf(LanguageChoice::kAutomatic), SystemTextLanguage());
    // Choice numbers out of range, above or below, fall back to automatic, while 2 is English, the
    // third entry in the combo box's order.
    EXPECT_EQ(LanguageChoiceFrom(7), LanguageChoice::kAutomatic);
    EXPECT_EQ(LanguageChoiceFrom(-1), LanguageChoice::kAutomatic);
    EXPECT_EQ(LanguageChoiceFrom(2), LanguageChoice::kEnglish);
}

TEST(TextLanguage, EveryTextHasBothLanguages)
{
    // Every string id from IDS_FIRST_TEXT to IDS_LAST_TEXT must load in both languages, so any id
    // in that range without texts fails.
    for (UINT id = IDS_FIRST_TEXT; id <= IDS_LAST_TEXT; ++id) {
        std::string japanese = LoadTextIn(id, kLanguageJapanese);
        std::string english = LoadTextIn(id, kLanguageEnglish);
        EXPECT_FALSE(japanese.empty()) << id;
        EXPECT_FALSE(english.empty()) << id;
        // English words only, apart from the language's own name.
        if (id != IDS_LANGUAGE_JAPANESE && id != IDS_ABOUT_TITLE) {
            // English texts are checked byte by byte to be ASCII; the Japanese language name and
            // the about title are exempt.
            for (unsigned char c : english)
                EXPECT_LT(c, 0x80) << id << ": " << english;
        }
    }
    EXPECT_EQ(LoadTextIn(IDS_ABOUTBOX, kLanguageEnglish), "&About Kelvane...");
    // A language with no texts of its own, German here, gets the Japanese text and not the English
    // one.
    EXPECT_EQ(LoadTextIn(IDS_ABOUTBOX, MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN)), "Kelvane のﾊﾞｰｼﾞｮﾝ情報(&A)...");
}

TEST_F(CalculatorWindowTest, IconsHaveTheSizesTheSystemAsksFor)
{
    // WM_QUERYDRAGICON and WM_GETICON with ICON_BIG must give the same handle. Each icon must also
    // match the system's large or small icon metrics.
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
    // The display is checked on its own because it is the control that shows the error texts.
    EXPECT_TRUE(IsWindowUnicode(GetDlgItem(m_dialog.m_hWnd, IDC_DISPLAY)));
}

// Each text of the display, written and read back through the wide calls.
struct DisplayTextCase {
    // utf8 is what SetText takes and GetText gives back. utf16 is what GetWindowTextW must read
    // from the control for the same text.
    const char* utf8;
    const wchar_t* utf16;
};

class DisplayTextTest : public CalculatorWindowTest, public ::testing::WithParamInterface<DisplayTextCase> {};

TEST_P(DisplayTextTest, ReadsBackAsUnicode)
{
    // Writing through SetText and reading back through both the wide call and GetText checks the
    // conversion in each direction.
    m_dialog.SetText(GetParam().utf8);
    EXPECT_EQ(WideWindowText(GetDlgItem(m_dialog.m_hWnd, IDC_DISPLAY)), GetParam().utf16);
    EXPECT_EQ(Display(), GetParam().utf8);
}

// The error texts come from ErrorText, so any change of wording there must be matched in the wide
// strings here. The last case checks that a plain number passes through unchanged.
INSTANTIATE_TEST_SUITE_P(ErrorTexts, DisplayTextTest, ::testing::Values(
    DisplayTextCase{ErrorText(ErrorKind::kUndefined, UiLanguage::kJapanese), L"エラー: 定義されません"},
    DisplayTextCase{ErrorText(ErrorKind::kDomain, UiLanguage::kJapanese), L"エラー: 定義域外"},
    DisplayTextCase{ErrorText(ErrorKind::kPlain, UiLanguage::kJapanese), L"エラー"},
    DisplayTextCase{ErrorText(ErrorKind::kOverflow, UiLanguage::kJapanese), L"エラー: 桁あふれ"},
    DisplayTextCase{ErrorText(ErrorKind::kDomain, UiLanguage::kEnglish), L"Error: out of domain"},
    DisplayTextCase{"-12.5", L"-12.5"}));

TEST_F(CalculatorWindowTest, ErrorTextOfAKeyIsUnicode)
{
    // The display is cleared and then log10 is applied to it, which must show the plain error in
    // the UI language.
    SendMessageW(m_dialog.m_hWnd, WM_COMMAND, IDC_KEY_CLEAR, 0);
    SendMessageW(m_dialog.m_hWnd, WM_COMMAND, IDC_FN_LOG10, 0);
    EXPECT_EQ(WideWindowText(GetDlgItem(m_dialog.m_hWnd, IDC_DISPLAY)), JapaneseUi() ? L"エラー" : L"Error");
    // A switch of language shows the error in the other language.
    CLanguageScope scope(JapaneseUi() ? kLanguageEnglish : kLanguageJapanese);
    // ApplyLanguage rewrites the error already on the display in the language just switched to.
    m_dialog.ApplyLanguage();
    EXPECT_EQ(WideWindowText(GetDlgItem(m_dialog.m_hWnd, IDC_DISPLAY)), JapaneseUi() ? L"Error" : L"エラー");
}

// Every key whose caption does not say it in words names what it does in
// its tip (the row's tooltip, else its name), in the language the window is
// switched to.
TEST_F(CalculatorWindowTest, SymbolKeysNameWhatTheyDoInTheirTips)
{
    struct Name {
        int controlId;
        const wchar_t* japanese;
        const wchar_t* english;
    };
    // Each row pairs a key with its tip in Japanese and in English.
    const Name names[] = {
        {IDC_FN_ROOT, L"平方根", L"square root"},        {IDC_FN_FACTORIAL, L"整数部の階乗", L"factorial of the integer part"},
        {IDC_M1_STORE, L"M1 に記憶", L"store in M1"},    {IDC_M2_RECALL, L"M2 を呼び出す", L"recall M2"},
        {IDC_KEY_MULTIPLY, L"掛ける", L"times"},          {IDC_KEY_DIVIDE, L"割る", L"divided by"},
        {IDC_KEY_MINUS, L"引く", L"minus"},               {IDC_KEY_EQUALS, L"イコール", L"equals"},
        {IDC_KEY_POINT, L"小数点", L"decimal point"},     {IDC_KEY_POWER, L"べき乗", L"to the power of"}, {IDC_FN_SIN, L"サイン", L"sine"},
    };
    // English is tried first, so a switch away from the system's language happens whatever the
    // driver's UI is. Each pass's scope gives the system's language back before the next pass sets
    // its own.
    for (LANGID language : {kLanguageEnglish, kLanguageJapanese}) {
        CLanguageScope scope(language);
        m_dialog.ApplyLanguage();
        // The keys' tips sit in tip controls with no owner, registered on the calculator window;
        // ToolTips finds them through the tool's window.
        std::map<int, std::wstring> tips = ToolTips(m_dialog.m_hWnd);
        // tips[] adds an empty text for a missing id, so a key without a tip fails the comparison
        // instead of crashing.
        for (const Name& name : names)
            EXPECT_EQ(tips[name.controlId], language == kLanguageEnglish ? name.english : name.japanese) << name.controlId;
        // The digits say what they do and have none.
        EXPECT_EQ(tips.count(IDC_KEY_7), 0u);
    }
}

}  // namespace
