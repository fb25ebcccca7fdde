// The tape: the entries key sequences make, through the panel's one entry
// point, and what the bounded list keeps.
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "PanelFixture.h"
#include "Tape.h"

namespace {

// Every entry the panel reports, as "expression = result" lines.
class CTapeLines : public ITapeListener {
public:
    void OnTapeEntry(const TapeEntry& entry) override { lines.push_back(TapeLine(entry)); }
    std::vector<std::string> lines;
};

std::string Joined(const std::vector<std::string>& lines)
{
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

// Reads a written expression under the usual precedence, independently of
// the tape's writer: + and − below × and ÷, below a sign, below ^ (which
// binds to the right), parentheses, numbers as the tape writes them. It
// computes with the engine's + − × ÷ and DecPow in the order it reads, so
// its value equals the recorded result exactly when the text means what
// the keys computed. A text with a function or any other sign is no
// arithmetic expression: Read gives false.
class CPrecedenceReader {
public:
    CPrecedenceReader(const std::string& text, const CPiSource& pi) : m_text(text), m_pi(pi) {}

    bool Read(CDecNumber& value)
    {
        m_at = 0;
        m_ok = true;
        value = Sum();
        return m_ok && Next() == Token::kEnd;
    }

private:
    enum class Token { kNumber, kPlus, kMinus, kTimes, kDivide, kPower, kOpen, kClose, kEnd, kOther };

    // The next token, without taking it; a number's text in m_number.
    Token Next()
    {
        while (m_at < m_text.size() && m_text[m_at] == ' ') ++m_at;
        if (m_at == m_text.size()) return Token::kEnd;
        const std::string rest = m_text.substr(m_at, 2);
        const char c = m_text[m_at];
        m_length = 1;
        if (c == '+') return Token::kPlus;
        if (c == '-') return Token::kMinus;
        if (c == '^') return Token::kPower;
        if (c == '(') return Token::kOpen;
        if (c == ')') return Token::kClose;
        if (m_text.compare(m_at, 3, "\xE2\x88\x92") == 0) return m_length = 3, Token::kMinus;
        if (rest == "\xC3\x97") return m_length = 2, Token::kTimes;
        if (rest == "\xC3\xB7") return m_length = 2, Token::kDivide;
        size_t end = m_at;
        while (end < m_text.size() && (std::isdigit(static_cast<unsigned char>(m_text[end])) || m_text[end] == '.')) ++end;
        if (end == m_at) return Token::kOther;
        m_number = m_text.substr(m_at, end - m_at);
        m_length = end - m_at;
        return Token::kNumber;
    }
    void Take() { m_at += m_length; }

    CDecNumber Sum()
    {
        CDecNumber value = Product();
        for (Token t = Next(); m_ok && (t == Token::kPlus || t == Token::kMinus); t = Next()) {
            Take();
            const CDecNumber right = Product();
            value = t == Token::kPlus ? value + right : value - right;
        }
        return value;
    }
    CDecNumber Product()
    {
        CDecNumber value = Signed();
        for (Token t = Next(); m_ok && (t == Token::kTimes || t == Token::kDivide); t = Next()) {
            Take();
            const CDecNumber right = Signed();
            value = t == Token::kTimes ? value * right : value / right;
        }
        return value;
    }
    CDecNumber Signed()
    {
        if (Next() != Token::kMinus) return Power();
        Take();
        return CDecNumber("0") - Signed();
    }
    CDecNumber Power()
    {
        CDecNumber base = Primary();
        if (!m_ok || Next() != Token::kPower) return base;
        Take();
        CDecNumber result;
        DecPow(m_pi, result, base, Signed());
        return result;
    }
    CDecNumber Primary()
    {
        const Token t = Next();
        if (t == Token::kNumber) {
            Take();
            return CDecNumber(m_number.c_str());
        }
        if (t == Token::kOpen) {
            Take();
            CDecNumber inner = Sum();
            if (Next() == Token::kClose) Take();
            else m_ok = false;
            return inner;
        }
        m_ok = false;
        return CDecNumber();
    }

    const std::string m_text;
    const CPiSource& m_pi;
    size_t m_at = 0;
    size_t m_length = 0;
    std::string m_number;
    bool m_ok = true;
};

// A function's entry ("sin(30°)", "√(2)", "5!", "π") is no arithmetic.
bool WritesAFunction(const std::string& expression)
{
    for (const char* mark : {"\xE2\x88\x9A", "\xCF\x80", "\xC2\xB0", "!"})
        if (expression.find(mark) != std::string::npos) return true;
    for (char c : expression)
        if (std::isalpha(static_cast<unsigned char>(c))) return true;
    return false;
}

}  // namespace

class TapeTest : public PanelTest {
protected:
    TapeTest() { m_panel.SetTapeListener(&m_lines); }

    // The lines the keys recorded, each ended by a line break.
    std::string Recorded(const std::string& keys)
    {
        Press(keys);
        return Joined(m_lines.lines);
    }

    // Each arithmetic entry, read under the usual precedence, has the
    // value of its result.
    void ExpectEveryEntryTrue()
    {
        for (const TapeEntry& entry : m_panel.Tape().Entries()) {
            CDecNumber value;
            if (!CPrecedenceReader(entry.expression, m_panel).Read(value)) {
                EXPECT_TRUE(WritesAFunction(entry.expression)) << "unreadable: " << entry.expression;
                continue;
            }
            EXPECT_TRUE(value == CDecNumber(entry.result.c_str()))
                << TapeLine(entry) << ", but under the usual precedence it is " << value.m_szText;
        }
    }

    CTapeLines m_lines;
};

// The reader itself: the usual precedence, and false for what it cannot read.
TEST_F(TapeTest, ThePrecedenceReaderReadsTheUsualWay)
{
    const std::pair<const char*, const char*> cases[] = {
        {"2 + 3 × 4", "14"},     {"(2 + 3) × 4", "20"},  {"2 − 3 − 4", "-5"},   {"2 − (3 − 4)", "3"},
        {"8 ÷ 4 ÷ 2", "1"},      {"2 ^ 3 ^ 2", "512"},   {"(2 ^ 3) ^ 2", "64"}, {"-2 ^ 2", "-4"},
        {"(-2) ^ 2", "4"},       {"2 ^ (-1)", "0.5"},    {"-5 × 2", "-10"},     {"2 − (-3)", "5"},
        {"((1 + 2) × 3 − 4) ÷ 5", "1"},
    };
    for (const auto& c : cases) {
        CDecNumber value;
        ASSERT_TRUE(CPrecedenceReader(c.first, m_panel).Read(value)) << c.first;
        EXPECT_TRUE(value == CDecNumber(c.second)) << c.first << " gave " << value.m_szText;
    }
    for (const char* text : {"sin(30°)", "(2 + 3", "2 +", "2 3", "√(4)"}) {
        CDecNumber value;
        EXPECT_FALSE(CPrecedenceReader(text, m_panel).Read(value)) << text;
    }
}

struct TapeCase {
    const char* keys;
    const char* entries;  // one "expression = result" a line
};

std::ostream& operator<<(std::ostream& out, const TapeCase& c) { return out << "[" << c.keys << "]"; }

class TapeSequenceTest : public TapeTest, public ::testing::WithParamInterface<TapeCase> {};

TEST_P(TapeSequenceTest, RecordsTheEntries)
{
    const TapeCase& c = GetParam();
    EXPECT_EQ(Recorded(c.keys), c.entries);
    // The tape holds what the listener was told, in the same order.
    std::vector<std::string> kept;
    for (const TapeEntry& entry : m_panel.Tape().Entries()) kept.push_back(TapeLine(entry));
    EXPECT_EQ(Joined(kept), c.entries);
    ExpectEveryEntryTrue();
}

INSTANTIATE_TEST_SUITE_P(Chains, TapeSequenceTest, ::testing::Values(
    TapeCase{"2 + 3 * 4 =", "(2 + 3) × 4 = 20\n"},                     // the keys computed the sum first
    TapeCase{"2 * 3 + 4 =", "2 × 3 + 4 = 10\n"},                       // no parentheses where none are needed
    TapeCase{"2 - 3 * 4 =", "(2 − 3) × 4 = -4\n"},
    TapeCase{"8 - 2 / 3 =", "(8 − 2) ÷ 3 = 2\n"},
    TapeCase{"1 + 2 * 3 - 4 / 5 =", "((1 + 2) × 3 − 4) ÷ 5 = 1\n"},   // as long as the keys made it
    TapeCase{"2 / 4 / 5 =", "2 ÷ 4 ÷ 5 = 0.1\n"},                    // left to right is the usual order
    TapeCase{"2 - 3 + 4 - 1 =", "2 − 3 + 4 − 1 = 2\n"},
    TapeCase{"6 / 3 * 2 =", "6 ÷ 3 × 2 = 4\n"},
    TapeCase{"2 * 3 + 4 * 5 =", "(2 × 3 + 4) × 5 = 50\n"},
    TapeCase{"2 + 3 = =", "2 + 3 = 5\n"},                              // a second = shows no new result
    TapeCase{"2 + 3 = = * 4 =", "2 + 3 = 5\n5 × 4 = 20\n"},
    TapeCase{"8 + 2 = + 5 =", "8 + 2 = 10\n10 + 5 = 15\n"},            // the result goes on
    TapeCase{"8 + 2 = 7 + 1 =", "8 + 2 = 10\n7 + 1 = 8\n"},            // a new entry starts afresh
    TapeCase{"5 * + 3 =", "5 + 3 = 8\n"},                              // the second operator replaces the first
    TapeCase{"2 + 3 / 0 + 1 =", "2 + 3 + 1 = 6\n"},                    // a typed zero on an empty entry is no key
    TapeCase{"9 / 4 - 1 =", "9 ÷ 4 − 1 = 1.25\n"},
    TapeCase{"2 + =", "2 + 0 = 2\n"},                                  // the empty entry counts as zero
    TapeCase{"+ 3 =", "0 + 3 = 3\n"},                                  // so does the empty accumulator
    TapeCase{"5 . + 2 . 5 0 =", "5 + 2.50 = 7.5\n"},                   // operands as typed, less a dangling point
    TapeCase{"- 5 * 2 =", "-5 × 2 = -10\n"},                           // -5 × 2 is (-5) × 2 as well
    TapeCase{"5 - 3 =", "5 − 3 = 2\n"},
    TapeCase{"5 - - 3 =", "-0 − (-3) = 3\n"},                          // "－" on an empty entry replaces the accumulator by -0
    TapeCase{"2 * - 3 =", "-0 × (-3) = 0\n"},
    TapeCase{"8 - 10 = + 3 =", "8 − 10 = -2\n-2 + 3 = 1\n"},
    TapeCase{"2 - paste:-3 =", "2 − (-3) = 5\n"},                      // a negative operand after an operator
    TapeCase{"7 KEY- 2 =", "7 − 2 = 5\n"},                             // the keyboard's minus after a digit subtracts
    TapeCase{"1 + 2 + 3 + 4 + 5 =", "1 + 2 + 3 + 4 + 5 = 15\n"},
    TapeCase{"3 + 4 M1+ 2 = ", "3 + 2 = 5\n"},                         // M+ empties the entry: no operand
    TapeCase{"1 + 1 BS BS 2 =", "1 + 2 = 3\n"}));

// The display shows no result: nothing is recorded.
INSTANTIATE_TEST_SUITE_P(BlankResults, TapeSequenceTest, ::testing::Values(
    TapeCase{"5 * =", ""},
    TapeCase{"5 * = + 3 =", "0 + 3 = 3\n"},
    TapeCase{"2 + 3 * =", ""},
    TapeCase{"3 * paste:banana =", ""}));                               // a refused paste puts nothing in the entry

INSTANTIATE_TEST_SUITE_P(Powers, TapeSequenceTest, ::testing::Values(
    TapeCase{"2 pow(^) 10 =", "2 ^ 10 = 1024\n"},
    TapeCase{"2 pow(^) 3 + 1 =", "2 ^ 3 + 1 = 9\n"},                   // the operator completes the power
    TapeCase{"1 + 2 pow(^) 2 =", "(1 + 2) ^ 2 = 9\n"},                 // a power of the pending sum
    TapeCase{"2 + 3 pow(^) 2 =", "(2 + 3) ^ 2 = 25\n"},
    TapeCase{"2 * 3 pow(^) 2 =", "(2 × 3) ^ 2 = 36\n"},
    TapeCase{"2 pow(^) 3 pow(^) 2 =", "(2 ^ 3) ^ 2 = 64\n"},           // a written power binds to the right
    TapeCase{"2 pow(^) 3 * 2 pow(^) 2 =", "(2 ^ 3 × 2) ^ 2 = 256\n"},
    TapeCase{"3 * 2 pow(^) 2 =", "(3 × 2) ^ 2 = 36\n"},
    TapeCase{"- 2 pow(^) 2 =", "(-2) ^ 2 = 4\n"},                      // -2 ^ 2 would be -4
    TapeCase{"- 2 pow(^) 3 =", "(-2) ^ 3 = -8\n"},
    TapeCase{"2 pow(^) paste:-1 =", "2 ^ (-1) = 0.5\n"},
    TapeCase{"4 pow(^) 0.5 * 3 =", "4 ^ 0.5 × 3 = 6\n"},
    TapeCase{"8 - 10 = pow(^) 2 =", "8 − 10 = -2\n(-2) ^ 2 = 4\n"}));  // a negative result as a base

INSTANTIATE_TEST_SUITE_P(Functions, TapeSequenceTest, ::testing::Values(
    TapeCase{"30 sin()", "sin(30°) = 0.5\n"},
    TapeCase{"60 cos()", "cos(60°) = 0.5\n"},
    TapeCase{"45 tan()", "tan(45°) = 1\n"},
    TapeCase{"- 30 sin()", "sin(-30°) = -0.5\n"},
    TapeCase{"0.5 arcsin()", "arcsin(0.5) = 30\n"},
    TapeCase{"- 1 arccos()", "arccos(-1) = 180\n"},
    TapeCase{"1 arctan()", "arctan(1) = 45\n"},
    TapeCase{"9 route", "√(9) = 3\n"},
    TapeCase{"100 log10", "log10(100) = 2\n"},
    TapeCase{"exp", "exp(0) = 1\n"},                                   // the opening "0"
    TapeCase{"5 log2", "5! = 120\n"},                                  // the factorial key
    TapeCase{"2 + 2 = route", "2 + 2 = 4\n√(4) = 2\n"},                // of the result shown
    TapeCase{"30 sin() arcsin()", "sin(30°) = 0.5\narcsin(0.5) = 30\n"},
    TapeCase{"9 route + 1 =", "√(9) = 3\n3 + 1 = 4\n"},                // the result is the next operand
    TapeCase{"5 + 9 route =", "√(9) = 3\n"},                           // the key drops the addition; = computes nothing
    TapeCase{"2 + 3 + 9 route * 2 =", "√(9) = 3\n3 × 2 = 6\n"},
    TapeCase{"2 + 7 = route * 2 + 1 =", "2 + 7 = 9\n√(9) = 3\n3 × 2 + 1 = 7\n"},
    TapeCase{"5 log2 + 1 * 2 =", "5! = 120\n(120 + 1) × 2 = 242\n"},
    TapeCase{"30 sin() 5 + 1 =", "sin(30°) = 0.5\n0.55 + 1 = 1.55\n"}, // a digit goes on with the result
    TapeCase{"5 + 3 BS sin()", ""},                                    // the empty display's shortcut shows no result
    TapeCase{"5 + 3 BS sin() =", "5 + 0 = 5\n"}));

INSTANTIATE_TEST_SUITE_P(ClearAndErrors, TapeSequenceTest, ::testing::Values(
    TapeCase{"2 + 3 C 4 * 5 =", "4 × 5 = 20\n"},
    TapeCase{"2 + 3 * C + 3 =", "0 + 3 = 3\n"},
    TapeCase{"1 / 0 =", ""},                                           // undone: nothing recorded
    TapeCase{"1 / 0 = C 6 / 3 =", "6 ÷ 3 = 2\n"},
    TapeCase{"2 + 5 / 0 = BS 2 =", "(2 + 5) ÷ 2 = 3.5\n"},              // the undone key leaves the expression as it was
    TapeCase{"2 + 5 / . + 2 =", "(2 + 5) ÷ 0.2 = 35\n"},               // an undone operator too; the entry goes on
    TapeCase{"1 + 2 * 3 / 0 = BS 2 =", "(1 + 2) × 3 ÷ 2 = 4.5\n"},
    TapeCase{"2 + 3 pow(^) - 1 = C 2 + 3 pow(^) 2 =", "(2 + 3) ^ 2 = 25\n"},
    TapeCase{"- 8 pow(^) 0.5 =", ""},
    TapeCase{"0 pow(^) - 1 =", ""},
    TapeCase{"- 4 route", ""},
    TapeCase{"log10", ""},
    TapeCase{"90 tan()", ""},
    TapeCase{"2 arcsin() C 0.5 arcsin()", "arcsin(0.5) = 30\n"}));

INSTANTIATE_TEST_SUITE_P(PastesAndMemories, TapeSequenceTest, ::testing::Values(
    TapeCase{"3 * paste:1,000.5 =", "3 × 1000.5 = 3001.5\n"},          // the number the paste puts in the entry
    TapeCase{"5 M1< C 2 + M1> =", "2 + 5 = 7\n"},
    TapeCase{"5 + M2> =", "5 + 0 = 5\n"},                              // the empty memory is the empty entry
    TapeCase{"5 M1< + 3 =", "0 + 3 = 3\n"},                            // the store emptied the entry
    TapeCase{"5 M1< C 2 + M1> * 3 =", "(2 + 5) × 3 = 21\n"},
    TapeCase{"5 M1- C 2 * M1> =", "2 × (-5) = -10\n"},
    TapeCase{"2 + 3 = M1+ 4 * M1> - 1 =", "2 + 3 = 5\n4 × 5 − 1 = 19\n"}));

// Every character of 999-digit operands and results is kept.
TEST_F(TapeTest, KeepsWholeLongNumbers)
{
    const std::string nines = Repeat('9', 999);
    const std::string fraction = "0." + Repeat('3', 998);
    Press("paste:" + nines + " - paste:" + nines.substr(1) + " = paste:" + fraction + " * 3 =");
    ASSERT_EQ(m_lines.lines.size(), 2u);
    EXPECT_EQ(m_lines.lines[0], nines + " − " + nines.substr(1) + " = 9" + Repeat('0', 998));
    EXPECT_EQ(m_lines.lines[1], fraction + " × 3 = 0." + Repeat('9', 998));
}

TEST_F(TapeTest, PiIsWrittenAsItsSignAndItsValueWhole)
{
    Press("PI + 1 =");
    ASSERT_EQ(m_lines.lines.size(), 2u);
    EXPECT_EQ(m_lines.lines[0], std::string("π = ") + kPi);
    EXPECT_EQ(m_lines.lines[1].substr(0, 11), "3.141592653");
    EXPECT_EQ(m_lines.lines[1].size(), std::string(kPi).size() + std::string(" + 1 = ").size() + std::string(kPi).size());
}

TEST_F(TapeTest, AnOverflowRecordsNothingAndLeavesTheChain)
{
    const std::string nines = Repeat('9', 999);
    EXPECT_EQ(Recorded("paste:" + nines + " * 10 = BS BS 1 ="), nines + " × 1 = " + nines + "\n");
}

// A chain of long operands never grows past the bound: the left side
// becomes the value the accumulator holds, so the entry stays true.
TEST_F(TapeTest, ALongChainStartsAgainFromItsValue)
{
    const std::string operand = "0." + Repeat('1', 998);
    std::string keys;
    for (int i = 0; i < 40; ++i) keys += "paste:" + operand + " + ";
    keys += "1 =";
    Press(keys);
    ASSERT_EQ(m_lines.lines.size(), 1u);
    const TapeEntry& entry = m_panel.Tape().At(0);
    EXPECT_EQ(entry.result, Shown());
    EXPECT_LE(entry.expression.size(), kTapeExpressionMaxChars);
    // The expression is some partial sum, then the operands after it.
    const size_t first = entry.expression.find(" + ");
    ASSERT_NE(first, std::string::npos);
    const std::string head = entry.expression.substr(0, first);
    int terms = 0;
    CDecNumber sum;
    while (terms < 40 && head != sum.m_szText) {
        sum = sum + CDecNumber(operand.c_str());
        ++terms;
    }
    ASSERT_GT(terms, 1) << head;
    ASSERT_LT(terms, 40) << head;
    std::string rest;
    for (int i = terms; i < 40; ++i) rest += " + " + operand;
    EXPECT_EQ(entry.expression, head + rest + " + 1");
}

TEST_F(TapeTest, KeepsTheLastThousandEntries)
{
    for (int i = 1; i <= 1005; ++i) Press(std::to_string(i) + " + 0 =");
    const CTape& tape = m_panel.Tape();
    ASSERT_EQ(tape.Size(), CTape::kTapeKeep);
    EXPECT_EQ(TapeLine(tape.At(0)), "6 + 0 = 6");
    EXPECT_EQ(TapeLine(tape.At(tape.Size() - 1)), "1005 + 0 = 1005");
    EXPECT_EQ(m_lines.lines.size(), 1005u);
}

TEST(Tape, RemoveClearAndAssignChangeTheVersion)
{
    CTape tape;
    tape.Add({"1 + 1", "2"});
    tape.Add({"2 + 2", "4"});
    tape.Add({"3 + 3", "6"});
    const uint64_t added = tape.Version();
    tape.Remove(1);
    ASSERT_EQ(tape.Size(), 2u);
    EXPECT_EQ(tape.At(1).result, "6");
    EXPECT_GT(tape.Version(), added);
    tape.Remove(5);  // no such entry: nothing changes
    EXPECT_EQ(tape.Size(), 2u);
    tape.Clear();
    EXPECT_EQ(tape.Size(), 0u);
    std::deque<TapeEntry> many(CTape::kTapeKeep + 10, TapeEntry{"1 + 1", "2"});
    many.back() = {"9 + 9", "18"};
    tape.Assign(many);
    EXPECT_EQ(tape.Size(), CTape::kTapeKeep);
    EXPECT_EQ(tape.At(tape.Size() - 1).result, "18");
}

struct FunctionTextCase {
    KeyAction action;
    const char* argument;
    const char* expression;
    EAngleUnit unit = EAngleUnit::Degrees;
};

TEST(Tape, FunctionExpressions)
{
    const FunctionTextCase cases[] = {
        {KeyAction::kSqrt, "2", "√(2)"},           {KeyAction::kSin, "30", "sin(30°)"},
        {KeyAction::kCos, "", "cos(0°)"},          {KeyAction::kTan, "5.", "tan(5°)"},
        {KeyAction::kPi, "7", "π"},                {KeyAction::kArcSin, "0.5", "arcsin(0.5)"},
        {KeyAction::kArcCos, "-1", "arccos(-1)"},  {KeyAction::kArcTan, "1", "arctan(1)"},
        {KeyAction::kLog10, "7", "log10(7)"},      {KeyAction::kExp, "1", "exp(1)"},
        {KeyAction::kFactorial, "20", "20!"},      {KeyAction::kFactorial, "-0", "(-0)!"},
        {KeyAction::kLn, "2", "ln(2)"},            {KeyAction::kLn, "0.5", "ln(0.5)"},
        {KeyAction::kSin, "1", "sin(1 rad)", EAngleUnit::Radians},
        {KeyAction::kCos, "", "cos(0 rad)", EAngleUnit::Radians},
        {KeyAction::kTan, "-2.5", "tan(-2.5 rad)", EAngleUnit::Radians},
        {KeyAction::kArcSin, "1", "arcsin(1)", EAngleUnit::Radians},
        {KeyAction::kLn, "2", "ln(2)", EAngleUnit::Radians},
        {KeyAction::kAdd, "1", ""},
    };
    for (const FunctionTextCase& c : cases)
        EXPECT_EQ(FunctionExpression(c.action, c.argument, c.unit), c.expression) << c.expression;
}

TEST(Tape, ShortensLongNumbersForTheList)
{
    const std::string pi = kPi;
    const std::string nines = std::string(999, '9');
    struct Case {
        std::string text;
        UiLanguage language;
        std::string shown;
    };
    const Case cases[] = {
        {"2 + 3 × 4 = 20", UiLanguage::kJapanese, "2 + 3 × 4 = 20"},
        {"π = " + pi, UiLanguage::kJapanese, "π = 3.14159265358979323846… (999 桁)"},
        {"π = " + pi, UiLanguage::kEnglish, "π = 3.14159265358979323846… (999 digits)"},
        {"sin(" + nines + "°)", UiLanguage::kJapanese, "sin(999999999999999999999… (999 桁)°)"},
        {"-0." + std::string(30, '1') + " × 2.", UiLanguage::kEnglish, "-0.11111111111111111111… (30 digits) × 2."},
        {"1 ÷ 7 = 0." + std::string(990, '1'), UiLanguage::kJapanese, "1 ÷ 7 = 0.11111111111111111111… (990 桁)"},
        {"123456789012345678901", UiLanguage::kJapanese, "123456789012345678901"},   // 21 digits stay whole
        {"1234567890123456789012", UiLanguage::kJapanese, "123456789012345678901… (22 桁)"},
        {"", UiLanguage::kJapanese, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ShortenedTapeText(c.text, c.language), c.shown) << c.shown;
}
