// The four magnitude kernels of the text route, each writing into its own
// static result: sums and differences of well-formed texts on digit words,
// everything else on the character-by-character path.
#include "MagnitudeKernels.h"

#include <cassert>
#include <cstring>
#include <functional>

#include "CharKernels.h"
#include "DecNumber.h"
#include "DecimalText.h"
#include "TextRules.h"
#include "WordKernels.h"

#if defined(__GNUC__)
#define KELVANE_NOINLINE __attribute__((noinline))
#else
#define KELVANE_NOINLINE
#endif

namespace {

using KernelPath = void (*)(const char*, int, const char*, int, CDecNumber&);

void AddByWordsOrCharacters(const char* a, int la, const char* b, int lb, CDecNumber& result)
{
    if (!WordAdd(a, la, b, lb, result)) CharAdd(a, la, b, lb, result);
}

void SubtractByWordsOrCharacters(const char* a, int la, const char* b, int lb, CDecNumber& result)
{
    if (!WordSubtract(a, la, b, lb, result)) CharSubtract(a, la, b, lb, result);
}

bool PointsInto(const char* text, const CDecNumber& number)
{
    std::less_equal<const char*> notAfter;
    return notAfter(number.m_szText, text) && notAfter(text, number.m_szText + kTextCapacity - 1);
}

// An operand that is the previous result of the same kernel (a = a + b
// through the kernel pointer) is copied first, since writing the result
// would overwrite it. Kept apart so that the usual call carries no scratch.
template <KernelPath kernel>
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
    kernel(a, la, b, lb, result);
}

// Runs one kernel into result, its lengths clamped to what a number holds.
template <KernelPath kernel>
CDecNumber* RunKernel(const char* a, int la, const char* b, int lb, CDecNumber& result)
{
    la = ClampedLength(la);
    lb = ClampedLength(lb);
    if (PointsInto(a, result) || PointsInto(b, result)) RunOnCopies<kernel>(a, la, b, lb, result);
    else kernel(a, la, b, lb, result);
    return &result;
}

// The difference's precondition, where it can be read: two plain decimal
// texts within the orders' reach have a >= b by value (the sign rules order
// them so). Malformed texts have no order to keep.
[[maybe_unused]] bool SubtrahendNotLarger(const char* a, int la, const char* b, int lb)
{
    constexpr int kOrderReach = 1000;  // CompareMagnitude reads no further
    DecimalText x, y;
    if (la > kOrderReach || lb > kOrderReach || !ReadDecimalText(a, ClampedLength(la), x) ||
        !ReadDecimalText(b, ClampedLength(lb), y))
        return true;
    return CompareCanonicalMagnitudes(a, la, b, lb) >= 0;
}

}  // namespace

CDecNumber* AddMagnitudes(const char* a, int la, const char* b, int lb)
{
    static CDecNumber result;
    return RunKernel<AddByWordsOrCharacters>(a, la, b, lb, result);
}

CDecNumber* SubtractMagnitudes(const char* a, int la, const char* b, int lb)
{
    assert(SubtrahendNotLarger(a, la, b, lb));
    static CDecNumber result;
    return RunKernel<SubtractByWordsOrCharacters>(a, la, b, lb, result);
}

CDecNumber* MultiplyMagnitudes(const char* a, int la, const char* b, int lb)
{
    static CDecNumber result;
    return RunKernel<CharMultiply>(a, la, b, lb, result);
}

CDecNumber* DivideMagnitudes(const char* a, int la, const char* b, int lb)
{
    static CDecNumber result;
    return RunKernel<CharDivide>(a, la, b, lb, result);
}
