// CPaintDC: BeginPaint for the scope's lifetime (a WM_PAINT handler's device
// context), EndPaint when it ends.
#pragma once

#include <windows.h>

#include "Wnd.h"

class CPaintDC {
public:
    explicit CPaintDC(CWnd& wnd) : m_hWnd(wnd.m_hWnd) { m_hDC = BeginPaint(m_hWnd, &m_ps); }
    ~CPaintDC() { EndPaint(m_hWnd, &m_ps); }
    CPaintDC(const CPaintDC&) = delete;
    CPaintDC& operator=(const CPaintDC&) = delete;

    HDC GetSafeHdc() const { return m_hDC; }
    BOOL DrawIcon(int x, int y, HICON hIcon) { return ::DrawIcon(m_hDC, x, y, hIcon); }

    PAINTSTRUCT m_ps = {};

private:
    HWND m_hWnd;
    HDC m_hDC = nullptr;
};
