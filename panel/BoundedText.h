// The one bounded text copy: the display, the self-test fields, a paste and
// the clipboard's blocks all copy text through it.
#pragma once

#include <cstddef>

// Copies the text of a source of sourceSize bytes into buffer: up to its
// first zero byte, the source's end or size - 1 bytes, whichever comes
// first; always terminated (when size > 0). Returns the length copied.
// Bytes beyond sourceSize are never read, so a block without a terminator
// is safe; pass kTerminated for a text known to end in a zero byte.
size_t CopyBoundedText(const char* source, size_t sourceSize, char* buffer, size_t size);

constexpr size_t kTerminated = static_cast<size_t>(-1);
