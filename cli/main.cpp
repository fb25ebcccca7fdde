// The command-line calculator: presses keys on a freshly started calculator
// and prints what the display shows.
//
//   kelvane [--trace] [--digits] [--tape] KEY...    press the keys, print the final display
//   kelvane [--trace] < FILE    the keys from standard input, pressed as they are read
//   kelvane -i                  one line of keys at a time until end of input or "quit"
//   kelvane --digits ...        the display (and M1, M2) in rows of positioned digits
//   kelvane --tape ...          each calculation as it completes ("2 + 3 × 4 = 20"), then the display
//   kelvane --help | --version
//   --lang ja|en                the language of the messages and error texts
//
// Keys may be separated by blanks or written together ("2+3*4="). Exit
// status: 0 done, 1 input unreadable or the result not written, 2 a part
// that is no key, a refused paste or a bad option.
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdarg>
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
#include "MessageLanguage.h"
#include "MessageText.h"
#include "PastedNumber.h"
#include "Messages.h"
#include "Tape.h"
#include "TextDisplay.h"

#ifndef KELVANE_VERSION
#define KELVANE_VERSION "unknown"
#endif

namespace {

constexpr int kExitFailure = 1;  // input unreadable, result not written
constexpr int kExitRefused = 2;  // no key, refused paste, bad option

// The language of the messages, --help and the display's error texts.
UiLanguage g_language = UiLanguage::kEnglish;

// Writes a message of the table, in the language, to standard error.
void Report(CliMessage message, ...)
{
    va_list arguments;
    va_start(arguments, message);
    std::vfprintf(stderr, MessageFormat(message, g_language), arguments);
    va_end(arguments);
}

struct Options {
    bool help = false;
    bool version = false;
    bool trace = false;
    bool interactive = false;
    bool digits = false;  // print the display in the digits window's layout
    bool tape = false;    // print each entry of the tape as it is recorded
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
    std::fputs(HelpUsage(g_language), stdout);
    PrintTokens();
    std::fputs(HelpCaptions(g_language), stdout);
    for (int i = 0; i < kKeyRowCount; ++i) {
        const KeyRow& row = kKeyRows[i];
        if (!row.caption || std::strcmp(row.caption, row.token) == 0) continue;
        if (row.englishCaption) std::printf(" %s / %s (%s)", row.caption, row.englishCaption, row.token);
        else std::printf(" %s (%s)", row.caption, row.token);
    }
    std::printf("\n");
    std::fputs(HelpOlderNames(g_language), stdout);
    for (int i = 0; i < kKeyRowCount; ++i) {
        const KeyRow& row = kKeyRows[i];
        if (row.olderToken) std::printf(" %s (%s)", row.olderToken, row.token);
    }
    std::printf("\n");
    std::fputs(HelpDetails(g_language), stdout);
}

// Prints each entry of the tape as the panel records it, one a line.
class CTapePrinter : public ITapeListener {
public:
    void OnTapeEntry(const TapeEntry& entry) override
    {
        std::fputs(entry.expression.c_str(), stdout);
        std::fputs(" = ", stdout);
        std::fputs(entry.result.c_str(), stdout);
        std::fputc('\n', stdout);
    }
};

void ReportUnknown(std::string_view part) { Report(CliMessage::kUnknownKey, EscapeForMessage(part).c_str()); }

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
            Report(tooLong ? CliMessage::kRefusedPasteTooLong : CliMessage::kRefusedPaste, EscapeForMessage(text).c_str());
        } else Report(CliMessage::kRefusedKey, EscapeForMessage(token).c_str());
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
                Report(CliMessage::kUnknownOption, EscapeForMessage(text).c_str());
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
        DigitReport(display.Text(), g_numMem1.m_szText, g_numMem2.m_szText, DigitsPerRowForTerminal(), false, g_language);
    std::printf("%s\n", JoinDigitLines(lines, "\n").c_str());
}

// Standard output takes the result, or the command fails saying why.
bool Flushed()
{
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return true;
    Report(CliMessage::kCannotWrite, std::strerror(errno));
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
            Report(CliMessage::kKeyTooLong, CKeyReader::kDefaultBufferBytes, EscapeForMessage(key).c_str());
            return kExitRefused;
        case CKeyReader::kReadError: Report(CliMessage::kCannotRead, std::strerror(errno)); return kExitFailure;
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
    const std::string historyFile = EscapeForMessage(input.HistoryFile(), SIZE_MAX);
    if (input.History() == CLineInput::kHistoryNotRegular) Report(CliMessage::kHistoryNotRegular, historyFile.c_str());
    if (input.History() == CLineInput::kHistoryTooLarge)
        Report(CliMessage::kHistoryTooLarge, historyFile.c_str(), CLineInput::kMaxHistoryBytes);
    if (input.History() == CLineInput::kHistoryUnreadable)
        Report(CliMessage::kHistoryUnreadable, historyFile.c_str(), std::strerror(input.HistoryError()));
    bool historyWarned = false;
    std::string line;
    for (;;) {
        const CLineInput::Result result = input.Read(line);
        if (result == CLineInput::kEnd) break;
        if (result == CLineInput::kReadError) {
            Report(CliMessage::kCannotRead, std::strerror(errno));
            return kExitFailure;
        }
        if (result == CLineInput::kTooLong) {
            Report(CliMessage::kLineTooLong, CLineInput::kMaxLineBytes);
            continue;
        }
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        if (!input.Remember(line) && !historyWarned) {
            Report(CliMessage::kCannotKeepHistory, historyFile.c_str(), std::strerror(errno));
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

const char* Environment(const char* name) { return std::getenv(name); }

int main(int argc, char** argv)
{
    // The language first, so that every message is in it: --lang (its last
    // use) before the locale.
    g_language = LanguageFromEnvironment(Environment);
    const char* languageName = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--lang") languageName = i + 1 < argc ? argv[++i] : "";
        else if (arg.substr(0, 7) == "--lang=") languageName = argv[i] + 7;
    }
    if (languageName != nullptr && !ParseLanguageName(languageName, g_language)) {
        Report(CliMessage::kBadLanguage, EscapeForMessage(languageName).c_str());
        return kExitRefused;
    }

    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--lang") ++i;  // taken above, with its value
        else if (arg.compare(0, 7, "--lang=") == 0) continue;
        else if (arg == "--help" || arg == "-h") options.help = true;
        else if (arg == "--version") options.version = true;
        else if (arg == "--trace") options.trace = true;
        else if (arg == "-i") options.interactive = true;
        else if (arg == "--digits") options.digits = true;
        else if (arg == "--tape") options.tape = true;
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
    panel.SetLanguage(g_language);
    panel.Start();
    CTapePrinter tapePrinter;
    if (options.tape) panel.SetTapeListener(&tapePrinter);

    if (options.keys.empty() && !options.interactive) {
        if (isatty(STDIN_FILENO)) {
            Report(CliMessage::kNoKeys);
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
