// CLimbNumber: a CDecNumber's value kept as base-10^9 limbs, for the
// elementary functions' series, which would otherwise turn every term into
// limbs and back into text thousands of times.
//
// It holds what a CDecNumber's text says: the sign (a leading '-', so "-0"
// too), the digits as limbs aligned to the point (the value is the limbs
// times 10^(-9F), F fraction limbs), how many digits the text has after the
// point (f <= 9F, trailing zeros included; the limbs' lowest 9F - f digits
// are zero) and whether the text has a point at all ('5.' has one and no
// fraction digits). Aligned limbs make sums line up by whole limbs and cuts
// and trims drop whole limbs, where decimal shifts would cost a pass of
// multiplications. Its operators give, step for step, the values and text
// shapes CDecNumber's give on the same texts: exact sums and products,
// quotients truncated after 990 decimals, the same normalising (trailing
// fraction zeros of non-negative texts) and the same cut to 999 digits, the
// same sign of a zero, and the overflow mark. Only texts with an integer
// digit and nothing but digits and one point are held (FromNumber refuses
// the rest); values only come in and go out through FromNumber and ToNumber.
#pragma once

#include <cstdint>

#include "DecNumber.h"
#include "NumberLimits.h"

class CLimbNumber {
public:
    // 999 digits, the integer part and the fraction each in whole limbs.
    static constexpr int kLimbDigits = 9;  // decimal digits a limb holds: its base is 10^9
    static constexpr int kCapacity = (kMaxDigits + 2 * (kLimbDigits - 1)) / kLimbDigits;

    CLimbNumber() {}  // the value 0 (the series never read a number before assigning it)
    CLimbNumber(int value);
    CLimbNumber(const char* text);          // a well-formed text (the stored constants); normalised and cut
    CLimbNumber(const CLimbNumber& other);  // copy; normalised and cut
    CLimbNumber& operator=(const CLimbNumber& other);

    // The limb form of a number's text; false (out unchanged) when the text
    // is not one this form holds: then the caller works on the text.
    static bool FromNumber(const CDecNumber& number, CLimbNumber& out);
    // The text and status this value stands for, written into out exactly.
    void ToNumber(CDecNumber& out) const;

    CLimbNumber& CutDigits();

    // Comparisons by value. The left operand, and a non-const right one, are
    // normalised in place first, as CDecNumber's are (their values do not
    // change).
    bool operator==(CLimbNumber& y) { return Equal(y); }
    bool operator!=(CLimbNumber& y) { return !Equal(y); }
    bool operator<(CLimbNumber& y) { return Order(y) == -1; }
    bool operator<=(CLimbNumber& y) { return Order(y) != 1; }
    bool operator>(CLimbNumber& y) { return Order(y) == 1; }
    bool operator>=(CLimbNumber& y) { return Order(y) != -1; }
    bool operator==(const CLimbNumber& y) { return EqualLeft(y); }
    bool operator<(const CLimbNumber& y) { return OrderLeft(y) == -1; }
    bool operator<=(const CLimbNumber& y) { return OrderLeft(y) != 1; }
    bool operator>(const CLimbNumber& y) { return OrderLeft(y) == 1; }
    bool operator>=(const CLimbNumber& y) { return OrderLeft(y) != -1; }
    bool operator==(int y) { return EqualLeft(CLimbNumber(y)); }
    bool operator!=(int y) { return !EqualLeft(CLimbNumber(y)); }
    bool operator<(int y) { return OrderLeft(CLimbNumber(y)) == -1; }
    bool operator<=(int y) { return OrderLeft(CLimbNumber(y)) != 1; }
    bool operator>(int y) { return OrderLeft(CLimbNumber(y)) == 1; }
    bool operator>=(int y) { return OrderLeft(CLimbNumber(y)) != -1; }

    // Value equality that normalises neither operand: the answer of
    // (*this - y) == 0 without forming the difference.
    bool SameValue(const CLimbNumber& y) const { return EqualConst(y); }

    CLimbNumber operator+(const CLimbNumber& y) const;
    CLimbNumber operator-(const CLimbNumber& y) const;
    CLimbNumber operator*(const CLimbNumber& y) const;
    CLimbNumber operator/(const CLimbNumber& y) const;
    CLimbNumber operator+(int y) const { return *this + CLimbNumber(y); }
    CLimbNumber operator-(int y) const { return *this - CLimbNumber(y); }
    CLimbNumber operator*(int y) const { return *this * CLimbNumber(y); }
    CLimbNumber operator/(int y) const { return *this / CLimbNumber(y); }

    // *this = x + y, x - y, x * y and x / y, leaving the value, text form and
    // mark that the operator and the assignment leave; x (and for a product
    // y) may be *this. Formed in this number's own limbs, without an
    // intermediate number and its copy, for sums and differences whose
    // larger magnitude is x, for products with a factor of one limb (a
    // counter or a short constant) and quotients by one; other products are
    // finished straight into it.
    CLimbNumber& AssignSum(const CLimbNumber& x, const CLimbNumber& y);
    CLimbNumber& AssignDifference(const CLimbNumber& x, const CLimbNumber& y);
    CLimbNumber& AssignProduct(const CLimbNumber& x, const CLimbNumber& y);
    CLimbNumber& AssignQuotient(const CLimbNumber& x, const CLimbNumber& y);
    CLimbNumber& MultiplyBy(const CLimbNumber& y) { return AssignProduct(*this, y); }
    CLimbNumber& DivideBy(const CLimbNumber& y) { return AssignQuotient(*this, y); }

    // *this + dividend / divisor, the same value and text as the two
    // operators give, forming no more of the quotient than the sum keeps.
    CLimbNumber PlusQuotient(const CLimbNumber& dividend, const CLimbNumber& divisor) const;

    friend CLimbNumber IntegerPart(CLimbNumber& x);

private:
    int Order(CLimbNumber& y);            // both operands normalised first
    int OrderLeft(const CLimbNumber& y);  // this one normalised first
    int OrderConst(const CLimbNumber& y) const;
    // Equality alone, normalising as the orders do; it compares from the
    // low limbs up, where values that differ mostly differ.
    bool Equal(CLimbNumber& y);
    bool EqualLeft(const CLimbNumber& y);
    bool EqualConst(const CLimbNumber& y) const;
    // The engine's operators, in-place forms and finish work on the fields.
    friend struct LimbOperators;
    friend struct LimbInPlace;
    friend struct LimbFinish;

    // m_size limbs without a high zero limb, each below the base, at most
    // kCapacity; m_fractionLimbs = m_fraction / 9 rounded up, and the lowest
    // limb's digits below the text's last one are zero; a fraction only
    // with a point; at most kMaxDigits digits; the overflow mark only on a
    // value that is not zero.
    bool m_negative = false;
    bool m_point = false;
    int32_t m_nStatus = 0;
    int m_fraction = 0;               // the text's digits after the point
    int m_fractionLimbs = 0;          // limbs after the point: m_fraction / 9 rounded up
    int m_size = 0;                   // limbs in use, without high zero limbs; 0 for zero
    uint32_t m_limbs[kCapacity + 1];  // one more for a carry or a top limb before the cut
};
