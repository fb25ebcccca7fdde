// The calculator as the page runs it: one panel and its display, the keys
// the page's buttons and keyboard press, the texts it shows, and what it
// keeps in the browser's storage. Nothing is calculated here; every key
// goes to the panel, and the page only shows the texts that come back.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CalculatorPanel.h"
#include "DigitLayout.h"
#include "PastedNumber.h"
#include "StateRecord.h"
#include "Tape.h"
#include "TextDisplay.h"

// The page's colours: the system's light or dark preference, or a choice.
enum class PageTheme { kAutomatic = 0, kLight = 1, kDark = 2 };

// The state record's field that keeps the page's theme (1 byte, a
// PageTheme). The window does not use it and carries it as it carries every
// field it does not know.
constexpr uint8_t kPageThemeFieldId = 32;

// What the browser's storage held when the page opened.
enum class StoredReading {
    kNone,     // nothing stored: a first visit, or storage cleared
    kRecord,   // a record of ours: its numbers and settings were taken
    kIgnored,  // a value we cannot take (damaged, foreign, of a later version): started as always
};

// The stored value is the settings file's state record (StateRecord.h) in
// base64: the same fields, checks and checksum, so the page keeps what the
// window keeps under the same rules. Its trailing zero bytes are left out.
// The history is stored apart, under a key of its own, as the window keeps
// it apart in its history file: the same text (TapeFile.h, the last
// kTapeFileEntries entries, one a line), read by the same reader.
std::string EncodeStoredArea(const uint8_t* area);  // kStateAreaSize bytes
// Decodes text into area (kStateAreaSize bytes, zeros after the decoded
// ones). False, area all zeros, for a text that is not base64 of at most
// kStateAreaSize bytes.
bool DecodeStoredArea(const std::string& text, uint8_t* area);

class CWebSession {
public:
    CWebSession();
    CWebSession(const CWebSession&) = delete;
    CWebSession& operator=(const CWebSession&) = delete;

    // Starts the calculator (display "0", empty memories, no history) and
    // takes what the storage held (empty: nothing): the settings of a valid
    // record, and its numbers and the stored history's entries unless it
    // says to keep none. Anything else is ignored, field by field as the
    // window does, and a line of the history that is no entry alone.
    StoredReading Open(const std::string& stored, bool browserPrefersJapanese, const std::string& storedHistory = {});

    // The value to store after a change, or nothing when the stored value
    // must stay as it is (a valid record of a later version of the page).
    // A stored value we could not read is replaced.
    std::optional<std::string> StoredValue();

    // The history's value to store when it changed since the last call (or
    // the choice to keep numbers did): the text of its last entries, or ""
    // to remove it (nothing kept, or no entries). Nothing when it stands.
    std::optional<std::string> StoredHistory();

    // Another tab of the page stored a value: before is what the storage
    // held, after what it holds now. Its settings and memories that changed
    // are taken, the rest of this tab stays (its display, a memory the
    // other tab left as it was). True when this tab must store its value
    // again, because a memory or setting of its own is not in after.
    bool FollowStoredValue(const std::string& before, const std::string& after);
    // Another tab stored its history: this tab's entries merged with it
    // (MergeTapes, before as the common base). True when the merged history
    // is not what the storage holds, and StoredHistory gives it.
    bool FollowStoredHistory(const std::string& before, const std::string& after);

    // Keys. False when nothing is bound to what was given (the page then
    // lets the browser have the key).
    bool Press(int action);                        // a KeyAction, as the page's buttons carry it
    bool PressTypedCharacter(char32_t character);  // a typed character (kTypedKeyRows)
    bool PressTypedKey(int virtualKey);            // Enter, Backspace, Delete by their key codes
    bool PressKeypadKey(int virtualKey);           // a numeric-keypad key, as the window's hot keys take it
    // Pastes utf8 into the entry (ReadPastedNumber's rules); a refusal
    // changes nothing and says why.
    PasteVerdict Paste(const std::string& utf8);

    std::string DisplayText() const { return m_display.Text(); }
    // The display as a screen reader says it: a long number shortened as
    // the history shortens it ("0.14285714285714285714… (990 桁)").
    std::string SpokenDisplay() const;
    std::string Note() const;             // "有効 990 桁"; empty for an error or an empty display
    std::string Memory(int which) const;  // M1 (1) or M2 (2); empty when empty
    // The digits view: the display and both memories laid out in rows of
    // whole groups for a view of this many fixed-pitch columns.
    std::vector<DigitLine> Digits(int columns) const;
    // The plain number in a selection of that view (SelectedNumber).
    std::string SelectedDigits(int columns, size_t firstLine, size_t firstColumn, size_t lastLine, size_t lastColumn) const;

    // The history, newest first as the list shows it: item 0 is the latest
    // entry. Each as "expression = result" with long numbers shortened
    // (ShortenedTapeText) in the language in use.
    std::vector<std::string> HistoryItems() const;
    // Counts every change of the history, so the page redraws it only then.
    uint64_t HistoryVersion() const { return m_panel.Tape().Version(); }
    // Puts the item's result into the entry as a paste would (a pending
    // operation stays pending). False for no such item.
    bool RecallHistory(size_t item);
    bool DeleteHistory(size_t item);  // false for no such item
    void ClearHistory() { m_panel.Tape().Clear(); }
    // The whole history as text to copy: one entry a line, oldest first,
    // every digit.
    std::string HistoryText() const;

    // The language: the choice (automatic follows the browser) and the one in use.
    LanguageChoice ChosenLanguage() const { return m_state.settings.Language(); }
    void SetLanguageChoice(LanguageChoice choice);
    UiLanguage Language() const { return m_panel.Language(); }
    // Whether the memories and the result are kept in the browser.
    // Whether the trigonometric keys work in radians (the RAD key); kept
    // with the settings.
    bool Radians() const { return m_panel.AngleUnit() == EAngleUnit::Radians; }
    bool KeepsNumbers() const { return m_state.settings.SaveOnExit(); }
    void SetKeepsNumbers(bool keep) { m_state.settings.SetSaveOnExit(keep); }
    // The theme choice, kept in the state record with the language.
    PageTheme Theme() const;
    void SetTheme(PageTheme theme);

private:
    void ApplyLanguage();
    // The history's entries in a stored value, as Open reads them.
    static std::deque<TapeEntry> ReadStoredHistory(const std::string& stored);

    CTextDisplay m_display;
    CCalculatorPanel m_panel;
    CStateRecord m_state;  // as read, so fields the page does not use are written back
    uint8_t m_area[kStateAreaSize] = {};
    bool m_browserPrefersJapanese = false;
    // What the storage holds of the history: of which version of the tape,
    // and whether it was kept; nothing before the first StoredHistory.
    std::optional<std::pair<uint64_t, bool>> m_storedHistory;
};
