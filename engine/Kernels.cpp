// The four magnitude kernels: each offers its operands to the machine-word
// path and falls back on the character-by-character path, writing into its
// own static result.
#include <cstring>
#include <functional>

#include "DecNumber.h"
#include "DigitLimit.h"
#include "LimbKernels.h"
#include "LiteralKernels.h"

namespace {

using KernelPath = void (*)(const char*, int, const char*, int, CDecNumber&);
using FastPath = bool (*)(const char*, int, const char*, int, CDecNumber&);

bool PointsInto(const char* text, const CDecNumber& number)
{
    std::less_equal<const char*> notAfter;
    return notAfter(number.m_szText, text) && notAfter(text, number.m_szText + kTextCapacity - 1);
}

// Runs one kernel into result. An operand that is the previous result of
// the same kernel (a = a + b through the kernel pointer) is copied first,
// since writing the result would overwrite it.
CDecNumber* RunKernel(const char* a, int la, const char* b, int lb, CDecNumber& result, FastPath fast,
                      KernelPath literal)
{
    char aCopy[kTextCapacity];
    char bCopy[kTextCapacity];
    if (la < 0) la = 0;
    if (lb < 0) lb = 0;
    if (la > kMaxTextLength) la = kMaxTextLength;
    if (lb > kMaxTextLength) lb = kMaxTextLength;
    if (PointsInto(a, result)) {
        std::memcpy(aCopy, a, la);
        aCopy[la] = '\0';
        a = aCopy;
    }
    if (PointsInto(b, result)) {
        std::memcpy(bCopy, b, lb);
        bCopy[lb] = '\0';
        b = bCopy;
    }
    if (!fast(a, la, b, lb, result)) literal(a, la, b, lb, result);
    return &result;
}

}  // namespace

CDecNumber* AddMagnitudes(const char* a, int la, const char* b, int lb)
{
    static CDecNumber result;
    return RunKernel(a, la, b, lb, result, LimbAdd, LiteralAdd);
}

CDecNumber* SubtractMagnitudes(const char* a, int la, const char* b, int lb)
{
    static CDecNumber result;
    return RunKernel(a, la, b, lb, result, LimbSubtract, LiteralSubtract);
}

CDecNumber* MultiplyMagnitudes(const char* a, int la, const char* b, int lb)
{
    static CDecNumber result;
    return RunKernel(a, la, b, lb, result, LimbMultiply, LiteralMultiply);
}

CDecNumber* DivideMagnitudes(const char* a, int la, const char* b, int lb)
{
    static CDecNumber result;
    return RunKernel(a, la, b, lb, result, LimbDivide, LiteralDivide);
}
