/*
 * Reads and writes a line-editor history text: a cookie line first, then one entry per line.
 * Reading splits on newlines and drops a trailing CR. It also skips the cookie (only when it is
 * the first line), empty lines and "#digits" timestamp lines, and decodes the escapes in every
 * other line. Writing puts out the cookie, then each entry with backslashes doubled and blanks,
 * control bytes and DEL written as three octal digits. Read accepts every escape that write
 * produces.
 */
#include "HistoryText.h"

const char kHistoryCookie[] = "_HiStOrY_V2_";

namespace {

bool IsOctal(char c) { return c >= '0' && c <= '7'; }

// The -1 for a non-hex character is what ends the \x digit loop.
int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The control character that "^c" stands for.
char Control(char c) { return c == '?' ? '\177' : static_cast<char>(c & 037); }

// A line as strunvis(3) decodes it. An escape that is no escape is kept as
// it stands.
std::string Unescaped(std::string_view line)
{
    std::string out;
    out.reserve(line.size());
    for (size_t i = 0; i < line.size();) {
        // A backslash that ends the line is copied as it stands.
        if (line[i] != '\\' || i + 1 == line.size()) {
            out += line[i++];
            continue;
        }
        const char c = line[i + 1];
        // For "\M-a" at the start of a 4-character line, rest is 2.
        const size_t rest = line.size() - i - 2;  // the characters after the backslash and c
        // The digit c itself starts the number, and at most three digits are read. "\040" gives a
        // space, and "\777" (511) is masked to 255.
        if (IsOctal(c)) {
            int value = 0;
            size_t digits = 0;
            while (digits < 3 && i + 1 + digits < line.size() && IsOctal(line[i + 1 + digits]))
                value = value * 8 + (line[i + 1 + digits++] - '0');
            out += static_cast<char>(value & 0xFF);
            i += 1 + digits;
            continue;
        }
        i += 2;
        switch (c) {
        case '\\': out += '\\'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'b': out += '\b'; break;
        case 'a': out += '\a'; break;
        case 'v': out += '\v'; break;
        case 'f': out += '\f'; break;
        case 's': out += ' '; break;
        case 'E': out += '\033'; break;
        case '$': break;  // a hidden end mark: nothing
        // "\^A" gives 1 ('A' & 037), and "\^?" gives 127.
        case '^':
            if (rest >= 1) out += Control(line[i++]);
            else out += "\\^";
            break;
        // "\M-a" gives 'a' | 0200 (0xE1), and "\M^A" gives 0x81.
        case 'M':
            if (rest >= 2 && line[i] == '-') {
                out += static_cast<char>(static_cast<unsigned char>(line[i + 1]) | 0200);
                i += 2;
            } else if (rest >= 2 && line[i] == '^') {
                out += static_cast<char>(static_cast<unsigned char>(Control(line[i + 1])) | 0200);
                i += 2;
            } else {
                out += "\\M";
            }
            break;
        case 'x': {
            int value = 0;
            size_t digits = 0;
            // At most two hex digits are read: "\x41" gives 'A'. With no digit, "\x" is kept and
            // the next character is read normally.
            while (digits < 2 && i + digits < line.size() && HexValue(line[i + digits]) >= 0)
                value = value * 16 + HexValue(line[i + digits++]);
            if (digits == 0) out += "\\x";
            else out += static_cast<char>(value);
            i += digits;
            break;
        }
        // An unknown escape keeps both the backslash and the letter.
        default:
            out += '\\';
            out += c;
            break;
        }
    }
    return out;
}

bool IsTimeStamp(std::string_view line)
{
    // A lone "#" is not a timestamp, but "#12" is.
    if (line.size() < 2 || line[0] != '#') return false;
    for (size_t i = 1; i < line.size(); ++i)
        if (line[i] < '0' || line[i] > '9') return false;
    return true;
}

}  // namespace

std::vector<std::string> ReadHistoryText(std::string_view text)
{
    std::vector<std::string> lines;
    size_t at = 0;
    bool first = true;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        // A last line with no newline runs to the end of the text.
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // The cookie is only recognised on the first line. Anywhere else it counts as an ordinary
        // entry.
        const bool cookie = first && line == kHistoryCookie;
        first = false;
        if (cookie || line.empty() || IsTimeStamp(line)) continue;
        lines.push_back(Unescaped(line));
    }
    return lines;
}

std::string HistoryText(const std::vector<std::string>& lines)
{
    std::string text = std::string(kHistoryCookie) + "\n";
    for (const std::string& line : lines) {
        for (const char c : line) {
            const unsigned char byte = static_cast<unsigned char>(c);
            if (c == '\\') {
                text += "\\\\";
            } else if (byte <= ' ' || byte == 0177) {
                // Blanks and control characters as three octal digits, as
                // strvis writes a blank.
                text += '\\';
                // The byte is at most 127 here, so the first digit is at most 1. A tab (9) is
                // written as "\011", a space as "\040" and DEL as "\177".
                text += static_cast<char>('0' + (byte >> 6));
                text += static_cast<char>('0' + (byte >> 3 & 7));
                text += static_cast<char>('0' + (byte & 7));
            } else {
                text += c;  // UTF-8 stays as it is, as the editor's own writes keep it
            }
        }
        text += '\n';
    }
    return text;
}
