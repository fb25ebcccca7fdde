/*
 * Links window handles back to their CWnd objects through a window property that holds the
 * object's pointer, so a handle taken from a message leads to its object. The other members pass
 * m_hWnd to the matching wide Win32 call and convert texts through UTF-8. PlaceBeside moves a
 * window next to its owner inside the owner's monitor work area.
 */
#include "Wnd.h"

#include <algorithm>
#include <vector>

#include "WideText.h"

namespace {
// The window property that holds the CWnd of one of our windows.
const wchar_t kObjectProperty[] = L"KelvaneCWnd";
}  // namespace

CWnd* CWnd::FromHandlePermanent(HWND hWnd)
{
    if (hWnd == nullptr) return nullptr;
    return static_cast<CWnd*>(GetPropW(hWnd, kObjectProperty));
}

void CWnd::AttachPermanent(HWND hWnd)
{
    m_hWnd = hWnd;
    // The property holds the raw object pointer; FromHandlePermanent returns it until
    // DetachPermanent removes it.
    SetPropW(hWnd, kObjectProperty, this);
}

void CWnd::DetachPermanent()
{
    if (m_hWnd != nullptr) RemovePropW(m_hWnd, kObjectProperty);
    m_hWnd = nullptr;
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendMessageW(m_hWnd, message, wParam, lParam);
}

void CWnd::SetWindowText(const char* text) { ::SetWindowTextW(m_hWnd, Widen(text).c_str()); }

std::string CWnd::GetWindowText() const
{
    int length = ::GetWindowTextLengthW(m_hWnd);
    if (length <= 0) return std::string();
    // The buffer has one unit more than the length for the terminator. The count GetWindowTextW
    // returns is used as the length.
    std::vector<wchar_t> text(static_cast<size_t>(length) + 1);
    int got = ::GetWindowTextW(m_hWnd, text.data(), static_cast<int>(text.size()));
    return Narrow(text.data(), got > 0 ? got : 0);
}

int CWnd::GetWindowText(char* buffer, int size) const
{
    if (size <= 0) return 0;
    return static_cast<int>(CopyUtf8Prefix(GetWindowText(), buffer, static_cast<size_t>(size)));
}

BOOL CWnd::ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }

BOOL CWnd::IsIconic() const { return ::IsIconic(m_hWnd); }

void CWnd::GetClientRect(RECT* rect) const { ::GetClientRect(m_hWnd, rect); }

void CWnd::MoveWindow(const RECT& rect, BOOL repaint)
{
    ::MoveWindow(m_hWnd, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, repaint);
}

void CWnd::Invalidate(BOOL erase) { ::InvalidateRect(m_hWnd, nullptr, erase); }

HWND CWnd::GetDlgItem(int id) const { return ::GetDlgItem(m_hWnd, id); }

void PlaceBeside(HWND window, HWND owner, Beside first)
{
    RECT calculator, self;
    if (!GetWindowRect(owner, &calculator) || !GetWindowRect(window, &self)) return;
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor)) return;
    const RECT& work = monitor.rcWork;
    const int width = self.right - self.left, height = self.bottom - self.top;
    // Example: owner 100,100–300,400 and a window 200 wide; the right-hand spot (300,100) fits
    // when 500 ≤ work.right.
    const POINT right = {calculator.right, calculator.top}, below = {calculator.left, calculator.bottom};
    // Only the right and bottom edges are tested; the max calls below pull in a spot left of or
    // above the work area.
    const auto fits = [&](POINT at) { return at.x + width <= work.right && at.y + height <= work.bottom; };
    POINT at = first == Beside::kRight ? right : below;
    if (!fits(at)) {
        at = first == Beside::kRight ? below : right;
        if (!fits(at)) return;
    }
    SetWindowPos(window, nullptr, std::max(at.x, work.left), std::max(at.y, work.top), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
