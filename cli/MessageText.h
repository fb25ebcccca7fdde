// Quoting text the user typed in a message: whatever bytes a key string
// holds, what reaches the terminal is printable.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text shown as it is where it is printable UTF-8. Control characters
// (C0, DEL, C1), the characters that reorder or break lines (U+2028,
// U+2029, the bidirectional marks), the spaces other than the blank that
// look like one or like nothing (U+00A0, U+2000..U+200D, U+202F, U+205F,
// U+FEFF) and bytes that are not well-formed UTF-8
// are written as escapes: \t \n \r, \xNN for a byte, \uNNNN for a
// character; a backslash becomes \\. Beyond maxChars characters the rest is
// dropped and "..." ends the text.
std::string EscapeForMessage(std::string_view text, size_t maxChars = 60);
