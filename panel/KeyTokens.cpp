#include "KeyTokens.h"

#include <cstring>
#include <initializer_list>

namespace {

constexpr std::string_view kPastePrefix(kPasteTokenPrefix, sizeof(kPasteTokenPrefix) - 1);

const char* PastedText(const char* token)
{
    return std::strncmp(token, kPasteTokenPrefix, kPastePrefix.size()) == 0 ? token + kPastePrefix.size() : nullptr;
}

bool IsDigitOrPoint(char c) { return (c >= '0' && c <= '9') || c == '.'; }

bool IsDigitRun(const char* token)
{
    if (*token == '\0') return false;
    for (; *token; ++token)
        if (!IsDigitOrPoint(*token)) return false;
    return true;
}

KeyAction DigitRunKey(char c)
{
    if (c == '.') return KeyAction::kPoint;
    if (c == '0') return KeyAction::kZero;
    return static_cast<KeyAction>(static_cast<int>(KeyAction::kDigit1) + (c - '1'));
}

// More bytes than the longest key name; an unknown part is cut there too.
constexpr size_t kLongestNameScan = 64;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

size_t WordLength(std::string_view text)
{
    size_t n = 0;
    while (n < text.size() && !IsBlank(text[n])) ++n;
    return n;
}

bool StartsWith(std::string_view text, std::string_view name)
{
    return text.size() >= name.size() && std::memcmp(text.data(), name.data(), name.size()) == 0;
}

// A word cut off by the end of the text is a proper prefix of this name.
bool CouldGrowInto(std::string_view word, std::string_view name)
{
    return word.size() < name.size() && std::memcmp(word.data(), name.data(), word.size()) == 0;
}

// The longest key name (token or caption) at the start of word; 0 for none.
// Sets grow when more text could still make a longer name match.
size_t LongestNameAt(std::string_view word, bool& grow)
{
    size_t best = 0;
    grow = CouldGrowInto(word, kPastePrefix);
    for (int i = 0; i < kKeyRowCount; ++i) {
        for (const char* name : {kKeyRows[i].token, kKeyRows[i].olderToken, kKeyRows[i].caption, kKeyRows[i].englishCaption}) {
            if (!name) continue;
            const std::string_view n(name);
            if (StartsWith(word, n) && n.size() > best) best = n.size();
            if (CouldGrowInto(word, n)) grow = true;
        }
    }
    return best;
}

bool KeyBeginsAt(std::string_view word)
{
    bool grow = false;
    return IsDigitOrPoint(word[0]) || StartsWith(word, kPastePrefix) || LongestNameAt(word, grow) > 0;
}

// Bytes of the UTF-8 character at the start of text (1 for a byte that does
// not begin a well-formed one), so an unknown part never ends inside one.
size_t CharLength(std::string_view text)
{
    const unsigned char lead = static_cast<unsigned char>(text[0]);
    const size_t n = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 1;
    if (n == 1 || n > text.size()) return 1;
    for (size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 1;
    return n;
}

}  // namespace

bool IsKeyToken(const char* token)
{
    return FindKeyByName(token) != nullptr || PastedText(token) != nullptr || IsDigitRun(token);
}

bool PressKeyToken(CCalculatorPanel& panel, const char* token)
{
    if (const KeyRow* row = FindKeyByName(token)) {
        panel.Press(row->action);
    } else if (const char* text = PastedText(token)) {
        return panel.PasteText(text);  // false, changing nothing, for a text that is no number
    } else if (IsDigitRun(token)) {
        for (const char* c = token; *c; ++c) panel.Press(DigitRunKey(*c));
    } else {
        return false;
    }
    return true;
}

KeySpan NextKey(std::string_view text, bool complete)
{
    size_t start = 0;
    while (start < text.size() && IsBlank(text[start])) ++start;
    if (start == text.size()) return {KeySpan::kEnd, start, 0};

    const std::string_view rest = text.substr(start);
    if (IsDigitOrPoint(rest[0])) {
        size_t run = 1;
        while (run < rest.size() && IsDigitOrPoint(rest[run])) ++run;
        return {!complete && run == rest.size() ? KeySpan::kMore : KeySpan::kKey, start, run};
    }
    if (StartsWith(rest, kPastePrefix)) {
        const size_t wordLength = WordLength(rest);
        if (!complete && wordLength == rest.size()) return {KeySpan::kMore, start, wordLength};
        const bool hasNul = std::memchr(rest.data(), '\0', wordLength) != nullptr;
        return {hasNul ? KeySpan::kUnknown : KeySpan::kKey, start, wordLength};
    }

    // Names are short: only the start of a long word is looked at, so a
    // stream with no blanks costs no more per key than a spaced one.
    const std::string_view word = rest.substr(0, WordLength(rest.substr(0, kLongestNameScan)));
    const size_t wordLength = word.size();
    const bool cutOff = !complete && wordLength == rest.size();  // the word may go on
    bool grow = false;
    const size_t name = LongestNameAt(word, grow);
    if (cutOff && grow) return {KeySpan::kMore, start, wordLength};
    if (name > 0) return {KeySpan::kKey, start, name};

    size_t length = CharLength(word);
    while (length < wordLength && !KeyBeginsAt(word.substr(length))) length += CharLength(word.substr(length));
    return {KeySpan::kUnknown, start, length};
}

bool SplitKeys(std::string_view text, std::vector<std::string_view>& keys, std::string_view& unknown)
{
    for (;;) {
        const KeySpan span = NextKey(text, true);
        if (span.kind == KeySpan::kEnd) return true;
        if (span.kind == KeySpan::kUnknown) {
            unknown = text.substr(span.start, span.length);
            return false;
        }
        keys.push_back(text.substr(span.start, span.length));
        text.remove_prefix(span.start + span.length);
    }
}
