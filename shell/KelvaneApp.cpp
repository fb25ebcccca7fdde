#include "KelvaneApp.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "AppWaitCursor.h"
#include "File.h"
#include "KelvaneDlg.h"
#include "LanguageChoice.h"
#include "Settings.h"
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

}  // namespace

HANDLE g_hMutex = nullptr;

CMyKelvaneApp theApp;

CMyKelvaneApp::CMyKelvaneApp() : m_hAccel(LoadAcceleratorsW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_ACCELERATORS))) {}

BOOL CMyKelvaneApp::InitInstance()
{
    g_hMutex = CreateMutexW(nullptr, FALSE, kMutexName);
    DWORD lastError = GetLastError();
    if (g_hMutex == nullptr) std::exit(kRefusedExitCode);
    if (lastError == ERROR_ALREADY_EXISTS) {
        ReleaseMutex(g_hMutex);
        // In the language the user chose, read from the settings file; the
        // refused copy writes nothing.
        ReadSettings();
        m_settingsPath.clear();
        MessageBoxW(nullptr, Widen(LoadText(IDS_ALREADY_RUNNING).c_str()).c_str(),
                    Widen(LoadText(IDS_ALREADY_RUNNING_CAPTION).c_str()).c_str(), MB_OK | MB_ICONHAND);
        std::exit(kRefusedExitCode);
    }
    ReadSettings();

    CAppWaitCursor waitCursor(*this);
    InstallWaitCursor(&waitCursor);
    {
        CMyKelvaneDlg dialog(m_kept);
        m_history.SetPath(HistoryPathBeside(m_settingsPath));
        dialog.SetHistoryFile(m_settingsPath.empty() ? nullptr : &m_history);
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

void CMyKelvaneApp::ReadSettings()
{
    EnterProgramFolder();
    if (CurrentSettingsPath(m_settingsPath)) {
        RemoveStaleFreshCopies(m_settingsPath.c_str());  // left by a save that was killed half-way
        m_kept.Read(m_settingsPath.c_str());
    } else {
        m_settingsPath.clear();
        m_kept.Reset();  // no path: run on the defaults and save nothing
    }
    SetTextLanguage(TextLanguageOf(m_kept.m_settings.Language()));
}

int CMyKelvaneApp::ExitInstance()
{
    // Here only when the session ends with the window open: no message
    // can be shown any more.
    SaveSettingsOnce();
    return CWinApp::ExitInstance();
}

CMyKelvaneApp::Saved CMyKelvaneApp::SaveSettingsOnce()
{
    Saved saved;
    if (m_settingsSaved || m_settingsPath.empty()) return saved;
    m_settingsSaved = true;
    // The record only from a run that had the window: its numbers are
    // the window's as it closed (or as it stands, when the session ends).
    if (m_pDialog != nullptr) {
        m_pDialog->KeepNumbers();
        saved.history = m_kept.m_settings.SaveOnExit() ? m_history.Write(m_pDialog->Tape().Entries()) : m_history.Remove();
    }
    saved.settings = m_kept.Write(m_settingsPath.c_str(), m_pDialog != nullptr);
    return saved;
}

void CMyKelvaneApp::ReportSave(const Saved& outcome) const
{
    // One message for all that was lost, each part naming its file.
    auto part = [](UINT id, const std::string& path) {
        std::string text = LoadText(id);
        const size_t at = text.find("%s");
        if (at != std::string::npos) text.replace(at, 2, path);
        return text;
    };
    std::string text;
    if (outcome.settings != CKeptState::Written::kAll)
        text = part(outcome.settings == CKeptState::Written::kFailed ? IDS_SAVE_FAILED : IDS_RECORD_NOT_KEPT, m_settingsPath);
    if (!outcome.history) {
        if (!text.empty()) text += "\n\n";
        text += part(m_kept.m_settings.SaveOnExit() ? IDS_HISTORY_NOT_SAVED : IDS_HISTORY_NOT_REMOVED, m_history.Path());
    }
    if (text.empty()) return;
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
