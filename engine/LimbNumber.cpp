// CLimbNumber as a value: construction, the text it is read from and
// printed to, copies, comparisons, and the operators and assignments, which
// run LimbOperators and, where they can, LimbInPlace.
#include "LimbNumber.h"

#include <cassert>
#include <cstdint>
#include <cstring>

#include "AlignedLimbs.h"
#include "LimbFinish.h"
#include "LimbInPlace.h"
#include "LimbOperators.h"

using limb::Limb;

// Limbs are stored lowest first in base kBase, and zero leaves no limbs. Widening to int64 before
// the unsigned negation keeps the lowest int's magnitude exact: -2147483648 becomes 2147483648,
// stored as the limbs 147483648 and 2.
CLimbNumber::CLimbNumber(int value)
{
    m_negative = value < 0;
    uint64_t magnitude = value < 0 ? 0u - static_cast<uint64_t>(static_cast<int64_t>(value)) : static_cast<uint64_t>(value);
    m_size = 0;
    while (magnitude != 0) {
        m_limbs[m_size++] = Limb(magnitude % limb::kBase);
        magnitude /= limb::kBase;
    }
}

CLimbNumber::CLimbNumber(const char* text)
{
    int length = static_cast<int>(std::strlen(text));
    LimbOperators::Parse(text, length, *this);
    // A non-negative text such as "2.50" is held as 2.5, the way the assignment would leave it.
    LimbFinish::Trim(*this);
}

CLimbNumber::CLimbNumber(const CLimbNumber& other)
    : m_negative(other.m_negative),
      m_point(other.m_point),
      m_nStatus(other.m_nStatus),
      m_fraction(other.m_fraction),
      m_fractionLimbs(other.m_fractionLimbs),
      m_size(other.m_size)
{
    // Only the m_size limbs in use are copied, and the copy is trimmed, so copying never keeps
    // trailing fraction zeros of a non-negative value.
    std::memcpy(m_limbs, other.m_limbs, sizeof(Limb) * m_size);
    LimbFinish::Trim(*this);
}

CLimbNumber& CLimbNumber::operator=(const CLimbNumber& other)
{
    if (this != &other) {
        m_negative = other.m_negative;
        m_point = other.m_point;
        m_nStatus = other.m_nStatus;
        m_fraction = other.m_fraction;
        m_fractionLimbs = other.m_fractionLimbs;
        m_size = other.m_size;
        std::memcpy(m_limbs, other.m_limbs, sizeof(Limb) * m_size);
    }
    // The trim runs outside the self-check, so x = x also normalises x.
    LimbFinish::Trim(*this);
    return *this;
}

bool CLimbNumber::FromNumber(const CDecNumber& number, CLimbNumber& out)
{
    // Parse writes nothing until the whole text has passed.
    if (!LimbOperators::Parse(number.m_szText, number.GetLength(), out)) return false;
    // The marks come from the number's status, since the text alone does not carry them.
    out.m_nStatus = number.m_nStatus;
    return true;
}

void CLimbNumber::ToNumber(CDecNumber& out) const
{
    // The integer digits from the limbs above the point, then the point and
    // every fraction limb, padding included, which the terminator cuts off.
    char* text = out.m_szText;
    int at = 0;
    if (m_negative) text[at++] = '-';
    const int integerDigits = LimbFinish::IntegerDigits(*this);
    const int integerLimbs = m_size > m_fractionLimbs ? m_size - m_fractionLimbs : 0;
    // IntegerDigits is at least 1, so a value with no integer limbs still writes its single "0"
    // before the point.
    limb::to_digits(text + at, integerDigits, m_limbs + m_fractionLimbs, integerLimbs);
    at += integerDigits;
    if (m_point) {
        text[at++] = '.';
        // Every fraction limb is written as kDigits characters, but at moves on by m_fraction
        // only. For example, 0.125 has the one limb 125000000: the nine digits are written and the
        // terminator lands after "125".
        limb::to_digits(text + at, limb::kDigits * m_fractionLimbs, m_limbs, m_size < m_fractionLimbs ? m_size : m_fractionLimbs);
        at += m_fraction;
    }
    text[at] = '\0';
    out.m_nStatus = m_nStatus;
}

CLimbNumber& CLimbNumber::CutDigits()
{
    // Every value this form holds is within the limit already.
    return *this;
}

int CLimbNumber::OrderConst(const CLimbNumber& y) const
{
    // Zero has no limbs, and its sign flag plays no part: zero compares equal to zero whatever the
    // flags. Other values compare by sign first, then by magnitude, with the order reversed for
    // two negatives.
    const bool xZero = m_size == 0, yZero = y.m_size == 0;
    if (xZero && yZero) return 0;
    if (xZero) return y.m_negative ? 1 : -1;
    if (yZero) return m_negative ? -1 : 1;
    if (m_negative != y.m_negative) return m_negative ? -1 : 1;
    const int order = LimbOperators::CompareMagnitudes(*this, y);
    return m_negative ? -order : order;
}

bool CLimbNumber::EqualConst(const CLimbNumber& y) const
{
    const bool xZero = m_size == 0, yZero = y.m_size == 0;
    if (xZero || yZero) return xZero == yZero;
    if (m_negative != y.m_negative) return false;
    // Both limb runs are lined up on the larger count of fraction limbs, so equal values held with
    // different fraction lengths still compare equal.
    const int F = m_fractionLimbs > y.m_fractionLimbs ? m_fractionLimbs : y.m_fractionLimbs;
    return EqualShifted(m_limbs, m_size, F - m_fractionLimbs, y.m_limbs, y.m_size, F - y.m_fractionLimbs);
}

bool CLimbNumber::Equal(CLimbNumber& y)
{
    // Unlike EqualConst, these forms trim their operands first and so may change them. The Left
    // forms trim only *this.
    LimbFinish::Trim(*this);
    LimbFinish::Trim(y);
    return EqualConst(y);
}

bool CLimbNumber::EqualLeft(const CLimbNumber& y)
{
    LimbFinish::Trim(*this);
    return EqualConst(y);
}

int CLimbNumber::Order(CLimbNumber& y)
{
    LimbFinish::Trim(*this);
    LimbFinish::Trim(y);
    return OrderConst(y);
}

int CLimbNumber::OrderLeft(const CLimbNumber& y)
{
    LimbFinish::Trim(*this);
    return OrderConst(y);
}

CLimbNumber CLimbNumber::operator+(const CLimbNumber& y) const { return LimbOperators::AddOrSubtract(*this, y, false); }
CLimbNumber CLimbNumber::operator-(const CLimbNumber& y) const { return LimbOperators::AddOrSubtract(*this, y, true); }
CLimbNumber CLimbNumber::operator*(const CLimbNumber& y) const { return LimbOperators::Multiply(*this, y); }
CLimbNumber CLimbNumber::operator/(const CLimbNumber& y) const { return LimbOperators::Divide(*this, y); }

// The fraction limbs are dropped, so the result is truncated toward zero and keeps its sign and
// marks: -2.7 gives -2. x itself is changed as well as copied out.
CLimbNumber IntegerPart(CLimbNumber& x)
{
    x.CutDigits();
    if (x.m_point) {  // the fraction limbs go
        const int drop = x.m_fractionLimbs;
        x.m_size = x.m_size > drop ? x.m_size - drop : 0;
        std::memmove(x.m_limbs, x.m_limbs + drop, sizeof(Limb) * x.m_size);
        x.m_fraction = 0;
        x.m_fractionLimbs = 0;
        x.m_point = false;
    }
    return CLimbNumber(x);
}

CLimbNumber& CLimbNumber::AssignSum(const CLimbNumber& x, const CLimbNumber& y)
{
    // LimbInPlace::Sum returns false, and leaves *this untouched, for the operands it does not
    // take. The operator and the assignment then give the same text.
    if (!LimbInPlace::Sum(*this, x, y, false)) *this = x + y;
    return *this;
}

CLimbNumber& CLimbNumber::AssignDifference(const CLimbNumber& x, const CLimbNumber& y)
{
    if (!LimbInPlace::Sum(*this, x, y, true)) *this = x - y;
    return *this;
}

CLimbNumber& CLimbNumber::AssignProduct(const CLimbNumber& x, const CLimbNumber& y)
{
    if (!LimbInPlace::Product(*this, x, y)) {
        // The trim matches what the assignment would do after the operator.
        LimbOperators::MultiplyInto(x, y, *this);  // what *this = x * y leaves, without the copy
        LimbFinish::Trim(*this);
    }
    return *this;
}

CLimbNumber& CLimbNumber::AssignQuotient(const CLimbNumber& x, const CLimbNumber& y)
{
    // A quotient that LimbInPlace::Quotient refuses takes the operator, including one that comes
    // out zero or would leave out low limbs.
    if (!LimbInPlace::Quotient(*this, x, y)) *this = x / y;
    return *this;
}

CLimbNumber CLimbNumber::PlusQuotient(const CLimbNumber& dividend, const CLimbNumber& divisor) const
{
    // g is *this, so the sum is *this + dividend / divisor, with the quotient formed only as long
    // as the sum can keep.
    return LimbInPlace::PlusQuotient(*this, dividend, divisor);
}
