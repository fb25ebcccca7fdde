/*
 * Implements the control wrappers declared in Controls.h by sending each control its standard
 * window message, widening UTF-8 text with Widen first. The tooltip wrapper creates its own popup
 * window and checks for that window before each message, so calls made before Create, or after it
 * failed, do nothing. AddTool and UpdateTipText build the tool structure through one shared
 * helper, so a tool registered once can later be found again by the same owner and control.
 */
#include "Controls.h"

#include "WideText.h"

void CButton::SetCheck(int state) { SendMessage(BM_SETCHECK, state); }

int CButton::GetCheck() const { return static_cast<int>(SendMessage(BM_GETCHECK)); }

void CSliderCtrl::SetRange(int minimum, int maximum, BOOL redraw)
{
    // The minimum is set without redrawing and the maximum with the caller's flag, so the trackbar
    // repaints at most once, after both ends are set.
    SendMessage(TBM_SETRANGEMIN, FALSE, minimum);
    SendMessage(TBM_SETRANGEMAX, redraw, maximum);
}

// TRUE redraws the slider at its new position.
void CSliderCtrl::SetPos(int position) { SendMessage(TBM_SETPOS, TRUE, position); }

int CSliderCtrl::GetPos() const { return static_cast<int>(SendMessage(TBM_GETPOS)); }

int CTabCtrl::InsertItem(int index, const char* text)
{
    std::wstring wide = Widen(text);
    TCITEMW item = {};
    item.mask = TCIF_TEXT;
    // pszText takes a non-const pointer, so it points into the local wide copy, which lives until
    // the send returns.
    item.pszText = &wide[0];
    return static_cast<int>(SendMessage(TCM_INSERTITEMW, index, reinterpret_cast<LPARAM>(&item)));
}

int CTabCtrl::GetCurSel() const { return static_cast<int>(SendMessage(TCM_GETCURSEL)); }

int CTabCtrl::GetItemCount() const { return static_cast<int>(SendMessage(TCM_GETITEMCOUNT)); }

int CComboBox::AddString(const char* text)
{
    // The temporary from Widen lives until the full expression ends, so it outlives the
    // synchronous send.
    return static_cast<int>(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(text).c_str())));
}

void CComboBox::ResetContent() { SendMessage(CB_RESETCONTENT); }

void CComboBox::SetCurSel(int index) { SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index)); }

int CComboBox::GetCurSel() const { return static_cast<int>(SendMessage(CB_GETCURSEL)); }

BOOL CToolTipCtrl::Create(CWnd* parent)
{
    HWND owner = parent != nullptr ? parent->m_hWnd : nullptr;
    // TTS_ALWAYSTIP shows tips even while the owner window is inactive.
    m_hWnd = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, owner, nullptr, GetModuleHandleW(nullptr), nullptr);
    return m_hWnd != nullptr;
}

void CToolTipCtrl::Activate(BOOL activate)
{
    if (m_hWnd != nullptr) SendMessage(TTM_ACTIVATE, activate);
}

void CToolTipCtrl::RelayEvent(MSG* pMsg)
{
    // IsWindow also skips a handle whose window was destroyed after Create, since m_hWnd is not
    // cleared then.
    if (m_hWnd != nullptr && IsWindow(m_hWnd)) SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(pMsg));
}

namespace {

// A tool named by its control's window; the tip control copies the text.
// The size is that of the version-5 structure, which every common-controls
// version accepts.
TTTOOLINFOW ToolFor(HWND owner, HWND control, std::wstring& text, UINT flags = 0)
{
    TTTOOLINFOW tool = {};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.uFlags = TTF_IDISHWND | flags;
    tool.hwnd = owner;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = text.data();
    return tool;
}

}  // namespace

BOOL CToolTipCtrl::AddTool(HWND owner, HWND control, const char* text, bool watchMouse)
{
    if (m_hWnd == nullptr || control == nullptr) return FALSE;
    std::wstring wide = Widen(text);
    TTTOOLINFOW tool = ToolFor(owner, control, wide, watchMouse ? TTF_SUBCLASS : 0);
    return static_cast<BOOL>(SendMessage(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool)));
}

void CToolTipCtrl::UpdateTipText(HWND owner, HWND control, const char* text)
{
    if (m_hWnd == nullptr || control == nullptr) return;
    std::wstring wide = Widen(text);
    // The tip control finds the tool by hwnd and uId, so the owner and control must match those
    // given to AddTool.
    TTTOOLINFOW tool = ToolFor(owner, control, wide);
    SendMessage(TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

void CToolTipCtrl::SetMaxTipWidth(int width)
{
    if (m_hWnd != nullptr) SendMessage(TTM_SETMAXTIPWIDTH, 0, width);
}
