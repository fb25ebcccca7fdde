#include "HistoryFile.h"

#include <windows.h>

#include <string>

#include "File.h"
#include "TapeFile.h"
#include "WideText.h"

const char kHistoryFileName[] = "KelvaneHistory.txt";

std::string HistoryPathBeside(const std::string& settingsPath)
{
    if (settingsPath.empty()) return std::string();
    const size_t slash = settingsPath.find_last_of("\\/");
    return (slash == std::string::npos ? std::string() : settingsPath.substr(0, slash + 1)) + kHistoryFileName;
}

std::deque<TapeEntry> ReadHistoryFile(const std::string& path)
{
    if (path.empty()) return {};
    const std::wstring wide = Widen(path.c_str());
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return {};
    if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) return {};
    HANDLE file = CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    std::deque<TapeEntry> entries;
    LARGE_INTEGER size = {};
    if (GetFileType(file) == FILE_TYPE_DISK && GetFileSizeEx(file, &size) && size.QuadPart >= 0) {
        // A file of any size: only its tail holds the entries that are kept.
        const bool tail = static_cast<unsigned long long>(size.QuadPart) > kTapeFileReadBytes;
        LARGE_INTEGER start = {};
        if (tail) start.QuadPart = size.QuadPart - static_cast<LONGLONG>(kTapeFileReadBytes);
        std::string bytes(tail ? kTapeFileReadBytes : static_cast<size_t>(size.QuadPart), '\0');
        DWORD got = 0;
        size_t filled = 0;
        if (SetFilePointerEx(file, start, nullptr, FILE_BEGIN)) {
            while (filled < bytes.size() &&
                   ReadFile(file, &bytes[filled], static_cast<DWORD>(bytes.size() - filled), &got, nullptr) && got > 0)
                filled += got;
        }
        bytes.resize(filled);
        entries = ReadTapeText(bytes, tail);
    }
    CloseHandle(file);
    return entries;
}

bool WriteHistoryFile(const std::string& path, const CTape& tape)
{
    if (path.empty()) return false;
    const std::string text = TapeText(tape.Entries());
    return WriteWholeFile(path.c_str(), text.data(), static_cast<UINT>(text.size())) != FALSE;
}

void RemoveHistoryFile(const std::string& path)
{
    if (path.empty()) return;
    const std::wstring wide = Widen(path.c_str());
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) return;
    DeleteFileW(wide.c_str());
}
