// The command-line calculator: presses keys on a freshly started calculator
// and prints what the display shows.
//
//   kelvane [--trace] [--digits] KEY...    press the keys, print the final display
//   kelvane [--trace] < FILE    the keys from standard input, pressed as they are read
//   kelvane -i                  one line of keys at a time until end of input or "quit"
//   kelvane --digits ...        the display (and M1, M2) in rows of positioned digits
//   kelvane --help | --version
//
// Keys may be separated by blanks or written together ("2+3*4="). Exit
// status: 0 done, 1 input unreadable or the result not written, 2 a part
// that is no key, a refused paste or a bad option.
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "CalculatorPanel.h"
#include "DigitLayout.h"
#include "KeyReader.h"
#include "KeyTable.h"
#include "KeyTokens.h"
#include "LineInput.h"
#include "MessageText.h"
#include "PastedNumber.h"
#include "TextDisplay.h"

#ifndef KELVANE_VERSION
#define KELVANE_VERSION "unknown"
#endif

namespace {

constexpr int kExitFailure = 1;  // input unreadable, result not written
constexpr int kExitRefused = 2;  // no key, refused paste, bad option

struct Options {
    bool help = false;
    bool version = false;
    bool trace = false;
    bool interactive = false;
    bool digits = false;  // print the display in the digits window's layout
    std::vector<std::string> keys;
};

// Prints the key tokens, wrapped.
void PrintTokens()
{
    int column = 0;
    for (int i = 0; i < kKeyRowCount; ++i) {
        const char* name = kKeyRows[i].token;
        const int width = static_cast<int>(std::strlen(name)) + 2;
        if (column > 0 && column + width > 76) {
            std::printf("\n");
            column = 0;
        }
        std::printf("  %s", name);
        column += width;
    }
    std::printf("\n");
}

void PrintHelp()
{
    std::printf(
        "Usage: kelvane [--trace] [--digits] KEY...   press the keys on a fresh calculator,\n"
        "                                             print the display\n"
        "       kelvane [--trace] [--digits] < FILE   the same with the keys read from standard input\n"
        "       kelvane -i [--digits] [KEY...] interactive: each line of keys is pressed and the\n"
        "                                  display printed; \"quit\" or end of input ends it\n"
        "       kelvane --help | --version\n"
        "\n"
        "  --trace   print each key and the display after it, one line per key\n"
        "  --digits  print the display in full: a summary (sign, integer, decimal and\n"
        "            significant digits), then rows of digits in groups of ten, each\n"
        "            led by the position of its first digit (decimals counted from the\n"
        "            point rightwards, integer digits leftwards); M1 and M2 follow when\n"
        "            they hold a value. Rows of 50 digits, fewer on a narrower terminal\n"
        "            (COLUMNS, or the terminal's own width).\n"
        "\n"
        "Keys:\n");
    PrintTokens();
    std::printf("The window's captions name the same keys:\n ");
    for (int i = 0; i < kKeyRowCount; ++i) {
        const KeyRow& row = kKeyRows[i];
        if (row.caption && std::strcmp(row.caption, row.token) != 0) std::printf(" %s (%s)", row.caption, row.token);
    }
    std::printf("\n");
    std::printf(
        "  - is the window's minus button; KEY- is the keyboard's minus key.\n"
        "  BS deletes one character; C clears; M1< stores, M1> recalls; log2 is the factorial.\n"
        "  paste:TEXT pastes TEXT into the entry, as the clipboard would; it takes the\n"
        "  rest of its blank-separated word, which must be a number such as 1,234.5,\n"
        "  -2.5e-3 or full-width digits of at most 999 integer digits; any other\n"
        "  text is refused. Groups of three may also be split by U+00A0, U+2009 or\n"
        "  U+202F (or blanks, in an argument: 'paste:1 234 567'). An argument\n"
        "  that begins with paste: pastes all the rest of it: kelvane 'paste: 12.5 '\n"
        "  A run of digits and points, such as 123 or 12.5, presses them one by one.\n"
        "\n"
        "Keys may be written together: at each place the longest key name is taken.\n"
        "  kelvane 2 + 3 '*' 4 =     kelvane '2+3*4='     both print 20\n"
        "  kelvane '2pow(^)0.5='     square root of 2\n"
        "  kelvane '5M1<C2+M1>='     stores 5, clears, adds it to 2: prints 7\n"
        "  kelvane '1÷3＝'           the window's captions work too\n"
        "A string with a part that is no key presses nothing: exit status 2.\n"
        "Exit status: 0 done; 1 input unreadable or the result not written;\n"
        "2 a part that is no key, a refused paste or a bad option.\n");
}

void ReportUnknown(std::string_view part)
{
    std::fprintf(stderr, "kelvane: unknown key '%s'; --help lists the valid keys\n", EscapeForMessage(part).c_str());
}

// Presses one token; false, with a message, when the calculator refuses it
// (the split has already taken every token as a key: only a paste is refused).
bool PressOne(CCalculatorPanel& panel, const CTextDisplay& display, std::string_view key, bool trace)
{
    const std::string token(key);
    if (!PressKeyToken(panel, token.c_str())) {
        const std::string_view prefix(kPasteTokenPrefix);
        if (key.substr(0, prefix.size()) == prefix) {
            const std::string text(key.substr(prefix.size()));
            std::string plain;
            const bool tooLong = ReadPastedNumber(text.c_str(), plain) == PasteVerdict::kTooLong;
            std::fprintf(stderr, "kelvane: refused paste '%s': %s; nothing was pasted\n", EscapeForMessage(text).c_str(),
                         tooLong ? "too long, a number of more than 999 digits" : "not a number");
        } else std::fprintf(stderr, "kelvane: the calculator refused the key '%s'\n", EscapeForMessage(token).c_str());
        return false;
    }
    if (trace) std::printf("%s\t%s\n", EscapeForMessage(token, SIZE_MAX).c_str(), display.Text());
    return true;
}

// Splits every string before any key is pressed; false, with a message,
// when one holds a part that is no key (a word such as --trce that looks
// like an option is named as one).
bool SplitAll(const std::vector<std::string>& strings, std::vector<std::string_view>& keys)
{
    const std::string_view pastePrefix(kPasteTokenPrefix);
    for (const std::string& text : strings) {
        // The shell has already cut the command line into words: an argument
        // that begins with paste: is one paste of all the rest, blanks and
        // all, as quoted ('paste: 12.5 ', 'paste:1 234' is refused whole).
        if (std::string_view(text).substr(0, pastePrefix.size()) == pastePrefix) {
            keys.push_back(text);
            continue;
        }
        std::string_view unknown;
        if (!SplitKeys(text, keys, unknown)) {
            if (text.size() > 1 && text[0] == '-' && std::isalpha(static_cast<unsigned char>(text[text[1] == '-' ? 2 : 1])))
                std::fprintf(stderr, "kelvane: unknown option '%s'; --help lists the options\n", EscapeForMessage(text).c_str());
            else ReportUnknown(unknown);
            return false;
        }
    }
    return true;
}

bool PressAll(CCalculatorPanel& panel, const CTextDisplay& display, const std::vector<std::string_view>& keys, bool trace)
{
    for (std::string_view key : keys)
        if (!PressOne(panel, display, key, trace)) return false;
    return true;
}

// Digits in a row of --digits: 50, or as many whole groups as COLUMNS (or,
// without it, the terminal that standard output writes to) allows.
int DigitsPerRowForTerminal()
{
    const char* columns = std::getenv("COLUMNS");
    if (columns == nullptr || *columns == '\0') {
        winsize size = {};
        if (isatty(STDOUT_FILENO) && ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
            return std::min(kDefaultDigitsPerRow, DigitsPerRow(size.ws_col));
        return kDefaultDigitsPerRow;
    }
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(columns, &end, 10);
    if (*end != '\0' || errno != 0 || value <= 0) return kDefaultDigitsPerRow;
    return std::min(kDefaultDigitsPerRow, DigitsPerRow(value > 100000 ? 100000 : static_cast<int>(value)));
}

// Prints the display: as it is, or laid out with the memories (--digits).
void PrintDisplay(const CTextDisplay& display, bool digits)
{
    if (!digits) {
        std::printf("%s\n", display.Text());
        return;
    }
    const std::vector<DigitLine> lines =
        DigitReport(display.Text(), g_numMem1.m_szText, g_numMem2.m_szText, DigitsPerRowForTerminal(), false);
    std::printf("%s\n", JoinDigitLines(lines, "\n").c_str());
}

// Standard output takes the result, or the command fails saying why.
bool Flushed()
{
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return true;
    std::fprintf(stderr, "kelvane: cannot write the result: %s\n", std::strerror(errno));
    return false;
}

// Keys from standard input, pressed as they are read.
int RunStream(CCalculatorPanel& panel, const CTextDisplay& display, bool trace, bool digits)
{
    CKeyReader reader(STDIN_FILENO);
    std::string_view key;
    for (;;) {
        switch (reader.Next(key)) {
        case CKeyReader::kKey:
            if (!PressOne(panel, display, key, trace)) return kExitRefused;
            break;
        case CKeyReader::kEnd:
            if (!trace) PrintDisplay(display, digits);
            return Flushed() ? 0 : kExitFailure;
        case CKeyReader::kUnknown: ReportUnknown(key); return kExitRefused;
        case CKeyReader::kTooLong:
            std::fprintf(stderr, "kelvane: a key of %zu bytes or more: '%s'\n", CKeyReader::kDefaultBufferBytes,
                         EscapeForMessage(key).c_str());
            return kExitRefused;
        case CKeyReader::kReadError:
            std::fprintf(stderr, "kelvane: cannot read the keys: %s\n", std::strerror(errno));
            return kExitFailure;
        }
    }
}

bool IsQuit(std::string_view line)
{
    const size_t first = line.find_first_not_of(" \t\r");
    const size_t last = line.find_last_not_of(" \t\r");
    return first != std::string_view::npos && line.substr(first, last - first + 1) == "quit";
}

int RunInteractive(CCalculatorPanel& panel, const CTextDisplay& display, bool trace, bool digits)
{
    CLineInput input;
    bool historyWarned = false;
    std::string line;
    for (;;) {
        const CLineInput::Result result = input.Read(line);
        if (result == CLineInput::kEnd) break;
        if (result == CLineInput::kReadError) {
            std::fprintf(stderr, "kelvane: cannot read the keys: %s\n", std::strerror(errno));
            return kExitFailure;
        }
        if (result == CLineInput::kTooLong) {
            std::fprintf(stderr, "kelvane: a line longer than %zu bytes is not pressed\n", CLineInput::kMaxLineBytes);
            continue;
        }
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        if (!input.Remember(line) && !historyWarned) {
            std::fprintf(stderr, "kelvane: cannot keep the history in %s: %s\n",
                         EscapeForMessage(input.HistoryFile(), SIZE_MAX).c_str(), std::strerror(errno));
            historyWarned = true;
        }
        if (IsQuit(line)) break;
        std::vector<std::string_view> keys;
        std::string_view unknown;
        if (!SplitKeys(line, keys, unknown)) {
            ReportUnknown(unknown);  // the line is not pressed; the session goes on
            continue;
        }
        PressAll(panel, display, keys, trace);  // a refused paste is reported; the session goes on
        if (!trace) PrintDisplay(display, digits);
        if (!Flushed()) return kExitFailure;
    }
    if (input.Editing() || isatty(STDIN_FILENO)) std::printf("\n");
    return Flushed() ? 0 : kExitFailure;
}

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") options.help = true;
        else if (arg == "--version") options.version = true;
        else if (arg == "--trace") options.trace = true;
        else if (arg == "-i") options.interactive = true;
        else if (arg == "--digits") options.digits = true;
        else options.keys.push_back(arg);
    }
    if (options.help || options.version) {
        if (options.help) PrintHelp();
        else std::printf("kelvane %s\n", KELVANE_VERSION);
        return Flushed() ? 0 : kExitFailure;
    }

    std::vector<std::string_view> keys;
    if (!SplitAll(options.keys, keys)) return kExitRefused;

    CTextDisplay display;
    CCalculatorPanel panel(display);
    panel.Start();

    if (options.keys.empty() && !options.interactive) {
        if (isatty(STDIN_FILENO)) {
            std::fprintf(stderr, "kelvane: no keys given; --help lists them\n");
            return kExitRefused;
        }
        return RunStream(panel, display, options.trace, options.digits);
    }
    if (!PressAll(panel, display, keys, options.trace)) return kExitRefused;
    if (options.interactive) {
        if (!keys.empty() && !options.trace) PrintDisplay(display, options.digits);
        if (!Flushed()) return kExitFailure;
        return RunInteractive(panel, display, options.trace, options.digits);
    }
    if (!options.trace) PrintDisplay(display, options.digits);
    return Flushed() ? 0 : kExitFailure;
}
