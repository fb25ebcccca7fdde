// Decimal digit characters taken eight at a time in 64-bit words (sums,
// differences, the digit test, leading zeros), and the conversions between
// digit characters and base-10^9 limbs.
#include "DigitWords.h"

#include <cassert>
#include <cstring>

#include "SpanOverlap.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace limb {

namespace {

constexpr bool kLittleEndian = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__;

}  // namespace

// Eight digits per step in 64-bit words (most significant digit in the most
// significant byte). In a sum, each byte gets a bias of 246 so that it
// overflows into the next byte exactly when its digits and carry reach ten:
// the word's binary carries are the decimal carries. Bytes that did not
// overflow then give the bias back. A difference borrows the same way with
// no bias, and bytes that did borrow give back the 246 that a decimal borrow
// (ten) exceeds a binary one (256) by.
namespace {

constexpr uint64_t kOnes = 0x0101010101010101u;
constexpr uint64_t kAscii = 0x3030303030303030u;

inline uint64_t load_digits(const char* p)
{
    uint64_t w;
    std::memcpy(&w, p, 8);
    return kLittleEndian ? __builtin_bswap64(w) : w;
}

inline void store_digits(char* p, uint64_t w)
{
    w = kLittleEndian ? __builtin_bswap64(w) : w;
    std::memcpy(p, &w, 8);
}

}  // namespace

int add_digits(char* r, const char* a, const char* b, int n)
{
    assert(n >= 0 && same_or_separate(r, a, n) && same_or_separate(r, b, n));
    unsigned carry = 0;
    int end = n;
    for (; end >= 8; end -= 8) {
        const uint64_t x = load_digits(a + end - 8), y = load_digits(b + end - 8);
        // '0' + '0' + 150 + 96 = 246 + 96: the bias, with both ASCII offsets.
        const uint64_t biased = x + 0x9696969696969696u;  // no byte overflows: '9' + 0x96 < 256
        unsigned __int128 wide = (unsigned __int128)biased + y + carry;
        const uint64_t sum = uint64_t(wide);
        const uint64_t carryOut = uint64_t(wide >> 64);
        // Bit 8i of (sum ^ biased ^ y) is the carry into byte i; shifted down,
        // it is the carry out of byte i - 1. The top byte's is carryOut.
        const uint64_t overflowed = (((sum ^ biased ^ y) >> 8) & (kOnes >> 8)) | (carryOut << 56);
        store_digits(r + end - 8, sum - ((overflowed ^ kOnes) * 246) + kAscii);
        carry = unsigned(carryOut);
    }
    for (int k = end - 1; k >= 0; --k) {
        unsigned d = unsigned(a[k] - '0') + unsigned(b[k] - '0') + carry;
        carry = d >= 10;
        r[k] = char('0' + d - 10 * carry);
    }
    return int(carry);
}

int sub_digits(char* r, const char* a, const char* b, int n)
{
    assert(n >= 0 && same_or_separate(r, a, n) && same_or_separate(r, b, n));
    unsigned borrow = 0;
    int end = n;
    for (; end >= 8; end -= 8) {
        const uint64_t x = load_digits(a + end - 8), y = load_digits(b + end - 8);
        // The ASCII offsets cancel: each byte is a - b - borrow, modulo 256.
        const unsigned __int128 wide = (unsigned __int128)x - y - borrow;
        const uint64_t difference = uint64_t(wide);
        const uint64_t borrowOut = uint64_t(wide >> 64) & 1;
        const uint64_t borrowed = (((difference ^ x ^ y) >> 8) & (kOnes >> 8)) | (borrowOut << 56);
        store_digits(r + end - 8, difference - borrowed * 246 + kAscii);
        borrow = unsigned(borrowOut);
    }
    for (int k = end - 1; k >= 0; --k) {
        int d = (a[k] - '0') - (b[k] - '0') - int(borrow);
        borrow = d < 0;
        r[k] = char('0' + d + 10 * int(borrow));
    }
    return int(borrow);
}

namespace {

// Sixteen bytes as one value of the compiler's generic vectors: plain SSE2
// on x86-64, and portable to any GCC-compatible target.
typedef unsigned char Bytes16 __attribute__((vector_size(16)));

inline Bytes16 load16(const char* s)
{
    Bytes16 v;
    std::memcpy(&v, s, 16);
    return v;
}

}  // namespace

bool all_digits(const char* s, int n)
{
    // The smallest and largest byte of each lane over the whole run, checked
    // once at the end: two operations per 16 bytes and no branch per block.
    const Bytes16 zeros = {'0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0'};
    const Bytes16 nines = zeros + 9;
    Bytes16 low = zeros, high = zeros;
    int k = 0;
    for (; k + 16 <= n; k += 16) {
        const Bytes16 v = load16(s + k);
        low = v < low ? v : low;
        high = v > high ? v : high;
    }
    if (k > 0) {
        const Bytes16 bad = (low < zeros) | (high > nines);
        uint64_t halves[2];
        std::memcpy(halves, &bad, 16);
        if ((halves[0] | halves[1]) != 0) return false;
    }
    for (; k < n; ++k)
        if (s[k] < '0' || s[k] > '9') return false;
    return true;
}

int leading_zeros(const char* s, int n)
{
    int k = 0;
    for (; k + 8 <= n; k += 8) {
        uint64_t w;
        std::memcpy(&w, s + k, 8);
        const uint64_t other = w ^ kAscii;  // zero bytes where s has '0'
        if (other != 0) {
            if (kLittleEndian) return k + __builtin_ctzll(other) / 8;
            break;
        }
    }
    while (k < n && s[k] == '0') ++k;
    return k;
}

namespace {

// The value of the eight digit characters at p.
inline Limb eight_digits(const char* p)
{
    uint64_t v;
    std::memcpy(&v, p, 8);
    if (!kLittleEndian) {
        v = 0;
        for (int i = 0; i < 8; ++i) v = v * 10 + uint64_t(p[i] - '0');
        return Limb(v);
    }
    // SWAR: pairs, then quadruples, then the eight, by multiplications.
    v -= 0x3030303030303030u;
    v = v * 10 + (v >> 8);
    v = (((v & 0x000000FF000000FFu) * (100 + (1000000ull << 32))) +
         (((v >> 16) & 0x000000FF000000FFu) * (1 + (10000ull << 32)))) >>
        32;
    return Limb(v);
}

// The limb of the nine digit characters at p: the first alone, the other eight in one word.
inline Limb nine_digits(const char* p) { return Limb(p[0] - '0') * 100000000u + eight_digits(p + 1); }

#if defined(__SSE2__)
// The eight digit characters at lower and the eight at higher as eight
// 16-bit lanes of two-digit values, first digit times ten plus second: in
// reading order, lower's first.
inline __m128i digit_pairs(const char* lower, const char* higher)
{
    const __m128i digits = _mm_sub_epi8(_mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(lower)),
                                                           _mm_loadl_epi64(reinterpret_cast<const __m128i*>(higher))),
                                        _mm_set1_epi8('0'));
    const __m128i first = _mm_and_si128(digits, _mm_set1_epi16(0xFF));  // the low byte of a lane comes first
    return _mm_add_epi16(_mm_mullo_epi16(first, _mm_set1_epi16(10)), _mm_srli_epi16(digits, 8));
}

// Four limbs from the nine digit characters at p (the lowest limb), p - 9,
// p - 18 and p - 27: their last eight digits by pairs, then quadruples
// (pairs times 100 plus the next, pmaddwd's horizontal sums), then eights
// (quadruples times 10^4 plus the next), every value within its lanes;
// then each limb's first digit.
inline void four_limbs(Limb* r, const char* p)
{
    const __m128i hundreds = _mm_set1_epi32(100 | (1 << 16));
    const __m128i quadsLow = _mm_madd_epi16(digit_pairs(p + 1, p - 8), hundreds);
    const __m128i quadsHigh = _mm_madd_epi16(digit_pairs(p - 17, p - 26), hundreds);
    const __m128i eights = _mm_madd_epi16(_mm_packs_epi32(quadsLow, quadsHigh), _mm_set1_epi32(10000 | (1 << 16)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(r), eights);
    for (int k = 0; k < 4; ++k) r[k] += Limb(p[-kDigits * k] - '0') * 100000000u;
}
#endif

}  // namespace

int from_digits(Limb* r, const char* s, int n)
{
    int count = 0;
    int end = n;
#if defined(__SSE2__)
    for (; end >= 4 * kDigits; end -= 4 * kDigits, count += 4) four_limbs(r + count, s + end - kDigits);
#endif
    for (; end >= kDigits; end -= kDigits) r[count++] = nine_digits(s + end - kDigits);
    if (end > 0) {
        Limb v = 0;
        for (int i = 0; i < end; ++i) v = v * 10 + Limb(s[i] - '0');
        r[count++] = v;
    }
    return count;
}

namespace {

// "0000" to "9999", four characters each, built by the compiler.
struct DigitQuads {
    char text[4 * 10000];
    constexpr DigitQuads() : text()
    {
        for (int i = 0; i < 10000; ++i) {
            text[4 * i] = char('0' + i / 1000);
            text[4 * i + 1] = char('0' + i / 100 % 10);
            text[4 * i + 2] = char('0' + i / 10 % 10);
            text[4 * i + 3] = char('0' + i % 10);
        }
    }
};
constexpr DigitQuads kQuads;

}  // namespace

void to_digits(char* s, int n, const Limb* a, int na)
{
    int p = n;
    for (int i = 0; p > 0; ++i) {
        if (i >= na) {  // the rest is zero padding
            std::memset(s, '0', p);
            return;
        }
        Limb v = a[i];
        if (p >= kDigits) {
            // A whole limb: v / 10^8 in fixed point with 32 fraction bits,
            // rounded up by less than 2^-32 10: its integer part is the first
            // digit, and each multiplication of the fraction by 10^4 lifts the
            // next four digits into the integer part. 10^8 times that excess
            // stays below one, so no digit is ever off (every limb was checked).
            constexpr uint64_t kScale = (uint64_t(1) << 58) / 100000000u + 1;
            uint64_t t = ((uint64_t(v) * kScale) >> 26) + 1;
            p -= kDigits;
            char* out = s + p;
            out[0] = char('0' + (t >> 32));
            t = uint64_t(uint32_t(t)) * 10000;
            std::memcpy(out + 1, kQuads.text + 4 * (t >> 32), 4);
            t = uint64_t(uint32_t(t)) * 10000;
            std::memcpy(out + 5, kQuads.text + 4 * (t >> 32), 4);
        } else {
            while (p > 0) {
                s[--p] = char('0' + v % 10);
                v /= 10;
            }
        }
    }
}

}  // namespace limb
