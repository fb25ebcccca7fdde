// libFuzzer target: arbitrary bytes as number texts through every operator
// (tests/fuzz/run-fuzz.sh builds and runs it).
#include <cstdio>
#include <cstdlib>

#include "NumberExercise.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (const char* failure = ExerciseNumberText(data, size)) {
        std::fprintf(stderr, "number_fuzz: %s\n", failure);
        std::abort();
    }
    return 0;
}
