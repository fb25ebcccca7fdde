// CWinApp: the application object. The program defines exactly one global
// object of a class derived from CWinApp; WinMain (WinMain.cpp) constructs
// nothing itself and calls that object's InitInstance.
#pragma once

#include <windows.h>

#include "Wnd.h"

class CWinApp {
public:
    explicit CWinApp(const char* appName = nullptr);
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // The program's start. FALSE ends the program at once (after
    // ExitInstance); TRUE runs the message loop of Run.
    virtual BOOL InitInstance();
    virtual int Run();
    virtual int ExitInstance();

    // Sees every message of every modal loop before it is dispatched; TRUE
    // consumes it. The default offers it to our windows from the target
    // window up to its top-level window (WalkPreTranslateTree).
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    static BOOL WalkPreTranslateTree(MSG* pMsg);

    // The hourglass cursor for long computations. Calls nest: the cursor
    // returns when the last End matches the first Begin.
    void BeginWaitCursor();
    void EndWaitCursor();
    int GetWaitCursorDepth() const { return m_waitCursorDepth; }

    const char* m_pszAppName;
    HINSTANCE m_hInstance = nullptr;
    CWnd* m_pMainWnd = nullptr;

private:
    int m_waitCursorDepth = 0;
    HCURSOR m_hcurRestore = nullptr;
};

// The one application object (nullptr before it is constructed).
CWinApp* TheApp();
// What every modal loop calls before dispatching a message.
BOOL PreTranslateForApp(MSG* pMsg);
