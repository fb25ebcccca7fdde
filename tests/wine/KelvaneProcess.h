// Runs Kelvane.exe as the user would and works its window from outside:
// each run gets a scratch folder of its own (the program keeps Kelvane.dat
// beside itself), buttons are clicked by control id, the display is read
// back, messages and commands are sent or posted.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The tests wait for what they expect to happen, never for a fixed time;
// these bounds only end a wait for something that does not happen, and are
// generous because Wine on a busy machine can be slow.
constexpr DWORD kWindowTimeoutMs = 60000;  // a window opening or closing, a process ending
constexpr DWORD kSendTimeoutMs = 120000;   // a function key may compute for a while
constexpr DWORD kConditionTimeoutMs = 30000;

// Polls condition until it holds (true) or timeoutMs have passed (false).
bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs = kConditionTimeoutMs);

// The program under test, set from the command line (--kelvane=PATH).
void SetKelvaneExePath(const std::string& path);
const std::string& KelvaneExePath();

// A fresh empty folder under %TEMP%, removed with its files afterwards.
class CScratchFolder {
public:
    CScratchFolder();
    ~CScratchFolder();
    CScratchFolder(const CScratchFolder&) = delete;
    CScratchFolder& operator=(const CScratchFolder&) = delete;
    const std::string& Path() const { return m_path; }
    std::string File(const char* name) const { return m_path + "\\" + name; }

private:
    std::string m_path;
};

std::vector<uint8_t> ReadFileBytes(const std::string& path);  // empty when missing
void WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);
bool FileExists(const std::string& path);

// The program speaks the Windows UI language: Japanese on a Japanese one,
// English on any other (scripts/test-windows.sh runs both). The tests
// expect the texts of the language the driver runs under.
bool JapaneseUi();
const char* InUiLanguage(const char* japanese, const char* english);
// A display's error text (given in Japanese) as the UI language shows it.
std::string InUiLanguageError(const std::string& japanese);
// The calculator window's caption, by which the tests find it.
const char* MainCaption();

// Window texts are read through the wide calls and given as UTF-8, so they
// compare with the UTF-8 literals of the tests under any ANSI code page.

// The top-level window of process pid with this caption (owned windows such
// as dialogs and message boxes included); nullptr after the timeout.
HWND WaitForProcessWindow(DWORD pid, const char* caption, DWORD timeoutMs = kWindowTimeoutMs);
bool WaitUntilWindowGone(HWND hWnd, DWORD timeoutMs = kWindowTimeoutMs);
std::string WindowText(HWND hWnd);
std::string ItemText(HWND dialog, int id);
// The first child dialog (class #32770) of parent.
HWND FindChildDialog(HWND parent);

// One run of Kelvane.exe, copied into its own scratch folder.
class CKelvane {
public:
    CKelvane();
    // Runs the program under test where it is (an installed copy) instead
    // of a copy in the scratch folder.
    struct InPlace {};
    explicit CKelvane(InPlace);
    ~CKelvane();  // ends a run that is still going
    CKelvane(const CKelvane&) = delete;
    CKelvane& operator=(const CKelvane&) = delete;

    const CScratchFolder& Folder() const { return m_folder; }
    // Beside the program, where it keeps them.
    std::string SettingsPath() const { return ProgramFolder() + "\\Kelvane.dat"; }
    std::string HistoryPath() const { return ProgramFolder() + "\\KelvaneHistory.txt"; }

    // Starts the program and waits for its window (by its caption, in the UI
    // language unless given); false when it does not appear.
    bool Start(const char* caption = nullptr);
    // Starts it without waiting for a window (a second copy).
    bool Launch();
    HWND Window() const { return m_hWnd; }
    DWORD ProcessId() const { return m_process.dwProcessId; }
    bool IsRunning() const;
    // The exit code after the process ends, or STILL_ACTIVE after the timeout.
    DWORD WaitForExit(DWORD timeoutMs = kWindowTimeoutMs);
    // Ends the window with "終了" (IDOK) and returns the exit code.
    DWORD Close();

    std::string Display() const;
    void Click(int controlId) const;  // BM_CLICK on the button
    // Clicks the keys named by blank-separated tokens of the key table
    // ("2 + 3 * 4 =", "30 sin()"); digit runs are clicked digit by digit.
    // False on a name that is no button.
    bool Press(const std::string& keys) const;
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    void Post(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    void Command(int id) const { Send(WM_COMMAND, id, 0); }
    void SetItemText(int id, const char* text) const;

private:
    std::string ProgramFolder() const { return m_exePath.substr(0, m_exePath.find_last_of('\\')); }

    CScratchFolder m_folder;
    std::string m_exePath;
    PROCESS_INFORMATION m_process = {};
    HWND m_hWnd = nullptr;
};

// The clipboard as another program sees it.
bool PutClipboardText(const std::string& text);         // CF_TEXT only, these bytes
bool PutClipboardUnicodeText(const std::string& utf8);  // CF_UNICODETEXT only
bool PutClipboardBitmapOnly();
bool ClipboardText(std::string& utf8);      // CF_UNICODETEXT as UTF-8; false when there is none
bool ClipboardAnsiText(std::string& text);  // CF_TEXT's bytes; false when there is none

// Runs a Linux command line through /bin/sh (Wine starts Unix executables)
// and waits until it has run to its end: Wine does not report a Unix
// program's end, so the shell leaves a mark when it is done.
bool RunUnixCommand(const std::string& commandLine);
// Whether a shell condition (such as "[ -L /tmp/x ]") holds, run as above.
bool UnixConditionHolds(const std::string& condition);
// The Unix path Wine maps a Windows path to ("" when it cannot say), for
// commands such as ln -s on the files the tests make.
std::string UnixPath(const std::string& windowsPath);
