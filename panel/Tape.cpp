/*
 * Turns what the keys did into tape text and keeps the run's tape. Operands pass through
 * OperandText and NumberExpression, and Combined joins two sides with parentheses chosen by
 * TapeBinding. Between operations CCalculationExpression holds the left side, and Extended reuses
 * it only while the accumulator's text still equals the text Took stored with it. Finished returns
 * the entry and clears that state. CTape keeps at most kTapeKeep entries and bumps its version on
 * each change, and ShortenedTapeText shortens long digit runs for a list.
 */
#include "Tape.h"

#include <cstdio>
#include <utility>

#include "DigitLayout.h"
#include "Registers.h"

std::string TapeLine(const TapeEntry& entry) { return entry.expression + " = " + entry.result; }

const char* OperatorSign(int pendingOp)
{
    switch (pendingOp) {
    case kOpAdd: return "+";
    case kOpSubtract: return "\xE2\x88\x92";  // U+2212: apart from a negative operand's '-'
    case kOpMultiply: return "\xC3\x97";
    case kOpDivide: return "\xC3\xB7";
    case kOpPower: return "^";
    default: return "";
    }
}

std::string OperandText(const char* text)
{
    std::string operand(text);
    // The point goes first, so "-." becomes "-" and then "0", and "12." becomes "12"; the result
    // is never empty, which lets callers read its first character.
    if (!operand.empty() && operand.back() == '.') operand.pop_back();
    if (operand.empty() || operand == "-") return "0";
    return operand;
}

std::string FunctionExpression(KeyAction action, const char* argument, EAngleUnit unit)
{
    const KeyRow* row = FindKeyByAction(action);
    // An action with no row or no tape form writes nothing, which is how non-function keys give
    // "".
    if (row == nullptr || row->tapeForm == nullptr) return std::string();
    const std::string x = OperandText(argument);
    std::string expression;
    for (const char* p = row->tapeForm; *p != '\0'; ++p) {
        // A '#' at the very start of a form (a postfix form such as a factorial) puts a negative
        // operand in parentheses, "(-3)!", so the sign is not read as applying to the result.
        if (*p == '#') expression += p == row->tapeForm && x[0] == '-' ? "(" + x + ")" : x;
        else if (*p == '@') expression += unit == EAngleUnit::Radians ? x + " rad" : x + "\xC2\xB0";
        else expression += *p;
    }
    return expression;
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string ShortenedTapeText(const std::string& text, UiLanguage language)
{
    std::string shown;
    size_t i = 0;
    while (i < text.size()) {
        if (!IsDigit(text[i])) {
            shown += text[i++];
            continue;
        }
        // A number: digits with at most one point between them.
        size_t end = i;
        int digits = 0;
        bool point = false;
        while (end < text.size()) {
            // A point joins the number only once and only when a digit follows it, so "3." ends
            // the number at "3", and "1.2.3" reads as "1.2", then ".", then a new number "3".
            if (IsDigit(text[end])) ++digits;
            else if (text[end] == '.' && !point && end + 1 < text.size() && IsDigit(text[end + 1])) point = true;
            else break;
            ++end;
        }
        if (digits <= kShortenedDigits) {
            shown.append(text, i, end - i);
        } else {
            int kept = 0;
            size_t cut = i;
            while (kept < kShortenedDigits) kept += IsDigit(text[cut++]) ? 1 : 0;
            shown.append(text, i, cut - i);
            char count[32];
            // Counted as the note under the keys counts them (1 ÷ 7: 990).
            const std::string number(text, i, end - i);
            // The count covers the whole number, including the digits the cut dropped, in the
            // wording of the chosen language.
            std::snprintf(count, sizeof count, DigitWordsIn(language).shortened, SignificantDigits(number.c_str()));
            shown += "\xE2\x80\xA6 ";  // "…"
            shown += count;
        }
        i = end;
    }
    return shown;
}

// ---- CCalculationExpression ------------------------------------------------

namespace {

TapeBinding OperatorBinding(int pendingOp)
{
    switch (pendingOp) {
    case kOpMultiply:
    case kOpDivide: return TapeBinding::kProduct;
    case kOpPower: return TapeBinding::kPower;
    default: return TapeBinding::kSum;
    }
}

}  // namespace

TapeExpression NumberExpression(const char* text)
{
    TapeExpression number{OperandText(text), TapeBinding::kAtom};
    if (number.text[0] == '-') number.binding = TapeBinding::kSigned;
    return number;
}

TapeExpression Combined(const TapeExpression& left, int pendingOp, const TapeExpression& right)
{
    const TapeBinding binding = OperatorBinding(pendingOp);
    // A negative number binds more tightly than a sum but less tightly than a power: "-2 + 3"
    // needs no parentheses, but "(-2) ^ 2" does; a power on the left of a power is enclosed
    // because the keys apply the two in order.
    const bool leftInParentheses =
        left.binding < binding || (binding == TapeBinding::kPower && left.binding == TapeBinding::kPower);
    // Every operator binds more tightly than a sign, so a negative number
    // on the right is always in parentheses.
    const bool rightInParentheses = right.binding < TapeBinding::kPower;
    TapeExpression combined{std::string(), binding};
    combined.text = leftInParentheses ? "(" + left.text + ")" : left.text;
    combined.text += ' ';
    combined.text += OperatorSign(pendingOp);
    combined.text += ' ';
    combined.text += rightInParentheses ? "(" + right.text + ")" : right.text;
    return combined;
}

TapeExpression CCalculationExpression::Extended(const char* accumulator, int pendingOp, const char* entry) const
{
    TapeExpression operand = NumberExpression(entry);
    // Any code outside 1..5 has an empty sign, so the entry stands alone.
    if (*OperatorSign(pendingOp) == '\0') return operand;
    // The left side is the expression taken last, while the accumulator
    // still holds its value and the whole stays short; else the
    // accumulator's value, which is what the operation computes with.
    if (!m_left.text.empty() && m_leftValue == accumulator) {
        TapeExpression whole = Combined(m_left, pendingOp, operand);
        // A longer expression falls through to the accumulator's value, which cuts the chain back
        // to bounded length.
        if (whole.text.size() <= kTapeExpressionMaxChars) return whole;
    }
    return Combined(NumberExpression(accumulator), pendingOp, operand);
}

void CCalculationExpression::Took(TapeExpression expression, const char* accumulator)
{
    m_left = std::move(expression);
    m_leftValue = accumulator;
}

TapeEntry CCalculationExpression::Finished(std::string expression, const char* result)
{
    TapeEntry entry{std::move(expression), OperandText(result)};  // an empty product shows nothing; it is 0
    Clear();
    return entry;
}

void CCalculationExpression::Clear()
{
    m_left = TapeExpression();
    m_leftValue.clear();
}

// ---- CTape -----------------------------------------------------------------

void CTape::Add(TapeEntry entry)
{
    // The oldest entry goes first, so the deque never holds more than kTapeKeep.
    if (m_entries.size() >= kTapeKeep) m_entries.pop_front();
    m_entries.push_back(std::move(entry));
    ++m_version;
}

void CTape::Assign(std::deque<TapeEntry> entries)
{
    while (entries.size() > kTapeKeep) entries.pop_front();
    m_entries = std::move(entries);
    ++m_version;
}

void CTape::Remove(size_t index)
{
    // An index past the end changes nothing and leaves the version as it is.
    if (index >= m_entries.size()) return;
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(index));
    ++m_version;
}

void CTape::Clear()
{
    m_entries.clear();
    ++m_version;
}
