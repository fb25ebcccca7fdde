#include "File.h"

#include <string>
#include <vector>

#include "WideText.h"

BOOL CFile::Open(const char* path, UINT flags)
{
    Close();
    DWORD access = GENERIC_READ;
    if ((flags & 0x3) == modeWrite) access = GENERIC_WRITE;
    else if ((flags & 0x3) == modeReadWrite) access = GENERIC_READ | GENERIC_WRITE;
    DWORD disposition = (flags & modeCreate) ? CREATE_ALWAYS : OPEN_EXISTING;
    m_hFile = CreateFileW(Widen(path).c_str(), access, FILE_SHARE_READ, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    return IsOpen();
}

UINT CFile::Read(void* buffer, UINT count)
{
    UINT total = 0;
    auto bytes = static_cast<char*>(buffer);
    while (IsOpen() && total < count) {
        DWORD got = 0;
        if (!ReadFile(m_hFile, bytes + total, count - total, &got, nullptr) || got == 0) break;
        total += got;
    }
    return total;
}

BOOL CFile::Write(const void* buffer, UINT count)
{
    UINT total = 0;
    auto bytes = static_cast<const char*>(buffer);
    while (IsOpen() && total < count) {
        DWORD put = 0;
        if (!WriteFile(m_hFile, bytes + total, count - total, &put, nullptr) || put == 0) return FALSE;
        total += put;
    }
    return total == count;
}

void CFile::Close()
{
    if (IsOpen()) {
        CloseHandle(m_hFile);
        m_hFile = INVALID_HANDLE_VALUE;
    }
}

namespace {

// Names tried for the fresh copy before the save gives up.
constexpr int kFreshNameAttempts = 16;

// Creates a new file for writing under the attempt's name beside target:
// "<target>.new", then "<target>.new.<process>.<attempt>". CREATE_NEW fails
// on any name that is there already (a file, a folder, a link, even one
// that points nowhere), so nothing is opened through a link and nothing
// found there is touched; such a name sends the save on to the next.
HANDLE CreateFreshFile(const std::wstring& target, std::wstring& fresh)
{
    for (int attempt = 0; attempt < kFreshNameAttempts; ++attempt) {
        fresh = target + L".new";
        if (attempt > 0) fresh += L"." + std::to_wstring(GetCurrentProcessId()) + L"." + std::to_wstring(attempt);
        HANDLE file = CreateFileW(fresh.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) return file;
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS && error != ERROR_ACCESS_DENIED) break;
    }
    return INVALID_HANDLE_VALUE;
}

// The name a symbolic link (or a chain of them) finally leads to; path
// itself when it is no link, when nothing is there or when the system
// cannot say.
std::wstring FinalTarget(const std::wstring& path)
{
    HANDLE file = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return path;
    std::wstring target;
    const DWORD flags = FILE_NAME_NORMALIZED | VOLUME_NAME_DOS;
    const DWORD needed = GetFinalPathNameByHandleW(file, nullptr, 0, flags);
    if (needed != 0) {
        std::vector<wchar_t> buffer(needed + 1);
        const DWORD length = GetFinalPathNameByHandleW(file, buffer.data(), static_cast<DWORD>(buffer.size()), flags);
        if (length != 0 && length < buffer.size()) target.assign(buffer.data(), length);
    }
    CloseHandle(file);
    return target.empty() ? path : target;
}

bool WriteAll(HANDLE file, const char* bytes, UINT count)
{
    UINT total = 0;
    while (total < count) {
        DWORD put = 0;
        if (!WriteFile(file, bytes + total, count - total, &put, nullptr) || put == 0) return false;
        total += put;
    }
    return true;
}

// Copies what the file target holds past offset into fresh; true also when
// there is no such file or nothing past offset.
bool CopyTail(const std::wstring& target, UINT offset, HANDLE fresh)
{
    HANDLE old = CreateFileW(target.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                             FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (old == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_NOT_FOUND;
    LARGE_INTEGER size = {}, start = {};
    start.QuadPart = offset;
    bool copied = GetFileSizeEx(old, &size) != FALSE;
    if (copied && size.QuadPart > start.QuadPart) {
        copied = SetFilePointerEx(old, start, nullptr, FILE_BEGIN) != FALSE;
        std::vector<char> buffer(1 << 16);
        while (copied) {
            DWORD got = 0;
            copied = ReadFile(old, buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr) != FALSE;
            if (!copied || got == 0) break;
            copied = WriteAll(fresh, buffer.data(), got);
        }
    }
    CloseHandle(old);
    return copied;
}

// The fresh copy of target: count bytes of data, then (keepTail) what
// target holds past them; moved over target when all of it is written.
BOOL ReplaceWithFresh(const std::wstring& target, const void* data, UINT count, bool keepTail)
{
    std::wstring fresh;
    HANDLE file = CreateFreshFile(target, fresh);
    if (file == INVALID_HANDLE_VALUE) return FALSE;
    bool written = WriteAll(file, static_cast<const char*>(data), count) && (!keepTail || CopyTail(target, count, file)) &&
                   FlushFileBuffers(file);
    CloseHandle(file);
    if (written && MoveFileExW(fresh.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return TRUE;
    DeleteFileW(fresh.c_str());  // the file this call created, and only that
    return FALSE;
}

}  // namespace

namespace {

BOOL ReplaceFile(const char* path, const void* data, UINT count, bool keepTail)
{
    const std::wstring target = FinalTarget(Widen(path));
    // The user's "read-only" holds for this program too, also where
    // moving over the file would be allowed.
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    return ReplaceWithFresh(target, data, count, keepTail);
}

// Whether path names a link: its final target is not the file of that name
// in the final folder of path's folder.
bool IsLink(const std::wstring& path)
{
    const size_t slash = path.find_last_of(L"\\/");
    if (slash == std::wstring::npos) return false;
    std::wstring folder = FinalTarget(path.substr(0, slash == 2 && path[1] == L':' ? slash + 1 : slash));
    if (!folder.empty() && folder.back() != L'\\') folder += L'\\';
    const std::wstring plain = folder + path.substr(slash + 1);
    const std::wstring target = FinalTarget(path);
    return CompareStringOrdinal(plain.c_str(), static_cast<int>(plain.size()), target.c_str(), static_cast<int>(target.size()),
                                TRUE) != CSTR_EQUAL;
}

// Whether name, the part after "<target>", is ".new" or ".new.<digits>.<digits>".
bool IsFreshCopySuffix(const std::wstring& suffix)
{
    if (suffix == L".new") return true;
    if (suffix.compare(0, 5, L".new.") != 0) return false;
    int groups = 0;
    for (size_t at = 5; at < suffix.size();) {
        size_t end = at;
        while (end < suffix.size() && suffix[end] >= L'0' && suffix[end] <= L'9') ++end;
        if (end == at) return false;
        ++groups;
        if (end == suffix.size()) break;
        if (suffix[end] != L'.') return false;
        at = end + 1;
        if (at == suffix.size()) return false;
    }
    return groups == 2;
}

// A fresh copy is stale when it has not been written for this long: a
// write takes milliseconds.
constexpr ULONGLONG kStaleAfter100ns = 60ull * 10000000ull;

}  // namespace

void RemoveStaleFreshCopies(const char* path)
{
    const std::wstring target = FinalTarget(Widen(path));
    const size_t slash = target.find_last_of(L"\\/");
    const std::wstring folder = slash == std::wstring::npos ? std::wstring() : target.substr(0, slash + 1);
    const std::wstring name = target.substr(slash == std::wstring::npos ? 0 : slash + 1);
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((target + L".new*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    const ULONGLONG nowTicks = static_cast<ULONGLONG>(now.dwHighDateTime) << 32 | now.dwLowDateTime;
    do {
        const std::wstring foundName = found.cFileName;
        if (foundName.size() <= name.size() ||
            CompareStringOrdinal(foundName.c_str(), static_cast<int>(name.size()), name.c_str(), static_cast<int>(name.size()),
                                 TRUE) != CSTR_EQUAL)
            continue;
        if (!IsFreshCopySuffix(foundName.substr(name.size()))) continue;
        // Opened alone (no sharing), the link itself rather than what it
        // leads to: one that is open anywhere is left, and so is a link.
        HANDLE file = CreateFileW((folder + foundName).c_str(), DELETE | FILE_READ_ATTRIBUTES, 0, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (file == INVALID_HANDLE_VALUE) continue;
        BY_HANDLE_FILE_INFORMATION information;
        if (GetFileInformationByHandle(file, &information) &&
            !(information.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) &&
            information.nNumberOfLinks == 1) {
            const ULONGLONG written = static_cast<ULONGLONG>(information.ftLastWriteTime.dwHighDateTime) << 32 |
                                      information.ftLastWriteTime.dwLowDateTime;
            if (nowTicks > written && nowTicks - written >= kStaleAfter100ns) {
                FILE_DISPOSITION_INFO disposition = {TRUE};
                SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition);
            }
        }
        CloseHandle(file);
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

BOOL RemoveFileContent(const char* path)
{
    const std::wstring wide = Widen(path);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return TRUE;
    if (IsLink(wide)) return ReplaceFile(path, "", 0, false);
    if (attributes & FILE_ATTRIBUTE_READONLY) return FALSE;  // as for a write: the user's "read-only" holds
    return DeleteFileW(wide.c_str());
}

BOOL WriteFileFront(const char* path, const void* data, UINT count) { return ReplaceFile(path, data, count, true); }

BOOL WriteWholeFile(const char* path, const void* data, UINT count) { return ReplaceFile(path, data, count, false); }
