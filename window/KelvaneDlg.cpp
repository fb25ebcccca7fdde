#include "KelvaneDlg.h"

#include <string>
#include <utility>

#include "AboutDlg.h"
#include "Clipboard.h"
#include "DigitLayout.h"
#include "KeyTable.h"
#include "LanguageChoice.h"
#include "Op1.h"
#include "PaintDC.h"
#include "TextLanguage.h"
#include "WaitCursor.h"
#include "WideText.h"
#include "WindowLanguage.h"
#include "resource.h"

namespace {

// The window's texts in words. The keys' captions stay in the template,
// except those that differ by language (Backspace): the key table has them.
const DialogText kWindowTexts[] = {
    {0, IDS_MAIN_CAPTION},
    {IDOK, IDS_MAIN_EXIT},
    {IDCANCEL, IDS_CANCEL},
    {IDC_TEST_ADD, IDS_TEST_ADD},
    {IDC_TEST_SUBTRACT, IDS_TEST_SUBTRACT},
    {IDC_TEST_MULTIPLY, IDS_TEST_MULTIPLY},
    {IDC_TEST_DIVIDE, IDS_TEST_DIVIDE},
    {IDC_TEST_ROOT, IDS_TEST_ROOT},
};

// Posted after a mouse click on a button, to move the focus back to rest
// once the click is done.
constexpr UINT kRestFocusMessage = WM_APP + 1;

bool IsButton(HWND hWnd)
{
    wchar_t className[16];
    return GetClassNameW(hWnd, className, 16) > 0 && lstrcmpiW(className, L"Button") == 0;
}

bool IsTextField(HWND hWnd)
{
    wchar_t className[16];
    return GetClassNameW(hWnd, className, 16) > 0 && lstrcmpiW(className, L"Edit") == 0 &&
           !(GetWindowLongW(hWnd, GWL_STYLE) & ES_READONLY);
}

bool ControlOrAltIsDown() { return GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0; }

// The history file is written this long after an entry, so that a crash
// loses at most the last moments and a run of keys makes one write.
constexpr UINT_PTR kHistoryTimerId = 1;
constexpr UINT kHistoryWriteDelayMs = 3000;

}  // namespace

const MessageMapEntry CMyKelvaneDlg::kMessageMap[] = {
    OnCommandRange(IDC_FIRST_KEY, IDC_LAST_KEY, &CMyKelvaneDlg::OnKey),
    OnCommandRange(IDC_TEST_ADD, IDC_TEST_ADD, &CMyKelvaneDlg::OnSelfTest),
    OnCommandRange(IDC_TEST_SUBTRACT, IDC_TEST_SUBTRACT, &CMyKelvaneDlg::OnSelfTest),
    OnCommandRange(IDC_TEST_MULTIPLY, IDC_TEST_MULTIPLY, &CMyKelvaneDlg::OnSelfTest),
    OnCommandRange(IDC_TEST_DIVIDE, IDC_TEST_DIVIDE, &CMyKelvaneDlg::OnSelfTest),
    OnCommandRange(IDC_TEST_ROOT, IDC_TEST_ROOT, &CMyKelvaneDlg::OnSelfTest),
    OnCommand(ID_EDIT_COPY_MENU, &CMyKelvaneDlg::OnCopy),
    OnCommand(ID_EDIT_COPY_KEY, &CMyKelvaneDlg::OnCopy),
    OnCommand(ID_EDIT_PASTE_MENU, &CMyKelvaneDlg::OnPaste),
    OnCommand(ID_EDIT_PASTE_KEY, &CMyKelvaneDlg::OnPaste),
    OnCommand(ID_OPTIONS, &CMyKelvaneDlg::OnOptions),
    OnCommand(ID_VIEW_DIGITS, &CMyKelvaneDlg::OnViewDigits),
    OnCommand(ID_VIEW_HISTORY, &CMyKelvaneDlg::OnViewHistory),
    OnMessage(WM_TIMER, &CMyKelvaneDlg::OnTimer),
    OnMessage(WM_KEYDOWN, &CMyKelvaneDlg::OnKeyDown),
    OnMessage(kRestFocusMessage, &CMyKelvaneDlg::OnRestFocus),
    OnMessage(WM_HOTKEY, &CMyKelvaneDlg::OnHotKey),
    OnMessage(WM_ACTIVATE, &CMyKelvaneDlg::OnActivate),
    OnMessage(WM_SYSCOMMAND, &CMyKelvaneDlg::OnSysCommand),
    OnMessage(WM_PAINT, &CMyKelvaneDlg::OnPaint),
    OnMessage(WM_QUERYDRAGICON, &CMyKelvaneDlg::OnQueryDragIcon),
    OnMessage(WM_DESTROY, &CMyKelvaneDlg::OnDestroy),
    OnMessage(WM_DPICHANGED, &CMyKelvaneDlg::OnDpiChanged),
};
KELVANE_MESSAGE_MAP(CMyKelvaneDlg, CDialog)

CMyKelvaneDlg::CMyKelvaneDlg(CKeptState& kept, CWnd* parent)
    : CDialog(IDD_KELVANE_DIALOG, parent),
      CCalculatorPanel(static_cast<IDisplaySink&>(*this)),
      m_hIcon(LoadProgramIcon(GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON))),
      m_hIconSmall(LoadProgramIcon(GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON))),
      m_kept(kept),
      m_digitsDlg(kept),
      m_historyDlg(Tape(), *this)
{
}

CMyKelvaneDlg::~CMyKelvaneDlg()
{
    if (m_hIcon != nullptr) DestroyIcon(m_hIcon);
    if (m_hIconSmall != nullptr) DestroyIcon(m_hIconSmall);
}

HICON CMyKelvaneDlg::LoadProgramIcon(int width, int height)
{
    // The icon file holds several sizes; the system picks the one that fits.
    return static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME), IMAGE_ICON, width, height, 0));
}

void CMyKelvaneDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    pDX->BindControl(IDC_TEST_COUNT, m_editTestCount);
    pDX->BindControl(IDC_TEST_B, m_editTestB);
    pDX->BindControl(IDC_TEST_A, m_editTestA);
    pDX->BindControl(IDC_DISPLAY, m_editDisplay);
}

BOOL CMyKelvaneDlg::OnInitDialog()
{
    CDialog::OnInitDialog();

    // "常に手前に表示" and "Kelvane のﾊﾞｰｼﾞｮﾝ情報(&A)..." at the end of the
    // system menu, each after a separator; their texts come with the language.
    if (HMENU systemMenu = GetSystemMenu(m_hWnd, FALSE)) {
        AppendMenuW(systemMenu, MF_SEPARATOR, 0, nullptr);
        AppendMenuW(systemMenu, MF_STRING, IDM_ALWAYS_ON_TOP, L"");
        AppendMenuW(systemMenu, MF_SEPARATOR, 0, nullptr);
        AppendMenuW(systemMenu, MF_STRING, IDM_ABOUTBOX, L"");
    }

    SetAngleUnit(m_kept.m_settings.AngleUnit());  // before anything shows it
    // The tips belong to no window: a window that owns another cannot be
    // put above others under Wine (it is placed below what it owns).
    if (m_keyTips.Create(nullptr)) m_keyTips.Activate(TRUE);
    ApplyLanguage();
    ApplyAlwaysOnTop();
    SetIcons();

    Start();  // nothing pending, "0" shown, memories empty, pi
    RestoreNumbers(m_kept.m_numbers);
    if (m_pHistoryFile != nullptr && m_kept.m_settings.SaveOnExit()) Tape().Assign(m_pHistoryFile->Read());
    SetTapeListener(this);
    ShowDigits();
    if (m_kept.m_settings.DigitsWindowOpen()) OnViewDigits();  // open as the last run left it
    // The focus starts on the display, not on the first tab stop ("終了"),
    // where Space would end the program.
    RestFocus();
    return FALSE;
}

void CMyKelvaneDlg::RestFocus()
{
    ::SetFocus(m_editDisplay.m_hWnd);
    m_editDisplay.SendMessage(EM_SETSEL, static_cast<WPARAM>(-1), 0);  // the dialog manager selects all
}

void CMyKelvaneDlg::KeepNumbers()
{
    if (!m_bClosed) m_kept.m_numbers = NumbersToKeep();
}

void CMyKelvaneDlg::ApplyLanguage()
{
    SetDialogTexts(m_hWnd, kWindowTexts);
    for (int i = 0; i < kKeyRowCount; ++i)
        if (kKeyRows[i].englishCaption != nullptr)
            SetDlgItemTextW(m_hWnd, kKeyRows[i].controlId, Widen(CaptionIn(kKeyRows[i], PanelLanguage())).c_str());
    SetKeyTips();

    if (HMENU menu = LoadMenuIn(IDR_MAINMENU, TextLanguage())) {
        HMENU old = GetMenu(m_hWnd);
        SetMenu(m_hWnd, menu);
        if (old != nullptr) DestroyMenu(old);
    }

    SetSystemMenuTexts();
    SetKeyTips();

    // The error on the display, the note and the digits window follow.
    SetLanguage(PanelLanguage());
    m_digitsDlg.ApplyLanguage();
    m_historyDlg.ApplyLanguage();
    ShowDigits(true);
}

void CMyKelvaneDlg::SetKeyTips()
{
    if (m_keyTips.m_hWnd == nullptr) return;
    for (int i = 0; i < kKeyRowCount; ++i) {
        const char* tip = KeyTipIn(kKeyRows[i], PanelLanguage());
        if (*tip == '\0' || kKeyRows[i].controlId == 0) continue;
        HWND control = GetDlgItem(kKeyRows[i].controlId);
        if (m_keyTipsAdded) m_keyTips.UpdateTipText(m_hWnd, control, tip);
        else m_keyTips.AddTool(m_hWnd, control, tip, true);
    }
    m_keyTipsAdded = true;
}

void CMyKelvaneDlg::ShowAngleUnit()
{
    const bool radians = AngleUnit() == EAngleUnit::Radians;
    CheckRadioButton(m_hWnd, IDC_UNIT_DEG, IDC_UNIT_RAD, radians ? IDC_UNIT_RAD : IDC_UNIT_DEG);
    m_kept.m_settings.SetAngleUnit(AngleUnit());
}

void CMyKelvaneDlg::SetSystemMenuTexts()
{
    HMENU systemMenu = GetSystemMenu(m_hWnd, FALSE);
    if (systemMenu == nullptr) return;
    const UINT check = m_kept.m_settings.AlwaysOnTop() ? MF_CHECKED : MF_UNCHECKED;
    const struct {
        UINT id;
        UINT textId;
        UINT flags;
    } entries[] = {{IDM_ALWAYS_ON_TOP, IDS_ALWAYS_ON_TOP, check}, {IDM_ABOUTBOX, IDS_ABOUTBOX, 0}};
    for (const auto& entry : entries) {
        std::string text = LoadText(entry.textId);
        ModifyMenuW(systemMenu, entry.id, MF_BYCOMMAND | MF_STRING | entry.flags, entry.id, Widen(text.c_str()).c_str());
    }
}

void CMyKelvaneDlg::ApplyAlwaysOnTop()
{
    const bool onTop = m_kept.m_settings.AlwaysOnTop();
    // The windows it owns (the digits and history windows) go with it.
    ::SetWindowPos(m_hWnd, onTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (HMENU systemMenu = GetSystemMenu(m_hWnd, FALSE))
        CheckMenuItem(systemMenu, IDM_ALWAYS_ON_TOP, MF_BYCOMMAND | (onTop ? MF_CHECKED : MF_UNCHECKED));
}

void CMyKelvaneDlg::SetText(const char* text) { m_editDisplay.SetWindowText(text); }

void CMyKelvaneDlg::GetText(char* buffer, int size) const { m_editDisplay.GetWindowText(buffer, size); }

void CMyKelvaneDlg::OnKey(UINT id)
{
    PressControl(static_cast<int>(id));
    ShowDigits();
}

void CMyKelvaneDlg::ShowDigits(bool force)
{
    ShowAngleUnit();
    char display[kDisplayBufferSize];
    GetText(display, sizeof display);
    std::string note = SignificantDigitsNote(display, PanelLanguage());
    if (force || note != m_note) {
        m_note = note;
        SetDlgItemTextW(m_hWnd, IDC_DIGIT_NOTE, Widen(note.c_str()).c_str());
    }
    m_digitsDlg.Update(display, g_numMem1.m_szText, g_numMem2.m_szText);
}

void CMyKelvaneDlg::OnViewDigits()
{
    char display[kDisplayBufferSize];
    GetText(display, sizeof display);
    m_digitsDlg.Open(*this, display, g_numMem1.m_szText, g_numMem2.m_szText);
}

void CMyKelvaneDlg::OnViewHistory() { m_historyDlg.Open(*this); }

void CMyKelvaneDlg::OnTapeEntry(const TapeEntry&)
{
    m_historyDlg.EntryAdded();
    ScheduleHistoryWrite();
}

void CMyKelvaneDlg::RecallResult(const std::string& number)
{
    if (!PasteText(number.c_str())) MessageBeep(MB_OK);
    ShowDigits();
}

void CMyKelvaneDlg::ShowResultInDigits(const std::string& number)
{
    m_digitsDlg.Update(number.c_str(), g_numMem1.m_szText, g_numMem2.m_szText);
}

void CMyKelvaneDlg::HistoryEdited() { ScheduleHistoryWrite(); }

void CMyKelvaneDlg::ScheduleHistoryWrite()
{
    if (m_pHistoryFile == nullptr || !m_kept.m_settings.SaveOnExit() || m_historyWriteDue) return;
    m_historyWriteDue = SetTimer(m_hWnd, kHistoryTimerId, kHistoryWriteDelayMs, nullptr) != 0;
}

LRESULT CMyKelvaneDlg::OnTimer(WPARAM timerId, LPARAM)
{
    if (timerId != kHistoryTimerId) {
        Default();
        return 0;
    }
    KillTimer(m_hWnd, kHistoryTimerId);
    m_historyWriteDue = false;
    // A write that fails (another program reading the file at that moment
    // holds it open) is tried again after the same delay, and at exit.
    if (m_kept.m_settings.SaveOnExit() && !m_pHistoryFile->Write(Tape().Entries())) ScheduleHistoryWrite();
    return 0;
}

void CMyKelvaneDlg::OnSelfTest(UINT id)
{
    char a[kDisplayBufferSize];
    char b[kDisplayBufferSize];
    char count[64];
    m_editTestA.GetWindowText(a, sizeof a);
    m_editTestB.GetWindowText(b, sizeof b);
    m_editTestCount.GetWindowText(count, sizeof count);
    CWaitScope wait;  // the square-root test can take long
    ShowSelfTest(static_cast<int>(id), a, b, count);
    ShowDigits();
}

void CMyKelvaneDlg::OnCopy()
{
    char text[kDisplayBufferSize];
    GetText(text, sizeof text);
    CopyTextToClipboard(m_hWnd, text);
}

void CMyKelvaneDlg::OnPaste()
{
    // The panel reads the whole text (blanks, grouping, full-width forms)
    // and keeps the first characters of the number itself; a text longer
    // than any number could be written in is refused, never cut into one.
    std::string text;
    int result = PasteClipboardText(m_hWnd, text, kClipboardPasteMaxChars);
    if (result == 0 ? !PasteText(text.c_str()) : result == 1) MessageBeep(MB_OK);
    ShowDigits();
}

void CMyKelvaneDlg::OnOptions()
{
    LANGID language = TextLanguage();
    COp1 options(m_kept);
    if (options.DoModal() != IDOK) return;
    SetTextLanguage(TextLanguageOf(m_kept.m_settings.Language()));
    if (TextLanguage() != language) ApplyLanguage();  // at once, on the open window
}

LRESULT CMyKelvaneDlg::OnKeyDown(WPARAM virtualKey, LPARAM)
{
    if (PressVirtualKey(static_cast<int>(virtualKey))) ShowDigits();
    Default();
    return 0;
}

bool CMyKelvaneDlg::TakesTypedKeys(HWND hWnd) const
{
    if (hWnd == nullptr || IsTextField(hWnd)) return false;
    return hWnd == m_hWnd || IsChild(m_hWnd, hWnd) || m_digitsDlg.IsOwnWindow(hWnd) || m_historyDlg.IsOwnWindow(hWnd);
}

BOOL CMyKelvaneDlg::PreTranslateTypedKeys(MSG* pMsg)
{
    if (m_digitsDlg.PreTranslateKeys(pMsg)) return TRUE;
    if (m_historyDlg.PreTranslateKeys(pMsg)) return TRUE;  // Enter, Delete and Esc are the list's there
    if (m_hWnd == nullptr || !TakesTypedKeys(pMsg->hwnd)) return FALSE;
    if (pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSELAST && m_keyTips.m_hWnd != nullptr)
        m_keyTips.RelayEvent(pMsg);
    bool pressed = false;
    switch (pMsg->message) {
    case WM_KEYDOWN:
        if (ControlOrAltIsDown()) return FALSE;  // Ctrl+C, Ctrl+V and the menus stay
        if (pMsg->hwnd == m_hWnd) {
            // Typed while the window itself held the focus: as if on the
            // display, so the key-down is not also taken by OnKeyDown.
            RestFocus();
            pMsg->hwnd = m_editDisplay.m_hWnd;
        }
        // Enter, Backspace, Delete and the keypad, taken here so that no
        // character of theirs follows; the other keys come back as characters.
        pressed = PressTypedKey(static_cast<int>(pMsg->wParam));
        break;
    case WM_CHAR: pressed = PressTypedCharacter(static_cast<char32_t>(pMsg->wParam)); break;
    case WM_LBUTTONUP:
        // A button clicked with the mouse takes the focus; once the click is
        // done it goes back to rest, so Space does not press the button again.
        if (pMsg->hwnd != m_hWnd && IsChild(m_hWnd, pMsg->hwnd) && IsButton(pMsg->hwnd))
            PostMessageW(m_hWnd, kRestFocusMessage, 0, 0);
        return FALSE;
    default: return FALSE;
    }
    if (!pressed) return FALSE;
    ShowDigits();
    return TRUE;
}

LRESULT CMyKelvaneDlg::OnRestFocus(WPARAM, LPARAM)
{
    HWND focus = GetFocus();
    if (focus != nullptr && IsChild(m_hWnd, focus) && IsButton(focus)) RestFocus();
    return 0;
}

LRESULT CMyKelvaneDlg::OnHotKey(WPARAM hotKeyId, LPARAM)
{
    if (PressHotKey(static_cast<int>(hotKeyId))) ShowDigits();
    return 0;
}

LRESULT CMyKelvaneDlg::OnActivate(WPARAM state, LPARAM)
{
    Default();  // the dialog manager keeps track of the focus
    if (LOWORD(state) == WA_INACTIVE) return 0;
    // Back on the display, the dialog manager selected all of it.
    if (GetFocus() == m_editDisplay.m_hWnd) m_editDisplay.SendMessage(EM_SETSEL, static_cast<WPARAM>(-1), 0);
    return 0;
}

LRESULT CMyKelvaneDlg::OnSysCommand(WPARAM command, LPARAM)
{
    if ((command & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg about;
        about.DoModal();
    } else if ((command & 0xFFF0) == IDM_ALWAYS_ON_TOP) {
        m_kept.m_settings.SetAlwaysOnTop(!m_kept.m_settings.AlwaysOnTop());
        ApplyAlwaysOnTop();
    } else {
        Default();
    }
    return 0;
}

LRESULT CMyKelvaneDlg::OnPaint(WPARAM, LPARAM)
{
    if (!IsIconic()) {
        Default();
        return 0;
    }
    CPaintDC dc(*this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    RECT client;
    GetClientRect(&client);
    int x = (client.right - client.left - GetSystemMetrics(SM_CXICON) + 1) / 2;
    int y = (client.bottom - client.top - GetSystemMetrics(SM_CYICON) + 1) / 2;
    dc.DrawIcon(x, y, m_hIcon);
    return 0;
}

void CMyKelvaneDlg::SetIcons()
{
    SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIconSmall));
}

LRESULT CMyKelvaneDlg::OnDpiChanged(WPARAM dpi, LPARAM)
{
    // The window moved to a monitor of another scale: icons of that scale.
    // The system metrics stay those of the system DPI, so scale them.
    HDC screen = GetDC(nullptr);
    int systemDpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen != nullptr) ReleaseDC(nullptr, screen);
    int newDpi = LOWORD(dpi);
    if (systemDpi > 0 && newDpi > 0) {
        HICON big = LoadProgramIcon(MulDiv(GetSystemMetrics(SM_CXICON), newDpi, systemDpi),
                                    MulDiv(GetSystemMetrics(SM_CYICON), newDpi, systemDpi));
        HICON small = LoadProgramIcon(MulDiv(GetSystemMetrics(SM_CXSMICON), newDpi, systemDpi),
                                      MulDiv(GetSystemMetrics(SM_CYSMICON), newDpi, systemDpi));
        if (big != nullptr && small != nullptr) {
            std::swap(m_hIcon, big);
            std::swap(m_hIconSmall, small);
            SetIcons();
        }
        if (big != nullptr) DestroyIcon(big);
        if (small != nullptr) DestroyIcon(small);
    }
    Default();  // the dialog manager scales the dialog and its fonts
    return 0;
}

LRESULT CMyKelvaneDlg::OnQueryDragIcon(WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(m_hIcon); }

LRESULT CMyKelvaneDlg::OnDestroy(WPARAM, LPARAM)
{
    // The display still exists here (children go after their parent).
    KeepNumbers();
    m_bClosed = true;
    if (m_keyTips.m_hWnd != nullptr) ::DestroyWindow(m_keyTips.m_hWnd);  // owned by no window, so not destroyed with it
    m_keyTips.m_hWnd = nullptr;
    Default();
    return 0;
}
