/*
 * Holds the latest display text in a fixed buffer, copied in and out with CopyBoundedText.
 */
#include "TextDisplay.h"

#include "BoundedText.h"

CTextDisplay::CTextDisplay() { m_szText[0] = '\0'; }

void CTextDisplay::SetText(const char* text) { CopyBoundedText(text, kTerminated, m_szText, kDisplayBufferSize); }

void CTextDisplay::GetText(char* buffer, int size) const
{
    // A size of zero or less writes nothing into buffer.
    if (size > 0) CopyBoundedText(m_szText, kTerminated, buffer, static_cast<size_t>(size));
}
