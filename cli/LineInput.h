// The lines of an interactive session. On a terminal they are read with
// line editing (Left/Right, Home/End, Up/Down through earlier lines) and the
// lines are kept between sessions in a history file; without a terminal,
// or in a build without libedit, plain lines are read.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class CLineInput {
public:
    enum Result { kLine, kEnd, kTooLong, kReadError };
    // Why the history file was left alone: it is neither read nor written
    // in this session (its lines are kept in memory only).
    enum HistoryProblem { kHistoryFine, kHistoryNotRegular, kHistoryTooLarge, kHistoryUnreadable };

    CLineInput();
    ~CLineInput();
    CLineInput(const CLineInput&) = delete;
    CLineInput& operator=(const CLineInput&) = delete;

    // The next line without its line end. A line longer than kMaxLineBytes
    // is read to its end and dropped (kTooLong). kReadError leaves errno.
    Result Read(std::string& line);

    // Adds a line to the history and writes the history file (edited
    // sessions only): a fresh file beside it (beside the target of a
    // symbolic link) moved over it, so a failed write leaves the old file
    // whole. The file is read again first, and what another session wrote
    // there since this one last read or wrote it is merged with this
    // session's lines (HistoryMerge.h); a file that cannot be read then is
    // not replaced. Returns false, with errno, when the file cannot be read
    // or written; the session goes on.
    bool Remember(const std::string& line);

    bool Editing() const { return m_editing; }
    const std::string& HistoryFile() const { return m_historyFile; }
    HistoryProblem History() const { return m_historyProblem; }
    int HistoryError() const { return m_historyError; }  // errno for kHistoryUnreadable

    static constexpr size_t kMaxLineBytes = 1 << 20;
    static constexpr int kHistoryLines = 1000;
    // The history is read only from a regular file of at most this size:
    // never from a pipe, a device or a link to one, which could block or
    // never end.
    static constexpr long long kMaxHistoryBytes = 16 << 20;

private:
    Result ReadPlain(std::string& line);
    bool WriteHistory();

    bool m_editing = false;
    bool m_prompt = false;      // plain lines typed on a terminal get "> " too
    std::string m_historyFile;  // empty: no file is read or written
    HistoryProblem m_historyProblem = kHistoryFine;
    int m_historyError = 0;
    std::string m_lastRemembered;
    std::vector<std::string> m_lines;  // the history, oldest first (at most kHistoryLines)
    std::vector<std::string> m_base;   // m_lines when the file was last read or written
};

// The history file's lines (ReadHistoryText), read through fd, an open
// regular file of at most maxBytes; false with errno when reading fails.
bool ReadHistoryLines(int fd, long long maxBytes, std::vector<std::string>& lines);

// Where the history is kept: $XDG_DATA_HOME/kelvane/history, or
// ~/.local/share/kelvane/history; empty when neither is known.
std::string HistoryFilePath();

// Opens path for reading without blocking (a pipe with no writer, a
// terminal) and checks it is a regular file of at most maxBytes. Returns
// the descriptor (the caller closes it), or -1 with problem set (errno
// kept for kHistoryUnreadable: there is a file, but it cannot be opened),
// or -1 with problem kHistoryFine when there is no such file.
int OpenHistoryFile(const std::string& path, long long maxBytes, CLineInput::HistoryProblem& problem);
