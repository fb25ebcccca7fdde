#include "WebSession.h"

#include <cstring>
#include <deque>
#include <string_view>

#include "KeyTable.h"
#include "Registers.h"
#include "TapeFile.h"
#include "TapeMerge.h"

namespace {

const char kBase64Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Base64Value(char c)
{
    const char* at = c == '\0' ? nullptr : std::strchr(kBase64Digits, c);
    return at ? static_cast<int>(at - kBase64Digits) : -1;
}

}  // namespace

std::string EncodeStoredArea(const uint8_t* area)
{
    size_t size = kStateAreaSize;
    while (size > 0 && area[size - 1] == 0) --size;
    std::string text;
    for (size_t i = 0; i < size; i += 3) {
        const uint32_t chunk = (uint32_t{area[i]} << 16) | (i + 1 < size ? uint32_t{area[i + 1]} << 8 : 0) |
                               (i + 2 < size ? uint32_t{area[i + 2]} : 0);
        text += kBase64Digits[chunk >> 18];
        text += kBase64Digits[(chunk >> 12) & 63];
        text += i + 1 < size ? kBase64Digits[(chunk >> 6) & 63] : '=';
        text += i + 2 < size ? kBase64Digits[chunk & 63] : '=';
    }
    return text;
}

bool DecodeStoredArea(const std::string& text, uint8_t* area)
{
    std::memset(area, 0, kStateAreaSize);
    if (text.size() % 4 != 0) return false;
    size_t end = text.size();
    for (int padding = 0; padding < 2 && end > 0 && text[end - 1] == '='; ++padding) --end;
    size_t size = 0;
    uint32_t bits = 0;
    int pendingBits = 0;
    for (size_t i = 0; i < end; ++i) {
        const int value = Base64Value(text[i]);
        if (value < 0) break;
        bits = (bits << 6 | static_cast<uint32_t>(value)) & 0xFFFFFF;
        pendingBits += 6;
        if (pendingBits < 8) continue;
        pendingBits -= 8;
        if (size == kStateAreaSize) break;
        area[size++] = static_cast<uint8_t>(bits >> pendingBits);
        if (i + 1 == end) return true;
    }
    if (end == 0) return true;
    std::memset(area, 0, kStateAreaSize);
    return false;
}

CWebSession::CWebSession() : m_panel(m_display) {}

StoredReading CWebSession::Open(const std::string& stored, bool browserPrefersJapanese, const std::string& storedHistory)
{
    m_browserPrefersJapanese = browserPrefersJapanese;
    m_panel.Start();
    m_state = CStateRecord();
    StoredReading reading = StoredReading::kNone;
    if (!stored.empty()) {
        reading = StoredReading::kIgnored;
        if (DecodeStoredArea(stored, m_area) && ReadStateRecord(m_area, m_state) == RecordReading::kValid)
            reading = StoredReading::kRecord;
    }
    m_panel.SetAngleUnit(m_state.settings.AngleUnit());
    const bool keep = m_state.settings.SaveOnExit();
    if (keep) m_panel.RestoreNumbers(m_state.numbers);
    m_panel.Tape().Assign(keep ? ReadStoredHistory(storedHistory) : std::deque<TapeEntry>());
    // Kept: the storage holds what was just read. Not kept: a stored
    // history is removed at the first StoredHistory.
    if (keep) m_storedHistory.emplace(m_panel.Tape().Version(), true);
    else m_storedHistory.reset();
    ApplyLanguage();
    return reading;
}

std::deque<TapeEntry> CWebSession::ReadStoredHistory(const std::string& stored)
{
    // Only the end of an overlong value is read, as of an overlong history file.
    const bool tail = stored.size() > kTapeFileReadBytes;
    return ReadTapeText(tail ? std::string_view(stored).substr(stored.size() - kTapeFileReadBytes) : stored, tail);
}

namespace {

// The record in a stored value; false (state at its defaults) for a value
// that holds none we can read.
bool ReadStored(const std::string& stored, CStateRecord& state, uint8_t* area)
{
    state = CStateRecord();
    return DecodeStoredArea(stored, area) && ReadStateRecord(area, state) == RecordReading::kValid;
}

const CKeptField* FindField(const CStateRecord& state, uint8_t id)
{
    for (const CKeptField& field : state.carriedFields)
        if (field.id == id) return &field;
    return nullptr;
}

PageTheme ThemeOf(const CStateRecord& state)
{
    const CKeptField* field = FindField(state, kPageThemeFieldId);
    if (!field || field->data.size() != 1 || field->data[0] > static_cast<uint8_t>(PageTheme::kDark))
        return PageTheme::kAutomatic;
    return static_cast<PageTheme>(field->data[0]);
}

void SetThemeOf(CStateRecord& state, PageTheme theme)
{
    auto& fields = state.carriedFields;
    for (auto field = fields.begin(); field != fields.end();)
        field = field->id == kPageThemeFieldId ? fields.erase(field) : field + 1;
    // Automatic is the default, kept as no field at all.
    if (theme != PageTheme::kAutomatic) fields.push_back(CKeptField{kPageThemeFieldId, {static_cast<uint8_t>(theme)}});
}

}  // namespace

PageTheme CWebSession::Theme() const { return ThemeOf(m_state); }

void CWebSession::SetTheme(PageTheme theme) { SetThemeOf(m_state, theme); }

bool CWebSession::FollowStoredValue(const std::string& before, const std::string& after)
{
    CStateRecord was, now;
    uint8_t area[kStateAreaSize];
    if (!ReadStored(after, now, area)) return false;  // not ours to follow; the next store replaces it
    uint8_t beforeArea[kStateAreaSize];
    ReadStored(before, was, beforeArea);

    // What the other tab changed is taken; what it left is this tab's.
    CKeptSettings& settings = m_state.settings;
    if (now.settings.Language() != was.settings.Language()) settings.SetLanguage(now.settings.Language());
    if (now.settings.SaveOnExit() != was.settings.SaveOnExit()) settings.SetSaveOnExit(now.settings.SaveOnExit());
    PageTheme theme = ThemeOf(m_state);
    if (ThemeOf(now) != ThemeOf(was)) theme = ThemeOf(now);
    // The other tab's unknown fields and the window's settings come with its record.
    m_state.carriedFields = now.carriedFields;
    SetThemeOf(m_state, theme);
    settings.SetDigitsWindowOpen(now.settings.DigitsWindowOpen());
    if (now.settings.HasDigitsWindowPlacement()) settings.SetDigitsWindowPlacement(now.settings.DigitsWindowPlacement());
    else settings.ClearDigitsWindowPlacement();
    std::memcpy(m_area, area, sizeof area);
    ApplyLanguage();

    CKeptNumbers mine = m_panel.NumbersToKeep();
    if (settings.SaveOnExit() && now.settings.SaveOnExit()) {
        if (now.numbers.mem1 != was.numbers.mem1) mine.mem1 = now.numbers.mem1;
        if (now.numbers.mem2 != was.numbers.mem2) mine.mem2 = now.numbers.mem2;
        m_panel.RestoreNumbers(CKeptNumbers{mine.mem1, mine.mem2, std::string()});  // the display stays
        // Restoring takes numbers only: a memory the other tab cleared is cleared here.
        if (mine.mem1.empty()) g_numMem1 = "";
        if (mine.mem2.empty()) g_numMem2 = "";
    }
    // The display's result is each tab's own and alone is no reason to store.
    const bool numbersDiffer = settings.SaveOnExit() && (mine.mem1 != now.numbers.mem1 || mine.mem2 != now.numbers.mem2);
    return numbersDiffer || !(settings == now.settings) || ThemeOf(m_state) != ThemeOf(now);
}

bool CWebSession::FollowStoredHistory(const std::string& before, const std::string& after)
{
    if (!KeepsNumbers()) return false;
    CTape& tape = m_panel.Tape();
    const std::deque<TapeEntry> theirs = ReadStoredHistory(after);
    std::deque<TapeEntry> merged = MergeTapes(ReadStoredHistory(before), tape.Entries(), theirs);
    if (merged != tape.Entries()) tape.Assign(std::move(merged));
    // The storage holds theirs' last kTapeFileEntries; stored again only when they differ.
    const std::string stored = TapeText(theirs);
    const bool same = TapeText(tape.Entries()) == stored;
    if (same) m_storedHistory.emplace(tape.Version(), true);
    else m_storedHistory.reset();
    return !same;
}

std::string CWebSession::SpokenDisplay() const { return ShortenedTapeText(m_display.Text(), Language()); }

std::optional<std::string> CWebSession::StoredValue()
{
    m_state.numbers = m_panel.NumbersToKeep();
    m_state.settings.SetAngleUnit(m_panel.AngleUnit());
    uint8_t area[kStateAreaSize];
    std::memcpy(area, m_area, sizeof area);
    if (!WriteStateRecord(m_state, area)) {
        // Under our own name in the browser's storage, bytes that are not a
        // record of ours are damage, and are written over; a later version's
        // record (its tag, which the writer keeps) is left for that version.
        if (std::memcmp(area, "KvSt", 4) == 0) return std::nullopt;
        std::memset(area, 0, sizeof area);
        if (!WriteStateRecord(m_state, area)) return std::nullopt;
    }
    std::memcpy(m_area, area, sizeof area);
    return EncodeStoredArea(m_area);
}

std::optional<std::string> CWebSession::StoredHistory()
{
    const CTape& tape = m_panel.Tape();
    const std::pair<uint64_t, bool> now(tape.Version(), KeepsNumbers());
    // Once removed, it stays removed whatever the tape does.
    if (m_storedHistory == now || (m_storedHistory && !m_storedHistory->second && !now.second)) return std::nullopt;
    m_storedHistory = now;
    return KeepsNumbers() ? TapeText(tape.Entries()) : std::string();
}

std::vector<std::string> CWebSession::HistoryItems() const
{
    const std::deque<TapeEntry>& entries = m_panel.Tape().Entries();
    std::vector<std::string> items;
    items.reserve(entries.size());
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
        items.push_back(ShortenedTapeText(TapeLine(*entry), Language()));
    return items;
}

namespace {

// The tape's index of the list's item (newest first), or the tape's size.
size_t EntryOfItem(const CTape& tape, size_t item) { return item < tape.Size() ? tape.Size() - 1 - item : tape.Size(); }

}  // namespace

bool CWebSession::RecallHistory(size_t item)
{
    const size_t entry = EntryOfItem(m_panel.Tape(), item);
    return entry < m_panel.Tape().Size() && m_panel.PasteText(m_panel.Tape().At(entry).result.c_str());
}

bool CWebSession::DeleteHistory(size_t item)
{
    const size_t entry = EntryOfItem(m_panel.Tape(), item);
    if (entry >= m_panel.Tape().Size()) return false;
    m_panel.Tape().Remove(entry);
    return true;
}

std::string CWebSession::HistoryText() const { return TapeText(m_panel.Tape().Entries(), m_panel.Tape().Size()); }

bool CWebSession::Press(int action)
{
    // Any action of the key table; nothing else is a key.
    for (int i = 0; i < kKeyRowCount; ++i) {
        if (static_cast<int>(kKeyRows[i].action) != action) continue;
        m_panel.Press(kKeyRows[i].action);
        return true;
    }
    return false;
}

bool CWebSession::PressTypedCharacter(char32_t character) { return m_panel.PressTypedCharacter(character); }

bool CWebSession::PressTypedKey(int virtualKey) { return m_panel.PressTypedKey(virtualKey); }

bool CWebSession::PressKeypadKey(int virtualKey)
{
    for (const HotKeyRow& row : kHotKeyRows)
        if (row.virtualKey == virtualKey) return m_panel.PressHotKey(row.hotKeyId);
    return false;
}

PasteVerdict CWebSession::Paste(const std::string& utf8)
{
    // PasteText reads the text the way ReadPastedNumber does; the second
    // reading only names the reason of a refusal.
    if (m_panel.PasteText(utf8.c_str())) return PasteVerdict::kNumber;
    std::string plain;
    const PasteVerdict verdict = ReadPastedNumber(utf8.c_str(), plain);
    return verdict == PasteVerdict::kNumber ? PasteVerdict::kNoNumber : verdict;
}

std::string CWebSession::Note() const { return SignificantDigitsNote(m_display.Text(), Language()); }

std::string CWebSession::Memory(int which) const
{
    const CDecNumber& memory = which == 1 ? g_numMem1 : g_numMem2;
    return which == 1 || which == 2 ? std::string(memory.m_szText) : std::string();
}

std::vector<DigitLine> CWebSession::Digits(int columns) const
{
    return DigitReport(m_display.Text(), g_numMem1.m_szText, g_numMem2.m_szText, DigitsPerRow(columns), true, Language());
}

std::string CWebSession::SelectedDigits(int columns, size_t firstLine, size_t firstColumn, size_t lastLine,
                                        size_t lastColumn) const
{
    return SelectedNumber(Digits(columns), firstLine, firstColumn, lastLine, lastColumn);
}

void CWebSession::SetLanguageChoice(LanguageChoice choice)
{
    m_state.settings.SetLanguage(choice);
    ApplyLanguage();
}

void CWebSession::ApplyLanguage()
{
    const LanguageChoice choice = m_state.settings.Language();
    const bool japanese =
        choice == LanguageChoice::kJapanese || (choice == LanguageChoice::kAutomatic && m_browserPrefersJapanese);
    m_panel.SetLanguage(japanese ? UiLanguage::kJapanese : UiLanguage::kEnglish);
}
