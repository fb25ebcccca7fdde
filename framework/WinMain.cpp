// The program's entry point. It constructs nothing: the global application
// object already exists (static initialisation) and runs the program.
#include <windows.h>
#include <commctrl.h>

#include "WinApp.h"

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int)
{
    CWinApp* app = TheApp();
    if (app == nullptr) return -1;
    app->m_hInstance = hInstance;

    // The dialogs use the trackbar, tab and tool-tip controls.
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_BAR_CLASSES | ICC_TAB_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);

    if (!app->InitInstance()) return app->ExitInstance();
    return app->Run();
}
