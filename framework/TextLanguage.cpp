/*
 * Loads strings and menus from the program's own resources in the chosen text language, and tries
 * Japanese when that language has no entry. The chosen language is one process-wide value:
 * TextLanguage reads it from the user's UI language the first time it is asked, and
 * SetTextLanguage replaces it. LoadText, and SetDialogTexts through it, read that value on each
 * call. Strings are found by walking a string-table block by hand, then narrowed to UTF-8.
 */
#include "TextLanguage.h"

#include "WideText.h"

namespace {

LANGID g_textLanguage = 0;  // 0: not chosen yet, the system's

// RT_STRING and RT_MENU as wide resource types.
const LPCWSTR kStringType = MAKEINTRESOURCEW(6);
const LPCWSTR kMenuType = MAKEINTRESOURCEW(4);

// The resource of this type, name and language in the program's module.
const void* FindResourceData(LPCWSTR type, LPCWSTR name, LANGID language, DWORD& size)
{
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC resource = FindResourceExW(module, type, name, language);
    if (resource == nullptr) return nullptr;
    HGLOBAL loaded = LoadResource(module, resource);
    if (loaded == nullptr) return nullptr;
    size = SizeofResource(module, resource);
    return LockResource(loaded);
}

// A string table resource is a block of 16 strings, each a count of UTF-16
// units followed by the units; string id lives in block id / 16 + 1.
bool FindString(UINT id, LANGID language, std::string& text)
{
    DWORD size = 0;
    // Example: id 35 lives in block 35 / 16 + 1 = 3 at index 35 % 16 = 3, so the loop skips three
    // entries.
    auto block = static_cast<const WCHAR*>(FindResourceData(kStringType, MAKEINTRESOURCEW(id / 16 + 1), language, size));
    if (block == nullptr) return false;
    const WCHAR* end = block + size / sizeof(WCHAR);
    const WCHAR* entry = block;
    for (UINT i = 0; i < id % 16; ++i) {
        if (entry >= end) return false;
        entry += 1 + *entry;
    }
    // A count of 0 marks an empty slot and is treated as missing, so the caller tries Japanese
    // next. A count that reaches past the block is also treated as missing.
    if (entry >= end || *entry == 0 || entry + 1 + *entry > end) return false;
    text = Narrow(entry + 1, *entry);
    return true;
}

}  // namespace

LANGID TextLanguageFor(LANGID uiLanguage)
{
    return PRIMARYLANGID(uiLanguage) == LANG_JAPANESE ? kLanguageJapanese : kLanguageEnglish;
}

LANGID SystemTextLanguage() { return TextLanguageFor(GetUserDefaultUILanguage()); }

LANGID TextLanguage()
{
    if (g_textLanguage == 0) g_textLanguage = SystemTextLanguage();
    return g_textLanguage;
}

// The value always passes through TextLanguageFor, so only the Japanese or English constant is
// stored. It is never 0, so TextLanguage keeps it from then on.
void SetTextLanguage(LANGID language) { g_textLanguage = TextLanguageFor(language); }

std::string LoadTextIn(UINT id, LANGID language)
{
    std::string text;
    // When language is already Japanese, the second lookup repeats the first.
    if (FindString(id, language, text) || FindString(id, kLanguageJapanese, text)) return text;
    return std::string();
}

std::string LoadText(UINT id) { return LoadTextIn(id, TextLanguage()); }

HMENU LoadMenuIn(UINT id, LANGID language)
{
    DWORD size = 0;
    const void* menu = FindResourceData(kMenuType, MAKEINTRESOURCEW(id), language, size);
    if (menu == nullptr) menu = FindResourceData(kMenuType, MAKEINTRESOURCEW(id), kLanguageJapanese, size);
    return menu != nullptr ? LoadMenuIndirectW(menu) : nullptr;
}

void SetDialogTexts(HWND dialog, const DialogText* texts, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        HWND target = texts[i].controlId == 0 ? dialog : GetDlgItem(dialog, texts[i].controlId);
        if (target != nullptr) SetWindowTextW(target, Widen(LoadText(texts[i].textId).c_str()).c_str());
    }
}
