// The language the windows' texts are loaded in for a language choice
// (automatic, Japanese, English) on this system.
#pragma once

#include <windows.h>

#include "UiText.h"

// The texts' language the choice stands for on this system.
LANGID TextLanguageOf(LanguageChoice choice);
