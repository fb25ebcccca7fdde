// CWnd: a window handle with the few operations the dialogs use. It owns
// nothing: destroying the object does not destroy the window.
#pragma once

#include <windows.h>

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
    void SetWindowText(const char* text);
    // Copies the text into buffer (always terminated); returns its length.
    int GetWindowText(char* buffer, int size) const;
    int GetWindowTextLength() const;
    BOOL ShowWindow(int nCmdShow);
    BOOL IsIconic() const;
    void GetClientRect(RECT* rect) const;
    void MoveWindow(const RECT& rect, BOOL repaint = TRUE);
    void Invalidate(BOOL erase = TRUE);
    HWND GetDlgItem(int id) const;

    HWND m_hWnd = nullptr;
};
