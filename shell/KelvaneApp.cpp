#include "KelvaneApp.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "AppWaitCursor.h"
#include "HistoryFile.h"
#include "KelvaneDlg.h"
#include "KeptSettings.h"
#include "LanguageChoice.h"
#include "Settings.h"
#include "StateRecord.h"
#include "TextLanguage.h"
#include "WideText.h"
#include "resource.h"

namespace {

const wchar_t kMutexName[] = L"Kelvanekeisanki";
constexpr int kRefusedExitCode = -1;

// Makes the folder of the running executable the current directory, so the
// settings file lives beside the program. Failures are ignored: the settings
// then come from whatever the current directory is.
void EnterProgramFolder()
{
    std::vector<wchar_t> path(MAX_PATH);
    for (;;) {
        DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return;
        if (length < path.size()) break;
        if (path.size() >= 65536) return;
        path.resize(path.size() * 2);  // truncated: try a larger buffer
    }
    std::wstring folder(path.data());
    size_t slash = folder.find_last_of(L"\\/");
    if (slash == std::wstring::npos) return;
    // Keep the backslash of a drive root ("C:\").
    folder.resize(slash == 2 && folder[1] == L':' ? slash + 1 : slash);
    SetCurrentDirectoryW(folder.c_str());
}

static_assert(sizeof CSettingsBlock::aReserved == kStateAreaSize, "the record lives in the bytes after the precision");

}  // namespace

HANDLE g_hMutex = nullptr;

CMyKelvaneApp theApp;

CMyKelvaneApp::CMyKelvaneApp() : m_hAccel(LoadAcceleratorsW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_ACCELERATORS))) {}

BOOL CMyKelvaneApp::InitInstance()
{
    g_hMutex = CreateMutexW(nullptr, FALSE, kMutexName);
    DWORD lastError = GetLastError();
    if (g_hMutex == nullptr) std::exit(kRefusedExitCode);
    CStateRecord kept;
    if (lastError == ERROR_ALREADY_EXISTS) {
        ReleaseMutex(g_hMutex);
        // In the language the user chose, read from the settings file; the
        // refused copy writes nothing.
        ReadSettings(kept);
        m_settingsPath.clear();
        MessageBoxW(nullptr, Widen(LoadText(IDS_ALREADY_RUNNING).c_str()).c_str(),
                    Widen(LoadText(IDS_ALREADY_RUNNING_CAPTION).c_str()).c_str(), MB_OK | MB_ICONHAND);
        std::exit(kRefusedExitCode);
    }
    ReadSettings(kept);

    CAppWaitCursor waitCursor(*this);
    InstallWaitCursor(&waitCursor);
    {
        CMyKelvaneDlg dialog;
        dialog.SetNumbersAtStart(kept.numbers);
        dialog.SetHistoryFile(HistoryPathBeside(m_settingsPath));
        m_pMainWnd = &dialog;
        m_pDialog = &dialog;
        dialog.DoModal();
        // Every way out of the window (終了, the menu, Esc, the close box) comes here.
        ReportSave(SaveSettingsOnce());
        m_pDialog = nullptr;
        m_pMainWnd = nullptr;
    }
    InstallWaitCursor(nullptr);
    return FALSE;
}

void CMyKelvaneApp::ReadSettings(CStateRecord& kept)
{
    EnterProgramFolder();
    if (CurrentSettingsPath(m_settingsPath)) {
        LoadSettings(m_settingsPath.c_str());
    } else {
        m_settingsPath.clear();
        ResetSettings();  // no path: run on the defaults and save nothing
    }
    // A record that does not hold gives the defaults; the precision is
    // read as it always was, whatever the record holds.
    ReadStateRecord(g_aSettings.aReserved, kept);
    g_keptSettings = kept.settings;
    m_carriedFields = kept.carriedFields;
    SetTextLanguage(TextLanguageOf(g_keptSettings.Language()));
}

int CMyKelvaneApp::ExitInstance()
{
    // Here only when the session ends with the window open: no message
    // can be shown any more.
    SaveSettingsOnce();
    return CWinApp::ExitInstance();
}

CMyKelvaneApp::SaveOutcome CMyKelvaneApp::SaveSettingsOnce()
{
    if (m_settingsSaved || m_settingsPath.empty()) return SaveOutcome::kSaved;
    m_settingsSaved = true;
    bool recordKept = true;
    if (m_pDialog != nullptr) {
        CStateRecord state;
        state.settings = g_keptSettings;
        if (g_keptSettings.SaveOnExit()) state.numbers = m_pDialog->NumbersAtExit();
        state.carriedFields = m_carriedFields;
        m_pDialog->KeepHistoryAtExit(g_keptSettings.SaveOnExit());
        // Bytes of someone else's stay as they are, and no record is written.
        recordKept = WriteStateRecord(state, g_aSettings.aReserved);
    }
    if (!SaveSettings(m_settingsPath.c_str())) return SaveOutcome::kFailed;
    return recordKept ? SaveOutcome::kSaved : SaveOutcome::kRecordNotKept;
}

void CMyKelvaneApp::ReportSave(SaveOutcome outcome) const
{
    if (outcome == SaveOutcome::kSaved) return;
    std::string text = LoadText(outcome == SaveOutcome::kFailed ? IDS_SAVE_FAILED : IDS_RECORD_NOT_KEPT);
    const size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, m_settingsPath);
    MessageBoxW(nullptr, Widen(text.c_str()).c_str(), Widen(LoadText(IDS_SAVE_FAILED_CAPTION).c_str()).c_str(),
                MB_OK | MB_ICONWARNING);
}

BOOL CMyKelvaneApp::PreTranslateMessage(MSG* pMsg)
{
    // Typed keys reach the calculator whatever has the focus; Ctrl+C in the
    // digits window copies its digits, not the display.
    if (m_pDialog != nullptr && m_pDialog->PreTranslateTypedKeys(pMsg)) return TRUE;
    if (m_pMainWnd != nullptr && m_hAccel != nullptr && TranslateAcceleratorW(m_pMainWnd->m_hWnd, m_hAccel, pMsg)) return TRUE;
    return CWinApp::PreTranslateMessage(pMsg);
}
