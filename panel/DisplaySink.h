// Where the calculator writes its one-line display, and reads it back (the
// memory add/subtract and the function keys work on the displayed text).
#pragma once

constexpr int kDisplayBufferSize = 2048;  // holds any text the display can show

class IDisplaySink {
public:
    virtual ~IDisplaySink() {}
    virtual void SetText(const char* text) = 0;
    // Copies the shown text into buffer (always terminated, at most size - 1 bytes).
    virtual void GetText(char* buffer, int size) const = 0;
};
