/*
 * Holds the one application object in a file-level pointer that its constructor sets and its
 * destructor clears. Run's message loop offers each message to PreTranslateMessage before
 * translating and dispatching it. PreTranslateForApp gives other modal loops the same step, and
 * walks the windows directly when no application object exists.
 */
#include "WinApp.h"

namespace {
CWinApp* g_pApp = nullptr;
}  // namespace

CWinApp* TheApp() { return g_pApp; }

BOOL PreTranslateForApp(MSG* pMsg)
{
    if (CWinApp* app = TheApp()) return app->PreTranslateMessage(pMsg);
    return CWinApp::WalkPreTranslateTree(pMsg);
}

CWinApp::CWinApp(const char* appName) : m_pszAppName(appName) { g_pApp = this; }

CWinApp::~CWinApp()
{
    // Only the object that is still registered clears the pointer.
    if (g_pApp == this) g_pApp = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::Run()
{
    MSG msg = {};
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (!PreTranslateMessage(&msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    ExitInstance();
    // The loop ends when GetMessageW returns 0 for WM_QUIT, whose wParam carries the exit code, or
    // -1 on an error.
    return static_cast<int>(msg.wParam);
}

int CWinApp::ExitInstance() { return 0; }

BOOL CWinApp::PreTranslateMessage(MSG* pMsg) { return WalkPreTranslateTree(pMsg); }

BOOL CWinApp::WalkPreTranslateTree(MSG* pMsg)
{
    // From the target window through its parents; a top-level window (a
    // popup's "parent" is only its owner) ends the walk.
    for (HWND hWnd = pMsg->hwnd; hWnd != nullptr;) {
        if (CWnd* wnd = CWnd::FromHandlePermanent(hWnd)) {
            if (wnd->PreTranslateMessage(pMsg)) return TRUE;
        }
        if (!(GetWindowLongW(hWnd, GWL_STYLE) & WS_CHILD)) break;
        hWnd = GetParent(hWnd);
    }
    return FALSE;
}

void CWinApp::BeginWaitCursor()
{
    // Only the outermost Begin records the cursor that SetCursor replaced.
    if (m_waitCursorDepth++ == 0) m_hcurRestore = SetCursor(LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_WAIT)));
}

void CWinApp::EndWaitCursor()
{
    if (m_waitCursorDepth == 0) return;  // an End without its Begin changes nothing
    if (--m_waitCursorDepth == 0) {
        SetCursor(m_hcurRestore != nullptr ? m_hcurRestore : LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW)));
        m_hcurRestore = nullptr;
    }
}
