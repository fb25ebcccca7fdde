// The one bounded text copy, on sources with and without a terminator.
#include <gtest/gtest.h>

#include <cstring>

#include "BoundedText.h"

// A block (clipboard bytes) without a terminator, followed by more
// characters that must not be read; the buffer's size and the block's size both bound the copy.
struct BoundedCase {
    size_t blockSize;
    size_t bufferSize;
    const char* expected;
};

class CopyBoundedTextTest : public ::testing::TestWithParam<BoundedCase> {};

TEST_P(CopyBoundedTextTest, StopsAtTheFirstLimit)
{
    const char memory[] = "12345NOT-THE-BLOCK";
    char buffer[32];
    std::memset(buffer, '#', sizeof buffer);
    const BoundedCase& c = GetParam();
    size_t length = CopyBoundedText(memory, c.blockSize, buffer, c.bufferSize);
    EXPECT_STREQ(buffer, c.expected);
    EXPECT_EQ(length, std::strlen(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Limits, CopyBoundedTextTest, ::testing::Values(
    BoundedCase{5, 32, "12345"},   // the block ends without a zero
    BoundedCase{0, 32, ""},
    BoundedCase{5, 4, "123"},      // the buffer is smaller: size - 1 characters
    BoundedCase{5, 1, ""},
    BoundedCase{18, 32, "12345NOT-THE-BLOCK"},   // a terminated block
    BoundedCase{kTerminated, 32, "12345NOT-THE-BLOCK"},
    BoundedCase{kTerminated, 6, "12345"}));
