// CLimbNumber's operations with access to its representation: the finish
// every result takes (LimbFinish.h), the operators (LimbNumber.cpp) and
// the fast paths (LimbFastPaths.cpp). Internal to the engine.
#pragma once

#include <cstdint>

#include "AlignedLimbs.h"
#include "LimbNumber.h"

struct CLimbNumberOps {
    // The finish (LimbFinish.h).
    static void Finish(Raw& raw, int32_t operandMarks, CLimbNumber& r);
    static bool FinishLimbs(Limb* m, int n, int F, int f, bool point, bool negative, int32_t operandMarks, CLimbNumber& r);
    static void Store(const Limb* m, int n, int F, int f, bool point, bool negative, int32_t status, CLimbNumber& r);

    // The operators (LimbNumber.cpp).
    static CLimbNumber AddOrSubtract(const CLimbNumber& x, const CLimbNumber& y, bool subtract);
    static CLimbNumber Multiply(const CLimbNumber& x, const CLimbNumber& y);
    static void MultiplyInto(const CLimbNumber& x, const CLimbNumber& y, CLimbNumber& r);
    static CLimbNumber Divide(const CLimbNumber& x, const CLimbNumber& y, int decimals = kQuotientDecimals);
    static bool Parse(const char* text, int length, CLimbNumber& out);
    // Gives a parsed operand the overflow marks of the number it stands for.
    static void Mark(CLimbNumber& x, int32_t marks) { x.m_nStatus = marks; }
    static int CompareMagnitudes(const CLimbNumber& x, const CLimbNumber& y);

    // The fast paths (LimbFastPaths.cpp).
    static bool ShortProduct(const CLimbNumber& x, const CLimbNumber& y, CLimbNumber& r);
    static int SkippableLimbs(const CLimbNumber& x, const CLimbNumber& y, int e);
    static bool SumInPlace(CLimbNumber& r, const CLimbNumber& x, const CLimbNumber& y, bool subtract);
    static bool ProductInPlace(CLimbNumber& r, const CLimbNumber& x, const CLimbNumber& y);
    static bool QuotientInPlace(CLimbNumber& r, const CLimbNumber& x, const CLimbNumber& y);
    static CLimbNumber PlusQuotient(const CLimbNumber& g, const CLimbNumber& x, const CLimbNumber& y);
};
