// The Windows program's tests, run under Wine by scripts/test-windows.sh:
//     KelvaneWineTests.exe --kelvane=PATH\Kelvane.exe [gtest flags]
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "KelvaneProcess.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    const char kFlag[] = "--kelvane=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kFlag, sizeof kFlag - 1) == 0)
            SetKelvaneExePath(argv[i] + sizeof kFlag - 1);
    }
    if (KelvaneExePath().empty() || !FileExists(KelvaneExePath())) {
        std::fprintf(stderr, "usage: %s --kelvane=PATH\\Kelvane.exe [gtest flags]\n", argv[0]);
        return 2;
    }
    return RUN_ALL_TESTS();
}
