// The language the windows' texts are loaded in. The resources carry each
// text once per language: string tables and menus under LANGUAGE blocks of
// the resource script. Texts are loaded in the language chosen here, and in
// Japanese when the chosen language lacks one.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>

constexpr LANGID kLanguageJapanese = MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT);   // 0x0411
constexpr LANGID kLanguageEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);  // 0x0409

// The texts' language for a user interface language: Japanese for
// Japanese, English for every other.
LANGID TextLanguageFor(LANGID uiLanguage);
// TextLanguageFor the user's Windows UI language.
LANGID SystemTextLanguage();

// The language the texts are loaded in from now on (kLanguageJapanese or
// kLanguageEnglish); the system's until set.
LANGID TextLanguage();
void SetTextLanguage(LANGID language);

// String resource id in language (UTF-8); "" when neither that language
// nor Japanese has it.
std::string LoadTextIn(UINT id, LANGID language);
std::string LoadText(UINT id);  // in TextLanguage()

// Menu resource id in the texts' language (or Japanese); nullptr when
// missing. The caller owns the menu.
HMENU LoadMenuIn(UINT id, LANGID language);

// Sets the texts of a dialog's controls from the string table: controlId 0
// names the dialog's caption. A control the dialog lacks is skipped.
struct DialogText {
    int controlId;
    UINT textId;
};
void SetDialogTexts(HWND dialog, const DialogText* texts, size_t count);
template <size_t N>
void SetDialogTexts(HWND dialog, const DialogText (&texts)[N])
{
    SetDialogTexts(dialog, texts, N);
}
