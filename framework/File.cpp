#include "File.h"

BOOL CFile::Open(const char* path, UINT flags)
{
    Close();
    DWORD access = GENERIC_READ;
    if ((flags & 0x3) == modeWrite)
        access = GENERIC_WRITE;
    else if ((flags & 0x3) == modeReadWrite)
        access = GENERIC_READ | GENERIC_WRITE;
    DWORD disposition = (flags & modeCreate) ? CREATE_ALWAYS : OPEN_EXISTING;
    m_hFile = CreateFileA(path, access, FILE_SHARE_READ, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    return IsOpen();
}

UINT CFile::Read(void* buffer, UINT count)
{
    UINT total = 0;
    auto bytes = static_cast<char*>(buffer);
    while (IsOpen() && total < count) {
        DWORD got = 0;
        if (!ReadFile(m_hFile, bytes + total, count - total, &got, nullptr) || got == 0)
            break;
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
        if (!WriteFile(m_hFile, bytes + total, count - total, &put, nullptr) || put == 0)
            return FALSE;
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
