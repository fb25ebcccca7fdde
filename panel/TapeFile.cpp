/*
 * Writes the tape as "expression = result" lines ended by CR LF and reads such text back.
 * ReadTapeText splits the bytes into lines, drops a trailing CR and passes each line to
 * ReadTapeLine. ReadTapeLine checks the length, the " = " split, the UTF-8 form of the expression
 * and that the result is a kept number text. Only the last kTapeFileEntries lines that pass are
 * kept.
 */
#include "TapeFile.h"

#include <cstdint>
#include <cstdio>
#include <utility>

#include "KeptNumbers.h"

std::string TapeText(const std::deque<TapeEntry>& entries, size_t count)
{
    std::string text;
    // A count of 0 gives "", and a count larger than the tape gives every entry.
    const size_t first = entries.size() > count ? entries.size() - count : 0;
    for (size_t i = first; i < entries.size(); ++i) {
        text += TapeLine(entries[i]);
        text += "\r\n";
    }
    return text;
}

std::string SavedHistoryFileName(int year, int month, int day)
{
    char name[64];
    std::snprintf(name, sizeof name, "Kelvane-history-%04d-%02d-%02d.txt", year, month, day);
    return name;
}

namespace {

// Well-formed UTF-8 (no overlong forms, surrogates or code points past
// U+10FFFF) with no control character, C0, DEL or C1.
bool IsPlainUtf8(std::string_view text)
{
    size_t i = 0;
    while (i < text.size()) {
        const uint8_t lead = static_cast<uint8_t>(text[i]);
        if (lead < 0x80) {
            if (lead < 0x20 || lead == 0x7F) return false;
            ++i;
            continue;
        }
        size_t length;
        uint32_t code;
        uint32_t least;
        // The 0xC0 and 0xC1 lead bytes can only make overlong forms, and leads past 0xF4 can only
        // make code points past U+10FFFF; least rejects the other overlong forms, for example E0
        // 80 80, which decodes to 0.
        if (lead >= 0xC2 && lead <= 0xDF) length = 2, code = lead & 0x1F, least = 0x80;
        else if (lead >= 0xE0 && lead <= 0xEF) length = 3, code = lead & 0x0F, least = 0x800;
        else if (lead >= 0xF0 && lead <= 0xF4) length = 4, code = lead & 0x07, least = 0x10000;
        else return false;
        // A sequence cut off at the end of the text fails here, before any read past it.
        if (text.size() - i < length) return false;
        for (size_t k = 1; k < length; ++k) {
            const uint8_t next = static_cast<uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = code << 6 | (next & 0x3F);
        }
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        if (code >= 0x80 && code <= 0x9F) return false;
        i += length;
    }
    return true;
}

}  // namespace

bool ReadTapeLine(std::string_view line, TapeEntry& entry)
{
    if (line.size() > kTapeLineMaxBytes) return false;
    // An expression holds no '=', so the first " = " is the only split; a match at 0 means the
    // expression would be empty.
    const size_t equals = line.find(" = ");
    if (equals == 0 || equals == std::string_view::npos) return false;
    const std::string_view expression = line.substr(0, equals);
    const std::string_view result = line.substr(equals + 3);
    if (expression.size() > kTapeExpressionMaxChars || expression.find('=') != std::string_view::npos) return false;
    if (!IsPlainUtf8(expression) || !IsKeptNumberText(std::string(result))) return false;
    entry.expression.assign(expression);
    entry.result.assign(result);
    return true;
}

std::deque<TapeEntry> ReadTapeText(std::string_view bytes, bool startsInsideLine)
{
    std::deque<TapeEntry> entries;
    size_t at = 0;
    // When the tail holds no line end at all, everything is skipped and nothing is read.
    if (startsInsideLine) {
        const size_t end = bytes.find('\n');
        at = end == std::string_view::npos ? bytes.size() : end + 1;
    } else if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        at = 3;
    }
    while (at < bytes.size()) {
        size_t end = bytes.find('\n', at);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(at, end - at);
        // Removes the CR of a CR LF end; a lone LF needs nothing.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        TapeEntry entry;
        if (ReadTapeLine(line, entry)) {
            // Lines that fail do not count, so the window holds the last 200 valid lines.
            if (entries.size() == kTapeFileEntries) entries.pop_front();
            entries.push_back(std::move(entry));
        }
        at = end + 1;
    }
    return entries;
}
