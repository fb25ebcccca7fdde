// CHistoryFile: the history file, "KelvaneHistory.txt" beside the settings
// file, which the calculator window reads at start and writes a few seconds
// after each change and at exit: the last entries of the tape as UTF-8
// text (TapeFile.h), replaced whole on every write.
//
// Two copies of the program may keep one file (two Windows sessions in one
// folder): a write first reads the file again and merges what another copy
// wrote there since this one last read or wrote it with this run's own
// changes (HistoryMerge.h), so neither loses the other's entries. A file
// that exists but cannot be read is never replaced. A symbolic link is
// followed both ways: read through, and written through to its final
// target (the link stays), as the settings file is.
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "Tape.h"

extern const char kHistoryFileName[];  // "KelvaneHistory.txt"

// The history file's path in the folder of the settings file at
// settingsPath; "" for "".
std::string HistoryPathBeside(const std::string& settingsPath);

class CHistoryFile {
public:
    // The file at path; "" for none (nothing is read, writes fail).
    void SetPath(std::string path) { m_path = std::move(path); }
    const std::string& Path() const { return m_path; }

    // The entries the file holds (the last kTapeFileEntries); none when there
    // is no file or it cannot be read. Removes what an earlier write, killed
    // half-way, left beside the file. The entries read are this run's
    // starting point for the merge of its writes.
    std::deque<TapeEntry> Read();

    // Writes this run's entries, merged with what another copy wrote to the
    // file since this run read or wrote it, as the file's whole new content
    // (its last kTapeFileEntries). False when the file cannot be read again
    // or written (read-only, locked, a folder in its place, a full disk);
    // the file then stays as it was, and a later write starts afresh.
    bool Write(const std::deque<TapeEntry>& entries);

    // Keeps no history on disk (RemoveFileContent): false when the file
    // cannot be removed, which then stays as it was.
    bool Remove();

private:
    std::string m_path;
    std::vector<std::string> m_base;  // this run's entries as lines when it last read or wrote the file
};
