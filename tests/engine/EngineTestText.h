// Small text builders shared by the engine tests.
#pragma once

#include <string>

#include "DecNumber.h"

inline std::string Repeat(const std::string& piece, int times)
{
    std::string out;
    for (int k = 0; k < times; ++k) out += piece;
    return out;
}

inline std::string Text(const CDecNumber& x) { return std::string(x.m_szText); }

inline CDecNumber Number(const std::string& text) { return CDecNumber(text.c_str()); }

// A number holding text exactly, bypassing the normalising constructors
// (as a register written directly by the panel would).
inline CDecNumber Raw(const std::string& text)
{
    CDecNumber x;
    text.copy(x.m_szText, kTextCapacity - 1);
    x.m_szText[text.size() < kTextCapacity - 1 ? text.size() : kTextCapacity - 1] = '\0';
    return x;
}
