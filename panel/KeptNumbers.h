// The numbers the calculator keeps from one run to the next: both memories
// and the result on the display, as number texts. The settings file holds
// them in its state record (StateRecord.h); the panel gives and takes them
// (CCalculatorPanel::NumbersToKeep, RestoreNumbers).
#pragma once

#include <cstddef>
#include <string>

constexpr size_t kKeptNumberMaxChars = 1001;  // '-', 999 digits and a point

// The numbers kept from one run to the next: number texts, or empty.
struct CKeptNumbers {
    std::string mem1;
    std::string mem2;
    std::string result;  // the display's text at exit

    bool IsEmpty() const { return mem1.empty() && mem2.empty() && result.empty(); }
};

// Whether text is a number text a register can hold: an optional '-',
// digits and at most one point, with 1 to 999 digits (the forms a register
// holds, "5." and "-0" included); the empty text is not.
bool IsKeptNumberText(const std::string& text);
