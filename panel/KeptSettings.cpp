/*
 * Compares window rectangles and kept settings, and brings a saved window rectangle onto a work
 * area one axis at a time. The arithmetic is 64-bit, so any int32_t rectangle can be fitted.
 */
#include "KeptSettings.h"

#include <algorithm>

bool operator==(const WindowRect& a, const WindowRect& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

namespace {

// One axis of FitWithin: [low, high) into [areaLow, areaHigh), without
// overflow whatever the values.
void FitAxis(int32_t& low, int32_t& high, int32_t areaLow, int32_t areaHigh)
{
    // In int64_t, INT_MAX - INT_MIN (about 4.3e9) does not overflow; for example, area [0, 1920)
    // gives room 1920.
    const int64_t room = int64_t{areaHigh} - areaLow;
    // The size is at least 1, so an empty or inverted span gets an inside, and at most room: the
    // span [-10, 3000) in [0, 1920) gets size 1920.
    const int64_t size = std::clamp<int64_t>(int64_t{high} - low, 1, room);
    // The start is pulled into [areaLow, areaHigh - size], so that example starts at 0 and ends at
    // 1920; both casts fit because the result lies inside the area.
    const int64_t start = std::clamp<int64_t>(low, areaLow, areaHigh - size);
    low = static_cast<int32_t>(start);
    high = static_cast<int32_t>(start + size);
}

}  // namespace

WindowRect FitWithin(const WindowRect& rect, const WindowRect& area)
{
    // Returning here also keeps room at least 1 in FitAxis, which std::clamp needs so that its low
    // bound never passes its high one.
    if (area.right <= area.left || area.bottom <= area.top) return area;
    // Only a rectangle that is already inside and has positive width and height is kept as it is;
    // an empty one, even inside, still goes through FitAxis.
    if (rect.left >= area.left && rect.top >= area.top && rect.right <= area.right && rect.bottom <= area.bottom &&
        rect.left < rect.right && rect.top < rect.bottom)
        return rect;
    WindowRect fitted = rect;
    FitAxis(fitted.left, fitted.right, area.left, area.right);
    FitAxis(fitted.top, fitted.bottom, area.top, area.bottom);
    return fitted;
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

// The member initializers are the defaults, so equality with a fresh object tells whether every
// setting is at its default.
bool CKeptSettings::IsDefault() const { return *this == CKeptSettings(); }

bool CKeptSettings::operator==(const CKeptSettings& other) const
{
    return m_bSaveOnExit == other.m_bSaveOnExit && m_bDigitsWindowOpen == other.m_bDigitsWindowOpen &&
           m_bHasDigitsWindowPlacement == other.m_bHasDigitsWindowPlacement &&
           m_digitsWindowPlacement == other.m_digitsWindowPlacement && m_language == other.m_language &&
           m_angleUnit == other.m_angleUnit && m_bAlwaysOnTop == other.m_bAlwaysOnTop;
}
