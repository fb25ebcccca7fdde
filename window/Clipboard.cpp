#include "Clipboard.h"

#include <cstring>

int CopyTextToClipboard(HWND owner, const char* text)
{
    size_t length = std::strlen(text);
    if (length > static_cast<size_t>(kClipboardCopyMaxChars))
        length = kClipboardCopyMaxChars;

    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, length + 1);
    if (block == nullptr)
        return -1;
    auto bytes = static_cast<char*>(GlobalLock(block));
    if (bytes == nullptr) {
        GlobalFree(block);
        return -1;
    }
    std::memcpy(bytes, text, length);
    bytes[length] = '\0';
    GlobalUnlock(block);

    if (!OpenClipboard(owner)) {
        GlobalFree(block);
        return -2;
    }
    EmptyClipboard();
    if (SetClipboardData(CF_TEXT, block) == nullptr)
        GlobalFree(block);  // the clipboard did not take it over
    CloseClipboard();
    return 0;
}

size_t CopyBoundedText(const char* block, size_t blockSize, char* buffer, size_t size)
{
    if (size == 0)
        return 0;
    size_t limit = blockSize < size - 1 ? blockSize : size - 1;
    size_t length = 0;
    while (length < limit && block[length] != '\0')
        ++length;
    std::memcpy(buffer, block, length);
    buffer[length] = '\0';
    return length;
}

int PasteClipboardText(HWND owner, char* buffer, int size)
{
    if (!IsClipboardFormatAvailable(CF_TEXT))
        return -1;
    OpenClipboard(owner);  // if this fails, GetClipboardData finds nothing
    HANDLE data = GetClipboardData(CF_TEXT);
    const char* text = data != nullptr ? static_cast<const char*>(GlobalLock(data)) : nullptr;
    if (text == nullptr) {
        CloseClipboard();
        return -2;
    }

    // Another program may have put a block without a terminator there.
    CopyBoundedText(text, GlobalSize(data), buffer, size > 0 ? static_cast<size_t>(size) : 0);

    GlobalUnlock(data);
    CloseClipboard();
    InvalidateRect(owner, nullptr, TRUE);
    return 0;
}
