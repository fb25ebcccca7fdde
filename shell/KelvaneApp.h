// CMyKelvaneApp: the program. One copy at a time (a named mutex), the
// settings file read at start into the kept state it owns and written back
// at the end (the memories, the result and the kept settings), the history
// file beside it (read and written by the window, written at the end), the calculator
// window run modally as the program's only message loop, and the Ctrl+C /
// Ctrl+V / F2 accelerators for that window.
#pragma once

#include <windows.h>

#include <string>

#include "HistoryFile.h"
#include "KeptState.h"
#include "WinApp.h"

class CMyKelvaneDlg;

class CMyKelvaneApp : public CWinApp {
public:
    CMyKelvaneApp();

    BOOL InitInstance() override;  // the whole run; returns FALSE
    // Writes the settings back if that has not been done (also when the
    // session ends while the window is open).
    int ExitInstance() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

private:
    // Reads the settings file (the defaults without one) into m_kept and
    // takes its language choice.
    void ReadSettings();
    // What became of the save at exit: of the settings file (kAll also
    // when this run saves nothing), and whether the history file was
    // written, or removed when nothing is to be kept.
    struct Saved {
        CKeptState::Written settings = CKeptState::Written::kAll;
        bool history = true;
    };
    Saved SaveSettingsOnce();
    // Tells the user, in the window's language, what a save at exit lost.
    void ReportSave(const Saved& outcome) const;

    HACCEL m_hAccel;
    std::string m_settingsPath;          // empty: the run neither reads nor writes settings
    CMyKelvaneDlg* m_pDialog = nullptr;  // the calculator window while it exists
    bool m_settingsSaved = false;
    CKeptState m_kept;       // what the settings file holds, for the whole run
    CHistoryFile m_history;  // the history file beside it
};

extern HANDLE g_hMutex;  // open for the life of the process
