// One run of arbitrary bytes through the number engine, shared by the
// libFuzzer target and the malformed-input test of engine_tests. The bytes
// become two texts of at most kMaxFuzzText characters each; every text form
// (the text constructor, text assignment, a direct write into m_szText)
// meets every operator and comparison. The engine must not crash, and every
// arithmetic result must be at most 1001 characters long.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "DecNumber.h"

constexpr size_t kMaxFuzzText = 1100;
constexpr int kMaxResultLength = 1001;  // '-', 999 digits and a point

inline const char* CheckResult(const CDecNumber& r)
{
    if (r.GetLength() > kMaxResultLength) return "an arithmetic result is over 1001 characters";
    if (r.m_nStatus != 0 && r.m_nStatus != kStatusOverflow) return "an arithmetic result has a status other than 0 or the overflow mark";
    return nullptr;
}

// Returns nullptr when all went well, else what failed.
inline const char* ExerciseNumberText(const uint8_t* data, size_t size)
{
    // The first two bytes split the rest into the two texts.
    if (size < 2) return nullptr;
    const size_t body = size - 2;
    const size_t split = (size_t(data[0]) | size_t(data[1]) << 8) % (body + 1);
    const uint8_t* first = data + 2;
    const size_t firstLength = split < kMaxFuzzText ? split : kMaxFuzzText;
    const uint8_t* second = data + 2 + split;
    size_t secondLength = body - split;
    if (secondLength > kMaxFuzzText) secondLength = kMaxFuzzText;

    char textA[kMaxFuzzText + 1];
    char textB[kMaxFuzzText + 1];
    std::memcpy(textA, first, firstLength);
    textA[firstLength] = '\0';
    std::memcpy(textB, second, secondLength);
    textB[secondLength] = '\0';

    // Three forms of each text: constructed, assigned, written directly
    // (with any embedded NUL bytes kept in the buffer behind the terminator).
    static CDecNumber numbers[6];
    numbers[0] = CDecNumber(textA);
    numbers[1] = CDecNumber(textB);
    numbers[2] = CDecNumber();
    numbers[2] = textA;
    numbers[3] = CDecNumber();
    numbers[3] = textB;
    numbers[4] = CDecNumber();
    std::memcpy(numbers[4].m_szText, first, firstLength);
    numbers[4].m_szText[firstLength] = '\0';
    numbers[5] = CDecNumber();
    std::memcpy(numbers[5].m_szText, second, secondLength);
    numbers[5].m_szText[secondLength] = '\0';
    for (int k = 0; k < 4; ++k)
        if (numbers[k].GetLength() > kMaxResultLength) return "a constructed or assigned text is over 1001 characters";

    // A small int and double from the bytes, for the mixed operators.
    const int smallInt = size > 2 ? int(int8_t(data[2])) : 7;
    const double smallDouble = smallInt / 8.0;

    // Pairs of forms: each text against the other and itself, constructed
    // against raw, raw against raw.
    static const int kPairs[][2] = {{0, 1}, {1, 0}, {2, 5}, {4, 3}, {4, 5}, {5, 4}, {4, 4}};
    for (const auto& pair : kPairs) {
        // Fresh copies that keep the raw forms: the comparisons normalise in place.
        CDecNumber x, y;
        std::memcpy(x.m_szText, numbers[pair[0]].m_szText, sizeof x.m_szText);
        std::memcpy(y.m_szText, numbers[pair[1]].m_szText, sizeof y.m_szText);
        const CDecNumber results[] = {x + y, x - y, x * y, x / y};
        for (const CDecNumber& r : results)
            if (const char* failure = CheckResult(r)) return failure;
        volatile int truth = (x == y) + (x != y) + (x < y) + (x <= y) + (x > y) + (x >= y);
        (void)truth;
    }
    for (CDecNumber& x : numbers) {
        const CDecNumber results[] = {x + smallInt, x - smallDouble, x * smallInt, x * smallDouble,
                                      x / smallInt, x / smallDouble};
        for (const CDecNumber& r : results)
            if (const char* failure = CheckResult(r)) return failure;
        volatile int truth = (x == smallInt) + (x < smallDouble) + (x >= smallInt);
        (void)truth;
    }
    CDecNumber cut = numbers[4];
    cut.CutDigits();
    if (IntegerPart(numbers[5]).GetLength() > kMaxResultLength) return "an integer part is over 1001 characters";
    return nullptr;
}
