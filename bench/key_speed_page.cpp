// The speed page's calls (embind): the keys of KeySpeed.h and their
// in-process times in WebAssembly.
#include <emscripten/bind.h>

#include <string>

#include "KeySpeed.h"

namespace {

int CaseCount() { return static_cast<int>(KeySpeedCases().size()); }
std::string CaseName(int i) { return i >= 0 && i < CaseCount() ? KeySpeedCases()[i].name : std::string(); }
double TimeCase(int i, double minimumMs)
{
    return i >= 0 && i < CaseCount() ? TimeKeySpeedCase(KeySpeedCases()[i], minimumMs) : -1;
}

}  // namespace

EMSCRIPTEN_BINDINGS(kelvane_speed)
{
    emscripten::function("caseCount", &CaseCount);
    emscripten::function("caseName", &CaseName);
    emscripten::function("timeCase", &TimeCase);
}
