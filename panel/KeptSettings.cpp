#include "KeptSettings.h"

CKeptSettings g_keptSettings;

bool operator==(const WindowRect& a, const WindowRect& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

void CKeptSettings::SetDigitsWindowPlacement(const WindowRect& rect)
{
    if (rect.right <= rect.left || rect.bottom <= rect.top) return;  // no inside: keep the window's own choice
    m_digitsWindowPlacement = rect;
    m_bHasDigitsWindowPlacement = true;
}

void CKeptSettings::ClearDigitsWindowPlacement()
{
    m_digitsWindowPlacement = WindowRect();
    m_bHasDigitsWindowPlacement = false;
}

bool CKeptSettings::IsDefault() const { return *this == CKeptSettings(); }

bool CKeptSettings::operator==(const CKeptSettings& other) const
{
    return m_bSaveOnExit == other.m_bSaveOnExit && m_bDigitsWindowOpen == other.m_bDigitsWindowOpen &&
           m_bHasDigitsWindowPlacement == other.m_bHasDigitsWindowPlacement &&
           m_digitsWindowPlacement == other.m_digitsWindowPlacement && m_language == other.m_language;
}
