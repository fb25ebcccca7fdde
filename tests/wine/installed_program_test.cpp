// The installed program, run by scripts/test-installer.sh after each step
// of installing, upgrading and removing it (disabled in the ordinary runs,
// whose --kelvane is a build's Kelvane.exe, not an installed one):
//     KelvaneWineTests.exe --kelvane=%LOCALAPPDATA%\Programs\Kelvane\Kelvane.exe
//         --gtest_also_run_disabled_tests --gtest_filter='DISABLED_InstalledProgram.*'
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "KelvaneProcess.h"
#include "Settings.h"
#include "StateRecord.h"

namespace {

// The first run finds no settings beside the program and leaves M1 and a
// result there; every later run (after an upgrade too) starts with them.
TEST(DISABLED_InstalledProgram, StartsWhereItIsAndKeepsItsSettings)
{
    CKelvane kelvane{CKelvane::InPlace{}};
    const bool earlierRun = FileExists(kelvane.SettingsPath());
    ASSERT_TRUE(kelvane.Start());
    EXPECT_EQ(kelvane.Display(), earlierRun ? "3" : "0");
    ASSERT_TRUE(kelvane.Press("C 7 M1< 1 + 2 ="));
    EXPECT_EQ(kelvane.Display(), "3");
    EXPECT_EQ(kelvane.Close(), 0u);

    const std::vector<uint8_t> file = ReadFileBytes(kelvane.SettingsPath());
    ASSERT_EQ(file.size(), static_cast<size_t>(kSettingsSize));
    CStateRecord record;
    ASSERT_EQ(ReadStateRecord(file.data() + 4, record), RecordReading::kValid);
    EXPECT_EQ(record.numbers.mem1, "7");
    EXPECT_EQ(record.numbers.result, "3");
    EXPECT_TRUE(FileExists(kelvane.HistoryPath()));
}

}  // namespace
