/*
 * Shows the calculator's tape in a list box, newest entry at the top, so that list index i stands
 * for tape index Size()-1-i. Reload rebuilds the whole list and EntryAdded patches it for the
 * usual one-entry change; both widen the horizontal scroll extent as items go in. Commands come
 * from keys (PreTranslateKeys), the context menu and list notifications, and each one finds its
 * entry through SelectedEntry. Recalling, showing a result in the digits window and reporting
 * edits go to the IHistoryHost, while deletions and clearing change the CTape directly.
 */
#include "HistoryDlg.h"

#include <windows.h>
#include <commdlg.h>
#include <windowsx.h>

#include <algorithm>

#include "Clipboard.h"
#include "File.h"
#include "TapeFile.h"
#include "TextLanguage.h"
#include "WideText.h"
#include "WindowLanguage.h"
#include "resource.h"

// List notifications and menu commands are both routed here; the context menu's choices arrive as
// WM_COMMAND from TrackPopupMenu.
const MessageMapEntry CHistoryDlg::kMessageMap[] = {
    OnMessage(WM_SIZE, &CHistoryDlg::OnSize),
    OnMessage(WM_GETMINMAXINFO, &CHistoryDlg::OnGetMinMaxInfo),
    OnMessage(WM_CONTEXTMENU, &CHistoryDlg::OnContextMenu),
    OnControlNotify(LBN_DBLCLK, IDC_HISTORY_LIST, &CHistoryDlg::RecallSelected),
    OnControlNotify(LBN_SELCHANGE, IDC_HISTORY_LIST, &CHistoryDlg::OnSelectionChange),
    OnCommand(ID_HISTORY_RECALL, &CHistoryDlg::RecallSelected),
    OnCommand(ID_HISTORY_COPY_RESULT, &CHistoryDlg::CopyResult),
    OnCommand(ID_HISTORY_COPY_ENTRY, &CHistoryDlg::CopyEntry),
    OnCommand(ID_HISTORY_COPY_ALL, &CHistoryDlg::CopyAll),
    OnCommand(ID_HISTORY_SAVE_AS, &CHistoryDlg::SaveAs),
    OnCommand(ID_HISTORY_DELETE, &CHistoryDlg::DeleteSelected),
    OnCommand(ID_HISTORY_CLEAR, &CHistoryDlg::ClearAll),
};
KELVANE_MESSAGE_MAP(CHistoryDlg, CDialog)

namespace {
// A whole history as text may be long; the clipboard takes it all.
constexpr size_t kCopyAllMaxChars = 64u << 20;
}  // namespace

// Both are held by reference, so the tape and the host must outlive this dialog.
CHistoryDlg::CHistoryDlg(CTape& tape, IHistoryHost& host) : CDialog(IDD_HISTORY), m_tape(tape), m_host(host) {}

void CHistoryDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    pDX->BindControl(IDC_HISTORY_LIST, m_list);
}

BOOL CHistoryDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    ApplyLanguage();
    return FALSE;  // the focus stays where it is: the window opens beside the calculator
}

void CHistoryDlg::ApplyLanguage()
{
    if (m_hWnd == nullptr) return;
    const DialogText texts[] = {{0, IDS_HISTORY_CAPTION}};
    SetDialogTexts(m_hWnd, texts);
    Reload();  // the digit counts' words
}

bool CHistoryDlg::IsOpen() const { return m_hWnd != nullptr && IsWindowVisible(m_hWnd); }

void CHistoryDlg::Open(CWnd& owner)
{
    if (m_hWnd == nullptr) {
        if (!Create(IDD_HISTORY, &owner)) return;
        // Only the first call places the window below the owner; later calls show it wherever it
        // was left.
        PlaceBeside(m_hWnd, owner.m_hWnd, Beside::kBelow);
    }
    ::ShowWindow(m_hWnd, IsIconic() ? SW_SHOWNOACTIVATE : SW_SHOWNA);
    // Raised above its siblings without taking activation, so typing keeps going to the
    // calculator.
    SetWindowPos(m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Only hidden: the list still exists, so EntryAdded and Reload keep it current while it is out of
// sight.
void CHistoryDlg::OnCancel() { ::ShowWindow(m_hWnd, SW_HIDE); }

// Reached when the dialog manager turns Enter into IDOK.
void CHistoryDlg::OnOK() { RecallSelected(); }

LRESULT CHistoryDlg::OnSize(WPARAM, LPARAM)
{
    RECT client;
    GetClientRect(&client);
    // The list fills the whole client area.
    if (m_list.m_hWnd != nullptr) m_list.MoveWindow(client);
    return 0;
}

LRESULT CHistoryDlg::OnGetMinMaxInfo(WPARAM, LPARAM minMaxInfo)
{
    SetMinimumTrackSize(minMaxInfo, 100, 50);
    return 0;
}

std::wstring CHistoryDlg::ItemText(const TapeEntry& entry) const
{
    // The item shows the tape line shortened in the panel's language, converted from UTF-8.
    return Widen(ShortenedTapeText(TapeLine(entry), PanelLanguage()).c_str());
}

void CHistoryDlg::WidenExtent(const std::wstring& text)
{
    HDC dc = GetDC(m_list.m_hWnd);
    if (dc == nullptr) return;
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(m_list.SendMessage(WM_GETFONT)));
    SIZE size = {};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(m_list.m_hWnd, dc);
    // The extent only grows, with 8 pixels of slack; a 300-pixel item raises it to 308. Only
    // Reload sets it back to 0.
    if (size.cx + 8 > m_extent) {
        m_extent = size.cx + 8;
        m_list.SendMessage(LB_SETHORIZONTALEXTENT, m_extent);
    }
}

void CHistoryDlg::Reload()
{
    if (m_list.m_hWnd == nullptr) return;
    const LRESULT selected = m_list.SendMessage(LB_GETCURSEL);
    // Redraw is off while refilling, so the list does not flicker; the InvalidateRect at the end
    // repaints it once.
    m_list.SendMessage(WM_SETREDRAW, FALSE);
    m_list.SendMessage(LB_RESETCONTENT);
    m_extent = 0;
    m_list.SendMessage(LB_SETHORIZONTALEXTENT, 0);
    const std::deque<TapeEntry>& entries = m_tape.Entries();
    // Reverse order puts the newest entry at index 0.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const std::wstring text = ItemText(*entry);
        m_list.SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        WidenExtent(text);
    }
    const LRESULT count = m_list.SendMessage(LB_GETCOUNT);
    // The old index is kept and clamped to the new count: selection 7 in a 5-item list becomes 4.
    if (selected != LB_ERR && count > 0) m_list.SendMessage(LB_SETCURSEL, std::min<LRESULT>(selected, count - 1));
    m_list.SendMessage(WM_SETREDRAW, TRUE);
    InvalidateRect(m_list.m_hWnd, nullptr, TRUE);
}

void CHistoryDlg::EntryAdded()
{
    if (m_list.m_hWnd == nullptr || m_tape.Size() == 0) return;
    const LRESULT count = m_list.SendMessage(LB_GETCOUNT);
    // The normal case is one item fewer than the tape, which gets a single insert. An equal count
    // means the tape dropped its oldest entry, and any other count, LB_ERR included, gets a full
    // Reload.
    if (count < 0 || static_cast<size_t>(count) + 1 != m_tape.Size()) {
        if (static_cast<size_t>(count) != m_tape.Size()) {
            Reload();
            return;
        }
        m_list.SendMessage(LB_DELETESTRING, count - 1);  // the tape let its oldest go
    }
    const std::wstring text = ItemText(m_tape.At(m_tape.Size() - 1));
    m_list.SendMessage(LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    WidenExtent(text);
    // Scrolled to the top so the new entry is in view.
    m_list.SendMessage(LB_SETTOPINDEX, 0);
}

int CHistoryDlg::SelectedEntry() const
{
    if (m_list.m_hWnd == nullptr) return -1;
    const LRESULT item = m_list.SendMessage(LB_GETCURSEL);
    if (item == LB_ERR || item < 0 || static_cast<size_t>(item) >= m_tape.Size()) return -1;
    // Reverses the list order: with 5 entries, item 0 is tape index 4 and item 4 is tape index 0.
    return static_cast<int>(m_tape.Size() - 1 - static_cast<size_t>(item));
}

void CHistoryDlg::OnSelectionChange()
{
    const int entry = SelectedEntry();
    // Selecting an item, with the keyboard or by a right click, shows its result in the digits
    // window through the host.
    if (entry >= 0) m_host.ShowResultInDigits(m_tape.At(static_cast<size_t>(entry)).result);
}

void CHistoryDlg::RecallSelected()
{
    const int entry = SelectedEntry();
    if (entry < 0) {
        MessageBeep(MB_OK);
        return;
    }
    m_host.RecallResult(m_tape.At(static_cast<size_t>(entry)).result);
}

void CHistoryDlg::CopyResult()
{
    const int entry = SelectedEntry();
    if (entry < 0) MessageBeep(MB_OK);
    else CopyTextToClipboard(m_hWnd, m_tape.At(static_cast<size_t>(entry)).result.c_str());
}

void CHistoryDlg::CopyEntry()
{
    const int entry = SelectedEntry();
    if (entry < 0) MessageBeep(MB_OK);
    else CopyTextToClipboard(m_hWnd, TapeLine(m_tape.At(static_cast<size_t>(entry))).c_str(), kCopyAllMaxChars);
}

void CHistoryDlg::CopyAll()
{
    if (m_tape.Size() == 0) {
        MessageBeep(MB_OK);
        return;
    }
    CopyTextToClipboard(m_hWnd, TapeText(m_tape.Entries(), m_tape.Size()).c_str(), kCopyAllMaxChars);
}

void CHistoryDlg::SaveAs()
{
    if (m_tape.Size() == 0) {
        MessageBeep(MB_OK);
        return;
    }
    SYSTEMTIME today = {};
    GetLocalTime(&today);
    wchar_t path[MAX_PATH * 4] = {};
    const std::wstring offered = Widen(SavedHistoryFileName(today.wYear, today.wMonth, today.wDay).c_str());
    // Copies at most one unit fewer than the buffer holds, so the zero-filled last element stays
    // as the terminator.
    offered.copy(path, sizeof path / sizeof path[0] - 1);
    // The filter: its name, its pattern, each ended by a NUL, and a NUL.
    std::wstring filter = Widen(LoadText(IDS_HISTORY_SAVE_FILTER).c_str());
    // The embedded NULs end the name and the pattern; c_str adds the final NUL that closes the
    // list.
    filter += L'\0';
    filter += L"*.txt";
    filter += L'\0';
    OPENFILENAMEW file = {};
    file.lStructSize = sizeof file;
    file.hwndOwner = m_hWnd;
    file.lpstrFilter = filter.c_str();
    file.lpstrFile = path;
    file.nMaxFile = sizeof path / sizeof path[0];
    file.lpstrDefExt = L"txt";
    // OFN_NOCHANGEDIR keeps the process's current directory as it was after the dialog closes.
    file.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    if (!GetSaveFileNameW(&file)) return;  // cancelled
    const std::string chosen = Narrow(path);
    const std::string text = TapeText(m_tape.Entries(), m_tape.Size());
    // The same text that CopyAll puts on the clipboard is written here.
    if (WriteWholeFile(chosen.c_str(), text.data(), static_cast<UINT>(text.size()))) return;
    std::string message = LoadText(IDS_HISTORY_SAVE_FAILED);
    const size_t at = message.find("%s");
    // Only the first "%s" in the message is replaced by the chosen path.
    if (at != std::string::npos) message.replace(at, 2, chosen);
    MessageBoxW(m_hWnd, Widen(message.c_str()).c_str(), Widen(LoadText(IDS_SAVE_FAILED_CAPTION).c_str()).c_str(),
                MB_OK | MB_ICONWARNING);
}

void CHistoryDlg::DeleteSelected()
{
    const int entry = SelectedEntry();
    if (entry < 0) {
        MessageBeep(MB_OK);
        return;
    }
    // Reload keeps the list index, so the entry that was below the deleted one, the next older,
    // becomes selected.
    m_tape.Remove(static_cast<size_t>(entry));
    Reload();  // the selection stays at its place: the next older entry
    m_host.HistoryEdited();
}

void CHistoryDlg::ClearAll()
{
    // There is no empty check here; the context menu grays Clear when the tape is empty.
    m_tape.Clear();
    Reload();
    m_host.HistoryEdited();
}

LRESULT CHistoryDlg::OnContextMenu(WPARAM, LPARAM position)
{
    POINT at = {GET_X_LPARAM(position), GET_Y_LPARAM(position)};
    // The position (-1, -1) means the menu was opened from the keyboard.
    if (at.x == -1 && at.y == -1) {
        // From the keyboard: at the selected item, or the list's corner.
        RECT item = {};
        const LRESULT selected = m_list.SendMessage(LB_GETCURSEL);
        if (selected == LB_ERR || m_list.SendMessage(LB_GETITEMRECT, selected, reinterpret_cast<LPARAM>(&item)) == LB_ERR)
            item = RECT{0, 0, 0, 0};
        at = POINT{item.left, item.bottom};
        ClientToScreen(m_list.m_hWnd, &at);
    } else {
        // A right click selects the item under it first.
        POINT client = at;
        ScreenToClient(m_list.m_hWnd, &client);
        const LRESULT hit = m_list.SendMessage(LB_ITEMFROMPOINT, 0, MAKELPARAM(client.x, client.y));
        // A high word of 0 means the point lies on an item, whose index is the low word.
        if (HIWORD(hit) == 0) {
            m_list.SendMessage(LB_SETCURSEL, LOWORD(hit));
            OnSelectionChange();
        }
    }
    // The menu is loaded in the current text language on each opening and destroyed once
    // TrackPopupMenu returns.
    HMENU menu = LoadMenuIn(IDR_HISTORY_MENU, TextLanguage());
    if (menu == nullptr) return 0;
    HMENU popup = GetSubMenu(menu, 0);
    const bool selected = SelectedEntry() >= 0;
    const UINT needsEntry[] = {ID_HISTORY_RECALL, ID_HISTORY_COPY_RESULT, ID_HISTORY_COPY_ENTRY, ID_HISTORY_DELETE};
    // Commands that need an entry are grayed without a selection, and those for the whole tape are
    // grayed when it is empty.
    for (UINT id : needsEntry) EnableMenuItem(popup, id, MF_BYCOMMAND | (selected ? MF_ENABLED : MF_GRAYED));
    const UINT needsAny[] = {ID_HISTORY_COPY_ALL, ID_HISTORY_SAVE_AS, ID_HISTORY_CLEAR};
    for (UINT id : needsAny) EnableMenuItem(popup, id, MF_BYCOMMAND | (m_tape.Size() > 0 ? MF_ENABLED : MF_GRAYED));
    TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, 0, m_hWnd, nullptr);
    DestroyMenu(menu);
    return 0;
}

bool CHistoryDlg::IsOwnWindow(HWND hWnd) const
{
    return m_hWnd != nullptr && hWnd != nullptr && (hWnd == m_hWnd || IsChild(m_hWnd, hWnd));
}

BOOL CHistoryDlg::PreTranslateKeys(MSG* pMsg)
{
    // Only key-downs aimed at this window or its list are looked at; everything else goes on to
    // the calculator.
    if (pMsg->message != WM_KEYDOWN || !IsOwnWindow(pMsg->hwnd)) return FALSE;
    const bool control = GetKeyState(VK_CONTROL) < 0;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    switch (pMsg->wParam) {
    case VK_ESCAPE: OnCancel(); return TRUE;
    case VK_RETURN: RecallSelected(); return TRUE;
    case VK_DELETE: DeleteSelected(); return TRUE;
    // Ctrl+C copies only the result, and Ctrl+Shift+C copies the expression with it; a plain C
    // goes on to the calculator.
    case 'C':
        if (!control) return FALSE;
        if (shift) CopyEntry();
        else CopyResult();
        return TRUE;
    default: return FALSE;
    }
}
