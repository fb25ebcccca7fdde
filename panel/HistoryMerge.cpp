#include "HistoryMerge.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace {

// For each line of a, the index of the line of b it is matched with in a
// longest common subsequence of the two, or -1.
std::vector<long> Matches(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    const size_t n = a.size(), m = b.size();
    std::vector<long> match(n, -1);
    // Lines common to both ends match at once; the table covers the middle.
    size_t front = 0;
    while (front < n && front < m && a[front] == b[front]) {
        match[front] = static_cast<long>(front);
        ++front;
    }
    size_t back = 0;
    while (back < n - front && back < m - front && a[n - 1 - back] == b[m - 1 - back]) {
        match[n - 1 - back] = static_cast<long>(m - 1 - back);
        ++back;
    }
    const size_t rows = n - front - back, columns = m - front - back;
    if (rows == 0 || columns == 0) return match;
    // length[i][j]: the longest common subsequence of the middles' tails from i and j.
    std::vector<uint32_t> length((rows + 1) * (columns + 1), 0);
    auto at = [&](size_t i, size_t j) -> uint32_t& { return length[i * (columns + 1) + j]; };
    for (size_t i = rows; i-- > 0;)
        for (size_t j = columns; j-- > 0;)
            at(i, j) = a[front + i] == b[front + j] ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
    for (size_t i = 0, j = 0; i < rows && j < columns;) {
        if (a[front + i] == b[front + j]) {
            match[front + i] = static_cast<long>(front + j);
            ++i, ++j;
        } else if (at(i + 1, j) >= at(i, j + 1)) {
            ++i;
        } else {
            ++j;
        }
    }
    return match;
}

}  // namespace

std::vector<std::string> MergeLines(const std::vector<std::string>& base, const std::vector<std::string>& theirs,
                                    const std::vector<std::string>& ours)
{
    if (theirs == base) return ours;
    if (ours == base) return theirs;
    // Lines as numbers, so the table compares numbers, not texts.
    std::unordered_map<std::string, uint32_t> numbers;
    auto numbered = [&](const std::vector<std::string>& lines) {
        std::vector<uint32_t> out;
        out.reserve(lines.size());
        for (const std::string& line : lines)
            out.push_back(numbers.emplace(line, static_cast<uint32_t>(numbers.size())).first->second);
        return out;
    };
    const std::vector<uint32_t> b = numbered(base);
    const std::vector<long> inTheirs = Matches(b, numbered(theirs));
    const std::vector<long> inOurs = Matches(b, numbered(ours));

    std::vector<std::string> merged;
    size_t t = 0, o = 0;  // the first line of each side not yet placed
    for (size_t i = 0; i < base.size(); ++i) {
        // What a side added before its own copy of base[i] comes first.
        if (inTheirs[i] >= 0) {
            merged.insert(merged.end(), theirs.begin() + static_cast<long>(t), theirs.begin() + inTheirs[i]);
            t = static_cast<size_t>(inTheirs[i]) + 1;
        }
        if (inOurs[i] >= 0) {
            merged.insert(merged.end(), ours.begin() + static_cast<long>(o), ours.begin() + inOurs[i]);
            o = static_cast<size_t>(inOurs[i]) + 1;
        }
        if (inTheirs[i] >= 0 && inOurs[i] >= 0) merged.push_back(base[i]);
    }
    merged.insert(merged.end(), theirs.begin() + static_cast<long>(t), theirs.end());
    merged.insert(merged.end(), ours.begin() + static_cast<long>(o), ours.end());
    return merged;
}
