#include "TapeMerge.h"

#include <map>
#include <utility>

namespace {

using EntryCounts = std::map<std::pair<std::string, std::string>, int>;

EntryCounts Count(const std::deque<TapeEntry>& entries)
{
    EntryCounts counts;
    for (const TapeEntry& entry : entries) ++counts[{entry.expression, entry.result}];
    return counts;
}

int CountOf(const EntryCounts& counts, const std::pair<std::string, std::string>& key)
{
    const auto found = counts.find(key);
    return found == counts.end() ? 0 : found->second;
}

}  // namespace

std::deque<TapeEntry> MergeTapes(const std::deque<TapeEntry>& base, const std::deque<TapeEntry>& mine,
                                 const std::deque<TapeEntry>& theirs)
{
    const EntryCounts inBase = Count(base), inMine = Count(mine), inTheirs = Count(theirs);
    // How many of each entry this side removed, and added beyond what theirs added too.
    EntryCounts toRemove, toAdd;
    for (const auto& [key, count] : inBase)
        if (count > CountOf(inMine, key)) toRemove[key] = count - CountOf(inMine, key);
    for (const auto& [key, count] : inMine) {
        const int added = count - CountOf(inBase, key);
        const int addedThere = CountOf(inTheirs, key) - CountOf(inBase, key);
        if (added > 0 && added > addedThere) toAdd[key] = added - (addedThere > 0 ? addedThere : 0);
    }

    std::deque<TapeEntry> merged;
    // The oldest of the removed ones go: this side removed entries it held,
    // and theirs keeps its own order.
    for (const TapeEntry& entry : theirs) {
        int& remove = toRemove[{entry.expression, entry.result}];
        if (remove > 0) --remove;
        else merged.push_back(entry);
    }
    // This side's additions are its newest entries of each text.
    EntryCounts skip;
    for (const auto& [key, count] : toAdd) skip[key] = CountOf(inMine, key) - count;
    for (const TapeEntry& entry : mine) {
        const std::pair<std::string, std::string> key{entry.expression, entry.result};
        if (CountOf(toAdd, key) == 0) continue;
        int& skipped = skip[key];
        if (skipped > 0) --skipped;
        else merged.push_back(entry);
    }
    while (merged.size() > CTape::kTapeKeep) merged.pop_front();
    return merged;
}
