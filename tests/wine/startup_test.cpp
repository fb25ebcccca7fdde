// Start-up and the end of a run: the settings file beside the program, its
// write-back on every way out, and the refusal of a second copy.
#include <gtest/gtest.h>

#include <vector>

#include "KelvaneProcess.h"
#include "StateRecord.h"
#include "resource.h"

namespace {

constexpr size_t kSettingsSize = 4000;
constexpr DWORD kRefusedExitCode = static_cast<DWORD>(-1);

std::vector<uint8_t> SettingsWithPrecision(int32_t precision, size_t size = kSettingsSize)
{
    std::vector<uint8_t> bytes(size, 0);
    for (int i = 0; i < 4 && static_cast<size_t>(i) < size; ++i)
        bytes[i] = static_cast<uint8_t>(static_cast<uint32_t>(precision) >> (8 * i));
    return bytes;
}

TEST(KelvaneStartup, OpensShowingZeroAndCreatesTheSettingsFileAtExit)
{
    CKelvane kelvane;
    ASSERT_TRUE(kelvane.Start());
    EXPECT_EQ(WindowText(kelvane.Window()), MainCaption());
    EXPECT_EQ(kelvane.Display(), "0");
    EXPECT_FALSE(FileExists(kelvane.SettingsPath()));  // read at start, written only at the end
    EXPECT_EQ(kelvane.Close(), 0u);
    EXPECT_EQ(ReadFileBytes(kelvane.SettingsPath()), SettingsWithPrecision(10));
}

TEST(KelvaneStartup, KeepsItsSettingsInAFolderWithAJapaneseName)
{
    // Outside code page 932 the folder's name has no ANSI form: the program
    // must find its folder through the wide calls.
    CScratchFolder scratch;
    std::wstring folder = std::wstring(scratch.Path().begin(), scratch.Path().end()) + L"\\桁計算機";
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    std::wstring exe = folder + L"\\Kelvane.exe";
    std::wstring settings = folder + L"\\Kelvane.dat";
    std::wstring source(KelvaneExePath().begin(), KelvaneExePath().end());
    ASSERT_TRUE(CopyFileW(source.c_str(), exe.c_str(), FALSE));

    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    std::wstring commandLine = L"\"" + exe + L"\"";
    ASSERT_TRUE(CreateProcessW(exe.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                               &process));
    HWND window = WaitForProcessWindow(process.dwProcessId, MainCaption());
    EXPECT_NE(window, nullptr);
    if (window != nullptr)
        PostMessageW(window, WM_COMMAND, IDOK, 0);
    if (WaitForSingleObject(process.hProcess, kWindowTimeoutMs) != WAIT_OBJECT_0)
        TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);

    HANDLE file = CreateFileW(settings.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << "no Kelvane.dat beside the program";
    EXPECT_EQ(GetFileSize(file, nullptr), kSettingsSize);
    CloseHandle(file);
    DeleteFileW(settings.c_str());
    DeleteFileW(exe.c_str());
    RemoveDirectoryW(folder.c_str());
}

TEST(KelvaneStartup, CarriesTheReservedBytesUnchanged)
{
    CKelvane kelvane;
    std::vector<uint8_t> stored(kSettingsSize);
    for (size_t i = 0; i < stored.size(); ++i)
        stored[i] = static_cast<uint8_t>(i * 7 + 3);
    stored[1] = stored[2] = stored[3] = 0;  // a precision the slider can show: 3
    WriteFileBytes(kelvane.SettingsPath(), stored);
    ASSERT_TRUE(kelvane.Start());
    EXPECT_EQ(kelvane.Close(), 0u);
    EXPECT_EQ(ReadFileBytes(kelvane.SettingsPath()), stored);
}

TEST(KelvaneStartup, KeepsTheBytesPast4000OfALongerFile)
{
    CKelvane kelvane;
    std::vector<uint8_t> stored(5000);
    for (size_t i = 0; i < stored.size(); ++i)
        stored[i] = static_cast<uint8_t>(i % 251);
    stored[0] = 99;  // a precision the slider can show
    stored[1] = stored[2] = stored[3] = 0;
    WriteFileBytes(kelvane.SettingsPath(), stored);
    ASSERT_TRUE(kelvane.Start());
    EXPECT_EQ(kelvane.Close(), 0u);
    EXPECT_EQ(ReadFileBytes(kelvane.SettingsPath()), stored);
}

// A file too short to hold the precision (cut, or empty) starts with the
// default, 10, and is written back whole.
TEST(KelvaneStartup, FileTooShortForThePrecisionGivesTheDefault)
{
    for (const std::vector<uint8_t>& stored : {std::vector<uint8_t>{}, std::vector<uint8_t>{0x21, 0x00}}) {
        CKelvane kelvane;
        WriteFileBytes(kelvane.SettingsPath(), stored);
        ASSERT_TRUE(kelvane.Start());
        EXPECT_EQ(kelvane.Close(), 0u);
        EXPECT_EQ(ReadFileBytes(kelvane.SettingsPath()), SettingsWithPrecision(10)) << stored.size() << " bytes";
    }
}

TEST(KelvaneStartup, SettingsThatCannotBeOpenedGiveTheDefaultAndAMessageAtExit)
{
    // A folder where the file should be: it can be neither read nor written.
    // The start says nothing; the exit says the settings were not saved.
    CKelvane kelvane;
    ASSERT_TRUE(CreateDirectoryA(kelvane.SettingsPath().c_str(), nullptr));
    ASSERT_TRUE(kelvane.Start());
    ASSERT_TRUE(kelvane.Press("1 + 1 ="));
    EXPECT_EQ(kelvane.Display(), "2");
    kelvane.Post(WM_COMMAND, MAKEWPARAM(IDOK, 0), 0);
    HWND box = WaitForProcessWindow(kelvane.ProcessId(), InUiLanguage("保存できませんでした", "Not Saved"));
    ASSERT_NE(box, nullptr) << "the failed save was not reported";
    EXPECT_EQ(ItemText(box, 0xFFFF).rfind(InUiLanguage("設定を保存できませんでした。", "The settings could not be saved:"), 0), 0u);
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(kelvane.WaitForExit(), 0u);
    EXPECT_TRUE(GetFileAttributesA(kelvane.SettingsPath().c_str()) & FILE_ATTRIBUTE_DIRECTORY);
}

// Every way of closing the window writes the settings file.
struct WayOut {
    const char* name;
    UINT message;
    WPARAM wParam;
};

class KelvaneWayOutTest : public ::testing::TestWithParam<WayOut> {};

TEST_P(KelvaneWayOutTest, WritesTheSettings)
{
    CKelvane kelvane;
    ASSERT_TRUE(kelvane.Start());
    ASSERT_FALSE(FileExists(kelvane.SettingsPath()));
    kelvane.Post(GetParam().message, GetParam().wParam, 0);
    EXPECT_EQ(kelvane.WaitForExit(), 0u);
    EXPECT_EQ(ReadFileBytes(kelvane.SettingsPath()), SettingsWithPrecision(10));
}

INSTANTIATE_TEST_SUITE_P(Closing, KelvaneWayOutTest, ::testing::Values(
    WayOut{"ExitButton", WM_COMMAND, IDOK},       // "終了" and the menu's "終了(&X)"
    WayOut{"Escape", WM_COMMAND, IDCANCEL},
    WayOut{"CloseBox", WM_SYSCOMMAND, SC_CLOSE},
    WayOut{"Close", WM_CLOSE, 0}),
    [](const ::testing::TestParamInfo<WayOut>& info) { return std::string(info.param.name); });

TEST(KelvaneStartup, EndOfSessionWritesTheSettingsBeforeTheProcessIsEnded)
{
    CKelvane kelvane;
    ASSERT_TRUE(kelvane.Start());
    kelvane.Send(WM_ENDSESSION, FALSE, 0);  // the session goes on
    EXPECT_FALSE(FileExists(kelvane.SettingsPath()));
    kelvane.Send(WM_ENDSESSION, TRUE, 0);
    EXPECT_EQ(ReadFileBytes(kelvane.SettingsPath()), SettingsWithPrecision(10));
    EXPECT_TRUE(kelvane.IsRunning());
    EXPECT_EQ(kelvane.Close(), 0u);
}

TEST(KelvaneStartup, ExitButtonClickEndsTheProgram)
{
    CKelvane kelvane;
    ASSERT_TRUE(kelvane.Start());
    kelvane.Click(IDOK);
    EXPECT_EQ(kelvane.WaitForExit(), 0u);
    EXPECT_TRUE(FileExists(kelvane.SettingsPath()));
}

TEST(KelvaneStartup, SecondCopyIsRefusedAndTouchesNothing)
{
    CKelvane first;
    ASSERT_TRUE(first.Start());
    ASSERT_TRUE(first.Press("7"));

    CKelvane second;
    std::vector<uint8_t> stored = SettingsWithPrecision(55);
    stored[100] = 0xAB;
    WriteFileBytes(second.SettingsPath(), stored);
    ASSERT_TRUE(second.Launch());

    HWND refusal = WaitForProcessWindow(second.ProcessId(), InUiLanguage("システム情報", "System Information"));
    ASSERT_NE(refusal, nullptr) << "no message box from the second copy";
    EXPECT_EQ(ItemText(refusal, 0xFFFF),
              InUiLanguage("すでにKelvane計算機が起動してます。", "Kelvane Calculator is already running."));
    EXPECT_TRUE(second.IsRunning());  // it waits for the box to be dismissed
    PostMessageA(refusal, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(second.WaitForExit(), kRefusedExitCode);
    EXPECT_EQ(ReadFileBytes(second.SettingsPath()), stored);

    // The first copy is undisturbed.
    ASSERT_TRUE(first.Press("+ 1 ="));
    EXPECT_EQ(first.Display(), "8");
    EXPECT_EQ(first.Close(), 0u);

    // With the first copy gone, a new one starts.
    CKelvane third;
    ASSERT_TRUE(third.Start());
    EXPECT_EQ(third.Close(), 0u);
}

// The refusal speaks the language chosen in the options, read from the
// settings file, even where it is not the system's; the file stays as it was.
TEST(KelvaneStartup, SecondCopyRefusesInTheChosenLanguage)
{
    CKelvane first;
    ASSERT_TRUE(first.Start());

    const bool otherIsEnglish = JapaneseUi();
    CKelvane second;
    std::vector<uint8_t> stored = SettingsWithPrecision(10);
    CStateRecord state;
    state.settings.SetLanguage(otherIsEnglish ? LanguageChoice::kEnglish : LanguageChoice::kJapanese);
    ASSERT_TRUE(WriteStateRecord(state, stored.data() + 4));
    WriteFileBytes(second.SettingsPath(), stored);
    ASSERT_TRUE(second.Launch());

    HWND refusal = WaitForProcessWindow(second.ProcessId(), otherIsEnglish ? "System Information" : "システム情報");
    ASSERT_NE(refusal, nullptr) << "no message box in the chosen language";
    EXPECT_EQ(ItemText(refusal, 0xFFFF),
              otherIsEnglish ? "Kelvane Calculator is already running." : "すでにKelvane計算機が起動してます。");
    PostMessageA(refusal, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(second.WaitForExit(), kRefusedExitCode);
    EXPECT_EQ(ReadFileBytes(second.SettingsPath()), stored);
    EXPECT_EQ(first.Close(), 0u);
}

}  // namespace
