// The history file, "KelvaneHistory.txt" beside the settings file: the last
// entries of the tape as UTF-8 text (TapeFile), replaced whole on every
// write. Reading takes at most its last few megabytes and ignores anything
// in its place that is no plain file (a folder, a link).
#pragma once

#include <deque>
#include <string>

#include "Tape.h"

extern const char kHistoryFileName[];  // "KelvaneHistory.txt"

// The history file's path in the folder of the settings file at
// settingsPath; "" for "".
std::string HistoryPathBeside(const std::string& settingsPath);

// The entries the file holds; none when there is no readable plain file.
std::deque<TapeEntry> ReadHistoryFile(const std::string& path);
// Writes the tape's last entries as the file's whole new content; false
// when that fails (the old file is then left as it was).
bool WriteHistoryFile(const std::string& path, const CTape& tape);
// Removes the file when it is a plain file or a link (never a folder).
void RemoveHistoryFile(const std::string& path);
