/*
 * Keeps the tape's history in a text file beside the settings file. Read loads the file's tail
 * through ReadEntries and keeps its entries as lines in m_base. Write reads the file again, merges
 * m_base, the file's lines and this run's lines with MergeLines, and replaces the file with the
 * last kTapeFileEntries merged lines. m_base is the state shared by both: Read sets it, and each
 * successful Write replaces it.
 */
#include "HistoryFile.h"

#include <windows.h>

#include <string>

#include "File.h"
#include "HistoryMerge.h"
#include "TapeFile.h"
#include "WideText.h"

const char kHistoryFileName[] = "KelvaneHistory.txt";

std::string HistoryPathBeside(const std::string& settingsPath)
{
    if (settingsPath.empty()) return std::string();
    const size_t slash = settingsPath.find_last_of("\\/");
    // The separator stays through slash + 1: "C:\x\Kelvane.dat" gives "C:\x\KelvaneHistory.txt",
    // and a path without one gives the bare name.
    return (slash == std::string::npos ? std::string() : settingsPath.substr(0, slash + 1)) + kHistoryFileName;
}

namespace {

// Write needs to tell a file that is gone (merge against m_base) from one it could not read (leave
// it alone).
enum class Reading { kRead, kMissing, kUnreadable };

// The entries of the file at path, read through a link; a folder or
// anything else that is no file on a disk is unreadable.
Reading ReadEntries(const std::string& path, std::deque<TapeEntry>& entries)
{
    entries.clear();
    HANDLE file = CreateFileW(Widen(path.c_str()).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        // Only not-found errors count as missing; access denied, a sharing conflict and the like
        // are unreadable.
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? Reading::kMissing : Reading::kUnreadable;
    }
    Reading reading = Reading::kUnreadable;
    BY_HANDLE_FILE_INFORMATION information;
    LARGE_INTEGER size = {};
    if (GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &information) &&
        !(information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && GetFileSizeEx(file, &size) && size.QuadPart >= 0) {
        // A file of any size: only its tail holds the entries that are kept.
        const bool tail = static_cast<unsigned long long>(size.QuadPart) > kTapeFileReadBytes;
        LARGE_INTEGER start = {};
        // For a file larger than kTapeFileReadBytes, reading starts that many bytes before its
        // end, and tail tells ReadTapeText that the bytes begin inside the file.
        if (tail) start.QuadPart = size.QuadPart - static_cast<LONGLONG>(kTapeFileReadBytes);
        std::string bytes(tail ? kTapeFileReadBytes : static_cast<size_t>(size.QuadPart), '\0');
        DWORD got = 0;
        size_t filled = 0;
        bool failed = !SetFilePointerEx(file, start, nullptr, FILE_BEGIN);
        // ReadFile may deliver fewer bytes than asked, so the loop goes on until the buffer is
        // full or a read returns 0; the string is then trimmed to what arrived.
        while (!failed && filled < bytes.size()) {
            failed = !ReadFile(file, &bytes[filled], static_cast<DWORD>(bytes.size() - filled), &got, nullptr);
            if (failed || got == 0) break;
            filled += got;
        }
        if (!failed) {
            bytes.resize(filled);
            entries = ReadTapeText(bytes, tail);
            reading = Reading::kRead;
        }
    }
    CloseHandle(file);
    return reading;
}

std::vector<std::string> LinesOf(const std::deque<TapeEntry>& entries)
{
    std::vector<std::string> lines;
    lines.reserve(entries.size());
    for (const TapeEntry& entry : entries) lines.push_back(TapeLine(entry));
    return lines;
}

}  // namespace

std::deque<TapeEntry> CHistoryFile::Read()
{
    m_base.clear();
    if (m_path.empty()) return {};
    RemoveStaleFreshCopies(m_path.c_str());
    std::deque<TapeEntry> entries;
    ReadEntries(m_path, entries);
    // A missing or unreadable file leaves the base empty.
    m_base = LinesOf(entries);
    return entries;
}

bool CHistoryFile::Write(const std::deque<TapeEntry>& entries)
{
    if (m_path.empty()) return false;
    std::deque<TapeEntry> inFile;
    std::vector<std::string> theirs;
    switch (ReadEntries(m_path, inFile)) {
    case Reading::kRead: theirs = LinesOf(inFile); break;
    case Reading::kMissing: theirs = m_base; break;  // removed meanwhile: nothing of another copy's to keep
    case Reading::kUnreadable: return false;         // never replaced unread
    }
    std::vector<std::string> ours = LinesOf(entries);
    const std::vector<std::string> merged = MergeLines(m_base, theirs, ours);
    // Every merged line is an entry (each came from an entry); the file
    // keeps the last of them.
    std::string text;
    // With N = kTapeFileEntries and N + 5 merged lines, first is 5, so the five oldest lines are
    // dropped.
    const size_t first = merged.size() > kTapeFileEntries ? merged.size() - kTapeFileEntries : 0;
    for (size_t i = first; i < merged.size(); ++i) text += merged[i] + "\r\n";
    if (!WriteWholeFile(m_path.c_str(), text.data(), static_cast<UINT>(text.size()))) return false;
    // The base moves on only after a successful write, so after a failure the next write merges
    // again from the older base.
    m_base = std::move(ours);
    return true;
}

bool CHistoryFile::Remove()
{
    // Without a path there is nothing to remove, which counts as success.
    if (m_path.empty()) return true;
    return RemoveFileContent(m_path.c_str()) != FALSE;
}
