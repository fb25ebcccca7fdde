// Copy and paste of text for the calculator window. Texts are UTF-8 on our
// side; the clipboard gets and gives Unicode text (CF_UNICODETEXT), with
// the ANSI form (CF_TEXT) beside it for programs that read only that.
#pragma once

#include <windows.h>

#include <string>

constexpr int kClipboardCopyMaxChars = 1023;       // characters a copy puts on the clipboard
constexpr size_t kClipboardPasteMaxChars = 65536;  // characters a paste reads at most

// Puts text (its first maxChars characters) on the clipboard for owner, as
// CF_UNICODETEXT and as CF_TEXT in the ANSI code page. 0: done; -1: no
// memory for the blocks; -2: the clipboard could not be opened (nothing
// changed).
int CopyTextToClipboard(HWND owner, const char* text, size_t maxChars = kClipboardCopyMaxChars);

// The clipboard's text as UTF-8: its Unicode form when there is one, else
// its ANSI form; at most maxChars UTF-16 units (a surrogate pair is never
// split), and never past the end of the clipboard's block even when the
// block holds no terminator. Repaints owner. 0: text holds it; 1: text
// holds its first maxChars units and more followed; -1: no text on the
// clipboard; -2: the clipboard gave no data. text is unchanged on failure.
int PasteClipboardText(HWND owner, std::string& text, size_t maxChars);
