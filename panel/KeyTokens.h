// Key names as the command line and the tests write them: a key's token or
// caption from the key table, a run of digits and points pressed one key at
// a time ("123", "12.5"), or paste:TEXT, which pastes TEXT as the clipboard
// would.
//
// Keys may also be written without blanks between them ("2+3*4=",
// "5M1<C2+M1>="): NextKey splits such a compact string by the longest key
// name at each position.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "CalculatorPanel.h"

constexpr char kPasteTokenPrefix[] = "paste:";

bool IsKeyToken(const char* token);

// Presses the keys the token names; returns false, pressing nothing, for a
// token that names no key and for a paste whose text is no number.
bool PressKeyToken(CCalculatorPanel& panel, const char* token);

// Where the next key of a compact key string lies.
struct KeySpan {
    enum Kind {
        kKey,      // text[start, start + length) is one token PressKeyToken takes
        kUnknown,  // text[start, start + length) is no key: it runs up to the
                   // next blank or the next place a key name begins
        kMore,     // the key at start may go on past the end of the text
        kEnd,      // nothing but blanks
    };
    Kind kind;
    size_t start;
    size_t length;
};

// Finds the next key in text: blanks (space, tab, line ends) are skipped; a
// run of digits and points is one token, pressed a key at a time as
// PressKeyToken does ("000" alone is the 000 key); "paste:" takes the rest of
// its blank-separated word (a NUL byte in it makes the word no key); anything
// else is the longest key name that begins there. With complete false more text may follow the
// given bytes, and kMore asks for it wherever the answer could still change.
KeySpan NextKey(std::string_view text, bool complete);

// Splits a whole compact key string. Returns true with every key in order, or
// false with unknown set to the first part that is no key.
bool SplitKeys(std::string_view text, std::vector<std::string_view>& keys, std::string_view& unknown);
