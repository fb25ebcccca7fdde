// The in-process time of each key of KeySpeed.h, natively: one line a key,
// its name and milliseconds, for bench/web-speed.sh to set beside the
// page's figures. An argument sets the least milliseconds timed per key.
#include <cstdio>
#include <cstdlib>

#include "KeySpeed.h"

int main(int argc, char** argv)
{
    const double minimumMs = argc > 1 ? std::atof(argv[1]) : 1000;
    for (const KeySpeedCase& speedCase : KeySpeedCases())
        std::printf("%s\t%.4f\n", speedCase.name.c_str(), TimeKeySpeedCase(speedCase, minimumMs));
    return 0;
}
