// The proof that a power is a short decimal. For a base b > 0 and an
// exponent whose reduced fraction is p/q, b^(p/q) is a decimal exactly when
// b has a decimal q-th root d (b = B * 10^-s with B free of trailing zeros:
// B = D^q and q divides s, d = D * 10^(-s/q)) and, for p < 0, D has no prime
// factors but 2 and 5; the power is then d^p. The root D is read from an
// approximation of b^(1/q) and proved by D^q = B in exact integer
// arithmetic, and d^p is formed exactly.
//
// The work is bounded: q is at most 100, so D^q takes at most 100 products
// of integers of at most 999 digits; d^p is formed only when the size of
// the result, known beforehand from the digit counts, is at most 999
// significant digits, by at most 2 log2 |p| products; a cheap test of B's
// remainders by small primes (a q-th power has q-th power remainders) turns
// away almost every base that is no q-th power before any approximation
// is needed.
#pragma once

#include <cstdint>
#include <string>

#include "DecimalValue.h"

class CExactPower {
public:
    // Reads the base (> 0) and the exponent (not 0); false when the power is
    // shown to be no decimal the number holds without any root: q > 100, q
    // does not divide s, B fails the remainder test, or the result would
    // have more than 999 significant digits.
    bool Prepare(const CDecimalValue& base, const CDecimalValue& exponent);

    int RootIndex() const { return m_q; }
    // True when the root D is known without an approximation (q = 1, or
    // B = 1); false when Prove needs an approximation of b^(1/q).
    bool RootKnown() const { return m_q == 1 || m_base == "1"; }
    // True when the power is the root itself (p = 1): its approximation
    // serves as the root's.
    bool PowerIsRoot() const { return m_p == 1; }

    // Proves the power with the root D read from rootApproximation (ignored
    // when RootKnown): kExact with its exact text when it is a decimal of at
    // most 999 significant digits between 10^-998 and 10^999; kAboveRange
    // when it is proved to be a whole number of 1000 digits or more (10^999
    // itself included, which an approximation may put just below); else
    // kNotProved.
    enum class Proof { kNotProved, kExact, kAboveRange };
    Proof Prove(const CDecimalValue* rootApproximation, std::string& text) const;

private:
    bool RootFromApproximation(const CDecimalValue& approximation, std::string& root) const;

    std::string m_base;   // B
    int64_t m_shift = 0;  // s / q: d = D * 10^-m_shift
    int64_t m_p = 0;
    int m_q = 1;
};
