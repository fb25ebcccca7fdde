// The wait cursor that long computations show. Portable code only brackets
// its work with Begin/End; the window plugs in the real cursor. Calls nest.
#pragma once

class IWaitCursor {
public:
    virtual ~IWaitCursor() {}
    virtual void Begin() {}
    virtual void End() {}
};

// The cursor in use; a do-nothing cursor until a window installs its own.
IWaitCursor& CurrentWaitCursor();
void InstallWaitCursor(IWaitCursor* cursor);  // nullptr restores the do-nothing cursor

// Shows the wait cursor for the lifetime of the scope.
class CWaitScope {
public:
    CWaitScope() { CurrentWaitCursor().Begin(); }
    ~CWaitScope() { CurrentWaitCursor().End(); }
    CWaitScope(const CWaitScope&) = delete;
    CWaitScope& operator=(const CWaitScope&) = delete;
};
