// The command line's own parts: quoting in messages and the key stream.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "KeyReader.h"
#include "MessageText.h"

TEST(EscapeForMessage, ShowsPrintableTextAndEscapesTheRest)
{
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
    std::FILE* file = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), file);
    std::rewind(file);
    CKeyReader reader(fileno(file), bufferBytes);
    std::string out;
    std::string_view key;
    for (;;) {
        const CKeyReader::Result result = reader.Next(key);
        if (result == CKeyReader::kKey) {
            out += std::string(key) + " ";
            continue;
        }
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
    EXPECT_EQ(ReadAll(std::string("9\0xyz + 1 =", 11), 64), std::string("9 <unknown \0xyz>", 16));
}

TEST(KeyReader, ReadErrorIsReported)
{
    CKeyReader reader(-1, 16);
    std::string_view key;
    EXPECT_EQ(reader.Next(key), CKeyReader::kReadError);
}
