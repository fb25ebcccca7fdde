#include "TextDisplay.h"

#include <cstring>

namespace {

// Copies at most size - 1 bytes of text and terminates the copy.
void CopyBounded(char* buffer, int size, const char* text) {
    if (size <= 0) return;
    size_t n = std::strlen(text);
    if (n > static_cast<size_t>(size - 1)) n = static_cast<size_t>(size - 1);
    std::memcpy(buffer, text, n);
    buffer[n] = '\0';
}

}  // namespace

CTextDisplay::CTextDisplay() { m_szText[0] = '\0'; }

void CTextDisplay::SetText(const char* text) { CopyBounded(m_szText, kDisplayBufferSize, text); }

void CTextDisplay::GetText(char* buffer, int size) const { CopyBounded(buffer, size, m_szText); }
