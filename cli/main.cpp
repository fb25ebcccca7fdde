// The command-line calculator: presses keys on a freshly started calculator
// and prints what the display shows.
//
//   kelvane-cli [--trace] KEY...    press the keys, print the final display
//   kelvane-cli [--trace] < FILE    the keys from standard input, separated by blanks
//   kelvane-cli -i                  one line of keys at a time until end of input or "quit"
//   kelvane-cli --help              the key tokens
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "CalculatorPanel.h"
#include "KeyTable.h"
#include "KeyTokens.h"
#include "TextDisplay.h"

namespace {

constexpr int kExitUsage = 2;

struct Options {
    bool help = false;
    bool trace = false;
    bool interactive = false;
    std::vector<std::string> keys;
};

// Prints the key tokens, wrapped.
void PrintTokens() {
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

void PrintHelp() {
    std::printf(
        "Usage: ./kelvane [--trace] KEY...   press the keys on a fresh calculator, print the display\n"
        "       ./kelvane [--trace] < FILE   the same with the keys read from standard input\n"
        "       ./kelvane -i                 interactive: each line of keys is pressed and the\n"
        "                                    display printed; \"quit\" or end of input ends it\n"
        "       ./kelvane --help             this list\n"
        "\n"
        "  --trace   print each key and the display after it, one line per key\n"
        "\n"
        "Keys:\n");
    PrintTokens();
    std::printf("The window's captions name the same keys:\n ");
    for (int i = 0; i < kKeyRowCount; ++i) {
        const KeyRow& row = kKeyRows[i];
        if (row.caption && std::strcmp(row.caption, row.token) != 0)
            std::printf(" %s (%s)", row.caption, row.token);
    }
    std::printf("\n");
    std::printf(
        "  KEY- is the keyboard's minus key (the - token is the window's minus button);\n"
        "  BS deletes one character; C clears; M1< stores, M1> recalls; log2 is the factorial.\n"
        "  paste:TEXT pastes TEXT into the entry, as the clipboard would.\n"
        "  A run of digits and points, such as 123 or 12.5, presses them one by one.\n"
        "\n"
        "Example: ./kelvane 2 + 3 '*' 4 =    prints 20\n");
}

void ReportUnknown(const std::string& token) {
    std::fprintf(stderr, "kelvane: unknown key '%s'; ./kelvane --help lists the valid keys\n", token.c_str());
}

// Every token must name a key before any is pressed.
bool AllKnown(const std::vector<std::string>& tokens) {
    for (const std::string& token : tokens) {
        if (!IsKeyToken(token.c_str())) {
            ReportUnknown(token);
            return false;
        }
    }
    return true;
}

std::vector<std::string> SplitBlanks(std::istream& in) {
    std::vector<std::string> tokens;
    std::string token;
    while (in >> token) tokens.push_back(token);
    return tokens;
}

void PressAll(CCalculatorPanel& panel, const CTextDisplay& display,
              const std::vector<std::string>& tokens, bool trace) {
    for (const std::string& token : tokens) {
        PressKeyToken(panel, token.c_str());
        if (trace) std::printf("%s\t%s\n", token.c_str(), display.Text());
    }
}

int RunInteractive(CCalculatorPanel& panel, const CTextDisplay& display, bool trace) {
    const bool prompt = isatty(STDIN_FILENO);
    std::string line;
    for (;;) {
        if (prompt) {
            std::printf("> ");
            std::fflush(stdout);
        }
        if (!std::getline(std::cin, line)) break;
        std::istringstream words(line);
        const std::vector<std::string> tokens = SplitBlanks(words);
        if (tokens.empty()) continue;
        if (tokens.size() == 1 && tokens[0] == "quit") break;
        if (!AllKnown(tokens)) continue;  // the line is not pressed; the session goes on
        PressAll(panel, display, tokens, trace);
        if (!trace) std::printf("%s\n", display.Text());
        std::fflush(stdout);
    }
    if (prompt) std::printf("\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h")
            options.help = true;
        else if (arg == "--trace")
            options.trace = true;
        else if (arg == "-i")
            options.interactive = true;
        else
            options.keys.push_back(arg);
    }
    if (options.help) {
        PrintHelp();
        return 0;
    }

    if (options.keys.empty() && !options.interactive) {
        if (isatty(STDIN_FILENO)) {
            std::fprintf(stderr, "kelvane: no keys given; ./kelvane --help lists them\n");
            return kExitUsage;
        }
        options.keys = SplitBlanks(std::cin);
    }
    if (!AllKnown(options.keys)) return kExitUsage;

    CTextDisplay display;
    CCalculatorPanel panel(display);
    panel.Start();
    PressAll(panel, display, options.keys, options.trace);

    if (options.interactive) {
        if (!options.keys.empty() && !options.trace) std::printf("%s\n", display.Text());
        return RunInteractive(panel, display, options.trace);
    }
    if (!options.trace) std::printf("%s\n", display.Text());
    return 0;
}
