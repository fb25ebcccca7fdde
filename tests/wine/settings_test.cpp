// The settings block and its file, in this process: reading, writing (the
// bytes past 4000 kept, through a symbolic link, never over a read-only
// file), the settings path for a current directory of any length; the kept
// state of two copies saving one file, and of files cut short; the history
// file: two copies merging, files that cannot be written or removed, links,
// and what a killed write left behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "File.h"
#include "HistoryFile.h"
#include "KelvaneProcess.h"
#include "KeptState.h"
#include "Settings.h"
#include "StateRecord.h"
#include "TapeFile.h"
#include "WideText.h"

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
    LoadCase{{}, 10},                            // empty: the default
    LoadCase{{0x05, 0x01}, 10},                  // too short for the precision: the default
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
    InUseCase{0, 1},        // a stored 0: the slider shows 1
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

// ---- The kept state: files cut short, two copies saving one file ------------

// A file this program wrote: precision 23, M1 "123", the result "4".
std::vector<uint8_t> KeptFile()
{
    std::vector<uint8_t> bytes(kSettingsSize, 0);
    bytes[0] = 23;
    CStateRecord state;
    state.numbers = {"123", "", "4"};
    EXPECT_TRUE(WriteStateRecord(state, bytes.data() + 4));
    return bytes;
}

CStateRecord RecordOf(const std::vector<uint8_t>& file, RecordReading& reading)
{
    CStateRecord state;
    reading = file.size() >= static_cast<size_t>(kSettingsSize) ? ReadStateRecord(file.data() + 4, state) : RecordReading::kAbsent;
    return state;
}

// The file cut after each of its first twelve bytes (inside the precision,
// the tag, the version, the length): the run starts with the defaults (the
// precision too while the file cannot hold it), and its save replaces the
// cut record, so that no later save is stopped.
TEST_F(SettingsFileTest, FileCutShortStartsAsNewAndIsReplacedAtTheSave)
{
    const std::vector<uint8_t> whole = KeptFile();
    for (size_t length = 0; length <= 11; ++length) {
        WriteFileBytes(Path(), std::vector<uint8_t>(whole.begin(), whole.begin() + length));
        CKeptState kept;
        ASSERT_TRUE(kept.Read(Path().c_str())) << length;
        EXPECT_EQ(kept.m_aSettings.nRootPrecision, length < 4 ? 10 : 23) << length;
        EXPECT_TRUE(kept.m_numbers.IsEmpty()) << length;
        kept.m_numbers = {"5", "", "6"};
        EXPECT_EQ(kept.Write(Path().c_str(), true), CKeptState::Written::kAll) << length;

        const std::vector<uint8_t> file = ReadFileBytes(Path());
        ASSERT_EQ(file.size(), 4000u) << length;
        EXPECT_EQ(file[0], length < 4 ? 10 : 23) << length;
        RecordReading reading;
        const CStateRecord record = RecordOf(file, reading);
        EXPECT_EQ(reading, RecordReading::kValid) << length;
        EXPECT_EQ(record.numbers.mem1, "5") << length;
        EXPECT_EQ(record.numbers.result, "6") << length;
        const size_t end = 4 + 8 + (file[10] | file[11] << 8) + 4;
        EXPECT_TRUE(std::all_of(file.begin() + end, file.end(), [](uint8_t b) { return b == 0; })) << length;
    }
}

// Two copies (two Windows sessions in one folder) read the same file; each
// changes something and saves. The second save keeps the first's changes
// wherever the second changed nothing.
TEST_F(SettingsFileTest, TwoCopiesKeepEachOthersChanges)
{
    WriteFileBytes(Path(), KeptFile());
    CKeptState first, second;
    ASSERT_TRUE(first.Read(Path().c_str()));
    ASSERT_TRUE(second.Read(Path().c_str()));
    first.m_numbers.mem2 = "7";
    first.m_aSettings.nRootPrecision = 50;
    first.m_settings.SetLanguage(LanguageChoice::kEnglish);
    ASSERT_EQ(first.Write(Path().c_str(), true), CKeptState::Written::kAll);
    second.m_numbers.result = "9";
    ASSERT_EQ(second.Write(Path().c_str(), true), CKeptState::Written::kAll);

    const std::vector<uint8_t> file = ReadFileBytes(Path());
    ASSERT_EQ(file.size(), 4000u);
    EXPECT_EQ(file[0], 50);  // the first's precision: the second left it alone
    RecordReading reading;
    const CStateRecord record = RecordOf(file, reading);
    ASSERT_EQ(reading, RecordReading::kValid);
    EXPECT_EQ(record.numbers.mem1, "123");
    EXPECT_EQ(record.numbers.mem2, "7");
    EXPECT_EQ(record.numbers.result, "9");
    EXPECT_EQ(record.settings.Language(), LanguageChoice::kEnglish);

    // The last change of one value wins: the first clears M1 after all.
    CKeptState third;
    ASSERT_TRUE(third.Read(Path().c_str()));
    first.m_numbers.mem1.clear();
    ASSERT_EQ(first.Write(Path().c_str(), true), CKeptState::Written::kAll);
    third.m_numbers.mem2 = "8";
    ASSERT_EQ(third.Write(Path().c_str(), true), CKeptState::Written::kAll);
    const CStateRecord last = RecordOf(ReadFileBytes(Path()), reading);
    EXPECT_EQ(last.numbers.mem1, "");
    EXPECT_EQ(last.numbers.mem2, "8");
    EXPECT_EQ(last.numbers.result, "9");
}

// ---- The history file -----------------------------------------------------

std::deque<TapeEntry> Entries(std::initializer_list<const char*> lines)
{
    std::deque<TapeEntry> entries;
    for (const char* line : lines) {
        TapeEntry entry;
        EXPECT_TRUE(ReadTapeLine(line, entry)) << line;
        entries.push_back(entry);
    }
    return entries;
}

std::string TextOf(const std::string& path)
{
    const std::vector<uint8_t> bytes = ReadFileBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

void WriteText(const std::string& path, const std::string& text)
{
    WriteFileBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

class HistoryFileTest : public ::testing::Test {
protected:
    std::string Path() const { return m_folder.File("KelvaneHistory.txt"); }
    CScratchFolder m_folder;
};

TEST_F(HistoryFileTest, TwoCopiesLoseNothingOfEachOther)
{
    WriteText(Path(), "1 + 1 = 2\r\n");
    CHistoryFile first, second;
    first.SetPath(Path());
    second.SetPath(Path());
    std::deque<TapeEntry> a = first.Read(), b = second.Read();
    ASSERT_EQ(a.size(), 1u);
    a.push_back(Entries({"2 + 2 = 4"})[0]);
    ASSERT_TRUE(first.Write(a));
    b.push_back(Entries({"3 + 3 = 6"})[0]);
    ASSERT_TRUE(second.Write(b));
    EXPECT_EQ(TextOf(Path()), "1 + 1 = 2\r\n2 + 2 = 4\r\n3 + 3 = 6\r\n");
    // Later writes keep it so, and a removal by one copy is the file's too.
    a.push_back(Entries({"4 + 4 = 8"})[0]);
    a.pop_front();
    ASSERT_TRUE(first.Write(a));
    EXPECT_EQ(TextOf(Path()), "2 + 2 = 4\r\n3 + 3 = 6\r\n4 + 4 = 8\r\n");
    b.clear();
    ASSERT_TRUE(second.Write(b));  // the second cleared what it had seen
    EXPECT_EQ(TextOf(Path()), "2 + 2 = 4\r\n4 + 4 = 8\r\n");
}

TEST_F(HistoryFileTest, RemovedMeanwhileIsWrittenAnew)
{
    CHistoryFile history;
    history.SetPath(Path());
    WriteText(Path(), "1 = 1\r\n");
    std::deque<TapeEntry> entries = history.Read();
    ASSERT_TRUE(DeleteFileA(Path().c_str()));
    entries.push_back(Entries({"2 = 2"})[0]);
    ASSERT_TRUE(history.Write(entries));
    EXPECT_EQ(TextOf(Path()), "1 = 1\r\n2 = 2\r\n");
}

// A file that cannot be written now: the write says so and the bytes stay.
TEST_F(HistoryFileTest, FileThatCannotBeWrittenStaysAsItWas)
{
    const std::string stored = "5 = 5\r\n";
    for (const char* how : {"read-only", "read-only from Unix", "locked", "folder"}) {
        const std::string what(how);
        DeleteFileA(Path().c_str());
        if (what == "folder") {
            ASSERT_TRUE(CreateDirectoryA(Path().c_str(), nullptr));
        } else {
            WriteText(Path(), stored);
        }
        CHistoryFile history;
        history.SetPath(Path());
        std::deque<TapeEntry> entries = history.Read();
        HANDLE lock = INVALID_HANDLE_VALUE;
        if (what == "read-only") {
            ASSERT_TRUE(SetFileAttributesA(Path().c_str(), FILE_ATTRIBUTE_READONLY));
        }
        if (what == "read-only from Unix") {
            ASSERT_TRUE(RunUnixCommand("chmod a-w '" + UnixPath(Path()) + "'"));
        }
        if (what == "locked") {
            lock = CreateFileA(Path().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
            ASSERT_NE(lock, INVALID_HANDLE_VALUE);
        }
        entries.push_back(Entries({"6 = 6"})[0]);
        EXPECT_FALSE(history.Write(entries)) << how;
        if (lock != INVALID_HANDLE_VALUE) CloseHandle(lock);
        if (what == "folder") {
            EXPECT_TRUE(GetFileAttributesA(Path().c_str()) & FILE_ATTRIBUTE_DIRECTORY);
            ASSERT_TRUE(RemoveDirectoryA(Path().c_str()));
        } else {
            EXPECT_EQ(TextOf(Path()), stored) << how;
            ASSERT_TRUE(SetFileAttributesA(Path().c_str(), FILE_ATTRIBUTE_NORMAL));
        }
        // And once it can be written again, nothing of the run is lost.
        if (what != "folder") {
            EXPECT_TRUE(history.Write(entries)) << how;
            EXPECT_EQ(TextOf(Path()), "5 = 5\r\n6 = 6\r\n") << how;
        }
    }
}

TEST_F(HistoryFileTest, RemovingKeepsNothingOrSaysSo)
{
    CHistoryFile history;
    history.SetPath(Path());
    EXPECT_TRUE(history.Remove());  // nothing there
    WriteText(Path(), "1 = 1\r\n");
    EXPECT_TRUE(history.Remove());
    EXPECT_FALSE(FileExists(Path()));

    WriteText(Path(), "1 = 1\r\n");
    ASSERT_TRUE(SetFileAttributesA(Path().c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_FALSE(history.Remove());
    EXPECT_EQ(TextOf(Path()), "1 = 1\r\n");
    ASSERT_TRUE(SetFileAttributesA(Path().c_str(), FILE_ATTRIBUTE_NORMAL));
    ASSERT_TRUE(DeleteFileA(Path().c_str()));

    // A link stays, and what it leads to keeps no entry.
    CScratchFolder elsewhere;
    const std::string target = elsewhere.File("history.txt");
    WriteText(target, "1 = 1\r\n");
    ASSERT_TRUE(RunUnixCommand("ln -s '" + UnixPath(target) + "' '" + UnixPath(Path()) + "'"));
    EXPECT_TRUE(history.Remove());
    EXPECT_TRUE(UnixConditionHolds("[ -L '" + UnixPath(Path()) + "' ]"));
    EXPECT_EQ(TextOf(target), "");
}

// A link is followed both ways: read through, written to its target, and
// the link stays.
TEST_F(HistoryFileTest, LinkIsReadAndWrittenThrough)
{
    CScratchFolder elsewhere;
    const std::string target = elsewhere.File("history.txt");
    WriteText(target, "7 × 6 = 42\r\n");
    ASSERT_TRUE(RunUnixCommand("ln -s '" + UnixPath(target) + "' '" + UnixPath(Path()) + "'"));
    CHistoryFile history;
    history.SetPath(Path());
    std::deque<TapeEntry> entries = history.Read();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].result, "42");
    entries.push_back(Entries({"3 = 3"})[0]);
    ASSERT_TRUE(history.Write(entries));
    EXPECT_TRUE(UnixConditionHolds("[ -L '" + UnixPath(Path()) + "' ]")) << "the link was replaced";
    EXPECT_EQ(TextOf(target), "7 × 6 = 42\r\n3 = 3\r\n");
}

// What a write killed half-way left: removed at the next start once it is
// a minute old, unless it is open, a folder, or another name of a file.
TEST_F(HistoryFileTest, StaleFreshCopiesAreRemoved)
{
    auto age = [](const std::string& path, int minutes) {
        HANDLE file = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        FILETIME now;
        GetSystemTimeAsFileTime(&now);
        ULARGE_INTEGER time;
        time.LowPart = now.dwLowDateTime;
        time.HighPart = now.dwHighDateTime;
        time.QuadPart -= static_cast<ULONGLONG>(minutes) * 60 * 10000000;
        FILETIME then = {time.LowPart, time.HighPart};
        ASSERT_TRUE(SetFileTime(file, nullptr, nullptr, &then));
        CloseHandle(file);
    };
    const std::string stale = Path() + ".new", staleNumbered = Path() + ".new.1234.3", fresh = Path() + ".new.99.1",
                      open = m_folder.File("open.txt") + ".new", other = m_folder.File("other.bin"),
                      linked = m_folder.File("linked.txt") + ".new", notOurs = Path() + ".new.backup";
    for (const std::string& path : {stale, staleNumbered, fresh, notOurs}) WriteText(path, "half");
    for (const std::string& path : {stale, staleNumbered, notOurs}) age(path, 5);
    age(fresh, 0);
    WriteText(Path(), "1 = 1\r\n");
    CHistoryFile history;
    history.SetPath(Path());
    EXPECT_EQ(history.Read().size(), 1u);
    EXPECT_FALSE(FileExists(stale));
    EXPECT_FALSE(FileExists(staleNumbered));
    EXPECT_TRUE(FileExists(fresh));    // perhaps another copy's write in progress
    EXPECT_TRUE(FileExists(notOurs));  // no name a write makes

    // Open elsewhere, or a second name of someone's file: left alone.
    WriteText(open, "half");
    age(open, 5);
    HANDLE held = CreateFileA(open.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    RemoveStaleFreshCopies(m_folder.File("open.txt").c_str());
    CloseHandle(held);
    EXPECT_TRUE(FileExists(open));
    WriteText(other, "someone's");
    ASSERT_TRUE(CreateHardLinkA(linked.c_str(), other.c_str(), nullptr));
    age(linked, 5);
    RemoveStaleFreshCopies(m_folder.File("linked.txt").c_str());
    EXPECT_EQ(TextOf(linked), "someone's");
    ASSERT_TRUE(CreateDirectoryA((Path() + ".new").c_str(), nullptr));
    age(Path() + ".new", 5);
    RemoveStaleFreshCopies(Path().c_str());
    EXPECT_TRUE(GetFileAttributesA((Path() + ".new").c_str()) & FILE_ATTRIBUTE_DIRECTORY);
    RemoveDirectoryA((Path() + ".new").c_str());
}

}  // namespace
