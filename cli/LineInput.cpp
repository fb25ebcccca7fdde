#include "LineInput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "HistoryMerge.h"
#include "HistoryText.h"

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

bool WriteAll(int fd, const std::string& text)
{
    for (size_t done = 0; done < text.size();) {
        const ssize_t put = write(fd, text.data() + done, text.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        done += static_cast<size_t>(put);
    }
    return true;
}

// Writes text into a fresh file beside target and moves it over target;
// false with errno when any step fails, target then as it was.
bool WriteBeside(const std::string& target, const std::string& text)
{
    std::string fresh = target + ".XXXXXX";
    const int fd = mkstemp(&fresh[0]);
    if (fd < 0) return false;
    bool written = WriteAll(fd, text) && fsync(fd) == 0;
    int error = errno;
    if (close(fd) != 0 && written) written = false, error = errno;
    if (written && rename(fresh.c_str(), target.c_str()) == 0) return true;
    if (written) error = errno;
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
    if (fd < 0) {
        // Nothing there (a link that leads nowhere included) is no problem;
        // a file that cannot be opened is one that must not be replaced.
        if (errno != ENOENT) problem = CLineInput::kHistoryUnreadable;
        return -1;
    }
    struct stat status;
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) problem = CLineInput::kHistoryNotRegular;
    else if (status.st_size > maxBytes) problem = CLineInput::kHistoryTooLarge;
    if (problem == CLineInput::kHistoryFine) return fd;
    close(fd);
    return -1;
}

bool ReadHistoryLines(int fd, long long maxBytes, std::vector<std::string>& lines)
{
    std::string text;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) break;
        text.append(buffer, static_cast<size_t>(got));
        if (static_cast<long long>(text.size()) > maxBytes) {
            errno = EFBIG;  // grew past the limit since it was checked
            return false;
        }
    }
    lines = ReadHistoryText(text);
    return true;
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
        if (m_historyProblem == kHistoryUnreadable) m_historyError = errno;
        if (fd >= 0) {
            // Read through the descriptor checked above, not the name again,
            // and by this program's own reader, which takes every form the
            // editor writes.
            if (ReadHistoryLines(fd, kMaxHistoryBytes, m_lines)) {
                if (m_lines.size() > static_cast<size_t>(kHistoryLines))
                    m_lines.erase(m_lines.begin(), m_lines.end() - kHistoryLines);
                for (const std::string& line : m_lines) add_history(line.c_str());
                m_base = m_lines;
            } else {
                m_historyProblem = kHistoryUnreadable;
                m_historyError = errno;
                m_lines.clear();
            }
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
    m_lines.push_back(line);
    if (m_lines.size() > static_cast<size_t>(kHistoryLines)) m_lines.erase(m_lines.begin());
    if (m_historyFile.empty() || m_historyProblem != kHistoryFine) return true;
    if (!MakeParentFolders(m_historyFile)) return false;
    return WriteHistory();
#else
    (void)line;
    return true;
#endif
}

bool CLineInput::WriteHistory()
{
#ifdef KELVANE_HAVE_LIBEDIT
    // What the file holds now: another session may have written since.
    std::vector<std::string> theirs = m_base;
    HistoryProblem problem = kHistoryFine;
    const int fd = OpenHistoryFile(m_historyFile, kMaxHistoryBytes, problem);
    if (fd >= 0) {
        const bool read = ReadHistoryLines(fd, kMaxHistoryBytes, theirs);
        const int error = errno;
        close(fd);
        if (!read) {
            errno = error;
            return false;
        }
    } else if (problem != kHistoryFine) {
        if (problem != kHistoryUnreadable) errno = problem == kHistoryTooLarge ? EFBIG : EINVAL;
        return false;  // never replaced unread
    }
    std::vector<std::string> merged = MergeLines(m_base, theirs, m_lines);
    if (merged.size() > static_cast<size_t>(kHistoryLines)) merged.erase(merged.begin(), merged.end() - kHistoryLines);
    if (!WriteBeside(WriteTarget(m_historyFile), HistoryText(merged))) return false;
    m_base = m_lines;
    return true;
#else
    return true;
#endif
}
