// Keys read from a file descriptor as they arrive: the input is split into
// keys (compact strings included) through a buffer of fixed size, so input
// of any length runs in constant memory.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

class CKeyReader {
public:
    enum Result {
        kKey,        // key holds one key name
        kEnd,        // end of input
        kUnknown,    // key holds the first part that is no key
        kTooLong,    // a paste: word or digit run longer than the buffer; key holds its start
        kReadError,  // errno tells why
    };

    // bufferBytes bounds the memory used, and so the longest paste: word and
    // digit run.
    explicit CKeyReader(int fd, size_t bufferBytes = kDefaultBufferBytes);

    // The next key; key stays valid until the next call.
    Result Next(std::string_view& key);

    static constexpr size_t kDefaultBufferBytes = 1 << 20;

private:
    bool Refill();  // false on a read error

    int m_fd;
    std::vector<char> m_buffer;
    size_t m_begin = 0;  // unread bytes are m_buffer[m_begin, m_end)
    size_t m_end = 0;
    bool m_eof = false;
};
