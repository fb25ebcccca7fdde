// The full-digit layout of a displayed text: a one-line summary (sign,
// integer, decimal and significant digits) and rows of digits in groups of
// ten, each row led by the position of its first digit. Decimals count from
// the point rightwards (1, 2, ...), integer digits from the point leftwards;
// a number without a point counts from its last digit. The digits window
// and the command line's --digits both show this layout.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "UiText.h"

constexpr int kDigitGroup = 10;           // digits between two gaps
constexpr int kDefaultDigitsPerRow = 50;  // the command line's rows

// How many digits a row of this many fixed-pitch characters holds: whole
// groups of ten beside the position field, at least one digit.
int DigitsPerRow(int columns);

// One row of the layout. numberFrom is where the row's number characters
// (sign, digits, point) begin, after the position and the gap;
// std::string::npos on a row that holds no number (an error text).
struct DigitRow {
    std::string text;
    size_t numberFrom = std::string::npos;
};

struct DigitLayout {
    bool number = false;  // false: an error text, shown as it is, or an empty text
    std::string summary;  // "整数 1 桁 / 小数 998 桁 / 有効 999 桁", "負の数 / ..." when negative (in Japanese)
    std::vector<DigitRow> rows;
};

// The layout of text in rows of at most digitsPerRow digits (less than
// kDigitGroup splits the groups). An empty text has no rows; an error text
// is one row holding the text as it is. The summary is in language.
DigitLayout LayoutDigits(const char* text, int digitsPerRow, UiLanguage language = UiLanguage::kJapanese);

// Significant digits of a number: from its first non-zero digit to its
// last digit (a zero counts one). 0 for a text without digits or that is
// no number.
int SignificantDigits(const char* text);

// The note under the keys: "有効 999 桁"; empty for an error text or an
// empty display. ("significant digits: 999" in English.)
std::string SignificantDigitsNote(const char* text, UiLanguage language = UiLanguage::kJapanese);

// The display and both memories laid out, one entry per line. numberFrom is
// where the line's number characters begin (std::string::npos on a line that
// holds none: a summary, a label, an error text); section says whose line it
// is (0 the display, 1 M1, 2 M2).
struct DigitLine {
    std::string text;
    int section = 0;
    size_t numberFrom = std::string::npos;
};

// Lines of the digits window (showEmptyMemories: "M1: 空") and of the
// command line (memories only when they hold a value). A memory's summary
// line is led by its label ("M1: 整数 1 桁 / ..."), with an empty line
// before it.
std::vector<DigitLine> DigitReport(const char* display, const char* mem1, const char* mem2, int digitsPerRow,
                                   bool showEmptyMemories, UiLanguage language = UiLanguage::kJapanese);

// The lines joined by lineEnd, one after each line but the last.
std::string JoinDigitLines(const std::vector<DigitLine>& lines, const char* lineEnd);

// The plain number in a selection of the report, from (firstLine,
// firstColumn) up to, not including, (lastLine, lastColumn): its sign,
// digits and point, without the gaps, positions and labels.
std::string SelectedNumber(const std::vector<DigitLine>& lines, size_t firstLine, size_t firstColumn, size_t lastLine,
                           size_t lastColumn);
