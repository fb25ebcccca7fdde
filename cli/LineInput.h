// The lines of an interactive session. On a terminal they are read with
// line editing (Left/Right, Home/End, Up/Down through earlier lines) and the
// lines are kept between sessions in a history file; without a terminal,
// or in a build without libedit, plain lines are read.
#pragma once

#include <cstddef>
#include <string>

class CLineInput {
public:
    enum Result { kLine, kEnd, kTooLong, kReadError };
    // Why the history file was left alone: it is neither read nor written
    // in this session (its lines are kept in memory only).
    enum HistoryProblem { kHistoryFine, kHistoryNotRegular, kHistoryTooLarge };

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
    // whole. Returns false, with errno, when the file cannot be written;
    // the session goes on.
    bool Remember(const std::string& line);

    bool Editing() const { return m_editing; }
    const std::string& HistoryFile() const { return m_historyFile; }
    HistoryProblem History() const { return m_historyProblem; }

    static constexpr size_t kMaxLineBytes = 1 << 20;
    static constexpr int kHistoryLines = 1000;
    // The history is read only from a regular file of at most this size:
    // never from a pipe, a device or a link to one, which could block or
    // never end.
    static constexpr long long kMaxHistoryBytes = 16 << 20;

private:
    Result ReadPlain(std::string& line);

    bool m_editing = false;
    bool m_prompt = false;      // plain lines typed on a terminal get "> " too
    std::string m_historyFile;  // empty: no file is read or written
    HistoryProblem m_historyProblem = kHistoryFine;
    std::string m_lastRemembered;
};

// Where the history is kept: $XDG_DATA_HOME/kelvane/history, or
// ~/.local/share/kelvane/history; empty when neither is known.
std::string HistoryFilePath();

// Opens path for reading without blocking (a pipe with no writer, a
// terminal) and checks it is a regular file of at most maxBytes. Returns
// the descriptor (the caller closes it), or -1 with problem set, or -1 with
// problem kHistoryFine when there is no such file or it cannot be opened.
int OpenHistoryFile(const std::string& path, long long maxBytes, CLineInput::HistoryProblem& problem);
