#include "File.h"

#include <string>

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

}  // namespace

BOOL WriteWholeFile(const char* path, const void* data, UINT count)
{
    const std::wstring target = Widen(path);
    std::wstring fresh;
    HANDLE file = CreateFreshFile(target, fresh);
    if (file == INVALID_HANDLE_VALUE) return FALSE;
    auto bytes = static_cast<const char*>(data);
    UINT total = 0;
    while (total < count) {
        DWORD put = 0;
        if (!WriteFile(file, bytes + total, count - total, &put, nullptr) || put == 0) break;
        total += put;
    }
    bool written = total == count && FlushFileBuffers(file);
    CloseHandle(file);
    if (written && MoveFileExW(fresh.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return TRUE;
    DeleteFileW(fresh.c_str());  // the file this call created, and only that
    return FALSE;
}
