// The function keys (square root .. factorial, and PI) as a pure
// evaluation: the key, pi and the displayed text in, what to show out. No
// register is read or written here; CCalculatorPanel::PressFunction writes
// the outcome into the registers.
#pragma once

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

// What the function key does with the displayed text shown; shown is
// nullptr while the display shows an error.
FunctionOutcome EvaluateFunctionKey(KeyAction action, const CPiSource& pi, const char* shown);
