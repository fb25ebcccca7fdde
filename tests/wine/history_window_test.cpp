// The history window and its file, driven from outside: Ctrl+H (a real key
// through X) and the menu open it, each calculation appears at once, newest
// first, read back through the list box's own messages; Enter recalls a
// result into a pending operation, Delete and the context menu's commands
// remove, clear, copy and save as a file; real arrow, Home/End and Page keys
// choose the entry that Enter and Delete act on, and calculator keys typed in
// the list leave the choice alone; the entries come back after a restart, none are
// kept with the option off, and hostile history files cost nothing else.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <sstream>
#include <string>
#include <vector>

#include "KelvaneProcess.h"
#include "Settings.h"
#include "StateRecord.h"
#include "TextLanguage.h"
#include "WideText.h"
#include "resource.h"

namespace {

const char kXdotool[] = "/usr/bin/xdotool";
const char kHistoryFile[] = "KelvaneHistory.txt";

const char* HistoryCaption() { return InUiLanguage("履歴", "History"); }

// The list's items, top first, read through LB_GETTEXTLEN / LB_GETTEXT.
std::vector<std::string> ListItems(HWND history)
{
    HWND list = GetDlgItem(history, IDC_HISTORY_LIST);
    std::vector<std::string> items;
    const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, i, 0);
        if (length < 0) break;
        std::vector<wchar_t> text(static_cast<size_t>(length) + 1);
        const LRESULT got = SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data()));
        items.push_back(Narrow(text.data(), static_cast<int>(got < 0 ? 0 : got)));
    }
    return items;
}

std::string Joined(const std::vector<std::string>& items)
{
    std::string all;
    for (const std::string& item : items) all += item + "|";
    return all;
}

std::string FileText(const std::string& path)
{
    const std::vector<uint8_t> bytes = ReadFileBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// A settings file whose keep-at-exit choice is off.
std::vector<uint8_t> SettingsKeepingNothing()
{
    std::vector<uint8_t> bytes(kSettingsSize, 0);
    bytes[0] = 10;
    CStateRecord state;
    state.settings.SetSaveOnExit(false);
    WriteStateRecord(state, bytes.data() + 4);
    return bytes;
}

class HistoryWindowTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (m_kelvane.IsRunning()) m_kelvane.Close();
    }

    HWND OpenByMenu(const CKelvane& kelvane)
    {
        kelvane.Command(ID_VIEW_HISTORY);
        return WaitForProcessWindow(kelvane.ProcessId(), HistoryCaption());
    }

    // Posts a key to the list: it passes the program's message loop as a
    // typed key does.
    static void PostKey(HWND history, WPARAM key)
    {
        PostMessageW(GetDlgItem(history, IDC_HISTORY_LIST), WM_KEYDOWN, key, 0);
    }

    static void Select(HWND history, int item)
    {
        SendMessageW(GetDlgItem(history, IDC_HISTORY_LIST), LB_SETCURSEL, item, 0);
    }

    static bool WaitForItems(HWND history, const std::string& expected)
    {
        return WaitUntil([&] { return Joined(ListItems(history)) == expected; });
    }

    CKelvane m_kelvane;
};

TEST_F(HistoryWindowTest, CtrlHOpensItAndItFollowsEveryCalculation)
{
    ASSERT_TRUE(m_kelvane.Start());
    ASSERT_TRUE(m_kelvane.Press("2 + 3 * 4 ="));
    if (GetFileAttributesA(kXdotool) == INVALID_FILE_ATTRIBUTES) {
        const char* ci = std::getenv("CI");
        if (ci && *ci) FAIL() << "xdotool is not installed (Debian: xdotool)";
        GTEST_SKIP() << "xdotool is not installed (Debian: xdotool)";
    }
    SetForegroundWindow(m_kelvane.Window());
    RECT rect;
    GetWindowRect(m_kelvane.Window(), &rect);
    std::ostringstream move;
    move << kXdotool << " mousemove " << (rect.left + rect.right) / 2 << " " << (rect.top + rect.bottom) / 2;
    ASSERT_TRUE(RunUnixCommand(move.str()));
    ASSERT_TRUE(RunUnixCommand(std::string(kXdotool) + " key ctrl+h"));
    HWND history = WaitForProcessWindow(m_kelvane.ProcessId(), HistoryCaption());
    ASSERT_NE(history, nullptr) << "Ctrl+H opened no window captioned " << HistoryCaption();
    EXPECT_EQ(GetWindow(history, GW_OWNER), m_kelvane.Window());
    EXPECT_TRUE(GetWindowLongW(history, GWL_STYLE) & WS_THICKFRAME);  // resizable
    EXPECT_EQ(Joined(ListItems(history)), "(2 + 3) × 4 = 20|");
    // The next calculations come at the top at once; a key undone by an
    // error and a second = add nothing.
    ASSERT_TRUE(m_kelvane.Press("30 sin() 1 / 0 = C 9 route = PI"));
    EXPECT_EQ(Joined(ListItems(history)), std::string("π = 3.14159265358979323846… ") + InUiLanguage("(999 桁)", "(999 digits)") +
                                              "|√(9) = 3|sin(30°) = 0.5|(2 + 3) × 4 = 20|");
}

TEST_F(HistoryWindowTest, RecallDeleteCopyAndClear)
{
    ASSERT_TRUE(m_kelvane.Start());
    HWND history = OpenByMenu(m_kelvane);
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(GetForegroundWindow() == history, false) << "the history window took the keyboard";
    ASSERT_TRUE(m_kelvane.Press("3 + 4 = 10 - 1 ="));
    ASSERT_EQ(Joined(ListItems(history)), "10 − 1 = 9|3 + 4 = 7|");

    // 5 +, recall 7 (Enter on the list), = gives 12.
    ASSERT_TRUE(m_kelvane.Press("5 +"));
    Select(history, 1);
    PostKey(history, VK_RETURN);
    ASSERT_TRUE(WaitUntil([&] { return m_kelvane.Display() == "7"; })) << m_kelvane.Display();
    ASSERT_TRUE(m_kelvane.Press("="));
    EXPECT_EQ(m_kelvane.Display(), "12");
    EXPECT_TRUE(WaitForItems(history, "5 + 7 = 12|10 − 1 = 9|3 + 4 = 7|"));

    // Copy the result, the entry, everything (oldest first, numbers whole).
    std::string text;
    Select(history, 1);
    SendMessageW(history, WM_COMMAND, ID_HISTORY_COPY_RESULT, 0);
    EXPECT_TRUE(ClipboardText(text) && text == "9") << text;
    SendMessageW(history, WM_COMMAND, ID_HISTORY_COPY_ENTRY, 0);
    EXPECT_TRUE(ClipboardText(text) && text == "10 − 1 = 9") << text;
    ASSERT_TRUE(m_kelvane.Press("PI"));
    SendMessageW(history, WM_COMMAND, ID_HISTORY_COPY_ALL, 0);
    ASSERT_TRUE(ClipboardText(text));
    std::string pi = m_kelvane.Display();
    EXPECT_EQ(text, "3 + 4 = 7\r\n10 − 1 = 9\r\n5 + 7 = 12\r\nπ = " + pi + "\r\n");

    // Delete removes the selected entry; the next older one is selected.
    Select(history, 2);
    PostKey(history, VK_DELETE);
    ASSERT_TRUE(WaitUntil([&] { return ListItems(history).size() == 3; }));
    EXPECT_EQ(Joined(ListItems(history)).substr(0, 5), "π = ");
    EXPECT_EQ(Joined(ListItems(history)).substr(Joined(ListItems(history)).find('|')), "|5 + 7 = 12|3 + 4 = 7|");
    EXPECT_EQ(SendMessageW(GetDlgItem(history, IDC_HISTORY_LIST), LB_GETCURSEL, 0, 0), 2);

    // Clear all; Esc hides the window and the calculator goes on.
    SendMessageW(history, WM_COMMAND, ID_HISTORY_CLEAR, 0);
    EXPECT_EQ(Joined(ListItems(history)), "");
    // The calculator's typed keys typed in the list press the calculator.
    ASSERT_TRUE(m_kelvane.Press("C"));
    for (wchar_t c : std::wstring(L"6*7="))
        PostMessageW(GetDlgItem(history, IDC_HISTORY_LIST), WM_CHAR, c, 0);
    EXPECT_TRUE(WaitForItems(history, "6 × 7 = 42|"));
    EXPECT_EQ(m_kelvane.Display(), "42");
    PostKey(history, VK_ESCAPE);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(history); }));
    EXPECT_TRUE(m_kelvane.IsRunning());
    ASSERT_TRUE(m_kelvane.Press("C 1 + 1 ="));
    EXPECT_EQ(m_kelvane.Display(), "2");
    // Reopened, it shows what came while it was hidden.
    EXPECT_EQ(OpenByMenu(m_kelvane), history);
    EXPECT_EQ(Joined(ListItems(history)), "1 + 1 = 2|6 × 7 = 42|");
}

// A visible dialog of the process owned by owner (the common dialog).
HWND WaitForOwnedDialog(DWORD pid, HWND owner)
{
    struct Search {
        DWORD pid;
        HWND owner;
        HWND found;
    } search = {pid, owner, nullptr};
    WaitUntil([&] {
        EnumWindows(
            [](HWND hWnd, LPARAM param) -> BOOL {
                auto s = reinterpret_cast<Search*>(param);
                DWORD pid = 0;
                GetWindowThreadProcessId(hWnd, &pid);
                char className[16] = "";
                GetClassNameA(hWnd, className, sizeof className);
                if (pid == s->pid && GetWindow(hWnd, GW_OWNER) == s->owner && IsWindowVisible(hWnd) &&
                    std::string(className) == "#32770") {
                    s->found = hWnd;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.found != nullptr;
    });
    return search.found;
}

// The common dialog's file name field: the combo box of the Explorer-style
// dialog (cmb13) or the edit of the older one (edt1).
HWND FileNameField(HWND dialog)
{
    HWND field = GetDlgItem(dialog, 0x47C);
    return field != nullptr ? field : GetDlgItem(dialog, 0x480);
}

TEST(HistoryMenu, OffersSaveAsInBothLanguages)
{
    const std::pair<LANGID, const char*> languages[] = {{kLanguageJapanese, "名前を付けて保存(&S)..."},
                                                        {kLanguageEnglish, "&Save as…"}};
    for (const auto& language : languages) {
        HMENU menu = LoadMenuIn(IDR_HISTORY_MENU, language.first);
        ASSERT_NE(menu, nullptr);
        wchar_t text[128] = L"";
        GetMenuStringW(GetSubMenu(menu, 0), ID_HISTORY_SAVE_AS, text, 128, MF_BYCOMMAND);
        EXPECT_EQ(Narrow(text), language.second);
        DestroyMenu(menu);
    }
}

// Save as: the common dialog offers the name with today's date; the file
// holds every entry as copy-all copies them.
TEST_F(HistoryWindowTest, SaveAsWritesTheCopyAllText)
{
    ASSERT_TRUE(m_kelvane.Start());
    HWND history = OpenByMenu(m_kelvane);
    ASSERT_NE(history, nullptr);
    ASSERT_TRUE(m_kelvane.Press("2 + 3 * 4 = C 1 / 8 ="));
    ASSERT_TRUE(WaitForItems(history, "1 ÷ 8 = 0.125|(2 + 3) × 4 = 20|"));
    PostMessageW(history, WM_COMMAND, ID_HISTORY_SAVE_AS, 0);
    HWND dialog = WaitForOwnedDialog(m_kelvane.ProcessId(), history);
    ASSERT_NE(dialog, nullptr) << "no save dialog";
    HWND field = FileNameField(dialog);
    ASSERT_NE(field, nullptr);
    SYSTEMTIME today = {};
    GetLocalTime(&today);
    char offered[64];
    std::snprintf(offered, sizeof offered, "Kelvane-history-%04d-%02d-%02d.txt", today.wYear, today.wMonth, today.wDay);
    EXPECT_EQ(WindowText(field), offered);
    const std::string path = m_kelvane.Folder().File("saved history.txt");
    SendMessageW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Widen(path.c_str()).c_str()));
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitUntil([&] { return FileText(path) == "(2 + 3) × 4 = 20\r\n1 ÷ 8 = 0.125\r\n"; }))
        << FileText(path);
    EXPECT_TRUE(WaitUntilWindowGone(dialog));
}

// Selection, recall and removal from the keyboard alone, with real keys
// through X while the list has the focus.
TEST_F(HistoryWindowTest, RealKeysChooseTheEntryThatEnterAndDeleteActOn)
{
    ASSERT_TRUE(m_kelvane.Start());
    HWND history = OpenByMenu(m_kelvane);
    ASSERT_NE(history, nullptr);
    ASSERT_TRUE(m_kelvane.Press("2 + 2 = C 3 + 3 = C 5 + 5 = C 1 + 1 = C"));
    ASSERT_EQ(Joined(ListItems(history)), "1 + 1 = 2|5 + 5 = 10|3 + 3 = 6|2 + 2 = 4|");
    HWND list = GetDlgItem(history, IDC_HISTORY_LIST);
    auto selected = [&] { return SendMessageW(list, LB_GETCURSEL, 0, 0); };

    if (GetFileAttributesA(kXdotool) == INVALID_FILE_ATTRIBUTES) {
        const char* ci = std::getenv("CI");
        if (ci && *ci) FAIL() << "xdotool is not installed (Debian: xdotool)";
        GTEST_SKIP() << "xdotool is not installed (Debian: xdotool)";
    }
    SetForegroundWindow(history);
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == history; }));
    RECT rect;
    GetWindowRect(history, &rect);
    std::ostringstream move;
    move << kXdotool << " mousemove " << (rect.left + rect.right) / 2 << " " << (rect.top + rect.bottom) / 2;
    ASSERT_TRUE(RunUnixCommand(move.str()));
    auto keys = [&](const std::string& names) {
        return RunUnixCommand(std::string(kXdotool) + " key --delay 30 " + names);
    };

    struct Step { const char* keys; LRESULT selected; };
    const Step moves[] = {
        {"Home", 0}, {"Down", 1}, {"Down", 2}, {"Up", 1}, {"End", 3}, {"Prior", 0}, {"Next", 3}, {"Home Down Down", 2},
    };
    for (const Step& step : moves) {
        ASSERT_TRUE(keys(step.keys));
        EXPECT_TRUE(WaitUntil([&] { return selected() == step.selected; })) << step.keys << ": item " << selected();
    }
    // End and Up choose "3 + 3 = 6"; Delete removes it and no other, and
    // the next older entry is chosen.
    ASSERT_TRUE(keys("End Up"));
    ASSERT_TRUE(WaitUntil([&] { return selected() == 2; })) << "item " << selected();
    ASSERT_TRUE(keys("Delete"));
    ASSERT_TRUE(WaitForItems(history, "1 + 1 = 2|5 + 5 = 10|2 + 2 = 4|")) << Joined(ListItems(history));
    EXPECT_EQ(selected(), 2);
    // 7 + typed in the list reaches the calculator and leaves "2 + 2 = 4"
    // chosen; Enter recalls its 4, and = gives 11.
    ASSERT_TRUE(keys("7 plus"));
    ASSERT_TRUE(WaitUntil([&] { return m_kelvane.Display() == "7"; })) << m_kelvane.Display();
    EXPECT_EQ(selected(), 2);
    ASSERT_TRUE(keys("Return"));
    ASSERT_TRUE(WaitUntil([&] { return m_kelvane.Display() == "4"; })) << m_kelvane.Display();
    ASSERT_TRUE(keys("equal"));
    EXPECT_TRUE(WaitForItems(history, "7 + 4 = 11|1 + 1 = 2|5 + 5 = 10|2 + 2 = 4|")) << Joined(ListItems(history));
    EXPECT_EQ(m_kelvane.Display(), "11");
    EXPECT_TRUE(IsWindowVisible(history));
}

TEST_F(HistoryWindowTest, EntriesComeBackAfterARestart)
{
    ASSERT_TRUE(m_kelvane.Start());
    ASSERT_TRUE(m_kelvane.Press("2 + 3 * 4 = 30 sin() PI"));
    const std::string pi = m_kelvane.Display();
    EXPECT_EQ(m_kelvane.Close(), 0u);
    const std::string file = m_kelvane.Folder().File(kHistoryFile);
    EXPECT_EQ(FileText(file), "(2 + 3) × 4 = 20\r\nsin(30°) = 0.5\r\nπ = " + pi + "\r\n");

    CKelvane next;
    WriteFileBytes(next.SettingsPath(), ReadFileBytes(m_kelvane.SettingsPath()));
    WriteFileBytes(next.Folder().File(kHistoryFile), ReadFileBytes(file));
    ASSERT_TRUE(next.Start());
    HWND history = OpenByMenu(next);
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(ListItems(history).size(), 3u);
    EXPECT_EQ(ListItems(history).back(), "(2 + 3) × 4 = 20");
    // A restored entry recalls like any other: every digit of π.
    Select(history, 0);
    PostKey(history, VK_RETURN);
    EXPECT_TRUE(WaitUntil([&] { return next.Display() == pi; }));
    // An entry is written a few seconds after it comes, before any exit.
    ASSERT_TRUE(next.Press("C 6 / 3 ="));
    EXPECT_TRUE(WaitUntil([&] { return FileText(next.Folder().File(kHistoryFile)).find("6 ÷ 3 = 2\r\n") != std::string::npos; }));
    EXPECT_EQ(next.Close(), 0u);
}

TEST_F(HistoryWindowTest, WithTheOptionOffNoHistoryIsKept)
{
    WriteFileBytes(m_kelvane.SettingsPath(), SettingsKeepingNothing());
    const std::string file = m_kelvane.Folder().File(kHistoryFile);
    WriteFileBytes(file, {'1', ' ', '=', ' ', '1', '\n'});  // left by an earlier run
    ASSERT_TRUE(m_kelvane.Start());
    HWND history = OpenByMenu(m_kelvane);
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(Joined(ListItems(history)), "");  // not read
    ASSERT_TRUE(m_kelvane.Press("2 + 2 ="));
    EXPECT_EQ(Joined(ListItems(history)), "2 + 2 = 4|");  // the window still shows this run
    EXPECT_EQ(m_kelvane.Close(), 0u);
    EXPECT_FALSE(FileExists(file));
}

struct HostileFile {
    const char* name;
    std::string bytes;
    std::string items;  // the list after start
};

std::ostream& operator<<(std::ostream& out, const HostileFile& c) { return out << c.name; }

std::string ManyLines(int count)
{
    std::string text;
    for (int i = 1; i <= count; ++i) text += std::to_string(i) + " + 0 = " + std::to_string(i) + "\n";
    return text;
}

class HostileHistoryTest : public ::testing::TestWithParam<HostileFile> {};

TEST_P(HostileHistoryTest, StartsAsUsualWithTheEntriesAmongIt)
{
    CKelvane kelvane;
    const HostileFile& c = GetParam();
    WriteFileBytes(kelvane.Folder().File(kHistoryFile), std::vector<uint8_t>(c.bytes.begin(), c.bytes.end()));
    ASSERT_TRUE(kelvane.Start());
    EXPECT_EQ(kelvane.Display(), "0");
    kelvane.Command(ID_VIEW_HISTORY);
    HWND history = WaitForProcessWindow(kelvane.ProcessId(), HistoryCaption());
    ASSERT_NE(history, nullptr);
    std::vector<std::string> items = ListItems(history);
    std::string shown;
    for (size_t i = 0; i < items.size() && i < 3; ++i) shown += items[i] + "|";
    if (items.size() > 3) shown += std::to_string(items.size()) + "|";
    EXPECT_EQ(shown, c.items);
    ASSERT_TRUE(kelvane.Press("1 + 1 ="));
    EXPECT_EQ(kelvane.Close(), 0u);
    // What is written back is the entries, one a line.
    const std::string written = FileText(kelvane.Folder().File(kHistoryFile));
    EXPECT_EQ(written.substr(written.size() < 11 ? 0 : written.size() - 11), "1 + 1 = 2\r\n");
}

INSTANTIATE_TEST_SUITE_P(Files, HostileHistoryTest, ::testing::Values(
    HostileFile{"empty", "", ""},
    HostileFile{"binary", std::string("\x00\x01\xFF\xFE\x89PNG\r\n\x1A\n", 12), ""},
    HostileFile{"invalid_utf8_lines", "\xFF\xFE = 1\n\xC0\xAF = 2\n3 \xC3\x97 1 = 3\n\xED\xA0\x80 = 4\n", "3 × 1 = 3|"},
    HostileFile{"result_too_long", "x = " + std::string(1000, '9') + "\n2 + 2 = 4\n", "2 + 2 = 4|"},
    HostileFile{"not_entries", "hello\n1+1=2\n = 5\n5 = \n1 = 2 = 3\n4 = four\n7 = 7\n", "7 = 7|"},
    HostileFile{"byte_order_mark_and_crlf", "\xEF\xBB\xBF" "1 + 1 = 2\r\n2 + 2 = 4", "2 + 2 = 4|1 + 1 = 2|"},
    HostileFile{"control_characters", std::string("1\0 = 1\n\x1B[2J = 2\n1\t+ 1 = 2\n5 = 5\n", 32), "5 = 5|"},
    HostileFile{"megabyte_line", std::string(1 << 20, '1') + " = 1\n8 = 8\n", "8 = 8|"},
    HostileFile{"more_than_kept", ManyLines(300), "300 + 0 = 300|299 + 0 = 299|298 + 0 = 298|200|"},
    HostileFile{"ten_megabytes", std::string(10 << 20, 'x') + "\n9 = 9\n", "9 = 9|"},
    HostileFile{"no_line_ends", std::string(100000, '7'), ""},
    HostileFile{"carriage_returns_only", "1 = 1\r2 = 2\r", ""}));

// A folder in the file's place: nothing is read, and the entries that
// cannot be written are said to be lost at exit, as for the settings file.
TEST(HostileHistory, AFolderInItsPlaceIsReadAsNoneAndSaidAtExit)
{
    CKelvane kelvane;
    const std::string path = kelvane.Folder().File(kHistoryFile);
    ASSERT_TRUE(CreateDirectoryW(Widen(path.c_str()).c_str(), nullptr));
    ASSERT_TRUE(kelvane.Start());
    kelvane.Command(ID_VIEW_HISTORY);
    HWND history = WaitForProcessWindow(kelvane.ProcessId(), HistoryCaption());
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(Joined(ListItems(history)), "");
    ASSERT_TRUE(kelvane.Press("1 + 1 ="));
    kelvane.Post(WM_COMMAND, MAKEWPARAM(IDOK, 0), 0);
    HWND box = WaitForProcessWindow(kelvane.ProcessId(), InUiLanguage("保存できませんでした", "Not Saved"));
    ASSERT_NE(box, nullptr);
    const std::string message = ItemText(box, 0xFFFF);
    EXPECT_EQ(message.rfind(InUiLanguage("履歴を保存できませんでした。", "The history could not be saved:"), 0), 0u) << message;
    EXPECT_NE(message.find(path), std::string::npos) << message;
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(kelvane.WaitForExit(), 0u);
    EXPECT_TRUE(GetFileAttributesW(Widen(path.c_str()).c_str()) & FILE_ATTRIBUTE_DIRECTORY);  // left as it was
    EXPECT_EQ(ReadFileBytes(kelvane.SettingsPath()).size(), static_cast<size_t>(kSettingsSize));  // the settings still written
    RemoveDirectoryW(Widen(path.c_str()).c_str());
}

}  // namespace
