// Key names as the command line and the tests write them: a key's token or
// caption from the key table, a run of digits and points pressed one key at
// a time ("123", "12.5"), or paste:TEXT, which pastes TEXT as the clipboard
// would.
#pragma once

#include "CalculatorPanel.h"

constexpr char kPasteTokenPrefix[] = "paste:";

bool IsKeyToken(const char* token);

// Presses the keys the token names; returns false, pressing nothing, for a
// token that names no key.
bool PressKeyToken(CCalculatorPanel& panel, const char* token);
