// The panel's language (error texts, the full-digit layout's words) for the
// language the windows' texts are loaded in.
#pragma once

#include "TextLanguage.h"
#include "UiText.h"

inline UiLanguage PanelLanguage() { return TextLanguage() == kLanguageEnglish ? UiLanguage::kEnglish : UiLanguage::kJapanese; }
