// The merge of two copies' histories: what one copy added or removed since
// it last read the file, beside what the other wrote there meanwhile.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "HistoryMerge.h"

namespace {

// "a b c" as the lines a, b, c; "" as no line.
std::vector<std::string> Lines(const std::string& words)
{
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < words.size()) {
        size_t end = words.find(' ', at);
        if (end == std::string::npos) end = words.size();
        if (end > at) lines.push_back(words.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

std::string Words(const std::vector<std::string>& lines)
{
    std::string words;
    for (const std::string& line : lines) words += (words.empty() ? "" : " ") + line;
    return words;
}

struct MergeCase {
    const char* name;
    const char* base;
    const char* theirs;
    const char* ours;
    const char* merged;
};

std::ostream& operator<<(std::ostream& out, const MergeCase& c) { return out << c.name; }

class MergeLinesTest : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergeLinesTest, KeepsBothSidesChanges)
{
    const MergeCase& c = GetParam();
    EXPECT_EQ(Words(MergeLines(Lines(c.base), Lines(c.theirs), Lines(c.ours))), c.merged);
}

INSTANTIATE_TEST_SUITE_P(Cases, MergeLinesTest, ::testing::Values(
    MergeCase{"NothingChanged", "a b", "a b", "a b", "a b"},
    MergeCase{"OnlyOursAdded", "a b", "a b", "a b c", "a b c"},
    MergeCase{"OnlyTheirsAdded", "a b", "a b x", "a b", "a b x"},
    MergeCase{"BothAddedAtTheEnd", "a b", "a b x y", "a b c", "a b x y c"},
    MergeCase{"BothStartedFromNothing", "", "x", "c d", "x c d"},
    MergeCase{"BothAddedTheSameLine", "a", "a b", "a b", "a b b"},
    MergeCase{"OursRemovedTheirsAdded", "a b c", "a b c x", "a c d", "a c x d"},
    MergeCase{"TheirsRemovedOursAdded", "a b c", "a c", "a b c d", "a c d"},
    MergeCase{"OursClearedTheirsAdded", "a b", "a b x", "", "x"},
    MergeCase{"TheirsClearedOursAdded", "a b", "", "a b c", "c"},
    MergeCase{"TheirsCutTheOldestAtTheCap", "a b c", "b c x", "a b c d", "b c x d"},
    MergeCase{"DuplicateRemovedByOneSide", "a a a", "a a a x", "a a", "a a x"},
    MergeCase{"FileReplacedByAnother", "a b", "p q", "a b c", "p q c"},
    MergeCase{"OursRemovedInTheMiddleTheirsAddedThere", "a b c", "a b x c", "a c", "a x c"}),
    [](const ::testing::TestParamInfo<MergeCase>& info) { return std::string(info.param.name); });

// A long history on both sides: every line either side added is there once,
// in its side's order, and nothing of the base is lost.
TEST(MergeLines, LongHistoriesLoseNothing)
{
    std::vector<std::string> base, theirs, ours;
    for (int i = 0; i < 200; ++i) base.push_back("1 + " + std::to_string(i) + " = " + std::to_string(i + 1));
    theirs = ours = base;
    for (int i = 0; i < 800; ++i) ours.push_back("ours " + std::to_string(i));
    for (int i = 0; i < 50; ++i) theirs.push_back("theirs " + std::to_string(i));
    const std::vector<std::string> merged = MergeLines(base, theirs, ours);
    ASSERT_EQ(merged.size(), 1050u);
    EXPECT_EQ(std::vector<std::string>(merged.begin(), merged.begin() + 250), theirs);
    EXPECT_EQ(std::vector<std::string>(merged.begin() + 250, merged.end()),
              std::vector<std::string>(ours.begin() + 200, ours.end()));
}

}  // namespace
