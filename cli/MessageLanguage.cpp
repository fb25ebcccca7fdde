/*
 * Chooses the message language. LanguageFromEnvironment takes the first locale variable that is
 * set and not empty and passes it to NamesJapanese, while ParseLanguageName accepts only the exact
 * --lang values.
 */
#include "MessageLanguage.h"

bool NamesJapanese(std::string_view locale)
{
    // language[_territory][.codeset][@modifier]
    if (locale.substr(0, 2) != "ja") return false;
    // A separator must follow "ja", so "ja_JP.UTF-8" and "ja@x" pass while "jam" does not; a value
    // shorter than two bytes already fails the compare above.
    return locale.size() == 2 || locale[2] == '_' || locale[2] == '.' || locale[2] == '@';
}

UiLanguage LanguageFromEnvironment(EnvironmentLookup lookup)
{
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = lookup(name);
        if (value == nullptr || *value == '\0') continue;
        std::string_view locale(value);
        if (std::string_view(name) == "LANGUAGE") locale = locale.substr(0, locale.find(':'));  // a list: "ja:en"
        return NamesJapanese(locale) ? UiLanguage::kJapanese : UiLanguage::kEnglish;
    }
    return UiLanguage::kEnglish;
}

bool ParseLanguageName(std::string_view name, UiLanguage& language)
{
    if (name == "ja") language = UiLanguage::kJapanese;
    else if (name == "en") language = UiLanguage::kEnglish;
    else return false;
    return true;
}
