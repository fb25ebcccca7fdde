// The memories and the last result kept from one run to the next in the
// settings file, the choice on the options tab "記憶" that turns it off,
// files whose record does not hold, and hostile files: what each holds
// after a run, and the message at exit when a save loses something (of the
// settings file or of the history file); another copy's save meanwhile.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <random>
#include <utility>

#include "Crc32.h"
#include "KelvaneProcess.h"
#include "Settings.h"
#include "StateRecord.h"
#include "resource.h"

namespace {

constexpr size_t kFileSize = kSettingsSize;

std::vector<uint8_t> SettingsWithPrecision(int32_t precision)
{
    std::vector<uint8_t> bytes(kFileSize, 0);
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<uint8_t>(static_cast<uint32_t>(precision) >> (8 * i));
    return bytes;
}

// What a reader of only the first four bytes takes as the precision.
int32_t FirstFourBytes(const std::vector<uint8_t>& bytes)
{
    return static_cast<int32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24);
}

CStateRecord RecordIn(const std::vector<uint8_t>& file, RecordReading* reading = nullptr)
{
    CStateRecord state;
    RecordReading result = file.size() == kFileSize ? ReadStateRecord(file.data() + 4, state) : RecordReading::kAbsent;
    if (reading != nullptr)
        *reading = result;
    return state;
}

bool Contains(const std::vector<uint8_t>& bytes, const std::string& text)
{
    return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
}

// The settings file of one run, handed to the next run in a folder of its own.
void CarryOver(const CKelvane& from, const CKelvane& to)
{
    WriteFileBytes(to.SettingsPath(), ReadFileBytes(from.SettingsPath()));
}

struct NumbersSeen {
    std::string pi;
    std::string third;
};

// PI into M1, 1 ÷ 3 = into M2 (M2+ on the empty M2: the displayed result).
NumbersSeen StoreNumbers(const CKelvane& kelvane)
{
    NumbersSeen seen;
    EXPECT_TRUE(kelvane.Press("PI"));
    seen.pi = kelvane.Display();
    EXPECT_TRUE(kelvane.Press("M1< 1 / 3 = M2+"));
    seen.third = kelvane.Display();
    EXPECT_EQ(seen.pi.substr(0, 12), "3.1415926535");
    EXPECT_EQ(seen.third, "0." + std::string(990, '3'));
    return seen;
}

// The options dialog of a running program, and its page on the tab "記憶".
struct OptionsDialog {
    HWND dialog = nullptr;
    HWND memoryPage = nullptr;
    HWND check = nullptr;
};

BOOL CALLBACK MatchPageWithCheckBox(HWND child, LPARAM found)
{
    if (GetDlgItem(child, IDC_SAVE_ON_EXIT) == nullptr)
        return TRUE;
    *reinterpret_cast<HWND*>(found) = child;
    return FALSE;
}

OptionsDialog OpenOptions(const CKelvane& kelvane)
{
    OptionsDialog options;
    kelvane.Post(WM_COMMAND, ID_OPTIONS, 0);
    options.dialog = WaitForProcessWindow(kelvane.ProcessId(), InUiLanguage("オプション設定", "Options"));
    if (options.dialog == nullptr)
        return options;
    EnumChildWindows(options.dialog, MatchPageWithCheckBox, reinterpret_cast<LPARAM>(&options.memoryPage));
    if (options.memoryPage != nullptr)
        options.check = GetDlgItem(options.memoryPage, IDC_SAVE_ON_EXIT);
    return options;
}

void DismissOptions(const OptionsDialog& options, int button)
{
    SendMessageA(GetDlgItem(options.dialog, button), BM_CLICK, 0, 0);
    EXPECT_TRUE(WaitUntilWindowGone(options.dialog));
}

// Turns "終了時に記憶と結果と履歴を保存する" off (or on) through the tab "記憶".
void SetSaveOnExit(const CKelvane& kelvane, bool save)
{
    OptionsDialog options = OpenOptions(kelvane);
    ASSERT_NE(options.dialog, nullptr);
    ASSERT_NE(options.check, nullptr) << "no check box on any page";
    HWND tab = GetDlgItem(options.dialog, IDC_OPTIONS_TAB);
    SendMessageA(tab, WM_KEYDOWN, VK_RIGHT, 0);  // the second tab, as the arrow key selects it
    EXPECT_EQ(SendMessageA(tab, TCM_GETCURSEL, 0, 0), 1);
    EXPECT_TRUE(IsWindowVisible(options.memoryPage));
    bool checked = SendMessageA(options.check, BM_GETCHECK, 0, 0) == BST_CHECKED;
    if (checked != save)
        SendMessageA(options.check, BM_CLICK, 0, 0);
    EXPECT_EQ(SendMessageA(options.check, BM_GETCHECK, 0, 0), save ? BST_CHECKED : BST_UNCHECKED);
    DismissOptions(options, IDOK);
}

// Ways to end the program: the "終了" button, Esc, the menu's "終了(&X)".
struct WayOut {
    const char* name;
    void (*close)(const CKelvane&);
};

void ClickExitButton(const CKelvane& kelvane) { kelvane.Click(IDOK); }

void PressEscape(const CKelvane& kelvane)
{
    // The key reaches the focused "終了" button; the dialog turns it into IDCANCEL.
    PostMessageA(GetDlgItem(kelvane.Window(), IDOK), WM_KEYDOWN, VK_ESCAPE, 0);
}

void ChooseMenuExit(const CKelvane& kelvane) { kelvane.Post(WM_COMMAND, MAKEWPARAM(IDOK, 0), 0); }

class KeptStateWayOutTest : public ::testing::TestWithParam<WayOut> {};

TEST_P(KeptStateWayOutTest, MemoriesAndResultComeBack)
{
    CKelvane first;
    ASSERT_TRUE(first.Start());
    NumbersSeen seen = StoreNumbers(first);
    GetParam().close(first);
    ASSERT_EQ(first.WaitForExit(), 0u);
    EXPECT_EQ(FirstFourBytes(ReadFileBytes(first.SettingsPath())), 10);

    CKelvane second;
    CarryOver(first, second);
    ASSERT_TRUE(second.Start());
    EXPECT_EQ(second.Display(), seen.third);  // the last result
    ASSERT_TRUE(second.Press("M2>"));
    EXPECT_EQ(second.Display(), seen.third);
    ASSERT_TRUE(second.Press("M1>"));
    EXPECT_EQ(second.Display(), seen.pi);
    EXPECT_EQ(second.Close(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Closing, KeptStateWayOutTest, ::testing::Values(
    WayOut{"ExitButton", ClickExitButton},
    WayOut{"Escape", PressEscape},
    WayOut{"Menu", ChooseMenuExit}),
    [](const ::testing::TestParamInfo<WayOut>& info) { return std::string(info.param.name); });

// The kept number is a result, as "＝" leaves one: a digit starts a new
// number (42, then 5 + 1 =, gives 6), an operator goes on from it.
TEST(KeptState, RestoredResultActsAsAResult)
{
    CKelvane first;
    ASSERT_TRUE(first.Start());
    ASSERT_TRUE(first.Press("4 2"));
    EXPECT_EQ(first.Close(), 0u);

    CKelvane second;
    CarryOver(first, second);
    ASSERT_TRUE(second.Start());
    EXPECT_EQ(second.Display(), "42");
    ASSERT_TRUE(second.Press("5 + 1 ="));
    EXPECT_EQ(second.Display(), "6");
    EXPECT_EQ(second.Close(), 0u);

    CKelvane third;
    CarryOver(second, third);
    ASSERT_TRUE(third.Start());
    EXPECT_EQ(third.Display(), "6");
    ASSERT_TRUE(third.Press("+ 1 ="));
    EXPECT_EQ(third.Display(), "7");
    EXPECT_EQ(third.Close(), 0u);
}

TEST(KeptState, OptionOffKeepsNothingAndLeavesNoNumberOnDisk)
{
    // A first run keeps its numbers; a second turns the option off.
    CKelvane first;
    ASSERT_TRUE(first.Start());
    StoreNumbers(first);
    EXPECT_EQ(first.Close(), 0u);
    ASSERT_TRUE(Contains(ReadFileBytes(first.SettingsPath()), "3333333333"));

    CKelvane second;
    CarryOver(first, second);
    ASSERT_TRUE(second.Start());
    SetSaveOnExit(second, false);
    ASSERT_TRUE(second.Press("7 M1<"));
    EXPECT_EQ(second.Close(), 0u);

    std::vector<uint8_t> file = ReadFileBytes(second.SettingsPath());
    ASSERT_EQ(file.size(), kFileSize);
    EXPECT_EQ(FirstFourBytes(file), 10);
    for (const char* digits : {"3333333333", "1415926535"})
        EXPECT_FALSE(Contains(file, digits)) << digits;
    // All that stays after the precision is the choice itself (a record
    // of settings only); every other byte is zero.
    RecordReading reading;
    CStateRecord kept = RecordIn(file, &reading);
    EXPECT_EQ(reading, RecordReading::kValid);
    EXPECT_FALSE(kept.settings.SaveOnExit());
    EXPECT_TRUE(kept.numbers.IsEmpty());
    size_t recordEnd = 4 + 8 + (file[10] | file[11] << 8) + 4;
    ASSERT_LT(recordEnd, 100u);
    EXPECT_TRUE(std::all_of(file.begin() + recordEnd, file.end(), [](uint8_t b) { return b == 0; }));

    // Nothing comes back, and the choice is still off.
    CKelvane third;
    CarryOver(second, third);
    ASSERT_TRUE(third.Start());
    EXPECT_EQ(third.Display(), "0");
    ASSERT_TRUE(third.Press("M1>"));
    EXPECT_EQ(third.Display(), "");
    ASSERT_TRUE(third.Press("M2>"));
    EXPECT_EQ(third.Display(), "");
    OptionsDialog options = OpenOptions(third);
    ASSERT_NE(options.check, nullptr);
    EXPECT_EQ(SendMessageA(options.check, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    DismissOptions(options, IDCANCEL);
    EXPECT_EQ(third.Close(), 0u);
}

TEST(KeptState, OptionIsOnByDefaultAndCancelKeepsIt)
{
    CKelvane kelvane;
    ASSERT_TRUE(kelvane.Start());
    OptionsDialog options = OpenOptions(kelvane);
    ASSERT_NE(options.check, nullptr);
    EXPECT_EQ(SendMessageA(GetDlgItem(options.dialog, IDC_OPTIONS_TAB), TCM_GETITEMCOUNT, 0, 0), 2);
    EXPECT_FALSE(IsWindowVisible(options.memoryPage));  // the first tab is showing
    EXPECT_EQ(ItemText(options.memoryPage, IDC_SAVE_ON_EXIT),
              InUiLanguage("終了時に記憶と結果と履歴を保存する", "Keep memories, result and history at exit"));
    EXPECT_EQ(SendMessageA(options.check, BM_GETCHECK, 0, 0), BST_CHECKED);
    SendMessageA(GetDlgItem(options.dialog, IDC_OPTIONS_TAB), WM_KEYDOWN, VK_RIGHT, 0);
    EXPECT_TRUE(IsWindowVisible(options.memoryPage));
    SendMessageA(options.check, BM_CLICK, 0, 0);
    EXPECT_EQ(SendMessageA(options.check, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    DismissOptions(options, IDCANCEL);
    ASSERT_TRUE(kelvane.Press("5 M1<"));
    EXPECT_EQ(kelvane.Close(), 0u);
    EXPECT_EQ(RecordIn(ReadFileBytes(kelvane.SettingsPath())).numbers.mem1, "5");
}

TEST(KeptState, PrecisionStaysInTheFirstFourBytes)
{
    // A file with a record, read by a reader of the first four bytes only
    // and by the settings block as it has always been read.
    CKelvane kelvane;
    WriteFileBytes(kelvane.SettingsPath(), SettingsWithPrecision(42));
    ASSERT_TRUE(kelvane.Start());
    StoreNumbers(kelvane);
    EXPECT_EQ(kelvane.Close(), 0u);
    std::vector<uint8_t> file = ReadFileBytes(kelvane.SettingsPath());
    ASSERT_EQ(file.size(), kFileSize);
    EXPECT_EQ(RecordIn(file).numbers.mem2, "0." + std::string(990, '3'));
    EXPECT_EQ(FirstFourBytes(file), 42);
    CSettingsBlock block;
    ASSERT_TRUE(LoadSettings(kelvane.SettingsPath().c_str(), block));
    EXPECT_EQ(block.nRootPrecision, 42);
}

// Random bytes after a valid tag: a record that is ours but holds nothing.
std::vector<uint8_t> HostileFile(int32_t precision, uint32_t seed)
{
    std::vector<uint8_t> bytes = SettingsWithPrecision(precision);
    std::mt19937 random(seed);
    for (size_t i = 8; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(random());
    std::copy_n("KvSt", 4, bytes.begin() + 4);
    return bytes;
}

TEST(KeptState, HostileRecordStartsCleanly)
{
    for (uint32_t seed : {1u, 2u, 3u}) {
        CKelvane kelvane;
        WriteFileBytes(kelvane.SettingsPath(), HostileFile(37, seed));
        ASSERT_TRUE(kelvane.Start());
        EXPECT_EQ(kelvane.Display(), "0");
        ASSERT_TRUE(kelvane.Press("M1>"));
        EXPECT_EQ(kelvane.Display(), "");
        ASSERT_TRUE(kelvane.Press("M2> 2 + 3 ="));
        EXPECT_EQ(kelvane.Display(), "5");
        ASSERT_TRUE(kelvane.Press("M1<"));  // stores the empty entry: M1 stays empty
        EXPECT_EQ(kelvane.Close(), 0u);
        // The precision as it was, and the record rewritten at exit.
        std::vector<uint8_t> file = ReadFileBytes(kelvane.SettingsPath());
        EXPECT_EQ(FirstFourBytes(file), 37);
        RecordReading reading;
        CStateRecord kept = RecordIn(file, &reading);
        EXPECT_EQ(reading, RecordReading::kValid);
        EXPECT_EQ(kept.numbers.result, "5");
    }
}

TEST(KeptState, DamagedRecordsAreIgnored)
{
    // A valid record, then one byte changed in each of its parts.
    std::vector<uint8_t> valid = SettingsWithPrecision(12);
    CStateRecord state;
    state.numbers = {"123", "456", "789"};
    ASSERT_TRUE(WriteStateRecord(state, valid.data() + 4));
    const size_t crcAt = 4 + 8 + (valid[10] | valid[11] << 8);
    for (size_t at : {size_t{4}, size_t{8}, size_t{10}, size_t{13}, size_t{16}, crcAt + 3}) {
        // tag, version, length, a field's size, its text, the CRC
        std::vector<uint8_t> damaged = valid;
        damaged[at] ^= 0x40;
        CKelvane kelvane;
        WriteFileBytes(kelvane.SettingsPath(), damaged);
        ASSERT_TRUE(kelvane.Start());
        EXPECT_EQ(kelvane.Display(), "0") << "byte " << at;
        ASSERT_TRUE(kelvane.Press("M1>"));
        EXPECT_EQ(kelvane.Display(), "") << "byte " << at;
        EXPECT_EQ(kelvane.Close(), 0u);
        EXPECT_EQ(FirstFourBytes(ReadFileBytes(kelvane.SettingsPath())), 12);
    }
}

// Ends the run with "終了" and answers the message box that tells what the
// save lost; returns its text ("" when none came) and leaves the exit code
// in exitCode.
std::string CloseThroughSaveMessage(CKelvane& kelvane, DWORD& exitCode)
{
    kelvane.Post(WM_COMMAND, MAKEWPARAM(IDOK, 0), 0);
    std::string text;
    HWND box = WaitForProcessWindow(kelvane.ProcessId(), InUiLanguage("保存できませんでした", "Not Saved"), 20000);
    if (box != nullptr) {
        text = ItemText(box, 0xFFFF);
        PostMessageA(box, WM_COMMAND, IDOK, 0);
    }
    exitCode = kelvane.WaitForExit();
    return text;
}

const char* RecordNotKeptStart()
{
    return InUiLanguage("記憶と結果を保存しませんでした。", "The memories and the result were not saved:");
}

const char* SaveFailedStart() { return InUiLanguage("設定を保存できませんでした。", "The settings could not be saved:"); }

bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

TEST(KeptState, ForeignBytesAfterThePrecisionAreNotOverwrittenAndThatIsSaid)
{
    CKelvane kelvane;
    std::vector<uint8_t> stored(kFileSize);
    for (size_t i = 0; i < stored.size(); ++i)
        stored[i] = static_cast<uint8_t>(i * 7 + 3);
    stored[1] = stored[2] = stored[3] = 0;
    WriteFileBytes(kelvane.SettingsPath(), stored);
    ASSERT_TRUE(kelvane.Start());
    ASSERT_TRUE(kelvane.Press("5 M1< 6"));
    DWORD exitCode = 1;
    const std::string message = CloseThroughSaveMessage(kelvane, exitCode);
    EXPECT_TRUE(StartsWith(message, RecordNotKeptStart())) << message;
    EXPECT_NE(message.find(kelvane.SettingsPath()), std::string::npos) << message;
    EXPECT_EQ(exitCode, 0u);
    EXPECT_EQ(ReadFileBytes(kelvane.SettingsPath()), stored);
}

// ---- Hostile files, and what each holds after a run -------------------------

void PutU16(std::vector<uint8_t>& out, uint16_t v)
{
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

std::vector<uint8_t> FieldBytes(uint8_t id, const std::vector<uint8_t>& data)
{
    std::vector<uint8_t> out{id};
    PutU16(out, static_cast<uint16_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

std::vector<uint8_t> TextBytes(const char* text) { return std::vector<uint8_t>(text, text + std::strlen(text)); }

// A record built by hand at the front of a file of size bytes (the bytes
// after it patterned when patternAfter): tag, version, length (as given, or
// the fields' own), the fields, the CRC-32 of the rest.
std::vector<uint8_t> FileWithRecord(const std::vector<std::vector<uint8_t>>& fields, size_t size = kFileSize,
                                    int length = -1, uint16_t version = 1)
{
    std::vector<uint8_t> file = SettingsWithPrecision(23);
    file.resize(size);
    std::vector<uint8_t> body;
    for (const auto& field : fields)
        body.insert(body.end(), field.begin(), field.end());
    std::vector<uint8_t> record{'K', 'v', 'S', 't'};
    PutU16(record, version);
    PutU16(record, length < 0 ? static_cast<uint16_t>(body.size()) : static_cast<uint16_t>(length));
    record.insert(record.end(), body.begin(), body.end());
    const uint32_t crc = Crc32(record.data(), record.size());
    for (int shift = 0; shift < 32; shift += 8)
        record.push_back(static_cast<uint8_t>(crc >> shift));
    std::copy(record.begin(), record.end(), file.begin() + 4);
    for (size_t i = kFileSize; i < size; ++i)
        file[i] = static_cast<uint8_t>(i % 251 + 1);
    return file;
}

// The fields of the record in a file, as (id, data) in their order; empty
// when the record does not hold.
std::vector<std::pair<uint8_t, std::vector<uint8_t>>> FieldsIn(const std::vector<uint8_t>& file)
{
    std::vector<std::pair<uint8_t, std::vector<uint8_t>>> fields;
    RecordReading reading;
    RecordIn(std::vector<uint8_t>(file.begin(), file.begin() + std::min(file.size(), kFileSize)), &reading);
    if (reading != RecordReading::kValid)
        return fields;
    const size_t length = file[10] | file[11] << 8;
    for (size_t at = 12; at < 12 + length;) {
        const size_t size = file[at + 1] | file[at + 2] << 8;
        fields.emplace_back(file[at], std::vector<uint8_t>(file.begin() + at + 3, file.begin() + at + 3 + size));
        at += 3 + size;
    }
    return fields;
}

TEST(KeptStateHostile, LengthMaxIsReplacedAndLaterRunsKeepTheirNumbers)
{
    // A valid record but for its length, 0xFFFF. The first run has nothing
    // to keep; the next ones must keep theirs all the same.
    const std::vector<uint8_t> stored = FileWithRecord({FieldBytes(1, TextBytes("123"))}, kFileSize, 0xFFFF);
    CKelvane first;
    WriteFileBytes(first.SettingsPath(), stored);
    ASSERT_TRUE(first.Start());
    EXPECT_EQ(first.Display(), "0");
    EXPECT_EQ(first.Close(), 0u);
    std::vector<uint8_t> file = ReadFileBytes(first.SettingsPath());
    ASSERT_EQ(file.size(), kFileSize);
    EXPECT_EQ(FirstFourBytes(file), 23);
    EXPECT_TRUE(std::all_of(file.begin() + 4, file.end(), [](uint8_t b) { return b == 0; }))
        << "a part of the damaged record is left";

    CKelvane second;
    CarryOver(first, second);
    ASSERT_TRUE(second.Start());
    ASSERT_TRUE(second.Press("5 M1< 6"));
    EXPECT_EQ(second.Close(), 0u);
    CStateRecord kept = RecordIn(ReadFileBytes(second.SettingsPath()));
    EXPECT_EQ(kept.numbers.mem1, "5");
    EXPECT_EQ(kept.numbers.result, "6");

    // And straight from the damaged file, with numbers in the first run.
    CKelvane third;
    WriteFileBytes(third.SettingsPath(), stored);
    ASSERT_TRUE(third.Start());
    ASSERT_TRUE(third.Press("7 M2<"));
    EXPECT_EQ(third.Close(), 0u);
    file = ReadFileBytes(third.SettingsPath());
    RecordReading reading;
    EXPECT_EQ(RecordIn(file, &reading).numbers.mem2, "7");
    EXPECT_EQ(reading, RecordReading::kValid);
    const size_t recordEnd = 4 + 8 + (file[10] | file[11] << 8) + 4;
    EXPECT_TRUE(std::all_of(file.begin() + recordEnd, file.end(), [](uint8_t b) { return b == 0; }));
}

TEST(KeptStateHostile, UnknownFieldsAreCarriedOrDroppedByTheirIds)
{
    const std::vector<uint8_t> copyable{0xCA, 0xFE, 0x00, 0x01};
    const std::vector<uint8_t> tied{0x99};
    CKelvane kelvane;
    WriteFileBytes(kelvane.SettingsPath(),
                   FileWithRecord({FieldBytes(1, TextBytes("7")), FieldBytes(0x25, copyable), FieldBytes(0x45, tied),
                                   FieldBytes(0x26, {})}));
    ASSERT_TRUE(kelvane.Start());
    ASSERT_TRUE(kelvane.Press("M1>"));
    EXPECT_EQ(kelvane.Display(), "7");  // the known fields are read
    ASSERT_TRUE(kelvane.Press("C 8 M1<"));
    EXPECT_EQ(kelvane.Close(), 0u);

    std::vector<uint8_t> file = ReadFileBytes(kelvane.SettingsPath());
    ASSERT_EQ(file.size(), kFileSize);
    EXPECT_EQ(FirstFourBytes(file), 23);
    auto fields = FieldsIn(file);
    ASSERT_FALSE(fields.empty()) << "no valid record";
    EXPECT_EQ(fields.front(), (std::pair<uint8_t, std::vector<uint8_t>>{1, TextBytes("8")}));
    // The two that may be copied follow this program's own, in their order;
    // the one whose id says it is unsafe to copy is gone.
    ASSERT_GE(fields.size(), 2u);
    EXPECT_EQ(fields[fields.size() - 2], (std::pair<uint8_t, std::vector<uint8_t>>{0x25, copyable}));
    EXPECT_EQ(fields.back(), (std::pair<uint8_t, std::vector<uint8_t>>{0x26, {}}));
    for (const auto& field : fields)
        EXPECT_NE(field.first, 0x45);
}

TEST(KeptStateHostile, RecordWithANeededUnknownFieldIsKeptAndThatIsSaid)
{
    const std::vector<uint8_t> stored = FileWithRecord({FieldBytes(1, TextBytes("7")), FieldBytes(0x85, {1, 2})});
    CKelvane kelvane;
    WriteFileBytes(kelvane.SettingsPath(), stored);
    ASSERT_TRUE(kelvane.Start());
    ASSERT_TRUE(kelvane.Press("M1>"));
    EXPECT_EQ(kelvane.Display(), "");  // nothing is taken from it
    ASSERT_TRUE(kelvane.Press("9 M1<"));
    DWORD exitCode = 1;
    EXPECT_TRUE(StartsWith(CloseThroughSaveMessage(kelvane, exitCode), RecordNotKeptStart()));
    EXPECT_EQ(exitCode, 0u);
    EXPECT_EQ(ReadFileBytes(kelvane.SettingsPath()), stored);
}

TEST(KeptStateHostile, FiveThousandBytesKeepTheirTail)
{
    const std::vector<uint8_t> stored = FileWithRecord({FieldBytes(3, TextBytes("4"))}, 5000);
    CKelvane kelvane;
    WriteFileBytes(kelvane.SettingsPath(), stored);
    ASSERT_TRUE(kelvane.Start());
    EXPECT_EQ(kelvane.Display(), "4");
    ASSERT_TRUE(kelvane.Press("+ 1 = M1+"));  // M1+ on the empty M1: the result
    EXPECT_EQ(kelvane.Close(), 0u);
    std::vector<uint8_t> file = ReadFileBytes(kelvane.SettingsPath());
    ASSERT_EQ(file.size(), 5000u);
    EXPECT_TRUE(std::equal(file.begin() + kFileSize, file.end(), stored.begin() + kFileSize));
    CStateRecord kept = RecordIn(std::vector<uint8_t>(file.begin(), file.begin() + kFileSize));
    EXPECT_EQ(kept.numbers.mem1, "5");
    EXPECT_EQ(kept.numbers.result, "5");
    EXPECT_EQ(FirstFourBytes(file), 23);
}

TEST(KeptStateHostile, SymbolicLinkIsWrittenThrough)
{
    CKelvane kelvane;
    CScratchFolder elsewhere;
    const std::string target = elsewhere.File("settings.bin");
    const std::vector<uint8_t> stored = FileWithRecord({FieldBytes(2, TextBytes("-2.5"))}, 4500);
    WriteFileBytes(target, stored);
    const std::string link = UnixPath(kelvane.SettingsPath());
    ASSERT_FALSE(link.empty());
    ASSERT_TRUE(RunUnixCommand("ln -s '" + UnixPath(target) + "' '" + link + "'"));
    ASSERT_TRUE(kelvane.Start());
    ASSERT_TRUE(kelvane.Press("M2>"));
    EXPECT_EQ(kelvane.Display(), "-2.5");
    ASSERT_TRUE(kelvane.Press("C 3 M1<"));
    EXPECT_EQ(kelvane.Close(), 0u);

    EXPECT_TRUE(UnixConditionHolds("[ -L '" + link + "' ]")) << "the link was replaced by a file";
    std::vector<uint8_t> file = ReadFileBytes(target);
    ASSERT_EQ(file.size(), 4500u);
    CStateRecord kept = RecordIn(std::vector<uint8_t>(file.begin(), file.begin() + kFileSize));
    EXPECT_EQ(kept.numbers.mem1, "3");
    EXPECT_EQ(kept.numbers.mem2, "-2.5");
    EXPECT_TRUE(std::equal(file.begin() + kFileSize, file.end(), stored.begin() + kFileSize));
}

// A file the save cannot replace: said at exit, and the file as it was.
struct UnwritableCase {
    const char* name;
    void (*make)(const CKelvane&, const std::vector<uint8_t>& stored);
};

std::ostream& operator<<(std::ostream& out, const UnwritableCase& c) { return out << c.name; }

void ReadOnlyFromWindows(const CKelvane& kelvane, const std::vector<uint8_t>& stored)
{
    WriteFileBytes(kelvane.SettingsPath(), stored);
    ASSERT_TRUE(SetFileAttributesA(kelvane.SettingsPath().c_str(), FILE_ATTRIBUTE_READONLY));
}

void ReadOnlyFromUnix(const CKelvane& kelvane, const std::vector<uint8_t>& stored)
{
    WriteFileBytes(kelvane.SettingsPath(), stored);
    ASSERT_TRUE(RunUnixCommand("chmod 444 '" + UnixPath(kelvane.SettingsPath()) + "'"));
}

void FolderInTheWay(const CKelvane& kelvane, const std::vector<uint8_t>&)
{
    ASSERT_TRUE(CreateDirectoryA(kelvane.SettingsPath().c_str(), nullptr));
}

class KeptStateUnwritable : public ::testing::TestWithParam<UnwritableCase> {};

TEST_P(KeptStateUnwritable, IsSaidAndTheFileStaysAsItWas)
{
    const std::vector<uint8_t> stored = FileWithRecord({FieldBytes(1, TextBytes("11"))});
    CKelvane kelvane;
    GetParam().make(kelvane, stored);
    ASSERT_TRUE(kelvane.Start());
    ASSERT_TRUE(kelvane.Press("4 M2<"));
    DWORD exitCode = 1;
    const std::string message = CloseThroughSaveMessage(kelvane, exitCode);
    EXPECT_TRUE(StartsWith(message, SaveFailedStart())) << message;
    EXPECT_NE(message.find(kelvane.SettingsPath()), std::string::npos) << message;
    EXPECT_EQ(exitCode, 0u);
    const DWORD attributes = GetFileAttributesA(kelvane.SettingsPath().c_str());
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveDirectoryA(kelvane.SettingsPath().c_str());
    } else {
        EXPECT_EQ(ReadFileBytes(kelvane.SettingsPath()), stored);
        SetFileAttributesA(kelvane.SettingsPath().c_str(), FILE_ATTRIBUTE_NORMAL);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, KeptStateUnwritable, ::testing::Values(
    UnwritableCase{"ReadOnlyFromWindows", ReadOnlyFromWindows},
    UnwritableCase{"ReadOnlyFromUnix", ReadOnlyFromUnix},
    UnwritableCase{"FolderInTheWay", FolderInTheWay}),
    [](const ::testing::TestParamInfo<UnwritableCase>& info) { return std::string(info.param.name); });

// The message speaks the language chosen in the options, whatever the system's.
TEST(KeptStateHostile, MessageSpeaksTheChosenLanguage)
{
    for (bool english : {false, true}) {
        CStateRecord chosen;
        chosen.settings.SetLanguage(english ? LanguageChoice::kEnglish : LanguageChoice::kJapanese);
        std::vector<uint8_t> stored = SettingsWithPrecision(10);
        ASSERT_TRUE(WriteStateRecord(chosen, stored.data() + 4));
        CKelvane kelvane;
        WriteFileBytes(kelvane.SettingsPath(), stored);
        ASSERT_TRUE(SetFileAttributesA(kelvane.SettingsPath().c_str(), FILE_ATTRIBUTE_READONLY));
        ASSERT_TRUE(kelvane.Start(english ? "Kelvane Digit Calculator Ver 0.2" : "Kelvane桁計算機 Ver 0.2"));
        kelvane.Post(WM_COMMAND, MAKEWPARAM(IDOK, 0), 0);
        HWND box = WaitForProcessWindow(kelvane.ProcessId(), english ? "Not Saved" : "保存できませんでした");
        ASSERT_NE(box, nullptr) << "english " << english;
        EXPECT_TRUE(StartsWith(ItemText(box, 0xFFFF),
                               english ? "The settings could not be saved:" : "設定を保存できませんでした。"));
        PostMessageA(box, WM_COMMAND, IDOK, 0);
        EXPECT_EQ(kelvane.WaitForExit(), 0u);
        EXPECT_EQ(ReadFileBytes(kelvane.SettingsPath()), stored);
        SetFileAttributesA(kelvane.SettingsPath().c_str(), FILE_ATTRIBUTE_NORMAL);
    }
}

// ---- The history file at exit, files cut short, another copy's save ---------

const char kHistoryFile[] = "KelvaneHistory.txt";

std::string HistoryPath(const CKelvane& kelvane) { return kelvane.Folder().File(kHistoryFile); }

std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

std::string HistoryNotSavedStart() { return InUiLanguage("履歴を保存できませんでした。", "The history could not be saved:"); }

// A history file the save at exit cannot replace: the run's entries are
// said to be lost, naming the file, and the file stays as it was.
struct HistoryUnwritableCase {
    const char* name;
    bool lock;  // held open by another program, not shared
};

std::ostream& operator<<(std::ostream& out, const HistoryUnwritableCase& c) { return out << c.name; }

class KeptHistoryUnwritable : public ::testing::TestWithParam<HistoryUnwritableCase> {};

TEST_P(KeptHistoryUnwritable, IsSaidAndTheFileStaysAsItWas)
{
    CKelvane kelvane;
    const std::vector<uint8_t> stored = Bytes("9 = 9\r\n");
    WriteFileBytes(HistoryPath(kelvane), stored);
    ASSERT_TRUE(kelvane.Start());
    HANDLE lock = INVALID_HANDLE_VALUE;
    if (GetParam().lock) {
        lock = CreateFileA(HistoryPath(kelvane).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(lock, INVALID_HANDLE_VALUE);
    } else {
        ASSERT_TRUE(SetFileAttributesA(HistoryPath(kelvane).c_str(), FILE_ATTRIBUTE_READONLY));
    }
    ASSERT_TRUE(kelvane.Press("2 + 2 ="));
    DWORD exitCode = 1;
    const std::string message = CloseThroughSaveMessage(kelvane, exitCode);
    if (lock != INVALID_HANDLE_VALUE) CloseHandle(lock);
    EXPECT_TRUE(StartsWith(message, HistoryNotSavedStart())) << message;
    EXPECT_NE(message.find(HistoryPath(kelvane)), std::string::npos) << message;
    EXPECT_EQ(exitCode, 0u);
    EXPECT_EQ(ReadFileBytes(HistoryPath(kelvane)), stored);
    EXPECT_EQ(RecordIn(ReadFileBytes(kelvane.SettingsPath())).numbers.result, "4");  // the settings are saved all the same
    SetFileAttributesA(HistoryPath(kelvane).c_str(), FILE_ATTRIBUTE_NORMAL);
}

INSTANTIATE_TEST_SUITE_P(Files, KeptHistoryUnwritable, ::testing::Values(
    HistoryUnwritableCase{"ReadOnly", false},
    HistoryUnwritableCase{"Locked", true}),
    [](const ::testing::TestParamInfo<HistoryUnwritableCase>& info) { return std::string(info.param.name); });

// Both files unwritable: one message names both.
TEST(KeptHistory, BothFilesLostAreSaidInOneMessage)
{
    CKelvane kelvane;
    WriteFileBytes(HistoryPath(kelvane), Bytes("9 = 9\r\n"));
    WriteFileBytes(kelvane.SettingsPath(), SettingsWithPrecision(10));
    for (const std::string& path : {HistoryPath(kelvane), kelvane.SettingsPath()})
        ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
    ASSERT_TRUE(kelvane.Start());
    ASSERT_TRUE(kelvane.Press("2 + 2 ="));
    DWORD exitCode = 1;
    const std::string message = CloseThroughSaveMessage(kelvane, exitCode);
    EXPECT_TRUE(StartsWith(message, SaveFailedStart())) << message;
    EXPECT_NE(message.find(HistoryNotSavedStart()), std::string::npos) << message;
    EXPECT_NE(message.find(HistoryPath(kelvane)), std::string::npos) << message;
    EXPECT_EQ(exitCode, 0u);
    for (const std::string& path : {HistoryPath(kelvane), kelvane.SettingsPath()})
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// With "keep" off the history file is removed at exit; one that cannot be
// is said to be left, and stays as it was.
TEST(KeptHistory, OptionOffWithAFileThatCannotBeRemovedIsSaid)
{
    CKelvane kelvane;
    CStateRecord off;
    off.settings.SetSaveOnExit(false);
    std::vector<uint8_t> settings = SettingsWithPrecision(10);
    ASSERT_TRUE(WriteStateRecord(off, settings.data() + 4));
    WriteFileBytes(kelvane.SettingsPath(), settings);
    const std::vector<uint8_t> stored = Bytes("9 = 9\r\n");
    WriteFileBytes(HistoryPath(kelvane), stored);
    ASSERT_TRUE(RunUnixCommand("chmod 444 '" + UnixPath(HistoryPath(kelvane)) + "'"));
    ASSERT_TRUE(kelvane.Start());
    ASSERT_TRUE(kelvane.Press("2 + 2 ="));
    DWORD exitCode = 1;
    const std::string message = CloseThroughSaveMessage(kelvane, exitCode);
    EXPECT_TRUE(StartsWith(message, InUiLanguage("履歴のファイルを削除できませんでした。", "The history file could not be removed:")))
        << message;
    EXPECT_NE(message.find(HistoryPath(kelvane)), std::string::npos) << message;
    EXPECT_EQ(exitCode, 0u);
    EXPECT_EQ(ReadFileBytes(HistoryPath(kelvane)), stored);
    SetFileAttributesA(HistoryPath(kelvane).c_str(), FILE_ATTRIBUTE_NORMAL);
}

// A settings file cut inside its record (in the tag, at 6 bytes, or after
// the version): the run starts afresh, and its save replaces the cut
// record without a word, so the next run has its numbers.
TEST(KeptStateHostile, FileCutInsideItsRecordIsReplacedAtTheSave)
{
    std::vector<uint8_t> whole = SettingsWithPrecision(23);
    CStateRecord state;
    state.numbers = {"123", "", ""};
    ASSERT_TRUE(WriteStateRecord(state, whole.data() + 4));
    for (size_t length : {size_t{0}, size_t{6}, size_t{10}}) {
        CKelvane kelvane;
        WriteFileBytes(kelvane.SettingsPath(), std::vector<uint8_t>(whole.begin(), whole.begin() + length));
        ASSERT_TRUE(kelvane.Start());
        EXPECT_EQ(kelvane.Display(), "0");
        ASSERT_TRUE(kelvane.Press("5 M1<"));
        EXPECT_EQ(kelvane.Close(), 0u) << length;  // no message stands in the way
        const std::vector<uint8_t> file = ReadFileBytes(kelvane.SettingsPath());
        ASSERT_EQ(file.size(), kFileSize) << length;
        EXPECT_EQ(FirstFourBytes(file), length < 4 ? 10 : 23) << length;
        RecordReading reading;
        EXPECT_EQ(RecordIn(file, &reading).numbers.mem1, "5") << length;
        EXPECT_EQ(reading, RecordReading::kValid) << length;
    }
}

// Another copy of the program in the same folder (another Windows session)
// saves while this one runs: this one's save keeps the other's history
// entries and the memory it changed, and its own changes too.
TEST(KeptHistory, AnotherCopysSaveMeanwhileIsKept)
{
    CKelvane kelvane;
    CStateRecord before;
    before.numbers = {"1", "2", ""};
    std::vector<uint8_t> settings = SettingsWithPrecision(10);
    ASSERT_TRUE(WriteStateRecord(before, settings.data() + 4));
    WriteFileBytes(kelvane.SettingsPath(), settings);
    WriteFileBytes(HistoryPath(kelvane), Bytes("1 + 1 = 2\r\n"));
    ASSERT_TRUE(kelvane.Start());

    // The other copy's save: M2 changed, one entry added.
    CStateRecord other = before;
    other.numbers.mem2 = "7";
    std::vector<uint8_t> otherSettings = SettingsWithPrecision(10);
    ASSERT_TRUE(WriteStateRecord(other, otherSettings.data() + 4));
    WriteFileBytes(kelvane.SettingsPath(), otherSettings);
    WriteFileBytes(HistoryPath(kelvane), Bytes("1 + 1 = 2\r\n8 ÷ 2 = 4\r\n"));

    ASSERT_TRUE(kelvane.Press("C 5 M1< 3 * 3 ="));
    EXPECT_EQ(kelvane.Close(), 0u);
    const CStateRecord kept = RecordIn(ReadFileBytes(kelvane.SettingsPath()));
    EXPECT_EQ(kept.numbers.mem1, "5");
    EXPECT_EQ(kept.numbers.mem2, "7");
    EXPECT_EQ(kept.numbers.result, "9");
    const std::vector<uint8_t> history = ReadFileBytes(HistoryPath(kelvane));
    EXPECT_EQ(std::string(history.begin(), history.end()), "1 + 1 = 2\r\n8 ÷ 2 = 4\r\n3 × 3 = 9\r\n");
}

}  // namespace
