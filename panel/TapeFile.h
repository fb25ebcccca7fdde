// The tape as text: the history file kept beside the settings file and the
// text the history window copies. UTF-8, one entry a line,
// "expression = result", oldest first. The reader takes text of any origin:
// a line that is not an entry is skipped and costs nothing else.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "Tape.h"

// Entries the history file keeps: the last ones of the tape.
constexpr size_t kTapeFileEntries = 200;
// The longest line an entry makes (an expression, " = ", a result); a
// longer line is no entry.
constexpr size_t kTapeLineMaxBytes = kTapeExpressionMaxChars + 3 + 1001;
// The reader looks at no more than the last this-many bytes of a file:
// more than kTapeFileEntries lines of the longest kind.
constexpr size_t kTapeFileReadBytes = 4u << 20;

// The last `count` entries, oldest first, each ended by CR LF.
std::string TapeText(const std::deque<TapeEntry>& entries, size_t count = kTapeFileEntries);

// The name a saved history is offered under, with the day it is saved:
// "Kelvane-history-2026-12-18.txt". Its text is TapeText of every entry,
// as the history window's copy-all writes it.
std::string SavedHistoryFileName(int year, int month, int day);

// One line (without its line end) as an entry: valid UTF-8 without control
// characters, a non-empty expression with no '=' in it, " = ", and a result
// that is a number the display holds (a sign, 1 to 999 digits, at most one
// point). False, leaving entry alone, for anything else.
bool ReadTapeLine(std::string_view line, TapeEntry& entry);

// The entries of a file's text, oldest first: the last kTapeFileEntries of
// its lines that are entries. Lines end in LF or CR LF; a UTF-8 byte-order
// mark at the start is skipped. startsInsideLine says the bytes are a
// file's tail that may begin inside a line, which is then skipped.
std::deque<TapeEntry> ReadTapeText(std::string_view bytes, bool startsInsideLine = false);
