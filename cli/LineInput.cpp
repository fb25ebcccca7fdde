#include "LineInput.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>

#ifdef KELVANE_HAVE_LIBEDIT
#include <editline/readline.h>
#endif

namespace {

constexpr char kPrompt[] = "> ";

// Creates every missing folder of path's parent folder, private to the user.
bool MakeParentFolders(const std::string& path)
{
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        const std::string folder = path.substr(0, slash);
        if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return true;
}

}  // namespace

std::string HistoryFilePath()
{
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && data[0] == '/') return std::string(data) + "/kelvane/history";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.local/share/kelvane/history";
    return std::string();
}

CLineInput::CLineInput()
{
    const bool terminal = isatty(STDIN_FILENO);
#ifdef KELVANE_HAVE_LIBEDIT
    if (terminal) {
        m_editing = true;
        std::setlocale(LC_CTYPE, "");  // so the editor takes multibyte characters such as ＝
        rl_readline_name = "kelvane";
        // Prompt and echo go where the user looks, even when the results are redirected.
        if (!isatty(STDOUT_FILENO) && isatty(STDERR_FILENO)) rl_outstream = stderr;
        // Tab separates keys like a blank; file-name completion has no place here.
        rl_bind_key('\t', rl_insert);
        using_history();
        stifle_history(kHistoryLines);
        m_historyFile = HistoryFilePath();
        if (!m_historyFile.empty()) read_history(m_historyFile.c_str());  // none yet is fine
        return;
    }
#endif
    m_prompt = terminal;
}

CLineInput::~CLineInput() = default;

CLineInput::Result CLineInput::Read(std::string& line)
{
#ifdef KELVANE_HAVE_LIBEDIT
    if (m_editing) {
        char* text = readline(kPrompt);
        if (!text) return kEnd;  // Ctrl-D on an empty line, or the terminal went away
        line = text;
        std::free(text);
        return line.size() > kMaxLineBytes ? kTooLong : kLine;
    }
#endif
    return ReadPlain(line);
}

CLineInput::Result CLineInput::ReadPlain(std::string& line)
{
    if (m_prompt) {
        std::fputs(kPrompt, stdout);
        std::fflush(stdout);
    }
    line.clear();
    bool tooLong = false;
    int c;
    while ((c = std::getchar()) != EOF && c != '\n') {
        if (line.size() < kMaxLineBytes) line.push_back(static_cast<char>(c));
        else tooLong = true;
    }
    if (c == EOF) {
        if (std::ferror(stdin)) return kReadError;
        if (line.empty() && !tooLong) return kEnd;
    }
    return tooLong ? kTooLong : kLine;
}

bool CLineInput::Remember(const std::string& line)
{
#ifdef KELVANE_HAVE_LIBEDIT
    if (!m_editing || line == m_lastRemembered) return true;
    m_lastRemembered = line;
    add_history(line.c_str());
    if (m_historyFile.empty()) return true;
    if (!MakeParentFolders(m_historyFile)) return false;
    errno = 0;
    // The history holds at most kHistoryLines lines (stifled), so the file
    // rewritten from it stays that short.
    return write_history(m_historyFile.c_str()) == 0;
#else
    (void)line;
    return true;
#endif
}
