#include "DigitLayout.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "NumberText.h"
#include "UiText.h"

namespace {

constexpr int kMinPositionWidth = 4;  // positions up to 9999 without shifting the digits
constexpr int kGapWidth = 2;          // between the position and the digits

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A number text split at its point ("-", "5.", ".", "-.5" as typed
// included). Anything else (an error text, the empty text) is no number here.
struct NumberParts {
    bool negative = false;
    std::string_view integer;  // digits before the point
    bool point = false;
    std::string_view decimals;  // digits after it
};

bool SplitNumber(const char* text, NumberParts& parts)
{
    NumberText read;
    if (text == nullptr || *text == '\0' || !ReadNumberText(text, std::strlen(text), read)) return false;
    parts.negative = read.negative;
    parts.integer = std::string_view(read.integer, size_t(read.integerDigits));
    parts.point = read.point;
    parts.decimals = std::string_view(read.fraction, size_t(read.fractionDigits));
    return true;
}

int CountDigitsOf(int value)
{
    int count = 1;
    while (value >= 10) {
        value /= 10;
        ++count;
    }
    return count;
}

std::string Format(const char* format, int a, int b = 0, int c = 0)
{
    char text[256];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

std::string PositionField(int position, int width)
{
    std::string field = position > 0 ? std::to_string(position) : std::string();
    return std::string(static_cast<size_t>(width) - std::min(field.size(), static_cast<size_t>(width)), ' ') + field;
}

// Digits of one row with a gap before each digit that begins a group of ten
// (not before the row's first digit). startsGroup(k): digit k of the row
// begins a group.
template <class StartsGroup>
std::string GroupedDigits(std::string_view digits, StartsGroup startsGroup)
{
    std::string row;
    row.reserve(digits.size() + digits.size() / kDigitGroup + 1);
    for (size_t k = 0; k < digits.size(); ++k) {
        if (k > 0 && startsGroup(k)) row += ' ';
        row += digits[k];
    }
    return row;
}

}  // namespace

int DigitsPerRow(int columns)
{
    const int room = columns - kMinPositionWidth - kGapWidth;
    const int groups = (room + 1) / (kDigitGroup + 1);  // ten digits and a gap each, the last without its gap
    if (groups >= 1) return groups * kDigitGroup;
    return std::max(1, room - 1);  // a row shorter than a group may hold one gap
}

int SignificantDigits(const char* text)
{
    NumberText parts;
    if (text == nullptr || !ReadNumberText(text, std::strlen(text), parts) || parts.Digits() == 0) return 0;
    return parts.IsZero() ? 1 : parts.Digits() - parts.leadingZeros;
}

std::string SignificantDigitsNote(const char* text, UiLanguage language)
{
    NumberParts parts;
    if (!SplitNumber(text, parts)) return std::string();
    return Format(DigitWordsIn(language).note, SignificantDigits(text));
}

DigitLayout LayoutDigits(const char* text, int digitsPerRow, UiLanguage language)
{
    DigitLayout layout;
    NumberParts parts;
    if (!SplitNumber(text, parts)) {
        if (text != nullptr && *text != '\0') layout.rows.push_back(DigitRow{text, std::string::npos});
        return layout;
    }
    layout.number = true;
    const int integerDigits = static_cast<int>(parts.integer.size());
    const int decimalDigits = static_cast<int>(parts.decimals.size());
    const DigitWords& words = DigitWordsIn(language);
    layout.summary = (parts.negative ? std::string(words.negative) + " / " : std::string()) +
                     Format(words.counts, integerDigits, decimalDigits, SignificantDigits(text));

    const int perRow = std::max(1, digitsPerRow);
    const int width = std::max(kMinPositionWidth, CountDigitsOf(std::max(integerDigits, decimalDigits)));
    const size_t numberFrom = static_cast<size_t>(width) + 1;  // the gap's second column takes the sign

    // Integer digits: rows end where the positions counted from the point
    // reach a multiple of perRow, so the top row may be short. With several
    // rows they are right-aligned, so that the groups stand in columns.
    std::vector<std::pair<int, std::string>> integerRows;  // position of the first digit, grouped digits
    for (int top = integerDigits; top > 0;) {
        const int bottom = (top - 1) / perRow * perRow + 1;  // lowest position in this row
        const std::string_view digits =
            parts.integer.substr(static_cast<size_t>(integerDigits - top), static_cast<size_t>(top - bottom + 1));
        integerRows.emplace_back(
            top, GroupedDigits(digits, [top](size_t k) { return (top - static_cast<int>(k)) % kDigitGroup == 0; }));
        top = bottom - 1;
    }
    size_t alignTo = 0;
    if (integerRows.size() > 1)
        for (const auto& row : integerRows) alignTo = std::max(alignTo, row.second.size());
    if (integerRows.empty()) integerRows.emplace_back(0, std::string());  // "-", ".", "-.5": the sign and point alone
    for (size_t r = 0; r < integerRows.size(); ++r) {
        std::string digits = integerRows[r].second;
        if (digits.size() < alignTo) digits.insert(0, alignTo - digits.size(), ' ');
        if (r + 1 == integerRows.size() && parts.point) digits += '.';
        std::string row = PositionField(integerRows[r].first, width) + std::string(kGapWidth, ' ') + digits;
        if (r == 0 && parts.negative) {
            // The sign stands just left of the first digit (or of the point).
            const size_t first = row.find_first_not_of(' ', numberFrom + 1);
            row[first == std::string::npos ? numberFrom : first - 1] = '-';
        }
        layout.rows.push_back(DigitRow{row, numberFrom});
    }

    for (int first = 1; first <= decimalDigits; first += perRow) {
        const std::string_view digits = parts.decimals.substr(static_cast<size_t>(first - 1),
                                                              static_cast<size_t>(std::min(perRow, decimalDigits - first + 1)));
        layout.rows.push_back(DigitRow{
            PositionField(first, width) + std::string(kGapWidth, ' ') +
                GroupedDigits(digits, [first](size_t k) { return (first - 1 + static_cast<int>(k)) % kDigitGroup == 0; }),
            numberFrom});
    }
    return layout;
}

namespace {

void AppendSection(std::vector<DigitLine>& lines, int section, const char* label, const char* text, int digitsPerRow,
                   bool showEmpty, UiLanguage language)
{
    const bool empty = text == nullptr || *text == '\0';
    if (empty && (label == nullptr || !showEmpty)) return;
    const DigitLayout layout = LayoutDigits(text, digitsPerRow, language);
    if (!lines.empty()) lines.push_back(DigitLine{std::string(), section, std::string::npos});
    if (label != nullptr) {
        std::string head = std::string(label) + ": ";
        if (empty) head += DigitWordsIn(language).memoryEmpty;
        else if (layout.number) head += layout.summary;
        lines.push_back(DigitLine{head, section, std::string::npos});
    } else if (layout.number) {
        lines.push_back(DigitLine{layout.summary, section, std::string::npos});
    }
    for (const DigitRow& row : layout.rows) lines.push_back(DigitLine{row.text, section, row.numberFrom});
}

}  // namespace

std::vector<DigitLine> DigitReport(const char* display, const char* mem1, const char* mem2, int digitsPerRow,
                                   bool showEmptyMemories, UiLanguage language)
{
    std::vector<DigitLine> lines;
    AppendSection(lines, 0, nullptr, display, digitsPerRow, showEmptyMemories, language);
    AppendSection(lines, 1, "M1", mem1, digitsPerRow, showEmptyMemories, language);
    AppendSection(lines, 2, "M2", mem2, digitsPerRow, showEmptyMemories, language);
    return lines;
}

std::string JoinDigitLines(const std::vector<DigitLine>& lines, const char* lineEnd)
{
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += lineEnd;
        text += lines[i].text;
    }
    return text;
}

std::string SelectedNumber(const std::vector<DigitLine>& lines, size_t firstLine, size_t firstColumn, size_t lastLine,
                           size_t lastColumn)
{
    std::string number;
    int section = -1;
    for (size_t i = firstLine; i <= lastLine && i < lines.size(); ++i) {
        const DigitLine& line = lines[i];
        if (line.numberFrom == std::string::npos) continue;
        if (section >= 0 && line.section != section) break;  // one number at a time
        size_t from = std::max(i == firstLine ? firstColumn : 0, line.numberFrom);
        size_t to = std::min(i == lastLine ? lastColumn : line.text.size(), line.text.size());
        bool took = false;
        for (size_t c = from; c < to; ++c) {
            const char ch = line.text[c];
            if (IsDigit(ch) || ch == '.' || ch == '-') {
                number += ch;
                took = true;
            }
        }
        if (took) section = line.section;
    }
    return number;
}
