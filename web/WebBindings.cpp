// The page's calls into the calculator (embind): keys in, texts out. One
// session, as the page holds one calculator.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

#include "KeyTable.h"
#include "PageText.h"
#include "TapeFile.h"
#include "WebSession.h"

using emscripten::val;

namespace {

// A function-local static, built on the first call from the page; every binding below reaches the
// same session through it, so the page holds one calculator's state for as long as the module
// lives.
CWebSession& Session()
{
    static CWebSession session;
    return session;
}

// True only for English in use; Texts takes the Japanese column for any other language.
bool English() { return Session().Language() == UiLanguage::kEnglish; }

// The keys that have a button on the page, in the key table's order,
// captioned and named (what a screen reader says) in the language in use,
// with their places: block (1 functions, 2 memories, 3 keypad) and
// [row, column, phone row, phone column, span].
val KeyRows()
{
    val rows = val::array();
    for (int i = 0; i < kKeyRowCount; ++i) {
        const KeyRow& row = kKeyRows[i];
        // Keys without a button are left out, so an index into the returned array is not an index
        // into kKeyRows; the page tells keys apart by action and token.
        if (row.page.block == PagePlace::kNone) continue;
        val key = val::object();
        key.set("action", static_cast<int>(row.action));
        key.set("token", std::string(row.token));
        key.set("caption", std::string(CaptionIn(row, Session().Language())));
        key.set("name", std::string(KeyName(row, Session().Language())));
        const char* tip = TipIn(row, Session().Language());
        // A key without a tip gives null rather than an empty string.
        key.set("tip", tip ? val(std::string(tip)) : val::null());
        key.set("block", static_cast<int>(row.page.block));
        val place = val::array();
        for (int n : {row.page.row, row.page.column, row.page.phoneRow, row.page.phoneColumn, row.page.span})
            place.call<void>("push", n);
        key.set("place", place);
        rows.call<void>("push", key);
    }
    return rows;
}

// The page's words and the digits view's "empty" in the language in use.
val Texts()
{
    val texts = val::object();
    for (int i = 0; i < kPageTextRowCount; ++i)
        texts.set(kPageTextRows[i].name, std::string(English() ? kPageTextRows[i].english : kPageTextRows[i].japanese));
    texts.set("memoryEmpty", std::string(DigitWordsIn(Session().Language()).memoryEmpty));
    texts.set("lang", std::string(English() ? "en" : "ja"));
    return texts;
}

// The StoredReading as its declaration order: 0 nothing stored, 1 a record taken, 2 a value
// ignored.
int Open(const std::string& stored, bool browserPrefersJapanese, const std::string& storedHistory)
{
    return static_cast<int>(Session().Open(stored, browserPrefersJapanese, storedHistory));
}

// Null when the stored value must stay as it is; otherwise the base64 text to store.
val StoredValue()
{
    const std::optional<std::string> value = Session().StoredValue();
    return value ? val(*value) : val::null();
}

// The history's value to store; "" to remove it; null when it stands.
val StoredHistory()
{
    const std::optional<std::string> value = Session().StoredHistory();
    return value ? val(*value) : val::null();
}

// The history's items as the list shows them, newest first.
val HistoryItems()
{
    val items = val::array();
    for (const std::string& item : Session().HistoryItems()) items.call<void>("push", item);
    return items;
}

// A double, as the page reads it as a JavaScript number; exact for counts up to 2^53.
double HistoryVersion() { return static_cast<double>(Session().HistoryVersion()); }
// A negative item is refused here, before the cast to size_t would turn it into a huge index.
bool RecallHistory(int item) { return item >= 0 && Session().RecallHistory(static_cast<size_t>(item)); }
bool DeleteHistory(int item) { return item >= 0 && Session().DeleteHistory(static_cast<size_t>(item)); }
void ClearHistory() { Session().ClearHistory(); }
std::string HistoryText() { return Session().HistoryText(); }
// The name a downloaded history is offered under, with the day.
std::string HistoryFileName(int year, int month, int day) { return SavedHistoryFileName(year, month, day); }

bool Press(int action) { return Session().Press(action); }
bool PressTypedCharacter(int character)
{
    // Zero and negative values are refused; any positive one goes on as a code point.
    return character > 0 && Session().PressTypedCharacter(static_cast<char32_t>(character));
}
bool PressTypedKey(int virtualKey) { return Session().PressTypedKey(virtualKey); }
bool PressKeypadKey(int virtualKey) { return Session().PressKeypadKey(virtualKey); }
// The PasteVerdict as an int; kNumber alone means the text went into the entry.
int Paste(const std::string& text) { return static_cast<int>(Session().Paste(text)); }

std::string DisplayText() { return Session().DisplayText(); }
std::string SpokenDisplay() { return Session().SpokenDisplay(); }
std::string Note() { return Session().Note(); }
// Only 1 and 2 name a memory; any other number gives an empty string.
std::string Memory(int which) { return Session().Memory(which); }

// The digits view's lines: text, the column where the number begins (-1
// for none) and whose line it is (0 display, 1 M1, 2 M2).
val DigitLines(int columns)
{
    val lines = val::array();
    for (const DigitLine& line : Session().Digits(columns)) {
        val entry = val::object();
        entry.set("text", line.text);
        // std::string::npos, a line with no number, cannot cross as an int, so it becomes -1.
        entry.set("numberFrom", line.numberFrom == std::string::npos ? -1 : static_cast<int>(line.numberFrom));
        entry.set("section", line.section);
        lines.call<void>("push", entry);
    }
    return lines;
}

std::string SelectedDigits(int columns, int firstLine, int firstColumn, int lastLine, int lastColumn)
{
    // Any negative coordinate gives an empty selection before the size_t casts.
    if (firstLine < 0 || firstColumn < 0 || lastLine < 0 || lastColumn < 0) return std::string();
    return Session().SelectedDigits(columns, static_cast<size_t>(firstLine), static_cast<size_t>(firstColumn),
                                    static_cast<size_t>(lastLine), static_cast<size_t>(lastColumn));
}

int ChosenLanguage() { return static_cast<int>(Session().ChosenLanguage()); }
void SetLanguageChoice(int choice)
{
    // Only 0 to 2 are taken; any other value leaves the choice unchanged.
    if (choice >= 0 && choice <= 2) Session().SetLanguageChoice(LanguageChoiceFrom(choice));
}
int Theme() { return static_cast<int>(Session().Theme()); }
void SetTheme(int theme)
{
    // Values outside 0 to 2 are ignored. The theme changes only in the session's record; the page
    // learns it is kept through storedValue.
    if (theme >= 0 && theme <= 2) Session().SetTheme(static_cast<PageTheme>(theme));
}
// True tells the page to call storedValue again and store what it gives.
bool FollowStoredValue(const std::string& before, const std::string& after) { return Session().FollowStoredValue(before, after); }
bool FollowStoredHistory(const std::string& before, const std::string& after)
{
    return Session().FollowStoredHistory(before, after);
}
bool Radians() { return Session().Radians(); }
bool KeepsNumbers() { return Session().KeepsNumbers(); }
// Changes the setting alone; storedHistory notices the change at its next call, and the stored
// value takes it at the next storedValue.
void SetKeepsNumbers(bool keep) { Session().SetKeepsNumbers(keep); }

}  // namespace

// Exposes each function to the page's script under a camel-case name; languageChoice is bound to
// ChosenLanguage.
EMSCRIPTEN_BINDINGS(kelvane)
{
    using emscripten::function;
    function("keyRows", &KeyRows);
    function("texts", &Texts);
    function("open", &Open);
    function("storedValue", &StoredValue);
    function("storedHistory", &StoredHistory);
    function("historyItems", &HistoryItems);
    function("historyVersion", &HistoryVersion);
    function("recallHistory", &RecallHistory);
    function("deleteHistory", &DeleteHistory);
    function("clearHistory", &ClearHistory);
    function("historyText", &HistoryText);
    function("historyFileName", &HistoryFileName);
    function("press", &Press);
    function("pressTypedCharacter", &PressTypedCharacter);
    function("pressTypedKey", &PressTypedKey);
    function("pressKeypadKey", &PressKeypadKey);
    function("paste", &Paste);
    function("displayText", &DisplayText);
    function("spokenDisplay", &SpokenDisplay);
    function("note", &Note);
    function("memory", &Memory);
    function("digitLines", &DigitLines);
    function("selectedDigits", &SelectedDigits);
    function("languageChoice", &ChosenLanguage);
    function("setLanguageChoice", &SetLanguageChoice);
    function("theme", &Theme);
    function("setTheme", &SetTheme);
    function("followStoredValue", &FollowStoredValue);
    function("followStoredHistory", &FollowStoredHistory);
    function("radians", &Radians);
    function("keepsNumbers", &KeepsNumbers);
    function("setKeepsNumbers", &SetKeepsNumbers);
}
