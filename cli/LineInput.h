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

    CLineInput();
    ~CLineInput();
    CLineInput(const CLineInput&) = delete;
    CLineInput& operator=(const CLineInput&) = delete;

    // The next line without its line end. A line longer than kMaxLineBytes
    // is read to its end and dropped (kTooLong). kReadError leaves errno.
    Result Read(std::string& line);

    // Adds a line to the history and writes the history file (edited
    // sessions only). Returns false, with errno, when the file cannot be
    // written; the session goes on.
    bool Remember(const std::string& line);

    bool Editing() const { return m_editing; }
    const std::string& HistoryFile() const { return m_historyFile; }

    static constexpr size_t kMaxLineBytes = 1 << 20;
    static constexpr int kHistoryLines = 1000;

private:
    Result ReadPlain(std::string& line);

    bool m_editing = false;
    bool m_prompt = false;  // plain lines typed on a terminal get "> " too
    std::string m_historyFile;
    std::string m_lastRemembered;
};

// Where the history is kept: $XDG_DATA_HOME/kelvane/history, or
// ~/.local/share/kelvane/history; empty when neither is known.
std::string HistoryFilePath();
