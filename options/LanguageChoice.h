// Which language the windows speak: the system's (automatic), Japanese or
// English, as chosen in the options dialog.
#pragma once

#include <windows.h>

#include <cstdint>

enum class LanguageChoice : int32_t {
    kAutomatic = 0,  // Japanese on a Japanese Windows, English on any other
    kJapanese = 1,
    kEnglish = 2,
};

// A stored value as a choice: anything unknown is automatic.
LanguageChoice LanguageChoiceFrom(int32_t stored);
// The texts' language the choice stands for on this system.
LANGID TextLanguageOf(LanguageChoice choice);
