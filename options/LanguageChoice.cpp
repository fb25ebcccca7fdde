#include "LanguageChoice.h"

#include "TextLanguage.h"

LanguageChoice LanguageChoiceFrom(int32_t stored)
{
    switch (stored) {
    case static_cast<int32_t>(LanguageChoice::kJapanese): return LanguageChoice::kJapanese;
    case static_cast<int32_t>(LanguageChoice::kEnglish): return LanguageChoice::kEnglish;
    default: return LanguageChoice::kAutomatic;
    }
}

LANGID TextLanguageOf(LanguageChoice choice)
{
    switch (choice) {
    case LanguageChoice::kJapanese: return kLanguageJapanese;
    case LanguageChoice::kEnglish: return kLanguageEnglish;
    default: return SystemTextLanguage();
    }
}
