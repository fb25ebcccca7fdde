// A freshly opened calculator on a text display, keys pressed by the names
// the command line uses ("2 + 3 * 4 ="), and key-sequence table rows.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>

#include "CalculatorPanel.h"
#include "KeyTokens.h"
#include "TextDisplay.h"

// The display's error texts in Japanese, the language a panel starts in.
constexpr char kShownError[] = "エラー";
constexpr char kShownOverflow[] = "エラー: 桁あふれ";
constexpr char kShownUndefined[] = "エラー: 定義されません";
constexpr char kShownPrecision[] = "エラー: 精度不足";
constexpr char kShownDomain[] = "エラー: 定義域外";

// "Leave this register unchecked" in a table row.
constexpr const char* kAny = nullptr;
constexpr int kAnyOp = -1;

// One row of a key-sequence table: keys in, display and registers out.
struct KeyCase {
    const char* keys;
    const char* display;
    const char* input = kAny;
    const char* accum = kAny;
    int pending = kAnyOp;
    const char* mem1 = kAny;
    const char* mem2 = kAny;
};

inline std::ostream& operator<<(std::ostream& out, const KeyCase& c)
{
    return out << "[" << c.keys << "]";
}

inline std::string Repeat(char c, int count)
{
    return std::string(static_cast<size_t>(count), c);
}

class PanelTest : public ::testing::Test {
protected:
    PanelTest() : m_panel(m_display) { StartAgain(); }

    // The registers are program-wide; every test starts as a new program.
    void StartAgain()
    {
        g_numInput = "";
        g_numAccum = "";
        g_nPendingOp = kOpNone;
        g_numMem1 = "";
        g_numMem2 = "";
        m_panel.Start();
    }

    // Presses blank-separated key names; fails the test on an unknown one.
    void Press(const std::string& keys)
    {
        std::istringstream words(keys);
        std::string token;
        while (words >> token)
            if (!PressKeyToken(m_panel, token.c_str())) {  // a refused paste is a key that changes nothing
                ASSERT_TRUE(IsKeyToken(token.c_str())) << "unknown key " << token;
            }
    }

    std::string Shown() const { return m_display.Text(); }

    // With an error text shown, every key that takes the display as its
    // value (function keys, M+ and M-) keeps that text and leaves every
    // register as it was.
    void ExpectValueKeysChangeNothing(const std::string& shown)
    {
        const std::string input = g_numInput.m_szText;
        const std::string accum = g_numAccum.m_szText;
        const int pending = g_nPendingOp;
        for (const char* key : {"route", "sin()", "cos()", "tan()", "arcsin()", "arccos()", "arctan()", "log10", "exp",
                                "log2", "M1+", "M1-", "M2+", "M2-"}) {
            Press(key);
            EXPECT_EQ(Shown(), shown) << key;
            EXPECT_EQ(g_numInput.m_szText, input) << key;
            EXPECT_EQ(g_numAccum.m_szText, accum) << key;
            EXPECT_EQ(g_nPendingOp, pending) << key;
            EXPECT_STREQ(g_numMem1.m_szText, "") << key;
            EXPECT_STREQ(g_numMem2.m_szText, "") << key;
        }
    }

    // Presses the row's keys and checks what the row names.
    void Check(const KeyCase& c)
    {
        Press(c.keys);
        EXPECT_EQ(Shown(), c.display);
        if (c.input) {
            EXPECT_STREQ(g_numInput.m_szText, c.input) << "entry";
        }
        if (c.accum) {
            EXPECT_STREQ(g_numAccum.m_szText, c.accum) << "accumulator";
        }
        if (c.pending != kAnyOp) {
            EXPECT_EQ(g_nPendingOp, c.pending) << "pending operation";
        }
        if (c.mem1) {
            EXPECT_STREQ(g_numMem1.m_szText, c.mem1) << "M1";
        }
        if (c.mem2) {
            EXPECT_STREQ(g_numMem2.m_szText, c.mem2) << "M2";
        }
    }

    CTextDisplay m_display;
    CCalculatorPanel m_panel;
};

// Runs the rows of a KeyCase table, one fresh calculator each.
class KeySequenceTest : public PanelTest, public ::testing::WithParamInterface<KeyCase> {};
