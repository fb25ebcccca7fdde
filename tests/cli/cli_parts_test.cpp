// The command line's own parts: quoting in messages, the key stream, the
// language of the messages and the messages in each language, the history
// file that is read only when it is a regular file of bounded size, and its
// text in every form the line editor writes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <map>
#include <vector>

#include "HistoryText.h"
#include "KeyReader.h"
#include "LineInput.h"
#include "MessageLanguage.h"
#include "MessageText.h"
#include "Messages.h"

TEST(EscapeForMessage, ShowsPrintableTextAndEscapesTheRest)
{
    // A string_view, so the row with an embedded NUL keeps both of its bytes; a const char* would
    // end the text at the NUL.
    const struct {
        std::string_view text;
        const char* shown;
    } cases[] = {
        {"banana", "banana"},
        {"一文字消す＝", "一文字消す＝"},
        {"a\tb\nc\rd", "a\\tb\\nc\\rd"},
        {std::string_view("\0x", 2), "\\x00x"},
        {"\x1b[31mred", "\\x1B[31mred"},               // no terminal escape reaches the screen
        {"\x7f", "\\x7F"},
        {"\xc2\x85", "\\u0085"},                        // C1 control, well-formed UTF-8
        {"a\xe2\x80\xae" "b", "a\\u202Eb"},             // right-to-left override
        {"\xe2\x80\xa8", "\\u2028"},                    // line separator
        {"\xff\xfe", "\\xFF\\xFE"},                     // not UTF-8
        {"\xe4\xb8", "\\xE4\\xB8"},                     // cut-off character
        {"\xc0\xaf", "\\xC0\\xAF"},                     // overlong '/'
        {"\xed\xa0\x80", "\\xED\\xA0\\x80"},            // surrogate
        {"\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},   // above U+10FFFF
        {"back\\slash", "back\\\\slash"},
        {"1\xc2\xa0" "234", "1\\u00A0234"},            // no-break space
        {"1\xe2\x80\x89" "234", "1\\u2009234"},        // thin space
        {"1\xe2\x80\xaf" "234", "1\\u202F234"},        // narrow no-break space
        {"\xe2\x80\x8b" "5", "\\u200B5"},              // zero-width space
        {"\xef\xbb\xbf" "5", "\\uFEFF5"},              // byte order mark
        {"1 234\xe3\x80\x80", "1 234\xe3\x80\x80"},   // the blank and the full-width one stay
    };
    for (const auto& c : cases) EXPECT_EQ(EscapeForMessage(c.text), c.shown) << c.shown;
}

// The limit counts characters, not bytes: the four three-byte characters keep two whole characters
// (six bytes) before "...". Text exactly at the limit ("abc" with 3) gets no ellipsis.
TEST(EscapeForMessage, LongTextIsCutAtACharacter)
{
    EXPECT_EQ(EscapeForMessage(std::string(100, 'x'), 5), "xxxxx...");
    EXPECT_EQ(EscapeForMessage("一二三四", 2), "一二...");
    EXPECT_EQ(EscapeForMessage("abc", 3), "abc");
}

namespace {

// The keys a reader with a small buffer finds in text, blank-separated,
// ending with a word for how it stopped.
std::string ReadAll(const std::string& text, size_t bufferBytes) {
    // The reader takes a raw descriptor, so the text goes through an anonymous temporary file.
    // rewind both flushes the stdio buffer, so the bytes are in the file, and moves the shared
    // offset back to 0.
    std::FILE* file = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), file);
    std::rewind(file);
    CKeyReader reader(fileno(file), bufferBytes);
    std::string out;
    std::string_view key;
    for (;;) {
        // Each kKey appends the key and a blank. Any other result appends one tag and ends the
        // loop, and kUnknown also shows the key it refused, e.g. "1 + x =" gives "1 + <unknown
        // x>".
        const CKeyReader::Result result = reader.Next(key);
        if (result == CKeyReader::kKey) {
            out += std::string(key) + " ";
            continue;
        }
        // The last arm covers every remaining result, which here is kReadError.
        out += result == CKeyReader::kEnd       ? "<end>"
               : result == CKeyReader::kUnknown ? "<unknown " + std::string(key) + ">"
               : result == CKeyReader::kTooLong ? "<too long>"
                                                : "<error>";
        break;
    }
    std::fclose(file);
    return out;
}

}  // namespace

// Keys need no blanks between them: "2+3*4=" splits by spelling alone, and a newline also
// separates keys. A key must fit in the buffer: "paste:1234" (10 bytes) fits in 12, but
// "paste:123456789" (15 bytes) in 12 gives kTooLong rather than a cut key. Ten leading blanks with
// a 4-byte buffer still reach the "1", and empty input ends at once.
TEST(KeyReader, KeysAcrossBufferRefills)
{
    const struct {
        const char* text;
        size_t bufferBytes;
        const char* keys;
    } cases[] = {
        {"2+3*4=", 4, "2 + 3 * 4 = <end>"},
        {"5M1<C2+M1>=\n", 4, "5 M1< C 2 + M1> = <end>"},
        {"12345 + 1 =", 8, "12345 + 1 = <end>"},
        {"paste:1234 =", 12, "paste:1234 = <end>"},
        {"paste:123456789", 12, "<too long>"},        // longer than the buffer: refused, not cut
        {"123456789012345", 8, "<too long>"},
        {"          1", 4, "1 <end>"},                  // blanks never fill the buffer
        {"一文字消す一文字消す", 16, "一文字消す 一文字消す <end>"},
        {"1 + x =", 64, "1 + <unknown x>"},
        {"", 4, "<end>"},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadAll(c.text, c.bufferBytes), c.keys) << c.text;
}

TEST(KeyReader, NulInAKeyIsNoKey)
{
    // The expected string is built with an explicit length of 16 so the NUL stays in the
    // comparison. The NUL makes the whole "\0xyz" word an unknown key instead of ending the key
    // early.
    EXPECT_EQ(ReadAll(std::string("9\0xyz + 1 =", 11), 64), std::string("9 <unknown \0xyz>", 16));
}

TEST(KeyReader, ReadErrorIsReported)
{
    // Descriptor -1 is never open, so the first read fails and Next reports kReadError before any
    // key.
    CKeyReader reader(-1, 16);
    std::string_view key;
    EXPECT_EQ(reader.Next(key), CKeyReader::kReadError);
}

namespace {

// The environment of a LanguageFromEnvironment case.
std::map<std::string, std::string> g_environment;

// Has getenv's shape: nullptr for a name absent from g_environment, else the stored value, whose
// c_str stays valid until the map is next cleared.
const char* FakeEnvironment(const char* name)
{
    auto found = g_environment.find(name);
    return found == g_environment.end() ? nullptr : found->second.c_str();
}

}  // namespace

// The rows fix the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG, where the first non-empty variable
// decides. LANGUAGE is a colon-separated list whose first entry counts. Japanese needs the
// language code to be exactly "ja", alone or followed by a territory, codeset or modifier, so
// "jam_JM" stays English. Every other value, "C" included, gives English.
TEST(LanguageFromEnvironment, FirstSetVariableDecides)
{
    constexpr UiLanguage ja = UiLanguage::kJapanese;
    constexpr UiLanguage en = UiLanguage::kEnglish;
    const struct {
        const char* language;  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG; nullptr: unset
        const char* all;
        const char* messages;
        const char* lang;
        UiLanguage expected;
    } cases[] = {
        {nullptr,  nullptr,       nullptr,       nullptr,       en},  // nothing set
        {nullptr,  nullptr,       nullptr,       "ja_JP.UTF-8", ja},
        {nullptr,  nullptr,       nullptr,       "C",           en},
        {nullptr,  nullptr,       "ja_JP.UTF-8", "C.UTF-8",     ja},  // LC_MESSAGES before LANG
        {nullptr,  nullptr,       "en_US.UTF-8", "ja_JP.UTF-8", en},
        {nullptr,  "C",           "ja_JP.UTF-8", "ja_JP.UTF-8", en},  // LC_ALL before LC_MESSAGES
        {nullptr,  "ja_JP.eucJP", "C",           "C",           ja},
        {"ja",     "C",           "C",           "C",           ja},  // LANGUAGE before all
        {"en:ja",  "ja_JP.UTF-8", nullptr,       nullptr,       en},  // a list: its first entry
        {"ja:en",  nullptr,       nullptr,       nullptr,       ja},
        {"",       "",            "",            "ja_JP.UTF-8", ja},  // empty counts as unset
        {nullptr,  nullptr,       nullptr,       "ja",          ja},
        {nullptr,  nullptr,       nullptr,       "ja_JP@cjk",   ja},
        {nullptr,  nullptr,       nullptr,       "jam_JM",      en},  // Jamaican, not Japanese
        {nullptr,  nullptr,       nullptr,       "de_DE.UTF-8", en},
    };
    for (const auto& c : cases) {
        // Cleared per row so a variable left from the previous row cannot decide this one.
        g_environment.clear();
        const char* const names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
        const char* const values[] = {c.language, c.all, c.messages, c.lang};
        // Lists all four variables, "(unset)" for absent ones, so a failure shows the whole
        // environment of its row.
        std::string shown;
        for (int i = 0; i < 4; ++i) {
            if (values[i] != nullptr) g_environment[names[i]] = values[i];
            shown += std::string(names[i]) + "=" + (values[i] ? values[i] : "(unset)") + " ";
        }
        EXPECT_EQ(LanguageFromEnvironment(FakeEnvironment), c.expected) << shown;
    }
}

// Only exact lowercase "ja" and "en" are accepted. Each bad name starts from kJapanese, so the
// check proves a refused name leaves the output untouched.
TEST(ParseLanguageName, TakesJaAndEnOnly)
{
    UiLanguage language = UiLanguage::kEnglish;
    EXPECT_TRUE(ParseLanguageName("ja", language));
    EXPECT_EQ(language, UiLanguage::kJapanese);
    EXPECT_TRUE(ParseLanguageName("en", language));
    EXPECT_EQ(language, UiLanguage::kEnglish);
    for (const char* bad : {"", "JA", "jp", "ja_JP", "english", "e"}) {
        language = UiLanguage::kJapanese;
        EXPECT_FALSE(ParseLanguageName(bad, language)) << bad;
        EXPECT_EQ(language, UiLanguage::kJapanese) << bad;  // unchanged
    }
}

namespace {

// The printf conversions of a format, in order ("%s", "%zu", ...).
std::vector<std::string> Conversions(const char* format)
{
    // From each '%' the scan skips flags, widths and length modifiers up to the first conversion
    // letter and records the whole spec, so "%-5zu" is kept as "%-5zu". "%%" is recorded too,
    // because '%' is in the letter set, and a spec cut off by the end of the format is dropped.
    std::vector<std::string> found;
    for (const char* p = format; *p != '\0'; ++p) {
        if (*p != '%') continue;
        const char* start = p++;
        while (*p != '\0' && std::string_view("diouxXeEfFgGcspn%").find(*p) == std::string_view::npos) ++p;
        if (*p == '\0') break;
        found.emplace_back(start, p + 1);
    }
    return found;
}

// ---- The history file's text ------------------------------------------------

struct HistoryTextCase {
    // Labels the row in a failure message.
    const char* name;
    std::string text;
    std::vector<std::string> lines;
};

// The "_HiStOrY_V2_" cookie is optional and dropped only on the first line; later it is an
// ordinary line. Blanks may be written as \040 or \s, and controls as \^I, \t or \n. \M- adds 0x80
// to the next character, so \M-c is 0xE3. CR LF ends a line like LF, a last line may lack its end,
// and '#'-number lines and empty lines are skipped. An unknown escape or a trailing backslash
// stays literal.
TEST(ReadHistoryText, TakesEveryFormTheLineEditorWrites)
{
    const HistoryTextCase cases[] = {
        {"with the first line",      "_HiStOrY_V2_\n1+1=\n2*3=\n",           {"1+1=", "2*3="}},
        {"without it",               "1+1=\n2*3=\n",                         {"1+1=", "2*3="}},
        {"blank as octal",           "_HiStOrY_V2_\n2\\040+\\0403\\040=\n",   {"2 + 3 ="}},
        {"blank as \\s",             "2\\s+\\s3\n",                          {"2 + 3"}},
        {"tab and line end",         "1\\^I+\\^J2\n1\\t2\\n\n",              {"1\t+\n2", "1\t2\n"}},
        {"backslash",                "paste:a\\\\b\n",                       {"paste:a\\b"}},
        {"meta forms",               "\\M-c\\M^A\\240\n",                    {"\xE3\x81\xA0"}},
        {"hex",                      "\\x41\\x7e\n",                         {"A~"}},
        {"UTF-8 as it is",           "7÷2＝\n",                               {"7÷2＝"}},
        {"CR LF",                    "_HiStOrY_V2_\r\n1+1=\r\n",             {"1+1="}},
        {"no last line end",         "1+1=\n2+2=",                           {"1+1=", "2+2="}},
        {"time stamps and blanks",   "#1700000000\n1+1=\n\n#1700000001\n2=\n", {"1+1=", "2="}},
        {"first line only",          "_HiStOrY_V2_\n",                       {}},
        {"empty",                    "",                                     {}},
        {"the cookie later is a line", "1\n_HiStOrY_V2_\n",                  {"1", "_HiStOrY_V2_"}},
        {"a lone backslash at the end", "1\\\n\\q\n",                        {"1\\", "\\q"}},
    };
    for (const HistoryTextCase& c : cases) EXPECT_EQ(ReadHistoryText(c.text), c.lines) << c.name;
}

// Writing then reading must give back every line unchanged: blanks, text that looks like an
// escape, UTF-8, CR and LF inside a line, a lone backslash, and one line holding every byte from 1
// to 255. NUL is left out, since c starts at 1.
TEST(HistoryText, ReadsBackAsWrittenWhateverTheBytes)
{
    std::vector<std::string> lines = {"1+1=", "2 + 3 =", "paste:\\040", "7÷2＝", std::string("\x01\x7f\t\n\r", 5), "\\"};
    std::string all;
    for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
    lines.push_back(all);
    const std::string text = HistoryText(lines);
    // The written text always starts with the cookie line.
    EXPECT_EQ(text.rfind("_HiStOrY_V2_\n", 0), 0u);
    // The second line, "2 + 3 =", starts right after the first newline followed by '2', and its
    // blanks must appear there as \040.
    EXPECT_EQ(text.find("2\\040+\\0403\\040=\n"), text.find("\n2") + 1);  // blanks as the editor writes them
    EXPECT_EQ(ReadHistoryText(text), lines);
    // One line of the file for each line, whatever it holds.
    size_t count = 0;
    for (char c : text) count += c == '\n';
    // The newline count equals the lines plus the cookie line, so an LF or CR inside a line is
    // always escaped, never written raw.
    EXPECT_EQ(count, lines.size() + 1);
}

}  // namespace

// Covers every CliMessage value from 0 through kHistoryTooLarge. Both languages must hold the same
// printf conversions in the same order, so one argument list fits either. They must also differ,
// and each must start with "kelvane: " and end with a newline.
TEST(Messages, BothLanguagesTakeTheSameArguments)
{
    for (int m = 0; m <= static_cast<int>(CliMessage::kHistoryTooLarge); ++m) {
        const auto message = static_cast<CliMessage>(m);
        const std::string japanese = MessageFormat(message, UiLanguage::kJapanese);
        const std::string english = MessageFormat(message, UiLanguage::kEnglish);
        EXPECT_EQ(Conversions(japanese.c_str()), Conversions(english.c_str())) << english;
        EXPECT_NE(japanese, english);
        for (const std::string& text : {japanese, english}) {
            EXPECT_EQ(text.rfind("kelvane: ", 0), 0u) << text;
            EXPECT_EQ(text.back(), '\n') << text;
        }
    }
}

// The usage and details together must name every option and example in each language.
TEST(Messages, HelpNamesTheOptionsInBothLanguages)
{
    for (UiLanguage language : {UiLanguage::kJapanese, UiLanguage::kEnglish}) {
        const std::string help = std::string(HelpUsage(language)) + HelpDetails(language);
        for (const char* word : {"--trace", "--tape", "--lang ja|en", "LC_MESSAGES", "-i", "paste:TEXT", "KEY-", "'2+3*4='",
                                 "./kelvane --web [--port N]"})
            EXPECT_NE(help.find(word), std::string::npos) << word;
    }
}

// What stands where the history file goes, and whether it is read. Opening
// must return at once whatever it is (a FIFO without a writer would block
// an ordinary open; /dev/zero never ends).
struct HistoryCase {
    const char* name;
    const char* setup;  // shell commands run in a scratch folder; the file is "history"
    // Whether a descriptor is expected; problem is what OpenHistoryFile must report.
    bool opened;
    CLineInput::HistoryProblem problem;
};

// The limit passed below is 4096: a file of exactly 4096 bytes opens, and 4097 gives
// kHistoryTooLarge. Links are followed to their target. A FIFO, a device or a folder gives
// kHistoryNotRegular without blocking. A missing file or a dangling link opens nothing yet reports
// kHistoryFine, so absence is not a problem.
TEST(OpenHistoryFile, ReadsOnlyARegularFileOfBoundedSize)
{
    const HistoryCase cases[] = {
        {"regular",            "printf '_HiStOrY_V2_\\n1+1=\\n' >history", true,  CLineInput::kHistoryFine},
        {"empty",              ": >history",                                true,  CLineInput::kHistoryFine},
        {"at the limit",       "head -c 4096 /dev/zero >history",           true,  CLineInput::kHistoryFine},
        {"one byte over",      "head -c 4097 /dev/zero >history",           false, CLineInput::kHistoryTooLarge},
        {"link to a regular",  "echo x >real && ln -s real history",        true,  CLineInput::kHistoryFine},
        {"fifo",               "mkfifo history",                            false, CLineInput::kHistoryNotRegular},
        {"link to /dev/zero",  "ln -s /dev/zero history",                   false, CLineInput::kHistoryNotRegular},
        {"link to /dev/null",  "ln -s /dev/null history",                   false, CLineInput::kHistoryNotRegular},
        {"folder",             "mkdir history",                             false, CLineInput::kHistoryNotRegular},
        {"missing",            ":",                                         false, CLineInput::kHistoryFine},
        {"dangling link",      "ln -s nowhere history",                     false, CLineInput::kHistoryFine},
    };
    for (const HistoryCase& c : cases) {
        // mkdtemp rewrites the XXXXXX in place, so the name must be a writable array. Each row
        // gets a fresh folder.
        char folder[] = "/tmp/kelvane-history-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        const std::string command = std::string("cd ") + folder + " && " + c.setup;
        // The setup must succeed, or the row would test something else. ASSERT ends the whole test
        // there.
        ASSERT_EQ(std::system(command.c_str()), 0) << c.name;
        // Preset to a value most rows do not expect, so a row passes only if OpenHistoryFile
        // writes the problem itself, the kHistoryFine rows included.
        CLineInput::HistoryProblem problem = CLineInput::kHistoryTooLarge;
        const int fd = OpenHistoryFile(std::string(folder) + "/history", 4096, problem);
        EXPECT_EQ(fd >= 0, c.opened) << c.name;
        EXPECT_EQ(problem, c.problem) << c.name;
        // Only a descriptor that was actually returned is closed.
        if (fd >= 0)
            close(fd);
        // Removes the folder with whatever the setup made in it, before the next row.
        std::system((std::string("rm -rf ") + folder).c_str());
    }
}
