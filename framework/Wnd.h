// CWnd: a window handle with the few operations the dialogs use. It owns
// nothing: destroying the object does not destroy the window.
#pragma once

#include <windows.h>

#include <string>

class CWnd {
public:
    CWnd() = default;
    virtual ~CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND GetSafeHwnd() const { return m_hWnd; }

    // Our own windows (dialogs) carry a property that leads back to their
    // object, so the message loop can offer them PreTranslateMessage.
    static CWnd* FromHandlePermanent(HWND hWnd);
    void AttachPermanent(HWND hWnd);
    void DetachPermanent();

    // Gives a window a look at a message before it is dispatched; TRUE
    // consumes it.
    virtual BOOL PreTranslateMessage(MSG* pMsg);

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    // Texts are UTF-8 here and pass to and from the window as UTF-16.
    void SetWindowText(const char* text);
    std::string GetWindowText() const;
    // Copies the text into buffer (always terminated, never a character cut
    // in two); returns its length in bytes.
    int GetWindowText(char* buffer, int size) const;
    BOOL ShowWindow(int nCmdShow);
    BOOL IsIconic() const;
    void GetClientRect(RECT* rect) const;
    void MoveWindow(const RECT& rect, BOOL repaint = TRUE);
    void Invalidate(BOOL erase = TRUE);
    HWND GetDlgItem(int id) const;

    HWND m_hWnd = nullptr;
};

// Where a window opens beside the one that owns it.
enum class Beside { kRight, kBelow };
// Moves window next to owner, on owner's monitor: on the first side when
// the work area has room there, else on the other, else nowhere (it stays
// where the system put it).
void PlaceBeside(HWND window, HWND owner, Beside first);
