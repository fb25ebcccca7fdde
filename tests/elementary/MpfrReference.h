// MPFR as the reference for the elementary functions' tests: true values at
// about 1,300 significant digits, and how many digits of one of our results
// agree with them.
#pragma once

#include <mpfr.h>

#include <string>

#include "DecNumber.h"

// Far beyond the 999 digits our numbers hold: 4400 bits are 1,324 digits.
constexpr mpfr_prec_t kReferenceBits = 4400;
// What the measures give when our result equals the true value exactly.
constexpr int kExactAgreement = 100000;

// An MPFR number at the reference precision that frees itself.
class CMpfr {
public:
    CMpfr() { mpfr_init2(m_value, kReferenceBits); mpfr_set_zero(m_value, 1); }
    explicit CMpfr(const char* text) : CMpfr() { mpfr_set_str(m_value, text, 10, MPFR_RNDN); }
    explicit CMpfr(const CDecNumber& number) : CMpfr(number.m_szText) {}
    ~CMpfr() { mpfr_clear(m_value); }
    CMpfr(const CMpfr& other) : CMpfr() { mpfr_set(m_value, other.m_value, MPFR_RNDN); }
    CMpfr& operator=(const CMpfr& other) { mpfr_set(m_value, other.m_value, MPFR_RNDN); return *this; }

    mpfr_ptr get() { return m_value; }
    mpfr_srcptr get() const { return m_value; }

private:
    mpfr_t m_value;
};

// pi to the reference precision.
inline CMpfr ReferencePi()
{
    CMpfr pi;
    mpfr_const_pi(pi.get(), MPFR_RNDN);
    return pi;
}

// The largest d with |ours - truth| < 10^-d: the decimals that are right.
inline int CorrectDecimals(const CDecNumber& ours, const CMpfr& truth)
{
    CMpfr error(ours);
    mpfr_sub(error.get(), error.get(), truth.get(), MPFR_RNDN);
    mpfr_abs(error.get(), error.get(), MPFR_RNDN);
    if (mpfr_zero_p(error.get()))
        return kExactAgreement;
    mpfr_log10(error.get(), error.get(), MPFR_RNDN);
    mpfr_neg(error.get(), error.get(), MPFR_RNDN);
    mpfr_ceil(error.get(), error.get());
    return static_cast<int>(mpfr_get_si(error.get(), MPFR_RNDN)) - 1;
}

// The largest d with |ours - truth| < 10^-d |truth|: the significant digits
// that are right.
inline int CorrectSignificantDigits(const CDecNumber& ours, const CMpfr& truth)
{
    CMpfr error(ours);
    mpfr_sub(error.get(), error.get(), truth.get(), MPFR_RNDN);
    mpfr_div(error.get(), error.get(), truth.get(), MPFR_RNDN);
    mpfr_abs(error.get(), error.get(), MPFR_RNDN);
    if (mpfr_zero_p(error.get()))
        return kExactAgreement;
    mpfr_log10(error.get(), error.get(), MPFR_RNDN);
    mpfr_neg(error.get(), error.get(), MPFR_RNDN);
    mpfr_ceil(error.get(), error.get());
    return static_cast<int>(mpfr_get_si(error.get(), MPFR_RNDN)) - 1;
}

// The value truncated after `decimals` fraction digits, as "3.1415...".
inline std::string TruncatedDecimals(const CMpfr& value, int decimals)
{
    // Ask for more digits than needed, truncated, then cut the text.
    int extra = 40;
    int size = mpfr_snprintf(nullptr, 0, "%.*RZf", decimals + extra, value.get());
    std::string text(static_cast<size_t>(size) + 1, '\0');
    mpfr_snprintf(&text[0], text.size(), "%.*RZf", decimals + extra, value.get());
    text.resize(static_cast<size_t>(size) - extra);
    return text;
}

// m pi / 2 truncated after `decimals` decimals: an argument that agrees
// with a multiple of pi / 2 to its last digit.
inline std::string MultipleOfHalfPi(const std::string& m, int decimals)
{
    mpfr_t wide, pi;
    mpfr_inits2(3 * kReferenceBits, wide, pi, static_cast<mpfr_ptr>(nullptr));
    mpfr_const_pi(pi, MPFR_RNDN);
    mpfr_set_str(wide, m.c_str(), 10, MPFR_RNDN);
    mpfr_mul(wide, wide, pi, MPFR_RNDN);
    mpfr_div_ui(wide, wide, 2, MPFR_RNDN);
    const int extra = 40;
    const int size = mpfr_snprintf(nullptr, 0, "%.*RZf", decimals + extra, wide);
    std::string text(size_t(size) + 1, '\0');
    mpfr_snprintf(&text[0], text.size(), "%.*RZf", decimals + extra, wide);
    text.resize(size_t(size - extra));
    mpfr_clears(wide, pi, static_cast<mpfr_ptr>(nullptr));
    return text;
}
