// The keys the page's speed is measured by against the command line's: the
// function keys sin, exp, log10, pow and route (√) on operands of 999
// digits, and a quotient, a sum and a difference of two 999-digit numbers.
// One source for both builds, so the WebAssembly page and the native
// program time the same keys on the same operands.
#pragma once

#include <string>
#include <vector>

struct KeySpeedCase {
    std::string name;
    std::string setup;  // key tokens pressed before the timed key, untimed
    std::string key;    // the timed key's token
};

const std::vector<KeySpeedCase>& KeySpeedCases();

// Milliseconds one press of the case's key takes in process, from the
// registers its setup left: the median of samples of at least 2 ms each,
// taken until minimumMs were timed (and at least five).
double TimeKeySpeedCase(const KeySpeedCase& speedCase, double minimumMs);
