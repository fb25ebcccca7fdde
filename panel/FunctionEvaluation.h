// The function keys (square root .. factorial, and PI) as a pure
// evaluation: the key, pi and the displayed text in, what to show out. No
// register is read or written here; CCalculatorPanel::PressFunction writes
// the outcome into the registers.
#pragma once

#include "AngleUnit.h"
#include "DecNumber.h"
#include "Elementary.h"
#include "KeyTable.h"
#include "UiText.h"

struct FunctionOutcome {
    enum class Kind {
        kUnchanged,  // nothing to do: the display shows an error, or the action is no function key
        kText,       // show text (an empty display's shortcut); no register changes
        kError,      // show error; no register changes
        kResult,     // show value, which becomes the entry
    };
    Kind kind = Kind::kUnchanged;
    const char* text = nullptr;          // for kText
    ErrorKind error = ErrorKind::kNone;  // for kError
    CDecNumber value;                    // for kResult: cut to the digit limit; may carry kStatusOverflow
};

bool IsFunctionKey(KeyAction action);

// A zero that a key computes is "0", whatever the signs it came from ("-0",
// or "-0." and a row of zeros left by a cut); only a zero typed or pasted
// into the entry keeps its sign, so that a negative number can be typed.
void ZeroWithoutSign(CDecNumber& value);

// What the function key does with the displayed text shown; shown is
// nullptr while the display shows an error. unit is the angle unit of the
// trigonometric keys (sin .. arctan); the other keys ignore it.
FunctionOutcome EvaluateFunctionKey(KeyAction action, const CPiSource& pi, const char* shown,
                                    EAngleUnit unit = EAngleUnit::Degrees);
