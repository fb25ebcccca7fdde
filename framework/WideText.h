// UTF-8 <-> UTF-16 for the texts that pass between our code and the wide
// (W) Win32 calls. Every user-interface text lives in UTF-8 in the sources
// and reaches a window as UTF-16, whatever the system's ANSI code page is.
#pragma once

#include <string>

// The UTF-16 form of a UTF-8 text (invalid bytes become U+FFFD); a null
// pointer gives the empty text.
std::wstring Widen(const char* utf8);
// The UTF-8 form of the first length UTF-16 units of text (up to its
// terminator when length is -1).
std::string Narrow(const wchar_t* text, int length = -1);

// Copies as much of a UTF-8 text into buffer of size bytes as fits without
// cutting a character in two, always terminated; returns the bytes copied.
size_t CopyUtf8Prefix(const std::string& utf8, char* buffer, size_t size);
