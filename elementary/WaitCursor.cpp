// The wait cursor in use: a do-nothing cursor until a window installs its own.
#include "WaitCursor.h"

namespace {

IWaitCursor g_idleCursor;
IWaitCursor* g_pCurrentCursor = &g_idleCursor;

}  // namespace

IWaitCursor& CurrentWaitCursor() { return *g_pCurrentCursor; }

void InstallWaitCursor(IWaitCursor* cursor) { g_pCurrentCursor = cursor ? cursor : &g_idleCursor; }
