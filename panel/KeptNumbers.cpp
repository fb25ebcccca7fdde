#include "KeptNumbers.h"

bool IsKeptNumberText(const std::string& text)
{
    if (text.empty() || text.size() > kKeptNumberMaxChars) return false;
    size_t digits = 0;
    bool point = false;
    for (size_t i = text[0] == '-' ? 1 : 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') ++digits;
        else if (c == '.' && !point) point = true;
        else return false;
    }
    return digits >= 1 && digits <= 999;
}
