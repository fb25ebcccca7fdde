// The calculator's pi as the elementary functions see it, and the degree
// conversions that the function keys wrap around them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Elementary.h"

class ElementaryTest : public ::testing::Test {
protected:
    ElementaryTest() { m_wnd.m_numPi = kPi; }

    // The keys' conversions, one engine operation at a time:
    // x * pi / 180 before sin, cos and tan; r * 180 / pi after the inverses.
    CDecNumber Radians(const char* degrees) const
    {
        CDecNumber x(degrees);
        x = x * m_wnd.m_numPi;
        x = x / 180;
        return x;
    }
    CDecNumber Degrees(CDecNumber radians) const
    {
        radians = radians * 180;
        radians = radians / m_wnd.m_numPi;
        return radians;
    }

    CPiSource m_wnd;
};

inline std::string Zeros(int count)
{
    return std::string(static_cast<size_t>(count), '0');
}
