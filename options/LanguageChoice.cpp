/*
 * Maps a language choice to its text language; any other choice follows the system's.
 */
#include "LanguageChoice.h"

#include "TextLanguage.h"

LANGID TextLanguageOf(LanguageChoice choice)
{
    switch (choice) {
    case LanguageChoice::kJapanese: return kLanguageJapanese;
    case LanguageChoice::kEnglish: return kLanguageEnglish;
    default: return SystemTextLanguage();
    }
}
