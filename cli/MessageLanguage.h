// The language of the command's texts: its messages, --help and the
// display's error texts. It follows the message locale as programs with
// translated messages do; --lang chooses it explicitly.
#pragma once

#include <string_view>

#include "UiText.h"

// The environment's variable of that name, or nullptr when unset.
using EnvironmentLookup = const char* (*)(const char* name);

// LANGUAGE, LC_ALL, LC_MESSAGES, LANG: the first that is set (and not
// empty) decides; a value that names Japanese ("ja", "ja_JP.UTF-8",
// "ja_JP@...", the first entry of LANGUAGE's list) gives Japanese, any
// other value, or none set, English.
UiLanguage LanguageFromEnvironment(EnvironmentLookup lookup);

// True when the locale value's language is Japanese.
bool NamesJapanese(std::string_view locale);

// "ja" or "en" (the value of --lang); false for anything else.
bool ParseLanguageName(std::string_view name, UiLanguage& language);
