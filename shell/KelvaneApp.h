// CMyKelvaneApp: the program. One copy at a time (a named mutex), the
// settings file read at start and written back at the end, the calculator
// window run modally as the program's only message loop, and the Ctrl+C /
// Ctrl+V accelerators for that window.
#pragma once

#include <windows.h>

#include "WinApp.h"

class CMyKelvaneApp : public CWinApp {
public:
    CMyKelvaneApp();

    BOOL InitInstance() override;  // the whole run; returns FALSE
    BOOL PreTranslateMessage(MSG* pMsg) override;

private:
    HACCEL m_hAccel;
};

extern HANDLE g_hMutex;  // open for the life of the process
