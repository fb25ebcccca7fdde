// Random byte texts, most of them malformed (letters, several points, a '-'
// inside, blanks, high-bit bytes, NUL bytes, up to 1100 characters), through
// every text form and every operator: nothing may crash, read or write out
// of bounds (the test command runs this under AddressSanitizer and
// UndefinedBehaviorSanitizer), and every result stays within 1001
// characters. The same run as the libFuzzer target, on a fixed seed;
// KELVANE_MALFORMED_ROUNDS enlarges it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "../fuzz/NumberExercise.h"

namespace {

// Bytes drawn mostly from the characters a number text is made of, so that
// inputs stay close to valid forms and reach deep into the kernels.
std::vector<uint8_t> RandomInput(std::mt19937& random)
{
    static const char kNear[] = "0123456789..--0009999";
    const int length = random() % 4 == 0 ? int(random() % 2203) : int(random() % 40);
    std::vector<uint8_t> bytes(size_t(length) + 2);
    const uint32_t split = random() % uint32_t(length + 1);
    bytes[0] = uint8_t(split);
    bytes[1] = uint8_t(split >> 8);
    const int noise = int(random() % 4);  // 0: well-formed-looking only, 3: very noisy
    for (int k = 0; k < length; ++k) {
        const uint32_t pick = random() % 32;
        if (int(pick) < noise * 2) bytes[size_t(k) + 2] = uint8_t(random());  // any byte, NUL and high-bit included
        else bytes[size_t(k) + 2] = uint8_t(kNear[random() % (sizeof kNear - 1)]);
    }
    return bytes;
}

}  // namespace

TEST(MalformedInput, ArbitraryTextsThroughEveryOperator)
{
    const char* env = std::getenv("KELVANE_MALFORMED_ROUNDS");
    const int rounds = env ? std::atoi(env) : 150;
    std::mt19937 random(20261217);
    for (int round = 0; round < rounds; ++round) {
        const std::vector<uint8_t> input = RandomInput(random);
        const char* failure = ExerciseNumberText(input.data(), input.size());
        ASSERT_EQ(failure, nullptr) << failure << " (round " << round << ")";
    }
}
