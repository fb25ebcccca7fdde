// Whole numbers' digits from GMP, for the tests that check exact results.
#pragma once

#include <gmp.h>

#include <string>

// The digits of a GMP integer.
inline std::string DigitsOf(const mpz_t value)
{
    char* digits = mpz_get_str(nullptr, 10, value);
    const std::string text = digits;
    void (*release)(void*, size_t);
    mp_get_memory_functions(nullptr, nullptr, &release);
    release(digits, text.size() + 1);
    return text;
}

// The square of a whole number's digits.
inline std::string SquareDigits(const std::string& digits)
{
    mpz_t square;
    mpz_init_set_str(square, digits.c_str(), 10);
    mpz_mul(square, square, square);
    const std::string text = DigitsOf(square);
    mpz_clear(square);
    return text;
}
