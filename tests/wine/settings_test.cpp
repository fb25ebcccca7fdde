// The settings block and its file, in this process: reading, writing (the
// bytes past 4000 kept, through a symbolic link, never over a read-only
// file), and the settings path for a current directory of any length.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "KelvaneProcess.h"
#include "Settings.h"

namespace {

CSettingsBlock s_block;  // the block these tests read and write

class SettingsFileTest : public ::testing::Test {
protected:
    std::string Path() const { return m_folder.File("Kelvane.dat"); }
    // The names the save tries for its fresh copy, in order.
    std::vector<std::string> FreshNames() const
    {
        std::vector<std::string> names{Path() + ".new"};
        for (int n = 1; n < 16; ++n)
            names.push_back(Path() + ".new." + std::to_string(GetCurrentProcessId()) + "." + std::to_string(n));
        return names;
    }
    // How many fresh copies of the save's own lie in the folder.
    int FreshCopiesLeft() const
    {
        int count = 0;
        for (const std::string& name : FreshNames())
            if (GetFileAttributesA(name.c_str()) != INVALID_FILE_ATTRIBUTES) ++count;
        return count;
    }
    CScratchFolder m_folder;
};

TEST_F(SettingsFileTest, MissingFileGivesTheDefaultAndZeros)
{
    s_block.aReserved[9] = 1;
    EXPECT_FALSE(LoadSettings(Path().c_str(), s_block));
    EXPECT_EQ(s_block.nRootPrecision, 10);
    EXPECT_EQ(s_block.aReserved[9], 0);
}

// Stored bytes and the precision they give.
struct LoadCase {
    std::vector<uint8_t> stored;
    int32_t precision;
};

class SettingsLoadTest : public SettingsFileTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(SettingsLoadTest, ReadsThePrecisionLittleEndian)
{
    WriteFileBytes(Path(), GetParam().stored);
    EXPECT_TRUE(LoadSettings(Path().c_str(), s_block));
    EXPECT_EQ(s_block.nRootPrecision, GetParam().precision);
}

INSTANTIATE_TEST_SUITE_P(Files, SettingsLoadTest, ::testing::Values(
    LoadCase{{}, 0},                             // empty: zero, not the default
    LoadCase{{0x05, 0x01}, 0x105},               // short: the rest stays zero
    LoadCase{{0x0A, 0, 0, 0}, 10},
    LoadCase{{0xFE, 0xFF, 0xFF, 0xFF}, -2},
    LoadCase{{0x78, 0x56, 0x34, 0x12, 0xFF}, 0x12345678}));

// A file of this size, patterned so that any change shows: the save writes
// the precision and carries bytes 4 to 3999; a longer file keeps every byte
// past 4000 as it was, a shorter one becomes 4000 bytes.
class SettingsSizeTest : public SettingsFileTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(SettingsSizeTest, KeepsEveryByteButThePrecision)
{
    std::vector<uint8_t> stored(GetParam());
    for (size_t i = 0; i < stored.size(); ++i)
        stored[i] = static_cast<uint8_t>(i * 13 + i / 251);
    WriteFileBytes(Path(), stored);
    ASSERT_TRUE(LoadSettings(Path().c_str(), s_block));
    s_block.nRootPrecision = 99;
    ASSERT_TRUE(SaveSettings(Path().c_str(), s_block));

    std::vector<uint8_t> saved = ReadFileBytes(Path());
    ASSERT_EQ(saved.size(), std::max<size_t>(stored.size(), 4000));
    EXPECT_EQ(std::vector<uint8_t>(saved.begin(), saved.begin() + 4), (std::vector<uint8_t>{99, 0, 0, 0}));
    EXPECT_TRUE(std::equal(saved.begin() + 4, saved.begin() + std::min<size_t>(stored.size(), 4000), stored.begin() + 4));
    if (stored.size() > 4000)
        EXPECT_TRUE(std::equal(saved.begin() + 4000, saved.end(), stored.begin() + 4000));
    EXPECT_EQ(FreshCopiesLeft(), 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SettingsSizeTest, ::testing::Values(100, 4000, 4001, 4100, 5000, (1 << 20) + 3));

// The stored precision and what is written back: the value the options
// slider shows and uses, 1 to 100.
struct InUseCase {
    int32_t stored;
    uint8_t written;
};

class SettingsInUseTest : public SettingsFileTest, public ::testing::WithParamInterface<InUseCase> {};

TEST_P(SettingsInUseTest, WritesThePrecisionInUse)
{
    ResetSettings(s_block);
    s_block.nRootPrecision = GetParam().stored;
    ASSERT_TRUE(SaveSettings(Path().c_str(), s_block));
    std::vector<uint8_t> saved = ReadFileBytes(Path());
    ASSERT_EQ(saved.size(), 4000u);
    EXPECT_EQ(std::vector<uint8_t>(saved.begin(), saved.begin() + 4),
              (std::vector<uint8_t>{GetParam().written, 0, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Values, SettingsInUseTest, ::testing::Values(
    InUseCase{0, 1},        // an empty file reads as 0; the slider shows 1
    InUseCase{-2, 1},
    InUseCase{1, 1},
    InUseCase{42, 42},
    InUseCase{100, 100},
    InUseCase{0x12345678, 100}));

TEST_F(SettingsFileTest, SaveReportsAPathThatCannotBeWritten)
{
    ASSERT_TRUE(CreateDirectoryA(Path().c_str(), nullptr));
    EXPECT_FALSE(SaveSettings(Path().c_str(), s_block));
    EXPECT_EQ(FreshCopiesLeft(), 0);  // the fresh copy is cleared away
    EXPECT_FALSE(LoadSettings(Path().c_str(), s_block));
    EXPECT_EQ(s_block.nRootPrecision, 10);
    // The failure leaves nothing in the way of the next save.
    ASSERT_TRUE(RemoveDirectoryA(Path().c_str()));
    s_block.nRootPrecision = 12;
    ASSERT_TRUE(SaveSettings(Path().c_str(), s_block));
    EXPECT_EQ(ReadFileBytes(Path()).size(), 4000u);
    EXPECT_EQ(FreshCopiesLeft(), 0);
}

// Something of someone else's under the fresh copy's name (a folder here)
// is passed by: the save takes the next name and leaves it alone.
TEST_F(SettingsFileTest, TakenFreshNameIsPassedBy)
{
    ASSERT_TRUE(CreateDirectoryA((Path() + ".new").c_str(), nullptr));
    s_block.nRootPrecision = 7;
    ASSERT_TRUE(SaveSettings(Path().c_str(), s_block));
    EXPECT_EQ(ReadFileBytes(Path()).at(0), 7);
    EXPECT_NE(GetFileAttributesA((Path() + ".new").c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u);
    EXPECT_EQ(FreshCopiesLeft(), 1);  // the folder, and no copy of the save's own
}

TEST_F(SettingsFileTest, FailedSaveLeavesTheOldFileWhole)
{
    // No fresh file can be made: folders hold every name the save tries.
    std::vector<uint8_t> stored(4000, 0x5A);
    WriteFileBytes(Path(), stored);
    for (const std::string& name : FreshNames()) ASSERT_TRUE(CreateDirectoryA(name.c_str(), nullptr));
    ASSERT_TRUE(LoadSettings(Path().c_str(), s_block));
    s_block.nRootPrecision = 7;
    EXPECT_FALSE(SaveSettings(Path().c_str(), s_block));
    EXPECT_EQ(ReadFileBytes(Path()), stored);
    for (const std::string& name : FreshNames()) RemoveDirectoryA(name.c_str());
}

// A large file of someone else's, patterned so that any change shows.
std::vector<uint8_t> LargeForeignFile()
{
    std::vector<uint8_t> bytes(1 << 20);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(i % 253);
    return bytes;
}

TEST_F(SettingsFileTest, ReplacesAHardLinkInsteadOfWritingThroughIt)
{
    std::string other = m_folder.File("other.bin");
    std::vector<uint8_t> foreign = LargeForeignFile();
    WriteFileBytes(other, foreign);
    ASSERT_TRUE(CreateHardLinkA(Path().c_str(), other.c_str(), nullptr));
    ASSERT_TRUE(LoadSettings(Path().c_str(), s_block));
    s_block.nRootPrecision = 33;
    ASSERT_TRUE(SaveSettings(Path().c_str(), s_block));

    std::vector<uint8_t> saved = ReadFileBytes(Path());
    ASSERT_EQ(saved.size(), foreign.size());  // the bytes past 4000 kept too
    EXPECT_EQ(saved[0], 33);
    EXPECT_TRUE(std::equal(saved.begin() + 4, saved.end(), foreign.begin() + 4));
    EXPECT_EQ(ReadFileBytes(other), foreign);  // the other name still has all of its megabyte
}

TEST_F(SettingsFileTest, StaleFreshFileLinkedElsewhereIsNotWrittenThrough)
{
    // A "<path>.new" left behind that is another name of someone's file:
    // neither written through nor deleted (deleting could reach the file).
    std::string other = m_folder.File("other.bin");
    WriteFileBytes(other, {1, 2, 3});
    ASSERT_TRUE(CreateHardLinkA((Path() + ".new").c_str(), other.c_str(), nullptr));
    ResetSettings(s_block);
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(SaveSettings(Path().c_str(), s_block)) << "run " << run;
        EXPECT_EQ(ReadFileBytes(other), (std::vector<uint8_t>{1, 2, 3}));
        EXPECT_EQ(ReadFileBytes(Path() + ".new"), (std::vector<uint8_t>{1, 2, 3}));
        EXPECT_EQ(ReadFileBytes(Path()).size(), 4000u);
        EXPECT_EQ(FreshCopiesLeft(), 1);
    }
}

// A symbolic link under the fresh copy's name, to someone's file or to
// nothing: the save never writes or deletes its target, and keeps saving
// run after run.
TEST(SettingsFreshFile, SymbolicLinkNamedLikeItHarmsNothing)
{
    for (bool dangling : {false, true}) {
        CScratchFolder folder;
        const std::string path = folder.File("Kelvane.dat");
        const std::string other = folder.File("other.bin");
        const std::vector<uint8_t> foreign = LargeForeignFile();
        if (!dangling) WriteFileBytes(other, foreign);
        ASSERT_TRUE(CreateSymbolicLinkA((path + ".new").c_str(), other.c_str(), 0)) << GetLastError();
        for (int run = 0; run < 2; ++run) {
            s_block.nRootPrecision = 20 + run;
            ASSERT_TRUE(SaveSettings(path.c_str(), s_block)) << "dangling " << dangling << " run " << run;
            EXPECT_EQ(ReadFileBytes(path).at(0), 20 + run);
            EXPECT_EQ(ReadFileBytes(other), dangling ? std::vector<uint8_t>{} : foreign);
        }
    }
}

// Kelvane.dat as a symbolic link (a Unix one, which Wine follows): the save
// writes the link's final target and leaves the link as it is.
struct LinkCase {
    const char* name;
    const char* command;  // run in the folder; $other is the target's folder (no double quotes)
};

std::ostream& operator<<(std::ostream& out, const LinkCase& c) { return out << c.name; }

class SettingsSymbolicLinkTest : public SettingsFileTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(SettingsSymbolicLinkTest, WritesThroughToTheTarget)
{
    CScratchFolder elsewhere;
    const std::string target = elsewhere.File("kept.bin");
    std::vector<uint8_t> stored(5000);
    for (size_t i = 0; i < stored.size(); ++i)
        stored[i] = static_cast<uint8_t>(i % 241);
    WriteFileBytes(target, stored);
    const std::string folder = UnixPath(m_folder.Path()), other = UnixPath(elsewhere.Path());
    ASSERT_FALSE(folder.empty());
    ASSERT_TRUE(RunUnixCommand("cd '" + folder + "' && other='" + other + "' && " + GetParam().command));
    ASSERT_TRUE(UnixConditionHolds("[ -L '" + folder + "/Kelvane.dat' ]"));

    ASSERT_TRUE(LoadSettings(Path().c_str(), s_block));
    EXPECT_EQ(s_block.aReserved[0], stored[4]);  // read through the link
    s_block.nRootPrecision = 55;
    ASSERT_TRUE(SaveSettings(Path().c_str(), s_block));

    EXPECT_TRUE(UnixConditionHolds("[ -L '" + folder + "/Kelvane.dat' ]")) << "the link was replaced";
    std::vector<uint8_t> saved = ReadFileBytes(target);
    ASSERT_EQ(saved.size(), stored.size());
    EXPECT_EQ(saved[0], 55);
    EXPECT_TRUE(std::equal(saved.begin() + 4, saved.end(), stored.begin() + 4));
    EXPECT_EQ(ReadFileBytes(Path()), saved);  // and the link shows it
    EXPECT_FALSE(FileExists(target + ".new"));
    EXPECT_EQ(FreshCopiesLeft(), 0);
}

INSTANTIATE_TEST_SUITE_P(Links, SettingsSymbolicLinkTest, ::testing::Values(
    LinkCase{"Absolute", "ln -s $other/kept.bin Kelvane.dat"},
    LinkCase{"Relative", "ln -s $(realpath --relative-to=. $other)/kept.bin Kelvane.dat"},
    LinkCase{"Chain", "ln -s $other/kept.bin middle && ln -s middle Kelvane.dat"}),
    [](const ::testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

// A read-only file is not replaced, whether made so from Windows or Unix.
TEST_F(SettingsFileTest, ReadOnlyFileStaysAsItWas)
{
    for (bool fromUnix : {false, true}) {
        std::vector<uint8_t> stored(4100, 0x3C);
        WriteFileBytes(Path(), stored);
        if (fromUnix)
            ASSERT_TRUE(RunUnixCommand("chmod a-w '" + UnixPath(Path()) + "'"));
        else
            ASSERT_TRUE(SetFileAttributesA(Path().c_str(), FILE_ATTRIBUTE_READONLY));
        ASSERT_TRUE(LoadSettings(Path().c_str(), s_block));
        s_block.nRootPrecision = 8;
        EXPECT_FALSE(SaveSettings(Path().c_str(), s_block)) << "from Unix " << fromUnix;
        EXPECT_EQ(ReadFileBytes(Path()), stored);
        EXPECT_EQ(FreshCopiesLeft(), 0);
        ASSERT_TRUE(SetFileAttributesA(Path().c_str(), FILE_ATTRIBUTE_NORMAL));
        ASSERT_TRUE(DeleteFileA(Path().c_str()));
    }
}

TEST(SettingsPath, JoinsTheFolderAndTheFileName)
{
    EXPECT_EQ(SettingsPathIn("C:\\calc"), "C:\\calc\\Kelvane.dat");
    EXPECT_EQ(SettingsPathIn("C:\\"), "C:\\Kelvane.dat");
    EXPECT_EQ(SettingsPathIn("\\\\server\\share\\x"), "\\\\server\\share\\x\\Kelvane.dat");
}

// Restores the current directory after a test that changes it.
class CurrentDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override { GetCurrentDirectoryA(sizeof m_saved, m_saved); }
    void TearDown() override { SetCurrentDirectoryA(m_saved); }
    char m_saved[MAX_PATH * 4] = "";
};

TEST_F(CurrentDirectoryTest, PathOfALongCurrentDirectoryIsWhole)
{
    // Nest folders until the current directory's path is longer than 255
    // bytes (as long as the system lets a current directory be).
    CScratchFolder root;
    std::string folder = root.Path();
    std::string deepest;
    while (folder.size() < 300) {
        folder += "\\" + std::string(40, 'd');
        if (!CreateDirectoryA(folder.c_str(), nullptr) || !SetCurrentDirectoryA(folder.c_str()))
            break;
        deepest = folder;
    }
    ASSERT_FALSE(deepest.empty());
    ASSERT_TRUE(SetCurrentDirectoryA(deepest.c_str()));
    char actual[MAX_PATH * 4];
    DWORD length = GetCurrentDirectoryA(sizeof actual, actual);
    if (length <= 255)
        GTEST_SKIP() << "this system keeps current directories shorter than 256 bytes";

    std::string path;
    ASSERT_TRUE(CurrentSettingsPath(path));
    EXPECT_EQ(path, std::string(actual, length) + "\\Kelvane.dat");

    SetCurrentDirectoryA(m_saved);  // lets the scratch folder be removed
    std::string nested = deepest;
    while (nested.size() > root.Path().size()) {
        RemoveDirectoryA(nested.c_str());
        nested.resize(nested.find_last_of('\\'));
    }
}

}  // namespace
