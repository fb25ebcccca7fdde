// Two tabs' histories merged: what each side added or removed since the
// value both started from is kept, whatever the other did meanwhile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TapeMerge.h"

namespace {

// "2+2" is the entry 2+2 = 4, as short as the cases need.
std::deque<TapeEntry> Entries(const std::vector<std::string>& names)
{
    std::deque<TapeEntry> entries;
    // Each entry's result is derived from its name, so equal names make equal entries and every
    // case below can be written and compared by names alone.
    for (const std::string& name : names) entries.push_back(TapeEntry{name, "r" + name});
    return entries;
}

// One merge: base is the history both tabs started from, mine and theirs are what each holds now,
// and merged is the expected outcome.
struct MergeCase {
    const char* what;
    std::vector<std::string> base, mine, theirs, merged;
};

TEST(TapeMergeTest, EachSideKeepsWhatItDid)
{
    const MergeCase cases[] = {
        {"nothing changed", {"a"}, {"a"}, {"a"}, {"a"}},
        {"they added", {"a"}, {"a"}, {"a", "b"}, {"a", "b"}},
        {"both added at once", {"a"}, {"a", "m"}, {"a", "t"}, {"a", "t", "m"}},
        {"they already hold what I added", {"a"}, {"a", "m"}, {"a", "m", "t"}, {"a", "m", "t"}},
        {"they removed one, I added", {"a", "b"}, {"a", "b", "m"}, {"b"}, {"b", "m"}},
        {"they cleared all, I added", {"a", "b"}, {"a", "b", "m"}, {}, {"m"}},
        {"I removed one, they added", {"a", "b"}, {"b"}, {"a", "b", "t"}, {"b", "t"}},
        {"I cleared all, they added", {"a", "b"}, {}, {"a", "b", "t"}, {"t"}},
        {"both removed the same", {"a", "b"}, {"b"}, {"b"}, {"b"}},
        {"the same entry twice, one removed", {"a", "a", "b"}, {"a", "b"}, {"a", "a", "b", "t"}, {"a", "b", "t"}},
        {"my second of an entry they hold once", {"a"}, {"a", "a"}, {"a", "t"}, {"a", "t", "a"}},
        {"an empty base: a first write", {}, {"m"}, {"t"}, {"t", "m"}},
    };
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MergeTapes(Entries(c.base), Entries(c.mine), Entries(c.theirs)), Entries(c.merged));
    }
}

TEST(TapeMergeTest, EntriesDifferingOnlyInTheirResultAreTwo)
{
    const std::deque<TapeEntry> base = {{"x", "1"}};
    const std::deque<TapeEntry> mine = {{"x", "1"}, {"x", "2"}};
    const std::deque<TapeEntry> theirs = {{"x", "1"}, {"x", "3"}};
    // Entries compare by expression and result together, so two x entries with different results
    // are both kept.
    const std::deque<TapeEntry> merged = {{"x", "1"}, {"x", "3"}, {"x", "2"}};
    EXPECT_EQ(MergeTapes(base, mine, theirs), merged);
}

TEST(TapeMergeTest, TheNewestKeptWhenTheMergeRunsPastTheTape)
{
    std::deque<TapeEntry> theirs, mine;
    // Their history alone fills the tape, so with my one entry the merge would hold one more than
    // kTapeKeep; the oldest, t0, is dropped and t1 comes first.
    for (size_t i = 0; i < CTape::kTapeKeep; ++i) theirs.push_back({"t" + std::to_string(i), "1"});
    mine.push_back({"mine", "2"});
    const std::deque<TapeEntry> merged = MergeTapes({}, mine, theirs);
    ASSERT_EQ(merged.size(), CTape::kTapeKeep);
    EXPECT_EQ(merged.front().expression, "t1");
    EXPECT_EQ(merged.back().expression, "mine");
}

}  // namespace
