/*
 * A bounded copy that stops at a zero byte and terminates whenever size is above zero.
 */
#include "BoundedText.h"

#include <cstring>

size_t CopyBoundedText(const char* source, size_t sourceSize, char* buffer, size_t size)
{
    if (size == 0) return 0;
    // For example, sourceSize 5 and size 4 give a limit of 3.
    size_t limit = sourceSize < size - 1 ? sourceSize : size - 1;
    size_t length = 0;
    while (length < limit && source[length] != '\0') ++length;
    std::memcpy(buffer, source, length);
    buffer[length] = '\0';
    return length;
}
