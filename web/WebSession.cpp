#include "WebSession.h"

#include <cstring>

#include "KeyTable.h"
#include "Registers.h"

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

StoredReading CWebSession::Open(const std::string& stored, bool browserPrefersJapanese)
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
    if (m_state.settings.SaveOnExit()) m_panel.RestoreNumbers(m_state.numbers);
    ApplyLanguage();
    return reading;
}

std::optional<std::string> CWebSession::StoredValue()
{
    m_state.numbers = m_panel.NumbersToKeep();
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

bool CWebSession::Press(int action)
{
    if (action < 0 || action > static_cast<int>(KeyAction::kFactorial)) return false;
    m_panel.Press(static_cast<KeyAction>(action));
    return true;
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
