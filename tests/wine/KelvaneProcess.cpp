/*
 * Drives the calculator program as a separate Windows process, here under Wine. It launches the
 * executable, waits for its visible window by process id and caption, presses dialog buttons by
 * the key table's control ids and reads control text. Every message to the program goes through
 * SendMessageTimeout, so a hung window yields a fallback value instead of blocking the test.
 * Around this sit helpers for scratch folders, file bytes, the clipboard, and Unix shell commands
 * whose completion is seen through a marker file. The executable path must be set through
 * SetKelvaneExePath before a CKelvane is made and started with Start.
 */
#include "KelvaneProcess.h"

#include <cstring>
#include <sstream>

#include "KeyTable.h"
#include "WideText.h"
#include "resource.h"

namespace {

// Set once before any CKelvane is made; both constructors read it.
std::string g_kelvaneExePath;

struct WindowSearch {
    DWORD pid;
    const char* caption;
    HWND found;
};

BOOL CALLBACK MatchWindow(HWND hWnd, LPARAM param)
{
    auto search = reinterpret_cast<WindowSearch*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(hWnd, &pid);
    // A window that does not answer within the send timeout reads as "<no answer>" instead of
    // blocking the search; FALSE stops the enumeration at the first match.
    if (pid == search->pid && WindowText(hWnd) == search->caption) {
        search->found = hWnd;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK MatchChildDialog(HWND hWnd, LPARAM param)
{
    char className[64] = "";
    GetClassNameA(hWnd, className, sizeof className);
    // #32770 is the system's dialog class, so the first child dialog found is the one taken.
    if (std::strcmp(className, "#32770") == 0) {
        *reinterpret_cast<HWND*>(param) = hWnd;
        return FALSE;
    }
    return TRUE;
}

// Deletes files and subfolders depth first and then the folder itself; a path that does not exist
// has nothing to enumerate.
void RemoveFolder(const std::string& path)
{
    WIN32_FIND_DATAA entry;
    HANDLE find = FindFirstFileA((path + "\\*").c_str(), &entry);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            std::string name = entry.cFileName;
            // The folder itself and its parent are listed too and must not be followed.
            if (name == "." || name == "..")
                continue;
            std::string full = path + "\\" + name;
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveFolder(full);
            else
                DeleteFileA(full.c_str());
        } while (FindNextFileA(find, &entry));
        FindClose(find);
    }
    RemoveDirectoryA(path.c_str());
}

// The control id of a key name of the key table, 0 when it has no button.
int KeyControlId(const std::string& name)
{
    // Looks up either a whole token given to Press or one of its characters.
    const KeyRow* row = FindKeyByName(name.c_str());
    return row != nullptr ? row->controlId : 0;
}

}  // namespace

void SetKelvaneExePath(const std::string& path)
{
    g_kelvaneExePath = path;
}

const std::string& KelvaneExePath()
{
    return g_kelvaneExePath;
}

CScratchFolder::CScratchFolder()
{
    // The process id and a counter shared by all folders keep the names apart within one run and
    // across runs at the same time. A leftover folder of the same name is removed before the
    // folder is made.
    static int counter = 0;
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    std::ostringstream name;
    name << temp << "kelvane-test-" << GetCurrentProcessId() << "-" << ++counter;
    m_path = name.str();
    RemoveFolder(m_path);
    CreateDirectoryA(m_path.c_str(), nullptr);
}

CScratchFolder::~CScratchFolder()
{
    RemoveFolder(m_path);
}

std::vector<uint8_t> ReadFileBytes(const std::string& path)
{
    std::vector<uint8_t> bytes;
    // Write sharing lets the file be read while the running program still has it open for writing.
    // A file that cannot be opened gives an empty vector, just as an empty file does.
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return bytes;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0)
        bytes.insert(bytes.end(), buffer, buffer + got);
    CloseHandle(file);
    return bytes;
}

void WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    // CREATE_ALWAYS truncates an existing file, so an empty vector leaves an empty file.
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD put = 0;
    if (!bytes.empty())
        WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &put, nullptr);
    CloseHandle(file);
}

bool FileExists(const std::string& path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs)
{
    const DWORD start = GetTickCount();
    for (;;) {
        if (condition())
            return true;
        // The unsigned difference stays correct when the tick count wraps. The condition is polled
        // every 20 ms and is checked before the time is.
        if (GetTickCount() - start > timeoutMs)
            return false;
        Sleep(20);
    }
}

HWND WaitForProcessWindow(DWORD pid, const char* caption, DWORD timeoutMs)
{
    HWND found = nullptr;
    WaitUntil(
        [&] {
            WindowSearch search = {pid, caption, nullptr};
            EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
            // A matching window that is not yet shown counts as not found, so the wait goes on
            // until it is visible.
            found = search.found != nullptr && IsWindowVisible(search.found) ? search.found : nullptr;
            return found != nullptr;
        },
        timeoutMs);
    return found;
}

bool WaitUntilWindowGone(HWND hWnd, DWORD timeoutMs)
{
    return WaitUntil([&] { return !IsWindow(hWnd); }, timeoutMs);
}

std::string WindowText(HWND hWnd)
{
    wchar_t text[4096] = L"";
    const size_t capacity = sizeof text / sizeof text[0];
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(hWnd, WM_GETTEXT, capacity, reinterpret_cast<LPARAM>(text), SMTO_NORMAL,
                             kSendTimeoutMs, &length))
        return "<no answer>";
    // The returned length is clamped to one below the buffer, so the text has at most 4095 units.
    return Narrow(text, static_cast<int>(length < capacity ? length : capacity - 1));
}

std::string ItemText(HWND dialog, int id)
{
    HWND item = GetDlgItem(dialog, id);
    // A missing control reads as "<no control>", so it can be told apart from a control with empty
    // text.
    return item != nullptr ? WindowText(item) : "<no control>";
}

HWND FindChildDialog(HWND parent)
{
    HWND found = nullptr;
    EnumChildWindows(parent, MatchChildDialog, reinterpret_cast<LPARAM>(&found));
    return found;
}

CKelvane::CKelvane()
{
    // The copy in a fresh scratch folder gives each test a folder of its own for the executable.
    m_exePath = m_folder.File("Kelvane.exe");
    CopyFileA(KelvaneExePath().c_str(), m_exePath.c_str(), FALSE);
}

// InPlace runs the executable where it is, without a scratch copy.
CKelvane::CKelvane(InPlace) : m_exePath(KelvaneExePath()) {}

CKelvane::~CKelvane()
{
    // A program that is still running is ended with exit code 1 and given up to the window timeout
    // to exit before both handles are closed.
    if (m_process.hProcess != nullptr) {
        if (IsRunning()) {
            TerminateProcess(m_process.hProcess, 1);
            WaitForSingleObject(m_process.hProcess, kWindowTimeoutMs);
        }
        CloseHandle(m_process.hProcess);
        CloseHandle(m_process.hThread);
    }
}

bool CKelvane::Launch()
{
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    // The quoted path is the whole command line, and CreateProcess takes a writable command-line
    // buffer, so a mutable string is passed.
    std::string commandLine = "\"" + m_exePath + "\"";
    // Started from elsewhere: the program must find its folder itself.
    return CreateProcessA(m_exePath.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &m_process) != FALSE;
}

// Expected captions and texts follow the user's UI language.
bool JapaneseUi() { return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE; }

const char* InUiLanguage(const char* japanese, const char* english) { return JapaneseUi() ? japanese : english; }

std::string InUiLanguageError(const std::string& japanese)
{
    if (JapaneseUi())
        return japanese;
    const struct {
        const char* japanese;
        const char* english;
    } errors[] = {
        {"エラー", "Error"},
        {"エラー: 桁あふれ", "Error: overflow"},
        {"エラー: 定義されません", "Error: undefined"},
        {"エラー: 定義域外", "Error: out of domain"},
        {"エラー: 精度不足", "Error: precision lost"},
    };
    // Each known error text maps to its English form; anything else, such as a number like 0.5, is
    // returned as given.
    for (const auto& error : errors)
        if (japanese == error.japanese)
            return error.english;
    return japanese;  // a number
}

const char* MainCaption() { return InUiLanguage("Kelvane桁計算機 Ver 0.2", "Kelvane Digit Calculator Ver 0.2"); }

bool CKelvane::Start(const char* caption)
{
    if (!Launch())
        return false;
    // With no caption given, the wait is for the main window's caption in the UI language.
    m_hWnd = WaitForProcessWindow(m_process.dwProcessId, caption != nullptr ? caption : MainCaption());
    return m_hWnd != nullptr;
}

bool CKelvane::IsRunning() const
{
    return m_process.hProcess != nullptr && WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT;
}

DWORD CKelvane::WaitForExit(DWORD timeoutMs)
{
    if (m_process.hProcess == nullptr)
        return STILL_ACTIVE;
    WaitForSingleObject(m_process.hProcess, timeoutMs);
    // STILL_ACTIVE comes back when no process was started, and GetExitCodeProcess also gives it
    // while the process is still running after the timeout.
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(m_process.hProcess, &code);
    return code;
}

DWORD CKelvane::Close()
{
    // IDOK is posted rather than sent, so the test does not wait on the window's handling; the
    // exit is then waited for.
    if (m_hWnd != nullptr)
        Post(WM_COMMAND, IDOK);
    return WaitForExit();
}

std::string CKelvane::Display() const
{
    return ItemText(m_hWnd, IDC_DISPLAY);
}

void CKelvane::Click(int controlId) const
{
    DWORD_PTR result = 0;
    // BM_CLICK presses the button as a user's click would, so the press reaches the dialog's
    // command handling.
    SendMessageTimeoutA(GetDlgItem(m_hWnd, controlId), BM_CLICK, 0, 0, SMTO_NORMAL, kSendTimeoutMs, &result);
}

// Each whitespace-separated token is first tried as one key name. Otherwise each of its characters
// must be a key name, so "12" clicks 1 and then 2 unless a key is named 12. The first unknown
// character returns false, and the keys before it stay clicked.
bool CKelvane::Press(const std::string& keys) const
{
    std::istringstream words(keys);
    std::string token;
    while (words >> token) {
        if (int id = KeyControlId(token)) {
            Click(id);
            continue;
        }
        for (char c : token) {
            int id = KeyControlId(std::string(1, c));
            if (id == 0)
                return false;
            Click(id);
        }
    }
    return true;
}

LRESULT CKelvane::Send(UINT message, WPARAM wParam, LPARAM lParam) const
{
    DWORD_PTR result = 0;
    SendMessageTimeoutA(m_hWnd, message, wParam, lParam, SMTO_NORMAL, kSendTimeoutMs, &result);
    // result stays 0 when the window does not answer in time.
    return static_cast<LRESULT>(result);
}

void CKelvane::Post(UINT message, WPARAM wParam, LPARAM lParam) const
{
    PostMessageA(m_hWnd, message, wParam, lParam);
}

void CKelvane::SetItemText(int id, const char* text) const
{
    DWORD_PTR result = 0;
    // The UTF-8 text is widened and sent as Unicode, so non-ASCII text reaches the control whole.
    std::wstring wide = Widen(text);
    SendMessageTimeoutW(GetDlgItem(m_hWnd, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()), SMTO_NORMAL,
                        kSendTimeoutMs, &result);
}

namespace {
bool OpenClipboardPatiently()
{
    // Another process may hold the clipboard for a moment, so opening it is retried until
    // WaitUntil's timeout.
    return WaitUntil([] { return OpenClipboard(nullptr) != FALSE; });
}
}  // namespace

bool PutClipboardText(const std::string& text)
{
    if (!OpenClipboardPatiently())
        return false;
    EmptyClipboard();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    std::memcpy(GlobalLock(block), text.c_str(), text.size() + 1);
    GlobalUnlock(block);
    // The size includes the terminating zero, and once SetClipboardData succeeds the clipboard
    // owns the block.
    bool done = SetClipboardData(CF_TEXT, block) != nullptr;
    CloseClipboard();
    return done;
}

bool PutClipboardUnicodeText(const std::string& utf8)
{
    std::wstring text = Widen(utf8.c_str());
    if (!OpenClipboardPatiently())
        return false;
    EmptyClipboard();
    size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(block), text.c_str(), bytes);
    GlobalUnlock(block);
    bool done = SetClipboardData(CF_UNICODETEXT, block) != nullptr;
    CloseClipboard();
    return done;
}

bool PutClipboardBitmapOnly()
{
    if (!OpenClipboardPatiently())
        return false;
    EmptyClipboard();
    HDC screen = GetDC(nullptr);
    // EmptyClipboard has removed any text, so the clipboard then holds only a small bitmap.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 8, 8);
    ReleaseDC(nullptr, screen);
    bool done = SetClipboardData(CF_BITMAP, bitmap) != nullptr;
    CloseClipboard();
    return done;
}

bool ClipboardText(std::string& utf8)
{
    if (!OpenClipboardPatiently())
        return false;
    bool found = false;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (auto units = static_cast<const wchar_t*>(GlobalLock(data))) {
            // The length is bounded by the block's size, so text without a terminator is not read
            // past its end.
            utf8 = Narrow(units, static_cast<int>(wcsnlen(units, GlobalSize(data) / sizeof(wchar_t))));
            GlobalUnlock(data);
            found = true;
        }
    }
    CloseClipboard();
    return found;
}

bool ClipboardAnsiText(std::string& text)
{
    if (!OpenClipboardPatiently())
        return false;
    bool found = false;
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        if (auto bytes = static_cast<const char*>(GlobalLock(data))) {
            text.assign(bytes, strnlen(bytes, GlobalSize(data)));
            GlobalUnlock(data);
            found = true;
        }
    }
    CloseClipboard();
    return found;
}

bool RunUnixCommand(const std::string& commandLine)
{
    static int s_count = 0;
    const std::string mark = "/tmp/kelvane-wine-" + std::to_string(GetCurrentProcessId()) + "-" +
                             std::to_string(++s_count) + ".done";
    // Under Wine the Unix root is drive Z:, so the marker is looked for through that path, written
    // with backslashes.
    std::string markSeenFromWine = "Z:" + mark;
    for (char& c : markSeenFromWine)
        if (c == '/')
            c = '\\';
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    // The ';' makes sh create the marker after the command ends, whatever its exit status, so the
    // marker's appearance means the command is done. The process handles are closed at once, and
    // the marker is waited for instead.
    std::string line = "/bin/sh -c \"" + commandLine + "; : > " + mark + "\"";
    if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return false;
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    const bool done = WaitUntil([&] { return FileExists(markSeenFromWine); });
    DeleteFileA(markSeenFromWine.c_str());
    return done;
}

bool UnixConditionHolds(const std::string& condition)
{
    static int s_count = 0;
    const std::string flag = "/tmp/kelvane-wine-" + std::to_string(GetCurrentProcessId()) + "-holds-" +
                             std::to_string(++s_count);
    std::string flagSeenFromWine = "Z:" + flag;
    for (char& c : flagSeenFromWine)
        if (c == '/')
            c = '\\';
    // The flag file is made only when the condition's exit status is zero, and RunUnixCommand
    // waits for the command to end before the flag is looked for.
    if (!RunUnixCommand("if " + condition + "; then : > " + flag + "; fi"))
        return false;
    const bool holds = FileExists(flagSeenFromWine);
    DeleteFileA(flagSeenFromWine.c_str());
    return holds;
}

std::string UnixPath(const std::string& windowsPath)
{
    using UnixName = char*(CDECL*)(LPCWSTR);
    // wine_get_unix_file_name is looked up at run time; if kernel32 lacks it, or it gives no name,
    // the result is empty. Each byte of the path becomes one wide character.
    auto unixName = reinterpret_cast<UnixName>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    if (unixName == nullptr)
        return std::string();
    std::wstring wide(windowsPath.begin(), windowsPath.end());
    char* name = unixName(wide.c_str());
    if (name == nullptr)
        return std::string();
    std::string path = name;
    // The name is copied first and then freed from the process heap.
    HeapFree(GetProcessHeap(), 0, name);
    return path;
}
