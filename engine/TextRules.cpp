// The text rules that are not inline: Normalize's count and the two
// magnitude orders.
#include "TextRules.h"

#include <cstdint>
#include <cstring>

int NormalizeText(char* text, int length)
{
    // Null, empty and '-' texts are neither trimmed nor counted: the result is 0.
    if (text == nullptr || length <= 0 || text[0] == '-') return 0;

    // Counted before the trim, stopping at the zero in front of a point or at the end: "007.50"
    // counts 2 and is trimmed to "007.5".
    int leadingZeros = 0;
    while (leadingZeros + 1 < length && text[leadingZeros] == '0' && text[leadingZeros + 1] != '.' &&
           text[leadingZeros + 1] != '\0')
        ++leadingZeros;

    TrimText(text, length);
    return leadingZeros;
}

int CompareMagnitude(const char* a, int la, const char* b, int lb)
{
    constexpr int kPositionLimit = 1000;
    if (la < 0) la = 0;
    if (lb < 0) lb = 0;
    const char* pa = static_cast<const char*>(std::memchr(a, '.', la));
    const char* pb = static_cast<const char*>(std::memchr(b, '.', lb));
    int ia = pa ? static_cast<int>(pa - a) : la;
    int ib = pb ? static_cast<int>(pb - b) : lb;
    // The integer parts' lengths decide first, leading zeros included, so '005' ranks above '10'.
    if (ia != ib) return ia > ib ? 1 : -1;
    int k = FirstDifference(a, b, ia);
    if (k < ia) return CharacterOrder(a[k], b[k]);
    // Positions from 1000 on are never compared: texts that agree up to there tie.
    if (ia >= kPositionLimit) return 0;
    // From the points on, positions below kPositionLimit where both texts
    // still have characters; then the one that ends first is the smaller.
    int end = la < lb ? la : lb;
    if (end > kPositionLimit) end = kPositionLimit;
    k = ia + FirstDifference(a + ia, b + ia, end - ia);
    if (k < end) return CharacterOrder(a[k], b[k]);
    if (k >= kPositionLimit) return 0;
    // All shared positions agree, so the shorter text is the smaller: "1.5" against "1.50" gives
    // -1.
    if (k >= la) return k >= lb ? 0 : -1;
    return 1;
}

int CompareCanonicalMagnitudes(const char* a, int la, const char* b, int lb)
{
    struct Parts {
        const char* integer;
        int integerLength;
        const char* fraction;
        int fractionLength;
    };
    // Drops leading integer zeros and trailing fraction zeros, so "007.50" splits into "7" and
    // "5", and ".5" and "0.5" both give an empty integer part and the fraction "5".
    auto split = [](const char* m, int length) {
        const char* point = static_cast<const char*>(std::memchr(m, '.', length));
        int pointAt = point ? static_cast<int>(point - m) : length;
        int start = 0;
        while (start < pointAt && m[start] == '0') ++start;
        int fractionEnd = length;
        if (point) {
            while (fractionEnd > pointAt + 1 && m[fractionEnd - 1] == '0') --fractionEnd;
        }
        int fractionStart = point ? pointAt + 1 : length;
        return Parts{m + start, pointAt - start, m + fractionStart, fractionEnd - fractionStart};
    };
    Parts x = split(a, la);
    Parts y = split(b, lb);
    // With zeros stripped, a longer integer part is a larger value.
    if (x.integerLength != y.integerLength) return x.integerLength > y.integerLength ? 1 : -1;
    int k = FirstDifference(x.integer, y.integer, x.integerLength);
    if (k < x.integerLength) return CharacterOrder(x.integer[k], y.integer[k]);
    int common = x.fractionLength < y.fractionLength ? x.fractionLength : y.fractionLength;
    k = FirstDifference(x.fraction, y.fraction, common);
    if (k < common) return CharacterOrder(x.fraction[k], y.fraction[k]);
    if (x.fractionLength == y.fractionLength) return 0;
    // Equal up to the shorter fraction, and the longer fraction ends in a non-zero digit, so it is
    // the larger.
    return x.fractionLength > y.fractionLength ? 1 : -1;
}
