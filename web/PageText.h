// The page's own words, in Japanese and English: its labels, the messages
// of copy and paste, and what each key does as a screen reader names it. The display's texts, the key captions and the
// digits view's words come from the panel's tables (UiText.h) like the
// window's.
#pragma once

#include "KeyTable.h"
#include "UiText.h"

struct PageTextRow {
    const char* name;  // how the page names the text
    const char* japanese;
    const char* english;
};

extern const PageTextRow kPageTextRows[];
extern const int kPageTextRowCount;

// The text named name in language; nullptr for a name not in the table.
const char* PageText(const char* name, UiLanguage language);

// What a key does, for a screen reader, in language: its name in the key
// table (KeyNameIn), else its caption.
const char* KeyName(const KeyRow& key, UiLanguage language);
