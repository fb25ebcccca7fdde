// The calculator core's wait cursor, backed by the application's nesting
// hourglass (CWinApp::BeginWaitCursor / EndWaitCursor).
#pragma once

#include "WaitCursor.h"
#include "WinApp.h"

class CAppWaitCursor : public IWaitCursor {
public:
    explicit CAppWaitCursor(CWinApp& app) : m_app(app) {}
    void Begin() override { m_app.BeginWaitCursor(); }
    void End() override { m_app.EndWaitCursor(); }

private:
    CWinApp& m_app;
};
