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

}  // namespace

BOOL WriteFileFront(const char* path, const void* data, UINT count) { return ReplaceFile(path, data, count, true); }

BOOL WriteWholeFile(const char* path, const void* data, UINT count) { return ReplaceFile(path, data, count, false); }
