// CLimbNumber as a value: parse and print, copies, comparisons and the four
// operators. Each operator computes the exact result on limbs (the quotient
// truncated after 990 decimals) and hands it to the finish.
#include "LimbNumberOps.h"

#include <cassert>
#include <cstring>

#include "DecimalText.h"
#include "LimbFinish.h"
#include "SwitchPoints.h"

using limb::Limb;

// x + y, or x - y as x + (-y), with CDecNumber's choice of sign: like
// signs add; unlike signs take the smaller magnitude from the larger, in
// the text order, which puts the longer of two texts of equal value
// first ('1.50' above '1.5'), a tie going to the unsigned result. The
// operands line up by whole limbs.
CLimbNumber CLimbNumberOps::AddOrSubtract(const CLimbNumber& x, const CLimbNumber& y, bool subtract)
{
    const bool yNegative = y.m_negative != subtract;
    Raw raw;
    raw.fraction = x.m_fraction > y.m_fraction ? x.m_fraction : y.m_fraction;
    raw.fractionLimbs = x.m_fractionLimbs > y.m_fractionLimbs ? x.m_fractionLimbs : y.m_fractionLimbs;
    raw.point = x.m_point || y.m_point;
    const int dx = raw.fractionLimbs - x.m_fractionLimbs;
    const int dy = raw.fractionLimbs - y.m_fractionLimbs;
    if (x.m_negative == yNegative) {
        raw.negative = x.m_negative;
        raw.size = PlaceShifted(raw.limbs, x.m_limbs, x.m_size, dx);
        raw.size = AddShifted(raw.limbs, raw.size, y.m_limbs, y.m_size, dy);
    } else {
        const int valueOrder = CompareShifted(x.m_limbs, x.m_size, dx, y.m_limbs, y.m_size, dy);
        int order = valueOrder;
        if (order == 0) {
            const int lx = x.MagnitudeLength(), ly = y.MagnitudeLength();
            order = lx == ly ? 0 : (lx > ly ? 1 : -1);
        }
        const bool xLarger = x.m_negative ? order > 0 : order >= 0;
        raw.negative = xLarger ? x.m_negative : yNegative;
        raw.size = 0;
        if (valueOrder != 0) {  // equal values leave zero
            const CLimbNumber& larger = xLarger ? x : y;
            const CLimbNumber& smaller = xLarger ? y : x;
            raw.size = PlaceShifted(raw.limbs, larger.m_limbs, larger.m_size, xLarger ? dx : dy);
            SubtractShifted(raw.limbs, raw.size, smaller.m_limbs, smaller.m_size, xLarger ? dy : dx);
        }
    }
    CLimbNumber r;
    Finish(raw, x.m_nStatus | y.m_nStatus, r);
    return r;
}

CLimbNumber CLimbNumberOps::Multiply(const CLimbNumber& x, const CLimbNumber& y)
{
    CLimbNumber r;
    MultiplyInto(x, y, r);
    return r;
}

// r = x * y, finished but not trimmed; r may be x or y: both are read
// in full before r is written.
void CLimbNumberOps::MultiplyInto(const CLimbNumber& x, const CLimbNumber& y, CLimbNumber& r)
{
    if (ShortProduct(x, y, r)) return;
    Raw raw;
    raw.negative = x.m_negative != y.m_negative;
    raw.fraction = x.m_fraction + y.m_fraction;
    raw.fractionLimbs = x.m_fractionLimbs + y.m_fractionLimbs;
    raw.point = raw.fraction > 0;
    raw.size = 0;
    if (x.m_size > 0 && y.m_size > 0) {
        const CLimbNumber& a = x.m_size >= y.m_size ? x : y;
        const CLimbNumber& b = x.m_size >= y.m_size ? y : x;
        if (b.m_size == 1)  // a counter or a small constant: one pass
            raw.limbs[a.m_size] = limb::mul_1(raw.limbs, a.m_limbs, a.m_size, b.m_limbs[0]);
        else limb::mul_basecase(raw.limbs, a.m_limbs, a.m_size, b.m_limbs, b.m_size);
        raw.size = a.m_size + b.m_size;
    }
    Finish(raw, x.m_nStatus | y.m_nStatus, r);
}

// floor(x * 10^d / y) / 10^d, d = decimals (990 for the operator); a
// zero on either side gives "0". On aligned limbs that is floor(X B^e /
// Y) with D = d / 9 (rounded up) fraction limbs, X and Y the operands'
// limbs and e = D - Fx + Fy: the scaling moves whole limbs. Past the d-th
// decimal the lowest limb's digits are then dropped (a floor of a floor).
CLimbNumber CLimbNumberOps::Divide(const CLimbNumber& x, const CLimbNumber& y, int decimals)
{
    const int quotientLimbs = FractionLimbs(decimals);
    const int padding = limb::kDigits * quotientLimbs - decimals;
    Raw raw;
    raw.negative = x.m_negative != y.m_negative;
    raw.fraction = 0;
    raw.fractionLimbs = 0;
    raw.point = false;
    raw.size = 0;
    if (x.m_size > 0 && y.m_size > 0) {
        const int e = quotientLimbs - x.m_fractionLimbs + y.m_fractionLimbs;
        Limb u[kWideLimbs + 1];
        int nu;
        int skipped = 0;  // zero limbs of the scaled dividend left out below
        if (e >= 0) {
            skipped = y.m_size == 1 && decimals == kQuotientDecimals ? SkippableLimbs(x, y, e) : 0;
            nu = PlaceShifted(u, x.m_limbs, x.m_size, e - skipped);
        } else {
            // floor(floor(X / B^-e) / Y) = floor(X / (B^-e Y)): the low limbs go.
            nu = x.m_size > -e ? x.m_size + e : 0;
            std::memcpy(u, x.m_limbs - e, sizeof(Limb) * nu);
        }
        const int nv = y.m_size;
        raw.fractionLimbs = quotientLimbs - skipped;
        raw.fraction = limb::kDigits * raw.fractionLimbs - padding;
        raw.point = true;
        if (nu >= nv) {
            Limb remainder = 0;
            if (nv == 1) remainder = limb::divrem_1(raw.limbs, u, nu, y.m_limbs[0]);
            else if (nv == 2) limb::divrem(raw.limbs, nullptr, u, nu, y.m_limbs, nv);
            else limb::div_q(raw.limbs, u, nu, y.m_limbs, nv);
            raw.size = nu - nv + 1;
            if (padding > 0) raw.limbs[0] -= raw.limbs[0] % limb::kPowersOfTen[padding];
            if (skipped > 0 && remainder != 0) {
                // The quotient goes on below with digits that are not all
                // zero: one nonzero limb stands for them, beyond the cut.
                std::memmove(raw.limbs + 1, raw.limbs, sizeof(Limb) * raw.size);
                raw.limbs[0] = 1;
                raw.size += 1;
                raw.fractionLimbs += 1;
                raw.fraction += limb::kDigits;
            }
        }
    }
    CLimbNumber r;
    Finish(raw, x.m_nStatus | y.m_nStatus, r);
    return r;
}

// Reads a well-formed text: optional '-', an integer part ("0" or
// digits without a leading zero), optionally a point and digits.
bool CLimbNumberOps::Parse(const char* text, int length, CLimbNumber& out)
{
    const bool negative = length > 0 && text[0] == '-';
    const int at = negative ? 1 : 0;
    DecimalText d;
    if (!ReadDecimalText(text + at, length - at, d)) return false;
    const int integerDigits = d.intDigits;
    const int fraction = d.fracDigits;
    if (integerDigits < 1 || (integerDigits > 1 && d.leadingZeros > 0)) return false;
    if (integerDigits + fraction > kMaxDigits) return false;
    const char* point = d.hasPoint ? text + at + integerDigits : nullptr;
    // The limbs from the digits in place: first the lowest fraction limb,
    // whose digits are followed by zeros up to the limb's end, then the
    // whole fraction limbs, then the integer part.
    const int fractionLimbs = FractionLimbs(fraction);
    const int partial = fraction % limb::kDigits;
    Limb* m = out.m_limbs;
    int n = 0;
    if (partial > 0) {
        Limb low = 0;
        for (int k = fraction - partial; k < fraction; ++k) low = low * 10 + Limb(point[1 + k] - '0');
        m[n++] = low * limb::kPowersOfTen[limb::kDigits - partial];
    }
    if (fraction > partial) n += limb::from_digits(m + n, point + 1, fraction - partial);
    n += limb::from_digits(m + n, text + at, integerDigits);
    out.m_size = limb::normalized_size(m, n);
    out.m_negative = negative;
    out.m_point = point != nullptr;
    out.m_fraction = fraction;
    out.m_fractionLimbs = fractionLimbs;
    out.m_nStatus = 0;
    assert(out.FieldsConsistent());
    return true;
}

// Value order of the magnitudes.
int CLimbNumberOps::CompareMagnitudes(const CLimbNumber& x, const CLimbNumber& y)
{
    const int F = x.m_fractionLimbs > y.m_fractionLimbs ? x.m_fractionLimbs : y.m_fractionLimbs;
    return CompareShifted(x.m_limbs, x.m_size, F - x.m_fractionLimbs, y.m_limbs, y.m_size, F - y.m_fractionLimbs);
}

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
    CLimbNumberOps::Parse(text, length, *this);
    Trim();
}

CLimbNumber::CLimbNumber(const CLimbNumber& other)
    : m_negative(other.m_negative),
      m_point(other.m_point),
      m_nStatus(other.m_nStatus),
      m_fraction(other.m_fraction),
      m_fractionLimbs(other.m_fractionLimbs),
      m_size(other.m_size)
{
    std::memcpy(m_limbs, other.m_limbs, sizeof(Limb) * m_size);
    Trim();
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
    Trim();
    return *this;
}

bool CLimbNumber::FromNumber(const CDecNumber& number, CLimbNumber& out)
{
    // Parse writes nothing until the whole text has passed.
    if (!CLimbNumberOps::Parse(number.m_szText, number.GetLength(), out)) return false;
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
    const int integerDigits = IntegerDigits();
    const int integerLimbs = m_size > m_fractionLimbs ? m_size - m_fractionLimbs : 0;
    limb::to_digits(text + at, integerDigits, m_limbs + m_fractionLimbs, integerLimbs);
    at += integerDigits;
    if (m_point) {
        text[at++] = '.';
        limb::to_digits(text + at, limb::kDigits * m_fractionLimbs, m_limbs, m_size < m_fractionLimbs ? m_size : m_fractionLimbs);
        at += m_fraction;
    }
    text[at] = '\0';
    out.m_nStatus = m_nStatus;
}

bool CLimbNumber::FieldsConsistent() const
{
    if (m_size < 0 || m_size > kCapacity || (m_size > 0 && m_limbs[m_size - 1] == 0)) return false;
    for (int k = 0; k < m_size; ++k)
        if (m_limbs[k] >= limb::kBase) return false;
    if (m_fraction < 0 || m_fractionLimbs != FractionLimbs(m_fraction) || (m_fraction > 0 && !m_point)) return false;
    const int padding = limb::kDigits * m_fractionLimbs - m_fraction;
    if (m_size > 0 && m_limbs[0] % limb::kPowersOfTen[padding] != 0) return false;
    if (IntegerDigits() + m_fraction > kMaxDigits) return false;
    return m_nStatus == 0 || (m_nStatus == kStatusOverflow && m_size > 0);
}

int CLimbNumber::IntegerDigits() const
{
    const int integerDigits = limb::digit_count(m_limbs, m_size) - limb::kDigits * m_fractionLimbs;
    return integerDigits > 1 ? integerDigits : 1;
}

int CLimbNumber::MagnitudeLength() const { return IntegerDigits() + (m_point ? 1 + m_fraction : 0); }

void CLimbNumber::Trim()
{
    if (m_negative || !m_point) return;
    int zeros = m_size == 0 ? m_fraction : TrailingZeroDigits(m_limbs, m_size) - (limb::kDigits * m_fractionLimbs - m_fraction);
    if (zeros > m_fraction) zeros = m_fraction;
    if (zeros > 0) {  // only zero limbs go: a recount and a move
        m_fraction -= zeros;
        const int drop = m_fractionLimbs - FractionLimbs(m_fraction);
        if (drop > 0) {
            m_size = m_size > drop ? m_size - drop : 0;
            std::memmove(m_limbs, m_limbs + drop, sizeof(Limb) * m_size);
            m_fractionLimbs -= drop;
        }
    }
    m_point = m_fraction > 0;
    assert(FieldsConsistent());
}

CLimbNumber& CLimbNumber::CutDigits()
{
    // Every value this form holds is within the limit already.
    return *this;
}

int CLimbNumber::OrderConst(const CLimbNumber& y) const
{
    const bool xZero = m_size == 0, yZero = y.m_size == 0;
    if (xZero && yZero) return 0;
    if (xZero) return y.m_negative ? 1 : -1;
    if (yZero) return m_negative ? -1 : 1;
    if (m_negative != y.m_negative) return m_negative ? -1 : 1;
    const int order = CLimbNumberOps::CompareMagnitudes(*this, y);
    return m_negative ? -order : order;
}

bool CLimbNumber::EqualConst(const CLimbNumber& y) const
{
    const bool xZero = m_size == 0, yZero = y.m_size == 0;
    if (xZero || yZero) return xZero == yZero;
    if (m_negative != y.m_negative) return false;
    const int F = m_fractionLimbs > y.m_fractionLimbs ? m_fractionLimbs : y.m_fractionLimbs;
    return EqualShifted(m_limbs, m_size, F - m_fractionLimbs, y.m_limbs, y.m_size, F - y.m_fractionLimbs);
}

bool CLimbNumber::Equal(CLimbNumber& y)
{
    Trim();
    y.Trim();
    return EqualConst(y);
}

bool CLimbNumber::EqualLeft(const CLimbNumber& y)
{
    Trim();
    return EqualConst(y);
}

int CLimbNumber::Order(CLimbNumber& y)
{
    Trim();
    y.Trim();
    return OrderConst(y);
}

int CLimbNumber::OrderLeft(const CLimbNumber& y)
{
    Trim();
    return OrderConst(y);
}

CLimbNumber CLimbNumber::operator+(const CLimbNumber& y) const { return CLimbNumberOps::AddOrSubtract(*this, y, false); }
CLimbNumber CLimbNumber::operator-(const CLimbNumber& y) const { return CLimbNumberOps::AddOrSubtract(*this, y, true); }
CLimbNumber CLimbNumber::operator*(const CLimbNumber& y) const { return CLimbNumberOps::Multiply(*this, y); }
CLimbNumber CLimbNumber::operator/(const CLimbNumber& y) const { return CLimbNumberOps::Divide(*this, y); }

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
