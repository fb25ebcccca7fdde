// The kept settings beside the numbers: a stored window place brought onto
// a screen, whatever the file held.
#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include "KeptSettings.h"

namespace {

// One row of the table: the stored window rectangle, the work area it must land in, and the
// rectangle FitWithin is expected to return, with a name for the test's title.
struct FitCase {
    const char* name;
    WindowRect rect;
    WindowRect area;
    WindowRect fitted;
};

// Prints only the name, so a failing row is reported by its name rather than by its raw bytes.
std::ostream& operator<<(std::ostream& out, const FitCase& c) { return out << c.name; }

class FitWithinTest : public ::testing::TestWithParam<FitCase> {};

// Checks the returned rectangle field by field, then checks that it lies inside any area that has
// room and keeps a positive width and height.
TEST_P(FitWithinTest, LandsInsideTheWorkArea)
{
    const FitCase& c = GetParam();
    const WindowRect fitted = FitWithin(c.rect, c.area);
    EXPECT_EQ(fitted.left, c.fitted.left);
    EXPECT_EQ(fitted.top, c.fitted.top);
    EXPECT_EQ(fitted.right, c.fitted.right);
    EXPECT_EQ(fitted.bottom, c.fitted.bottom);
    // Skipped for an area with no width or height, such as AreaWithoutInside, where nothing can
    // lie strictly inside; that row only expects the area itself back.
    if (c.area.right > c.area.left && c.area.bottom > c.area.top) {
        EXPECT_GE(fitted.left, c.area.left);
        EXPECT_GE(fitted.top, c.area.top);
        EXPECT_LE(fitted.right, c.area.right);
        EXPECT_LE(fitted.bottom, c.area.bottom);
        EXPECT_LT(fitted.left, fitted.right);
        EXPECT_LT(fitted.top, fitted.bottom);
    }
}

// With this area, OverTheRightEdge keeps its 400 width and moves left to 880..1280, and
// TitleAboveTheTop keeps its 320 height and moves down to 0..320.
const WindowRect kWork{0, 0, 1280, 984};        // a screen above a task bar
// Wholly negative x coordinates, so OnAnotherMonitor shows that a place left of zero is kept as it
// is.
const WindowRect kLeftWork{-1920, 0, 0, 1040};  // a monitor left of the main one

//                                                       rect                              area       fitted
INSTANTIATE_TEST_SUITE_P(Places, FitWithinTest, ::testing::Values(
    FitCase{"Inside",                 {100, 50, 500, 450},                kWork,     {100, 50, 500, 450}},
    FitCase{"FillsTheArea",           {0, 0, 1280, 984},                  kWork,     {0, 0, 1280, 984}},
    FitCase{"OnAnotherMonitor",       {-1500, 40, -900, 700},             kLeftWork, {-1500, 40, -900, 700}},
    FitCase{"Extremes",               {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, kWork,   {0, 0, 1280, 984}},
    FitCase{"FarLeftAndUp",           {-32768, -32768, -32368, -32368},   kWork,     {0, 0, 400, 400}},
    FitCase{"FarRightAndDown",        {INT_MAX - 400, INT_MAX - 300, INT_MAX, INT_MAX}, kWork, {880, 684, 1280, 984}},
    FitCase{"OverTheRightEdge",       {1100, 100, 1500, 400},             kWork,     {880, 100, 1280, 400}},
    FitCase{"TitleAboveTheTop",       {200, -20, 600, 300},               kWork,     {200, 0, 600, 320}},
    FitCase{"WiderThanTheArea",       {-100, 10, 2000, 200},              kWork,     {0, 10, 1280, 200}},
    FitCase{"NoInsideGetsOne",        {300, 300, 300, 300},               kWork,     {300, 300, 301, 301}},
    FitCase{"UpsideDown",             {300, 300, 200, 200},               kWork,     {300, 300, 301, 301}},
    FitCase{"AreaWithoutInside",      {1, 2, 3, 4},                       {5, 5, 5, 9}, {5, 5, 5, 9}}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

}  // namespace
