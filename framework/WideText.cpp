/*
 * Converts between UTF-8 and UTF-16 with the Win32 code-page functions, each in two passes: one
 * measures the result and one fills a string of that size.
 */
#include "WideText.h"

#include <windows.h>

#include <cstring>

std::wstring Widen(const char* utf8)
{
    if (utf8 == nullptr || *utf8 == '\0') return std::wstring();
    int length = static_cast<int>(std::strlen(utf8));
    int units = MultiByteToWideChar(CP_UTF8, 0, utf8, length, nullptr, 0);
    std::wstring text(static_cast<size_t>(units), L'\0');
    if (units > 0) MultiByteToWideChar(CP_UTF8, 0, utf8, length, &text[0], units);
    return text;
}

std::string Narrow(const wchar_t* text, int length)
{
    if (text == nullptr) return std::string();
    if (length < 0) length = static_cast<int>(std::wcslen(text));
    if (length == 0) return std::string();
    int bytes = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(bytes), '\0');
    if (bytes > 0) WideCharToMultiByte(CP_UTF8, 0, text, length, &utf8[0], bytes, nullptr, nullptr);
    return utf8;
}

size_t CopyUtf8Prefix(const std::string& utf8, char* buffer, size_t size)
{
    if (size == 0) return 0;
    // One byte is kept for the terminator. Example: "aé" (61 C3 A9) with size 3 gives n = 2. Byte
    // A9 is a continuation byte, so n drops to 1 and only "a" is copied.
    size_t n = utf8.size() < size - 1 ? utf8.size() : size - 1;
    // Cut before the lead byte of a character that would not fit whole.
    if (n < utf8.size()) {
        while (n > 0 && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80) --n;
    }
    std::memcpy(buffer, utf8.data(), n);
    buffer[n] = '\0';
    return n;
}
