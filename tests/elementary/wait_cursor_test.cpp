// Every elementary function but the angle reduction shows the wait cursor
// for its whole run, and the calls nest.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "ElementaryFixture.h"
#include "WaitCursor.h"

namespace {

// Counts Begin and End calls and tracks the live nesting in m_nDepth, keeping the highest depth
// reached in m_nDeepest. A balanced run leaves m_nDepth at 0.
class CCountingCursor : public IWaitCursor {
public:
    void Begin() override
    {
        ++m_nBegins;
        ++m_nDepth;
        // The maximum is taken after the increment, so a single Begin with no nesting inside it
        // records a depth of 1.
        m_nDeepest = std::max(m_nDeepest, m_nDepth);
    }
    void End() override
    {
        ++m_nEnds;
        --m_nDepth;
    }

    int m_nBegins = 0;
    int m_nEnds = 0;
    int m_nDepth = 0;
    int m_nDeepest = 0;
};

class WaitCursorTest : public ElementaryTest {
protected:
    // The fixture installs its own counter for its whole lifetime. The destructor uninstalls it
    // before m_cursor is destroyed along with the fixture.
    WaitCursorTest() { InstallWaitCursor(&m_cursor); }
    ~WaitCursorTest() override { InstallWaitCursor(nullptr); }

    CCountingCursor m_cursor;
};

struct CursorCase {
    const char* what;
    // Each call receives the fixture's m_wnd as its pi source and writes its result into the
    // shared r.
    std::function<void(const CPiSource&)> call;
    int deepest;  // nesting of the cursor: 1 for a call that calls no other function
};

TEST_F(WaitCursorTest, EachFunctionHoldsTheCursorForItsRun)
{
    CDecNumber r;
    const CursorCase cases[] = {
        {"sqrt", [&](const CPiSource& w) { DecSqrt(w, r, CDecNumber("2")); }, 1},
        {"sqrt of a negative", [&](const CPiSource& w) { DecSqrt(w, r, CDecNumber("-2")); }, 1},
        {"sin", [&](const CPiSource& w) { DecSin(w, r, CDecNumber("0.5")); }, 1},
        {"cos", [&](const CPiSource& w) { DecCos(w, r, CDecNumber("0.5")); }, 1},
        {"arcsin through the root", [&](const CPiSource& w) { DecArcSin(w, r, CDecNumber("1")); }, 2},
        {"arccos", [&](const CPiSource& w) { DecArcCos(w, r, CDecNumber("-1")); }, 3},
        {"arctan halving the angle", [&](const CPiSource& w) { DecArcTan(w, r, CDecNumber("0.75")); }, 2},
        {"exp of a negative", [&](const CPiSource& w) { DecExp(w, r, CDecNumber("-0.5")); }, 2},
        {"ln", [&](const CPiSource& w) { DecLn(w, r, CDecNumber("3")); }, 1},
        {"log10", [&](const CPiSource& w) { DecLog10(w, r, CDecNumber("3")); }, 2},
        {"pow through ln and exp", [&](const CPiSource& w) { DecPow(w, r, CDecNumber("2"), CDecNumber("0.5")); }, 2},
        {"pow multiplied out", [&](const CPiSource& w) { DecPow(w, r, CDecNumber("2"), CDecNumber("3")); }, 1},
        {"factorial", [&](const CPiSource& w) { DecFactorial(w, r, CDecNumber("5")); }, 1},
    };
    for (const CursorCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Resetting by assignment keeps the installed pointer aimed at the same m_cursor object,
        // so every case starts at zero counts.
        m_cursor = CCountingCursor();
        c.call(m_wnd);
        EXPECT_GE(m_cursor.m_nBegins, 1);
        // Equal counts together with a final depth of 0 show that every Begin was matched by an
        // End. The depth check pins the nesting exactly, so arccos of -1 must reach 3 levels.
        EXPECT_EQ(m_cursor.m_nBegins, m_cursor.m_nEnds);
        EXPECT_EQ(m_cursor.m_nDepth, 0);
        EXPECT_EQ(m_cursor.m_nDeepest, c.deepest);
    }
}

TEST_F(WaitCursorTest, AngleReductionLeavesTheCursorAlone)
{
    CDecNumber r;
    // With arguments 7 and 2, angle reduction must not begin the cursor even once.
    DecReduceAngle(r, CDecNumber(7), CDecNumber(2));
    EXPECT_EQ(m_cursor.m_nBegins, 0);
}

TEST_F(WaitCursorTest, UninstallingRestoresTheIdleCursor)
{
    // The uninstall happens before the call, so the counter never sees the root's Begin. The
    // fixture's destructor then uninstalls a second time.
    InstallWaitCursor(nullptr);
    CDecNumber r;
    DecSqrt(m_wnd, r, CDecNumber(4));
    EXPECT_EQ(m_cursor.m_nBegins, 0);
    EXPECT_NE(&CurrentWaitCursor(), &m_cursor);
}

}  // namespace
