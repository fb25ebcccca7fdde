// Our dialog layer in this process: message-map dispatch and results, the
// documented default results of unhandled messages (a list box's keys), the
// modal loop (owner disabled, EndDialog's value, every message offered to
// the application's PreTranslateMessage, Esc, WM_QUIT), control binding,
// and the nesting wait cursor.
#include <gtest/gtest.h>

#include <vector>

#include "Controls.h"
#include "Dialog.h"
#include "WinApp.h"
#include "resource.h"

namespace {

constexpr UINT kAnswer = WM_APP + 1;       // handled: returns 42
constexpr UINT kFallThrough = WM_APP + 2;  // handled, then the dialog manager's default
constexpr UINT kFinish = WM_APP + 3;       // ends the modal dialog with wParam
constexpr UINT kProbe = WM_APP + 4;        // the application must see it before the dialog
constexpr int kProbeMissed = -5;           // what the dialog returns if it sees kProbe itself
constexpr UINT kCustomCode = 0x7123;       // a WM_NOTIFY code of our own

class CProbeDialog : public CDialog {
public:
    CProbeDialog(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        initialised = true;
        return TRUE;
    }

    std::vector<UINT> commands;
    std::vector<UINT> notifications;
    bool initialised = false;
    bool ownerDisabledInLoop = false;
    HWND owner = nullptr;
    CStatic value;

protected:
    void DoDataExchange(CDataExchange* pDX) override { pDX->BindControl(IDC_ROOT_VALUE, value); }

private:
    void OnCommandInRange(UINT id) { commands.push_back(id); }
    void OnCustomNotify(NMHDR* header, LRESULT* result)
    {
        notifications.push_back(static_cast<UINT>(header->idFrom));
        *result = 7;
    }
    LRESULT OnAnswer(WPARAM, LPARAM) { return 42; }
    LRESULT OnFallThrough(WPARAM, LPARAM)
    {
        Default();
        return 42;
    }
    LRESULT OnFinish(WPARAM wParam, LPARAM)
    {
        ownerDisabledInLoop = owner != nullptr && !IsWindowEnabled(owner);
        EndDialog(static_cast<int>(wParam));
        return 0;
    }
    LRESULT OnProbe(WPARAM, LPARAM)
    {
        EndDialog(kProbeMissed);
        return 0;
    }

    KELVANE_DECLARE_MESSAGE_MAP()
};

const MessageMapEntry CProbeDialog::kMessageMap[] = {
    OnCommandRange(2000, 2010, &CProbeDialog::OnCommandInRange),
    OnNotify(kCustomCode, IDC_ROOT_SLIDER, &CProbeDialog::OnCustomNotify),
    OnMessage(kAnswer, &CProbeDialog::OnAnswer),
    OnMessage(kFallThrough, &CProbeDialog::OnFallThrough),
    OnMessage(kFinish, &CProbeDialog::OnFinish),
    OnMessage(kProbe, &CProbeDialog::OnProbe),
};
KELVANE_MESSAGE_MAP(CProbeDialog, CDialog)

// An application object whose PreTranslateMessage ends a dialog on kProbe.
class CProbeApp : public CWinApp {
public:
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (pMsg->message == kProbe) {
            sawProbe = true;
            if (auto dialog = static_cast<CDialog*>(CWnd::FromHandlePermanent(pMsg->hwnd)))
                dialog->EndDialog(static_cast<int>(pMsg->wParam));
            return TRUE;
        }
        return CWinApp::PreTranslateMessage(pMsg);
    }
    bool sawProbe = false;
};

// Posts one message to a dialog once its modal loop runs (from a timer).
struct CDelayedPost {
    static void Arm(CDialog* dialog, UINT message, WPARAM wParam)
    {
        s_dialog = dialog;
        s_message = message;
        s_wParam = wParam;
        s_timer = SetTimer(nullptr, 0, 10, &Fire);
    }
    static void CALLBACK Fire(HWND, UINT, UINT_PTR, DWORD)
    {
        KillTimer(nullptr, s_timer);
        if (s_dialog->m_hWnd != nullptr)
            PostMessageA(s_dialog->m_hWnd, s_message, s_wParam, 0);
    }
    static CDialog* s_dialog;
    static UINT s_message;
    static WPARAM s_wParam;
    static UINT_PTR s_timer;
};
CDialog* CDelayedPost::s_dialog = nullptr;
UINT CDelayedPost::s_message = 0;
WPARAM CDelayedPost::s_wParam = 0;
UINT_PTR CDelayedPost::s_timer = 0;

class DialogLayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_owner.m_hWnd = CreateWindowExA(0, "STATIC", "owner", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                                         nullptr, nullptr);
        ASSERT_NE(m_owner.m_hWnd, nullptr);
    }
    void TearDown() override { DestroyWindow(m_owner.m_hWnd); }
    CWnd m_owner;
};

TEST_F(DialogLayerTest, ModelessDialogDispatchesThroughItsMap)
{
    CProbeDialog dialog(IDD_OPTIONS_ROOT, &m_owner);
    ASSERT_TRUE(dialog.Create(IDD_OPTIONS_ROOT, &m_owner));
    EXPECT_TRUE(dialog.initialised);
    EXPECT_EQ(dialog.value.m_hWnd, GetDlgItem(dialog.m_hWnd, IDC_ROOT_VALUE));  // bound by data exchange
    EXPECT_EQ(CWnd::FromHandlePermanent(dialog.m_hWnd), &dialog);

    // A range entry receives the id. Only clicks and menu items (code 0) and
    // accelerators (code 1 without a control) are commands.
    SendMessageA(dialog.m_hWnd, WM_COMMAND, MAKEWPARAM(2003, 0), 0);
    SendMessageA(dialog.m_hWnd, WM_COMMAND, MAKEWPARAM(2010, 1), 0);
    SendMessageA(dialog.m_hWnd, WM_COMMAND, MAKEWPARAM(2011, 0), 0);
    SendMessageA(dialog.m_hWnd, WM_COMMAND, MAKEWPARAM(2004, EN_CHANGE),
                 reinterpret_cast<LPARAM>(dialog.value.m_hWnd));
    SendMessageA(dialog.m_hWnd, WM_COMMAND, MAKEWPARAM(2005, 1), reinterpret_cast<LPARAM>(dialog.value.m_hWnd));
    EXPECT_EQ(dialog.commands, (std::vector<UINT>{2003, 2010}));

    // A notification goes by code and control id; its result comes back.
    NMHDR header = {GetDlgItem(dialog.m_hWnd, IDC_ROOT_SLIDER), IDC_ROOT_SLIDER, kCustomCode};
    EXPECT_EQ(SendMessageA(dialog.m_hWnd, WM_NOTIFY, IDC_ROOT_SLIDER, reinterpret_cast<LPARAM>(&header)), 7);
    header.idFrom = IDC_ROOT_VALUE;
    SendMessageA(dialog.m_hWnd, WM_NOTIFY, IDC_ROOT_VALUE, reinterpret_cast<LPARAM>(&header));
    EXPECT_EQ(dialog.notifications, (std::vector<UINT>{IDC_ROOT_SLIDER}));

    EXPECT_EQ(SendMessageA(dialog.m_hWnd, kAnswer, 0, 0), 42);
    EXPECT_EQ(SendMessageA(dialog.m_hWnd, kFallThrough, 0, 0), 0);  // the dialog manager answered

    HWND hWnd = dialog.m_hWnd;
    DestroyWindow(hWnd);
    EXPECT_EQ(dialog.m_hWnd, nullptr);  // the object forgets its destroyed window
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
}

// A dialog that handles nothing of its own: the list box of the history
// template (LBS_WANTKEYBOARDINPUT) asks it what its keys should do.
class CPlainDialog : public CDialog {
public:
    CPlainDialog() : CDialog(IDD_HISTORY) {}
};

// A dialog whose handler of a list's key question asks for the default.
class CDefaultingDialog : public CDialog {
public:
    CDefaultingDialog() : CDialog(IDD_HISTORY) {}

private:
    LRESULT OnVKeyToItem(WPARAM, LPARAM)
    {
        Default();
        return 0;
    }
    KELVANE_DECLARE_MESSAGE_MAP()
};
const MessageMapEntry CDefaultingDialog::kMessageMap[] = {
    OnMessage(WM_VKEYTOITEM, &CDefaultingDialog::OnVKeyToItem),
};
KELVANE_MESSAGE_MAP(CDefaultingDialog, CDialog)

TEST_F(DialogLayerTest, UnhandledMessagesGetTheirDocumentedDefaults)
{
    CPlainDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_HISTORY, &m_owner));
    HWND list = GetDlgItem(dialog.m_hWnd, IDC_HISTORY_LIST);
    ASSERT_NE(list, nullptr);
    // -1: the list box does what the key does; 0 would be "act on item 0".
    EXPECT_EQ(SendMessageW(dialog.m_hWnd, WM_VKEYTOITEM, MAKEWPARAM(VK_DOWN, 3), reinterpret_cast<LPARAM>(list)), -1);
    EXPECT_EQ(SendMessageW(dialog.m_hWnd, WM_CHARTOITEM, MAKEWPARAM('7', 3), reinterpret_cast<LPARAM>(list)), -1);
    // The colour messages get the dialog manager's brush, not "no brush".
    HDC dc = GetDC(list);
    EXPECT_NE(SendMessageW(dialog.m_hWnd, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(dialog.m_hWnd)),
              0);
    EXPECT_NE(SendMessageW(dialog.m_hWnd, WM_CTLCOLORLISTBOX, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(list)), 0);
    ReleaseDC(list, dc);
    // WM_COMPAREITEM: "equal", what the default window procedure answers.
    EXPECT_EQ(SendMessageW(dialog.m_hWnd, WM_COMPAREITEM, IDC_HISTORY_LIST, 0), 0);
    EXPECT_EQ(CDialog::UnhandledResult(WM_QUERYDRAGICON), FALSE);  // the dialog manager's icon
    EXPECT_EQ(CDialog::UnhandledResult(WM_CTLCOLORSTATIC), FALSE);
    EXPECT_EQ(CDialog::UnhandledResult(WM_INITDIALOG), FALSE);
    DestroyWindow(dialog.m_hWnd);

    CDefaultingDialog defaulting;
    ASSERT_TRUE(defaulting.Create(IDD_HISTORY, &m_owner));
    EXPECT_EQ(SendMessageW(defaulting.m_hWnd, WM_VKEYTOITEM, MAKEWPARAM(VK_DOWN, 3),
                           reinterpret_cast<LPARAM>(GetDlgItem(defaulting.m_hWnd, IDC_HISTORY_LIST))),
              -1);
    DestroyWindow(defaulting.m_hWnd);
}

// The keys of a list box that asks its dialog: each moves the selection as
// it should, and a key that is no list key leaves it where it was.
TEST_F(DialogLayerTest, AListBoxInADialogMovesByItsKeys)
{
    CPlainDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_HISTORY, &m_owner));
    HWND list = GetDlgItem(dialog.m_hWnd, IDC_HISTORY_LIST);
    for (const wchar_t* item : {L"a", L"b", L"c", L"d", L"e", L"f"}) SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    SendMessageW(list, LB_SETCURSEL, 2, 0);
    SetFocus(list);
    struct Step { WPARAM key; LRESULT selected; };
    const Step steps[] = {
        {VK_DOWN, 3}, {VK_UP, 2}, {'7', 2}, {VK_F5, 2}, {VK_END, 5}, {VK_HOME, 0}, {VK_NEXT, 5}, {VK_PRIOR, 0},
    };
    for (const Step& step : steps) {
        SendMessageW(list, WM_KEYDOWN, step.key, 0);
        EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), step.selected) << "key " << step.key;
    }
    DestroyWindow(dialog.m_hWnd);
}

TEST_F(DialogLayerTest, ModalLoopDisablesTheOwnerAndReturnsTheEndValue)
{
    CProbeDialog dialog(IDD_ABOUTBOX, &m_owner);
    dialog.owner = m_owner.m_hWnd;
    CDelayedPost::Arm(&dialog, kFinish, 77);
    EXPECT_EQ(dialog.DoModal(), 77);
    EXPECT_TRUE(dialog.ownerDisabledInLoop);
    EXPECT_TRUE(IsWindowEnabled(m_owner.m_hWnd));
    EXPECT_EQ(dialog.m_hWnd, nullptr);
}

TEST_F(DialogLayerTest, ModalLoopOffersEveryMessageToTheApplicationFirst)
{
    CProbeApp app;
    CProbeDialog dialog(IDD_ABOUTBOX, &m_owner);
    CDelayedPost::Arm(&dialog, kProbe, 55);
    EXPECT_EQ(dialog.DoModal(), 55);
    EXPECT_TRUE(app.sawProbe);
}

TEST_F(DialogLayerTest, EscapeCancelsAModalDialog)
{
    CProbeDialog dialog(IDD_ABOUTBOX, &m_owner);
    CDelayedPost::Arm(&dialog, WM_KEYDOWN, VK_ESCAPE);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(DialogLayerTest, QuitEndsTheModalLoopAndStaysQueued)
{
    CProbeDialog dialog(IDD_ABOUTBOX, &m_owner);
    PostQuitMessage(3);
    EXPECT_EQ(dialog.DoModal(), -1);
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 3u);
    EXPECT_TRUE(IsWindowEnabled(m_owner.m_hWnd));
}

TEST(WaitCursorTest, NestsAndRestoresTheCursor)
{
    CWinApp app;
    HCURSOR arrow = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    HCURSOR wait = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_WAIT));
    SetCursor(arrow);
    app.BeginWaitCursor();
    app.BeginWaitCursor();
    EXPECT_EQ(GetCursor(), wait);
    app.EndWaitCursor();
    EXPECT_EQ(GetCursor(), wait);  // still inside the outer Begin
    EXPECT_EQ(app.GetWaitCursorDepth(), 1);
    app.EndWaitCursor();
    EXPECT_EQ(GetCursor(), arrow);
    app.EndWaitCursor();  // unmatched: nothing happens
    EXPECT_EQ(app.GetWaitCursorDepth(), 0);
    EXPECT_EQ(GetCursor(), arrow);
}

}  // namespace
