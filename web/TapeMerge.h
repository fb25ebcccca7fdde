// Two tabs of the page keep one history in the browser's storage. When the
// other tab stores its history, this tab merges it with its own so that
// neither loses what the other did since the value it started from.
#pragma once

#include <deque>

#include "Tape.h"

// The history after both sides changed base: theirs (what the other tab
// stored) without the entries this side removed from base, then the
// entries this side added to base that theirs does not hold yet, in this
// side's order. Entries are compared by their text; an entry both sides
// added counts once. The last CTape::kTapeKeep are kept.
std::deque<TapeEntry> MergeTapes(const std::deque<TapeEntry>& base, const std::deque<TapeEntry>& mine,
                                 const std::deque<TapeEntry>& theirs);
