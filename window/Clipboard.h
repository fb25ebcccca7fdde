// Plain-text (CF_TEXT) copy and paste for the calculator window.
#pragma once

#include <windows.h>

constexpr int kClipboardCopyMaxChars = 1023;  // characters a copy puts on the clipboard

// Puts text (its first kClipboardCopyMaxChars characters, terminated) on the
// clipboard for owner. 0: done; -1: no memory for the block; -2: the
// clipboard could not be opened (nothing changed).
int CopyTextToClipboard(HWND owner, const char* text);

// Copies the text of a block of blockSize bytes into buffer: up to its first
// zero byte, the block's end or size - 1 bytes, whichever comes first;
// always terminated (when size > 0). Returns the length copied.
size_t CopyBoundedText(const char* block, size_t blockSize, char* buffer, size_t size);

// Copies the clipboard's text into buffer: at most size - 1 bytes, always
// terminated, and never past the end of the clipboard's block even when the
// block holds no terminator. Repaints owner. 0: copied; -1: no CF_TEXT on
// the clipboard; -2: the clipboard gave no data.
int PasteClipboardText(HWND owner, char* buffer, int size);
