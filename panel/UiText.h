// Every user-interface text of the portable calculator core: the display's
// error texts and the captions of the keys whose text is not plain ASCII.
// They are UTF-8 everywhere; the Windows program hands them to its windows
// as UTF-16.
#pragma once

#include <cstddef>
#include <cstdint>

// What the display shows instead of a number. The panel keeps the kind and
// renders it into the language's text only to show it, so nothing has to
// read a text back to learn that the display holds no number.
enum class ErrorKind {
    kNone,       // the display holds a number (or nothing)
    kPlain,      // log10 of an empty display; a self test's operand field that is no number
    kOverflow,   // a result of 10^999 or more; the key was undone
    kUndefined,  // division by zero, 0 to a negative power, tan() of an odd multiple of 90 degrees
    kDomain,     // route or factorial of a negative, a negative base with a power that is not whole,
                 // arcsin()/arccos() beyond 1, log10 of x <= 0
    kPrecision,  // a power of which no digit can be trusted (so near 10^999 that its digits cannot tell whether it overflows)
};

// The language of the texts the user reads.
enum class UiLanguage {
    kJapanese,
    kEnglish,
};

// Which language the windows speak, as the options dialog offers it and
// the settings file keeps it (the values are the file's and the options
// list's order).
enum class LanguageChoice : uint8_t {
    kAutomatic = 0,  // Japanese on a Japanese Windows, English on any other
    kJapanese = 1,
    kEnglish = 2,
};

// A stored value as a choice: anything unknown is automatic.
LanguageChoice LanguageChoiceFrom(int32_t stored);

// One text in both languages, found by its id in a table of such rows:
// the panel's error texts, the command line's messages.
template <typename Id>
struct TextRow {
    Id id;
    const char* japanese;
    const char* english;

    const char* In(UiLanguage language) const { return language == UiLanguage::kEnglish ? english : japanese; }
};

// The text of id in a table of rows, in language; "" when no row has id.
template <typename Id, size_t N>
const char* TextIn(const TextRow<Id> (&rows)[N], Id id, UiLanguage language)
{
    for (const TextRow<Id>& row : rows)
        if (row.id == id) return row.In(language);
    return "";
}

// The display's text for an error in a language; "" for ErrorKind::kNone.
const char* ErrorText(ErrorKind kind, UiLanguage language);

// Captions of the keys that are not ASCII.
extern const char kCaptionAdd[];
extern const char kCaptionMinus[];
extern const char kCaptionMultiply[];
extern const char kCaptionDivide[];
extern const char kCaptionEquals[];

// The words of the full-digit layout (digits window, --digits) and of the
// note under the keys, in one language.
struct DigitWords {
    const char* counts;       // printf form: integer, decimal and significant digits
    const char* negative;     // leads the summary of a negative number
    const char* note;         // printf form: significant digits
    const char* memoryEmpty;  // after "M1: " when the memory is empty
    const char* shortened;    // printf form: the digits of a number the history's list shortens
};
const DigitWords& DigitWordsIn(UiLanguage language);
