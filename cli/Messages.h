// The command's own texts in each language: its messages (printf formats
// that take the same arguments in every language) and --help.
#pragma once

#include "UiText.h"

enum class CliMessage {
    kUnknownKey,           // %s: the part that is no key
    kUnknownOption,        // %s: the word
    kBadLanguage,          // %s: the value of --lang
    kRefusedPaste,         // %s: the pasted text: no number
    kRefusedPasteTooLong,  // %s: the pasted text: more than 999 integer digits
    kRefusedKey,           // %s: the key
    kNoKeys,               //
    kKeyTooLong,           // %zu: the limit, %s: the key's start
    kLineTooLong,          // %zu: the limit
    kCannotRead,           // %s: the system's reason
    kCannotWrite,          // %s: the system's reason
    kCannotKeepHistory,    // %s: the file, %s: the system's reason
    kHistoryNotRegular,    // %s: the file
    kHistoryTooLarge,      // %s: the file, %lld: the limit in bytes
    kHistoryUnreadable,    // %s: the file, %s: the system's reason
};

// The printf format of a message, "kelvane: " and the line end included.
const char* MessageFormat(CliMessage message, UiLanguage language);

// The parts of --help around the generated list of key tokens.
const char* HelpUsage(UiLanguage language);       // before the tokens
const char* HelpCaptions(UiLanguage language);    // leads the window's captions
const char* HelpOlderNames(UiLanguage language);  // leads the keys' older names
const char* HelpDetails(UiLanguage language);     // after them
