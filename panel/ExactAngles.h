// The arguments at which the trigonometric keys and their inverses have
// short exact values, decided on the exact decimal value of the argument.
// By Niven's theorem the sine and cosine of a rational number of degrees
// are rational only at 0, +-1/2 and +-1, that is at whole multiples of 30
// degrees, and the tangent only at 0 and +-1, at whole multiples of 45; the
// inverse keys take those values back to their angles.
#pragma once

#include "DecNumber.h"

enum class TrigFunction { kSine, kCosine, kTangent };
enum class InverseTrigFunction { kArcSine, kArcCosine, kArcTangent };

// The exact value of the function at `degrees` (already reduced below 360 in
// magnitude) as its text ("0", "0.5", "-1", ...); kUndefinedTangent for the
// tangent at an odd multiple of 90; nullptr where the value is irrational.
extern const char kUndefinedTangent[];
const char* ExactTrigValue(TrigFunction function, const CDecNumber& degrees);

// The exact angle in degrees ("30", "-90", "120", ...) of the inverse
// function at x, or nullptr where that angle is irrational.
const char* ExactInverseAngle(InverseTrigFunction function, const CDecNumber& x);

// The exact angle in radians of the inverse function at x, where it is a
// multiple of pi / 2 (arcsin 0, +-1; arccos 0, +-1; arctan 0), into angle,
// with all 998 decimals of pi / 2 or pi. False elsewhere.
bool ExactInverseRadians(InverseTrigFunction function, const CDecNumber& x, CDecNumber& angle);
