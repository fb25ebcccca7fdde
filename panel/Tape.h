// The tape of a run's calculations: the expression of the calculation in
// progress, built from what the keys did, and one entry for each result
// shown. The panel feeds it; the history window and `kelvane --tape` read
// the entries. No window system here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

#include "AngleUnit.h"
#include "KeyTable.h"
#include "UiText.h"

// One calculation: "(2 + 3) × 4" and "20". Both keep every character of their
// numbers.
struct TapeEntry {
    std::string expression;
    std::string result;

    bool operator==(const TapeEntry& other) const { return expression == other.expression && result == other.result; }
};

// "expression = result": one entry as the command line prints it, the copy
// commands copy it and the history file keeps it.
std::string TapeLine(const TapeEntry& entry);

// The operators' signs as the expression writes them: + − × ÷ ^ for the
// pending-operation codes 1..5; "" for any other code.
const char* OperatorSign(int pendingOp);

// A number as an operand of the expression: the register's text without a
// dangling point, and "0" for the empty entry or a lone sign, which count as
// zero in the arithmetic.
std::string OperandText(const char* text);

// What a function key writes for its argument: "sin(30°)", "sin(1 rad)"
// (the angle in the unit the keys work in), "√(2)", "ln(2)", "20!", "π"; ""
// for a key that is no function key.
std::string FunctionExpression(KeyAction action, const char* argument, EAngleUnit unit = EAngleUnit::Degrees);

// A text of the tape as a list shows it: each number of more than
// kShortenedDigits digits keeps its first ones, then "…" and its count of
// digits: "3.14159265358979323846… (999 桁)".
constexpr int kShortenedDigits = 21;
std::string ShortenedTapeText(const std::string& text, UiLanguage language);

// How tightly an expression holds together under the usual precedence,
// loosest first: a sum, a product, a negative number, a power, a number or
// a function. A side that binds more loosely than its operator is written
// in parentheses: "(2 + 3) × 4", "(-2) ^ 2", "(2 ^ 3) ^ 2" (a power binds to
// the right, the keys to the left).
enum class TapeBinding { kSum, kProduct, kSigned, kPower, kAtom };

// An expression and how tightly it binds.
struct TapeExpression {
    std::string text;
    TapeBinding binding = TapeBinding::kAtom;
};

// A number as an expression: OperandText, binding as a negative number when
// it has a sign.
TapeExpression NumberExpression(const char* text);

// left (operator) right, each side in parentheses where the usual
// precedence would read it otherwise: the left one when it binds more
// loosely than the operator (or as loosely, for a power), the right one,
// a number, when it is negative ("2 − (-3)"). pendingOp is one of the
// codes 1..5.
TapeExpression Combined(const TapeExpression& left, int pendingOp, const TapeExpression& right);

// An expression in progress is cut back to the value it stands for before
// it would grow past this many characters (a chain of at least seven
// operands of 999 digits), so that an endless chain of keys takes bounded
// memory and every entry stays a true statement.
constexpr size_t kTapeExpressionMaxChars = 8192;

// The expression of the calculation in progress. The panel asks it for the
// expression an operation makes before the operation runs, and tells it
// what the accumulator holds afterwards; an expression that no longer
// stands for the accumulator (C, a minus that starts a new number, a key
// that replaced it) restarts from the accumulator's value.
class CCalculationExpression {
public:
    // The expression after completing the pending operation on the entry:
    // the left side (what the accumulator holds) followed by the operator's
    // sign and the entry as an operand; the entry alone when nothing is
    // pending.
    TapeExpression Extended(const char* accumulator, int pendingOp, const char* entry) const;
    // The accumulator now holds the value of expression.
    void Took(TapeExpression expression, const char* accumulator);
    // The calculation is complete: its entry; the expression starts afresh.
    TapeEntry Finished(std::string expression, const char* result);
    void Clear();

private:
    TapeExpression m_left;    // the expression the accumulator holds the value of
    std::string m_leftValue;  // the accumulator's text when m_left was taken
};

// The entries of a run, oldest first, and a count of their changes. Holds
// the last kTapeKeep; the window shows them all, the history file keeps the
// last kTapeFileEntries.
class CTape {
public:
    static constexpr size_t kTapeKeep = 1000;

    void Add(TapeEntry entry);
    // Replaces every entry (the history read at start).
    void Assign(std::deque<TapeEntry> entries);
    void Remove(size_t index);
    void Clear();

    const std::deque<TapeEntry>& Entries() const { return m_entries; }
    size_t Size() const { return m_entries.size(); }
    const TapeEntry& At(size_t index) const { return m_entries[index]; }
    // Counts every change (an entry added, removed, cleared, assigned), so a
    // writer can tell whether the tape changed since it last wrote.
    uint64_t Version() const { return m_version; }

private:
    std::deque<TapeEntry> m_entries;
    uint64_t m_version = 0;
};

// Told of every entry as it is recorded.
class ITapeListener {
public:
    virtual ~ITapeListener() {}
    virtual void OnTapeEntry(const TapeEntry& entry) = 0;
};
