// CFile: a binary file through the Win32 file functions; paths are UTF-8.
#pragma once

#include <windows.h>

class CFile {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        modeCreate = 0x1000,  // create, or truncate an existing file
        typeBinary = 0x8000,  // the only kind there is; kept for the callers' clarity
    };

    CFile() = default;
    ~CFile() { Close(); }
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // FALSE when the file cannot be opened (nothing is reported).
    BOOL Open(const char* path, UINT flags);
    // Reads up to count bytes; returns how many were read (0 at the end or on an error).
    UINT Read(void* buffer, UINT count);
    // Writes all count bytes; FALSE when that fails.
    BOOL Write(const void* buffer, UINT count);
    void Close();
    bool IsOpen() const { return m_hFile != INVALID_HANDLE_VALUE; }

private:
    HANDLE m_hFile = INVALID_HANDLE_VALUE;
};

// Writes count bytes as the new front of the file path names: first into a
// fresh file beside it, followed by the bytes the old file holds past count
// (so a longer file keeps its tail unchanged), flushed, then moved over the
// old file in one step. The fresh file is created new ("<name>.new", or
// when that name is taken by anything, a link included,
// "<name>.new.<process>.<n>"), so it is never opened through a link, and
// the only file deleted is one this call created. A crash or a full disk
// leaves the old file whole. A symbolic link named path is written
// through: the fresh file goes beside the link's final target and replaces
// that (a link that points nowhere is replaced, as is a hard link, which
// cannot be written through in one step). A read-only file is left as it
// is. FALSE (and no file of its own left behind) when any step fails; a
// later call starts afresh.
BOOL WriteFileFront(const char* path, const void* data, UINT count);

// The same safe replace, but the file becomes exactly these count bytes.
BOOL WriteWholeFile(const char* path, const void* data, UINT count);

// Removes what a write killed half-way left beside path (beside its final
// target when it is a symbolic link): "<name>.new" and
// "<name>.new.<process>.<n>", each only when it is a plain file with no
// other name, not written for a minute and open nowhere, so that a write
// in progress in another copy of the program is never touched.
void RemoveStaleFreshCopies(const char* path);

// Keeps nothing at path any more: a file is deleted; a symbolic link stays
// and the file it leads to is emptied (replaced by an empty file, as a
// write would replace it), so that the link still works. Nothing at path,
// or a folder, counts as done. FALSE when the file cannot be deleted or
// emptied (read-only, in use), which then stays as it was.
BOOL RemoveFileContent(const char* path);
