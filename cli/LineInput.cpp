#include "LineInput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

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

#ifdef KELVANE_HAVE_LIBEDIT
// The file the history is written to: the final target when path is a
// symbolic link (the link stays), path itself when nothing is there yet.
std::string WriteTarget(const std::string& path)
{
    char* resolved = realpath(path.c_str(), nullptr);
    if (resolved == nullptr) return path;
    std::string target = resolved;
    std::free(resolved);
    return target;
}

// Writes the history into a fresh file beside target and moves it over
// target; false with errno when any step fails, target then as it was.
bool WriteHistoryBeside(const std::string& target)
{
    std::string fresh = target + ".XXXXXX";
    const int fd = mkstemp(&fresh[0]);
    if (fd < 0) return false;
    close(fd);
    errno = 0;
    const int written = write_history(fresh.c_str());
    if (written == 0 && rename(fresh.c_str(), target.c_str()) == 0) return true;
    const int error = written != 0 ? (written > 0 ? written : (errno != 0 ? errno : EIO)) : errno;
    unlink(fresh.c_str());
    errno = error;
    return false;
}
#endif

}  // namespace

int OpenHistoryFile(const std::string& path, long long maxBytes, CLineInput::HistoryProblem& problem)
{
    problem = CLineInput::kHistoryFine;
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat status;
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) problem = CLineInput::kHistoryNotRegular;
    else if (status.st_size > maxBytes) problem = CLineInput::kHistoryTooLarge;
    if (problem == CLineInput::kHistoryFine) return fd;
    close(fd);
    return -1;
}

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
        if (m_historyFile.empty()) return;
        const int fd = OpenHistoryFile(m_historyFile, kMaxHistoryBytes, m_historyProblem);
        if (fd >= 0) {
            // Read through the descriptor checked above, not the name again.
            read_history(("/proc/self/fd/" + std::to_string(fd)).c_str());
            close(fd);
        }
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
    if (m_historyFile.empty() || m_historyProblem != kHistoryFine) return true;
    if (!MakeParentFolders(m_historyFile)) return false;
    // The history holds at most kHistoryLines lines (stifled), so the file
    // rewritten from it stays that short.
    return WriteHistoryBeside(WriteTarget(m_historyFile));
#else
    (void)line;
    return true;
#endif
}
