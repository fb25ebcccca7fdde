// The text of the -i history file, in the form the line editor (libedit)
// reads and writes: a first line "_HiStOrY_V2_", then one line of history a
// line, each encoded as strvis(3) encodes it (a blank as "\040", a
// backslash as "\\", control characters escaped), so a line of any bytes
// stays one line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

extern const char kHistoryCookie[];  // "_HiStOrY_V2_"

// The lines of a history file of any form the line editor writes, oldest
// first: with or without the first line "_HiStOrY_V2_" (older versions and
// other editors leave it out), every strvis escape undone ("\040", "\s",
// "\^I", "\M-a", "\\", ...), a line end of CR LF taken as LF; empty lines,
// and the time stamps other editors write ("#1700000000"), are no lines.
std::vector<std::string> ReadHistoryText(std::string_view text);

// The file's text for these lines: the first line, then each line encoded
// so that the line editor reads it back as it was.
std::string HistoryText(const std::vector<std::string>& lines);
