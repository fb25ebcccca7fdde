// The settings kept from one run to the next in the state record of the
// settings file (StateRecord.h), beside the memories and the result; the
// program holds them in its kept state (settings/KeptState.h) while it runs.
// Each has a default, the value of a run whose file holds no record.
#pragma once

#include <cstdint>

#include "AngleUnit.h"
#include "UiText.h"

// A window's normal position and size on the screen, in pixels.
struct WindowRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};
bool operator==(const WindowRect& a, const WindowRect& b);

// rect brought onto area (a screen's work area): rect itself when it lies
// wholly inside, else moved in as little as it takes, and made no wider or
// taller than area. Any values, (INT_MIN, INT_MIN, INT_MAX, INT_MAX)
// included, give a rectangle inside area; an area with no inside is given
// back as it is.
WindowRect FitWithin(const WindowRect& rect, const WindowRect& area);

// The settings kept in the record beside the numbers, with the values a
// run starts with when the record holds none.
class CKeptSettings {
public:
    // Whether the memories and the result are kept at exit and restored at
    // the next start ("終了時に記憶と結果と履歴を保存する"); on by default.
    bool SaveOnExit() const { return m_bSaveOnExit; }
    void SetSaveOnExit(bool save) { m_bSaveOnExit = save; }

    // Whether the digits window was open; closed by default.
    bool DigitsWindowOpen() const { return m_bDigitsWindowOpen; }
    void SetDigitsWindowOpen(bool open) { m_bDigitsWindowOpen = open; }

    // Where the digits window stood; none by default (the window picks its
    // own place). Only a rectangle of positive width and height is kept.
    bool HasDigitsWindowPlacement() const { return m_bHasDigitsWindowPlacement; }
    const WindowRect& DigitsWindowPlacement() const { return m_digitsWindowPlacement; }
    void SetDigitsWindowPlacement(const WindowRect& rect);
    void ClearDigitsWindowPlacement();

    // The language choice; automatic by default.
    LanguageChoice Language() const { return m_language; }
    void SetLanguage(LanguageChoice language) { m_language = language; }

    // The angle unit of the trigonometric keys; degrees by default.
    EAngleUnit AngleUnit() const { return m_angleUnit; }
    void SetAngleUnit(EAngleUnit unit) { m_angleUnit = unit; }
    // Whether the calculator window stays above other windows ("常に手前に
    // 表示" in its system menu); off by default.
    bool AlwaysOnTop() const { return m_bAlwaysOnTop; }
    void SetAlwaysOnTop(bool onTop) { m_bAlwaysOnTop = onTop; }

    bool IsDefault() const;
    bool operator==(const CKeptSettings& other) const;

private:
    bool m_bSaveOnExit = true;
    bool m_bDigitsWindowOpen = false;
    bool m_bHasDigitsWindowPlacement = false;
    WindowRect m_digitsWindowPlacement;
    LanguageChoice m_language = LanguageChoice::kAutomatic;
    EAngleUnit m_angleUnit = EAngleUnit::Degrees;
    bool m_bAlwaysOnTop = false;
};
