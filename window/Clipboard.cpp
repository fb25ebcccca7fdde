#include "Clipboard.h"

#include <cstring>

#include "BoundedText.h"
#include "WideText.h"

namespace {

// A movable global block holding size bytes of data; nullptr without memory.
HGLOBAL BlockWith(const void* data, size_t size)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    if (block == nullptr) return nullptr;
    void* bytes = GlobalLock(block);
    if (bytes == nullptr) {
        GlobalFree(block);
        return nullptr;
    }
    std::memcpy(bytes, data, size);
    GlobalUnlock(block);
    return block;
}

// The first units of text, one fewer when that would split a surrogate pair.
size_t WholeCharacters(const wchar_t* text, size_t units)
{
    if (units > 0 && text[units - 1] >= 0xD800 && text[units - 1] <= 0xDBFF) --units;
    return units;
}

// The units of a wide block up to its terminator or its end, at most
// maxChars; cut tells whether more followed.
std::wstring BoundedWide(const wchar_t* block, size_t blockUnits, size_t maxChars, bool& cut)
{
    size_t limit = blockUnits < maxChars ? blockUnits : maxChars;
    size_t length = 0;
    while (length < limit && block[length] != L'\0') ++length;
    cut = length == maxChars && length < blockUnits && block[length] != L'\0';
    // Only a cut at the limit can split a pair; a pair the block ends in is whole.
    if (length == maxChars && length < blockUnits) length = WholeCharacters(block, length);
    return std::wstring(block, length);
}

}  // namespace

int CopyTextToClipboard(HWND owner, const char* text, size_t maxChars)
{
    std::wstring wide = Widen(text);
    if (wide.size() > maxChars) wide.resize(WholeCharacters(wide.c_str(), maxChars));

    HGLOBAL unicode = BlockWith(wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
    // The ANSI form in this system's code page, as programs that read only
    // CF_TEXT expect it (a character the code page lacks becomes '?').
    int ansiSize = WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string ansi(ansiSize > 0 ? static_cast<size_t>(ansiSize) : 1, '\0');
    if (ansiSize > 0) WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, &ansi[0], ansiSize, nullptr, nullptr);
    HGLOBAL narrow = BlockWith(ansi.c_str(), ansi.size());
    if (unicode == nullptr || narrow == nullptr) {
        if (unicode != nullptr) GlobalFree(unicode);
        if (narrow != nullptr) GlobalFree(narrow);
        return -1;
    }

    if (!OpenClipboard(owner)) {
        GlobalFree(unicode);
        GlobalFree(narrow);
        return -2;
    }
    EmptyClipboard();
    if (SetClipboardData(CF_UNICODETEXT, unicode) == nullptr) GlobalFree(unicode);  // the clipboard did not take it over
    if (SetClipboardData(CF_TEXT, narrow) == nullptr) GlobalFree(narrow);
    CloseClipboard();
    return 0;
}

int PasteClipboardText(HWND owner, std::string& text, size_t maxChars)
{
    UINT format = IsClipboardFormatAvailable(CF_UNICODETEXT) ? CF_UNICODETEXT : IsClipboardFormatAvailable(CF_TEXT) ? CF_TEXT : 0;
    if (format == 0) return -1;
    OpenClipboard(owner);  // if this fails, GetClipboardData finds nothing
    HANDLE data = GetClipboardData(format);
    const void* block = data != nullptr ? GlobalLock(data) : nullptr;
    if (block == nullptr) {
        CloseClipboard();
        return -2;
    }

    // Another program may have put a block without a terminator there.
    std::wstring wide;
    bool cut = false;
    if (format == CF_UNICODETEXT) {
        wide = BoundedWide(static_cast<const wchar_t*>(block), GlobalSize(data) / sizeof(wchar_t), maxChars, cut);
    } else {
        std::string ansi(maxChars + 1, '\0');
        size_t blockSize = GlobalSize(data);
        size_t length = CopyBoundedText(static_cast<const char*>(block), blockSize, &ansi[0], ansi.size());
        cut = length == maxChars && length < blockSize && static_cast<const char*>(block)[length] != '\0';
        int units = MultiByteToWideChar(CP_ACP, 0, ansi.c_str(), static_cast<int>(length), nullptr, 0);
        wide.assign(units > 0 ? static_cast<size_t>(units) : 0, L'\0');
        if (units > 0) MultiByteToWideChar(CP_ACP, 0, ansi.c_str(), static_cast<int>(length), &wide[0], units);
    }
    text = Narrow(wide.c_str(), static_cast<int>(wide.size()));

    GlobalUnlock(data);
    CloseClipboard();
    InvalidateRect(owner, nullptr, TRUE);
    return cut ? 1 : 0;
}
