// Elementary functions on CDecNumber, by series and iterations in the
// 999-digit arithmetic. All share one calling form: the object that provides
// pi (only m_numPi is read), the caller's result (overwritten and returned),
// then the arguments by value. Angles are in radians. Outside its domain a
// function returns 0; nothing throws.
#pragma once

#include "DecNumber.h"

// Anything that carries the calculator's pi: the calculator window, or a
// small stand-in in tests and the command line.
struct CPiSource {
    CDecNumber m_numPi;
};

// pi truncated after its 998th decimal, as many as a number holds beside
// its integer digit: "3.14159...".
extern const char* const kPi;
// pi / 2 truncated after its 998th decimal: the angle of arcsin 1 and
// arccos 0 in radians.
extern const char* const kHalfPi;
// pi truncated after its 3000th decimal: the reduction of angles in
// radians, where a 999-digit angle less its multiple of pi / 2 must keep its
// digits after the cancellation.
extern const char* const kPiLong;
// ln 2 truncated after its 998th decimal.
extern const char* const kLn2;
// ln 10 truncated after its 998th decimal.
extern const char* const kLn10;
// ln 10^999 = 999 ln 10 truncated after its 1020th decimal: e^x is 10^999
// or more exactly when x is above it. A text for comparisons; longer than a
// number holds.
extern const char* const kLnOfRangeEnd;

CDecNumber& DecSqrt(const CPiSource& wnd, CDecNumber& result, CDecNumber x);
CDecNumber& DecReduceAngle(CDecNumber& result, CDecNumber x, CDecNumber m);
// x degrees less whole turns of 360, exactly, with the sign of x; an angle
// below 360 in magnitude comes back as it is, text and all.
CDecNumber& DecReduceDegrees(CDecNumber& result, CDecNumber x);
CDecNumber& DecSin(const CPiSource& wnd, CDecNumber& result, CDecNumber x);
CDecNumber& DecCos(const CPiSource& wnd, CDecNumber& result, CDecNumber x);
// tan of x degrees, less than a turn and not an odd multiple of 90: sin / cos
// of x pi / 180, or within a degree of an odd multiple of 90 the cotangent
// of the distance, which keeps every significant digit there.
// False where the cosine comes out 0 (no value).
bool DecTanDegrees(const CPiSource& wnd, CDecNumber& result, CDecNumber x);
// sin, cos and tan of x radians, any x a number holds: x less the nearest
// multiple of pi / 2, exactly on integers with kPiLong, then the series on
// what is left. Every result is right to about 990 decimals, and tan, next
// to an odd multiple of pi / 2 the cotangent of the exact distance, to
// about 990 significant digits (no decimal is an odd multiple of pi / 2); a
// tangent of 10^999 or more carries the overflow mark.
CDecNumber& DecSinRadians(const CPiSource& wnd, CDecNumber& result, CDecNumber x);
CDecNumber& DecCosRadians(const CPiSource& wnd, CDecNumber& result, CDecNumber x);
CDecNumber& DecTanRadians(const CPiSource& wnd, CDecNumber& result, CDecNumber x);
CDecNumber& DecArcSin(const CPiSource& wnd, CDecNumber& result, CDecNumber x);
CDecNumber& DecArcCos(const CPiSource& wnd, CDecNumber& result, CDecNumber x);
CDecNumber& DecArcTan(const CPiSource& wnd, CDecNumber& result, CDecNumber x);
CDecNumber& DecExp(const CPiSource& wnd, CDecNumber& result, CDecNumber x);
CDecNumber& DecLn(const CPiSource& wnd, CDecNumber& result, CDecNumber x);
CDecNumber& DecLog10(const CPiSource& wnd, CDecNumber& result, CDecNumber x);
CDecNumber& DecPow(const CPiSource& wnd, CDecNumber& result, CDecNumber base, CDecNumber exponent);
// DecPow, and whether the power's value is decided: false where it lies so
// near 10^999 (within some 10^-987 of it, relative) that the logarithm's
// digits cannot tell whether it reaches 10^999, so no digit of it can be
// trusted; result holds the approximation then.
bool DecPowDecided(const CPiSource& wnd, CDecNumber& result, CDecNumber base, CDecNumber exponent);
CDecNumber& DecFactorial(const CPiSource& wnd, CDecNumber& result, CDecNumber x);
