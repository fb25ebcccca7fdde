// The four magnitude kernels: each offers its operands to the machine-word
// path and falls back on the character-by-character path, writing into its
// own static result.
#include <cstring>
#include <functional>

#include "DecNumber.h"
#include "DigitLimit.h"
#include "MagnitudeKernels.h"
#include "LimbKernels.h"
#include "CharKernels.h"

#if defined(__GNUC__)
#define KELVANE_NOINLINE __attribute__((noinline))
#else
#define KELVANE_NOINLINE
#endif

namespace {

using KernelPath = void (*)(const char*, int, const char*, int, CDecNumber&);
using FastPath = bool (*)(const char*, int, const char*, int, CDecNumber&);

bool PointsInto(const char* text, const CDecNumber& number)
{
    std::less_equal<const char*> notAfter;
    return notAfter(number.m_szText, text) && notAfter(text, number.m_szText + kTextCapacity - 1);
}

template <FastPath fast, KernelPath byChar>
void Run(const char* a, int la, const char* b, int lb, CDecNumber& result)
{
    if (!fast(a, la, b, lb, result)) byChar(a, la, b, lb, result);
}

// An operand that is the previous result of the same kernel (a = a + b
// through the kernel pointer) is copied first, since writing the result
// would overwrite it. Kept apart so that the usual call carries no scratch.
template <FastPath fast, KernelPath byChar>
KELVANE_NOINLINE void RunOnCopies(const char* a, int la, const char* b, int lb, CDecNumber& result)
{
    char aCopy[kTextCapacity];
    char bCopy[kTextCapacity];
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
    Run<fast, byChar>(a, la, b, lb, result);
}

// Runs one kernel into result, its lengths clamped to what a number holds.
template <FastPath fast, KernelPath byChar>
CDecNumber* RunKernel(const char* a, int la, const char* b, int lb, CDecNumber& result)
{
    la = ClampedLength(la);
    lb = ClampedLength(lb);
    if (PointsInto(a, result) || PointsInto(b, result)) RunOnCopies<fast, byChar>(a, la, b, lb, result);
    else Run<fast, byChar>(a, la, b, lb, result);
    return &result;
}

}  // namespace

CDecNumber* AddMagnitudes(const char* a, int la, const char* b, int lb)
{
    static CDecNumber result;
    return RunKernel<WordAdd, CharAdd>(a, la, b, lb, result);
}

CDecNumber* SubtractMagnitudes(const char* a, int la, const char* b, int lb)
{
    static CDecNumber result;
    return RunKernel<WordSubtract, CharSubtract>(a, la, b, lb, result);
}

CDecNumber* MultiplyMagnitudes(const char* a, int la, const char* b, int lb)
{
    static CDecNumber result;
    return RunKernel<LimbMultiply, CharMultiply>(a, la, b, lb, result);
}

CDecNumber* DivideMagnitudes(const char* a, int la, const char* b, int lb)
{
    static CDecNumber result;
    return RunKernel<LimbDivide, CharDivide>(a, la, b, lb, result);
}
