/*
 * Next hands the unread window m_buffer[m_begin, m_end) to NextKey and returns each key it finds
 * as a view into the buffer. When NextKey needs more input, Refill moves the window to the front
 * and reads into the rest, so memory stays fixed.
 */
#include "KeyReader.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "KeyTokens.h"

CKeyReader::CKeyReader(int fd, size_t bufferBytes) : m_fd(fd), m_buffer(bufferBytes) {}

bool CKeyReader::Refill()
{
    // Compacting first gives the read all the space after the unread bytes, but it also overwrites
    // the bytes that an earlier key view points at.
    if (m_begin > 0) {
        std::memmove(m_buffer.data(), m_buffer.data() + m_begin, m_end - m_begin);
        m_end -= m_begin;
        m_begin = 0;
    }
    for (;;) {
        const ssize_t n = read(m_fd, m_buffer.data() + m_end, m_buffer.size() - m_end);
        if (n > 0) {
            m_end += static_cast<size_t>(n);
            return true;
        }
        if (n == 0) {
            m_eof = true;
            return true;
        }
        if (errno != EINTR) return false;
    }
}

CKeyReader::Result CKeyReader::Next(std::string_view& key)
{
    for (;;) {
        const std::string_view text(m_buffer.data() + m_begin, m_end - m_begin);
        const KeySpan span = NextKey(text, m_eof);
        switch (span.kind) {
        case KeySpan::kKey:
        case KeySpan::kUnknown:
            key = text.substr(span.start, span.length);
            m_begin += span.start + span.length;
            return span.kind == KeySpan::kKey ? kKey : kUnknown;
        case KeySpan::kEnd:
            if (m_eof) return kEnd;
            m_begin = m_end;  // only blanks so far
            break;
        case KeySpan::kMore:
            m_begin += span.start;  // drop the blanks before the key
            // A full buffer holding one unfinished key has no room left: a read of zero bytes
            // would return 0 and set m_eof. It is reported as kTooLong instead.
            if (m_end - m_begin == m_buffer.size()) {
                key = std::string_view(m_buffer.data() + m_begin, m_end - m_begin);
                return kTooLong;
            }
            break;
        }
        if (!Refill()) return kReadError;
    }
}
