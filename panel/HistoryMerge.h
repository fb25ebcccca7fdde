// Two copies of the program that keep one history file (two sessions in one
// folder, two command-line sessions) each write the whole file. Before a
// write, each merges what the file holds now with its own changes since it
// last read or wrote it, so neither loses the other's lines.
#pragma once

#include <string>
#include <vector>

// A three-way merge of lists of lines, oldest first. base is the list as
// this copy last read or wrote it, theirs what the file holds now, ours
// what this copy holds now. A line of base stays when neither side removed
// it; the lines either side added come in at their places, where both
// added at the same place theirs first. Equal lines are told apart by their
// order, so a line that both sides hold twice stays twice.
std::vector<std::string> MergeLines(const std::vector<std::string>& base, const std::vector<std::string>& theirs,
                                    const std::vector<std::string>& ours);
