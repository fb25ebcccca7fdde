#include "Dialog.h"

#include "WinApp.h"

void CDataExchange::BindControl(int id, CWnd& control) { control.m_hWnd = ::GetDlgItem(m_dialog.m_hWnd, id); }

const MessageMapEntry CDialog::kMessageMap[] = {
    OnCommand(IDOK, &CDialog::OnOK),
    OnCommand(IDCANCEL, &CDialog::OnCancel),
    OnMessage(WM_ENDSESSION, &CDialog::OnEndSession),
};
const MessageMap CDialog::kMessageMapChain = {nullptr, CDialog::kMessageMap, sizeof(kMessageMap) / sizeof(kMessageMap[0])};

CDialog::CDialog(UINT templateId, CWnd* parent) : m_templateId(templateId), m_pParent(parent) {}

CDialog::~CDialog()
{
    // A modeless dialog that still has its window takes it along.
    if (m_hWnd != nullptr && IsWindow(m_hWnd)) {
        HWND hWnd = m_hWnd;
        DetachPermanent();
        SetWindowLongPtrW(hWnd, DWLP_USER, 0);
        DestroyWindow(hWnd);
    }
}

HWND CDialog::FindOwner() const
{
    HWND owner = nullptr;
    if (m_pParent != nullptr) {
        owner = m_pParent->m_hWnd;
    } else if (CWinApp* app = TheApp(); app != nullptr && app->m_pMainWnd != nullptr && app->m_pMainWnd != this) {
        owner = app->m_pMainWnd->m_hWnd;
    }
    if (owner == nullptr || !IsWindow(owner)) return nullptr;
    // A dialog is owned by a top-level window, never by a control.
    while (GetWindowLongW(owner, GWL_STYLE) & WS_CHILD) owner = GetParent(owner);
    return owner;
}

INT_PTR CDialog::DoModal()
{
    HWND owner = FindOwner();
    bool disabledOwner = false;
    if (owner != nullptr && IsWindowEnabled(owner)) {
        EnableWindow(owner, FALSE);
        disabledOwner = true;
    }

    m_modal = true;
    m_endModal = false;
    m_modalResult = -1;
    HWND hWnd = CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(m_templateId), owner, DialogProc,
                                   reinterpret_cast<LPARAM>(this));
    if (hWnd != nullptr && !m_endModal) {
        if (!IsWindowVisible(hWnd)) ::ShowWindow(hWnd, SW_SHOWNORMAL);
        RunModalLoop();
    }

    // Give activation back to the owner before the dialog disappears, so
    // the system does not activate some other program's window.
    if (disabledOwner) EnableWindow(owner, TRUE);
    if (hWnd != nullptr && IsWindow(hWnd)) {
        if (owner != nullptr && GetActiveWindow() == hWnd) SetActiveWindow(owner);
        DestroyWindow(hWnd);
    }
    m_modal = false;
    return m_modalResult;
}

void CDialog::RunModalLoop()
{
    MSG msg;
    while (!m_endModal) {
        BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got == -1) break;
        if (got == 0) {
            // WM_QUIT ends the dialog; the outer loop must see it too.
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (!PreTranslateForApp(&msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
}

BOOL CDialog::Create(UINT templateId, CWnd* parent)
{
    m_templateId = templateId;
    m_pParent = parent;
    m_modal = false;
    HWND owner = parent != nullptr ? parent->m_hWnd : nullptr;
    HWND hWnd = CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(templateId), owner, DialogProc,
                                   reinterpret_cast<LPARAM>(this));
    return hWnd != nullptr;
}

void CDialog::EndDialog(int result)
{
    if (m_modal) {
        m_modalResult = result;
        m_endModal = true;
        // EndDialog may run inside a message sent from another thread,
        // which GetMessage handles without returning: wake the loop.
        if (m_hWnd != nullptr) PostMessageW(m_hWnd, WM_NULL, 0, 0);
    } else if (m_hWnd != nullptr) {
        DestroyWindow(m_hWnd);
    }
}

BOOL CDialog::OnInitDialog()
{
    CDataExchange exchange(*this);
    DoDataExchange(&exchange);
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnOK() { EndDialog(IDOK); }

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

LRESULT CDialog::OnEndSession(WPARAM ending, LPARAM)
{
    CWinApp* app = TheApp();
    if (ending && app != nullptr && app->m_pMainWnd == this) app->ExitInstance();
    return 0;
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    // A child page leaves keyboard navigation to the dialog that holds it.
    if (m_hWnd == nullptr || (GetWindowLongW(m_hWnd, GWL_STYLE) & WS_CHILD)) return FALSE;
    return IsDialogMessageW(m_hWnd, pMsg);
}

bool CDialog::CallEntry(const MessageMapEntry& entry, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    if (entry.message != message) return false;
    if (message == WM_COMMAND) {
        UINT id = LOWORD(wParam);
        UINT code = HIWORD(wParam);
        // Button clicks and menu items come with code 0, accelerators with
        // code 1 and no control; other control notifications are not commands.
        bool isCommand = code == 0 || (code == 1 && lParam == 0);
        bool matches = entry.code == 0 ? isCommand : code == entry.code && lParam != 0;
        if (!matches || id < entry.idFirst || id > entry.idLast) return false;
        if (auto handler = std::get_if<CommandHandler>(&entry.handler)) (this->**handler)();
        else if (auto rangeHandler = std::get_if<CommandRangeHandler>(&entry.handler)) (this->**rangeHandler)(id);
        else return false;
        result = 0;
        return true;
    }
    if (message == WM_NOTIFY) {
        auto header = reinterpret_cast<NMHDR*>(lParam);
        auto handler = std::get_if<NotifyHandler>(&entry.handler);
        if (header == nullptr || handler == nullptr || header->code != entry.code || header->idFrom < entry.idFirst ||
            header->idFrom > entry.idLast)
            return false;
        result = 0;
        (this->**handler)(header, &result);
        return true;
    }
    auto handler = std::get_if<MessageHandler>(&entry.handler);
    if (handler == nullptr) return false;
    result = (this->**handler)(wParam, lParam);
    return true;
}

bool CDialog::Dispatch(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    for (const MessageMap* map = GetMessageMap(); map != nullptr; map = map->base) {
        for (size_t i = 0; i < map->count; ++i) {
            if (CallEntry(map->entries[i], message, wParam, lParam, result)) return true;
        }
    }
    return false;
}

namespace {
// Messages whose result a dialog procedure returns directly instead of
// through DWLP_MSGRESULT.
bool ReturnsResultDirectly(UINT message)
{
    return (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) || message == WM_COMPAREITEM ||
           message == WM_VKEYTOITEM || message == WM_CHARTOITEM || message == WM_QUERYDRAGICON || message == WM_INITDIALOG;
}
}  // namespace

INT_PTR CDialog::UnhandledResult(UINT message)
{
    // The dialog manager passes most unhandled messages on to the default
    // window procedure, but answers these with the procedure's own FALSE,
    // which to a list box means "act on item 0": -1 asks for its own
    // handling of the key. FALSE lets the dialog manager answer the rest
    // (the colour messages, WM_QUERYDRAGICON) with their defaults.
    if (message == WM_VKEYTOITEM || message == WM_CHARTOITEM) return -1;
    return FALSE;
}

INT_PTR CALLBACK CDialog::DialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        auto dialog = reinterpret_cast<CDialog*>(lParam);
        SetWindowLongPtrW(hWnd, DWLP_USER, reinterpret_cast<LONG_PTR>(dialog));
        dialog->AttachPermanent(hWnd);
        return dialog->OnInitDialog();
    }
    auto dialog = reinterpret_cast<CDialog*>(GetWindowLongPtrW(hWnd, DWLP_USER));
    if (dialog == nullptr) return UnhandledResult(message);  // before WM_INITDIALOG (WM_SETFONT), after WM_NCDESTROY
    if (message == WM_NCDESTROY) {
        dialog->DetachPermanent();
        SetWindowLongPtrW(hWnd, DWLP_USER, 0);
        return FALSE;
    }

    // Handlers may send messages to their own window: keep the outer
    // message's request for default processing apart.
    bool outerDefault = dialog->m_defaultRequested;
    dialog->m_defaultRequested = false;
    LRESULT result = 0;
    bool handled = dialog->Dispatch(message, wParam, lParam, result);
    bool wantsDefault = dialog->m_defaultRequested;
    dialog->m_defaultRequested = outerDefault;

    if (!handled || wantsDefault) return UnhandledResult(message);
    if (ReturnsResultDirectly(message)) return static_cast<INT_PTR>(result);
    SetWindowLongPtrW(hWnd, DWLP_MSGRESULT, result);
    return TRUE;
}

void CDialog::SetMinimumTrackSize(LPARAM minMaxInfo, int width, int height) const
{
    auto info = reinterpret_cast<MINMAXINFO*>(minMaxInfo);
    RECT minimum = {0, 0, width, height};
    if (m_hWnd != nullptr && MapDialogRect(m_hWnd, &minimum)) {
        info->ptMinTrackSize.x = minimum.right;
        info->ptMinTrackSize.y = minimum.bottom;
    }
}
