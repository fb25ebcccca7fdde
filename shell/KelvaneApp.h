// CMyKelvaneApp: the program. One copy at a time (a named mutex), the
// settings file read at start and written back at the end (with the state
// record: the memories, the result and the kept settings), the calculator
// window run modally as the program's only message loop, and the Ctrl+C /
// Ctrl+V / F2 accelerators for that window.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "StateRecord.h"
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
    // Reads the settings file (the defaults without one) into the settings
    // block and the kept settings, and takes its language choice; kept gets
    // the record's numbers.
    void ReadSettings(CStateRecord& kept);
    // What became of the save at exit.
    enum class SaveOutcome {
        kSaved,          // all of it is in the file (or this run saves nothing)
        kRecordNotKept,  // the file holds bytes not ours where the record goes: saved without it
        kFailed,         // the file could not be written and is as it was
    };
    SaveOutcome SaveSettingsOnce();
    // Tells the user, in the window's language, what a save at exit lost.
    void ReportSave(SaveOutcome outcome) const;

    HACCEL m_hAccel;
    std::string m_settingsPath;          // empty: the run neither reads nor writes settings
    CMyKelvaneDlg* m_pDialog = nullptr;  // the calculator window while it exists
    bool m_settingsSaved = false;
    std::vector<CKeptField> m_carriedFields;  // a later version's fields, written back as read
};

extern HANDLE g_hMutex;  // open for the life of the process
