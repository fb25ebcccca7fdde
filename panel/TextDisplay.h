// A display that keeps the last text it was given: the display of the
// command line and of the tests.
#pragma once

#include "DisplaySink.h"

class CTextDisplay : public IDisplaySink {
public:
    CTextDisplay();
    void SetText(const char* text) override;
    void GetText(char* buffer, int size) const override;
    const char* Text() const { return m_szText; }

private:
    char m_szText[kDisplayBufferSize];
};
