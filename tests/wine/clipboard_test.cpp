// Copy and paste: the window's commands seen from another program, and the
// clipboard functions themselves (in this process) at their limits.
#include <gtest/gtest.h>

#include <cstring>
#include <cwchar>

#include "Clipboard.h"
#include "KelvaneProcess.h"
#include "WideText.h"
#include "resource.h"

namespace {

class KelvaneClipboardTest : public ::testing::Test {
protected:
    // The launch is asserted, so a program that failed to start ends the test before any Press or
    // Command is sent to it.
    void SetUp() override { ASSERT_TRUE(m_kelvane.Start()); }
    void TearDown() override { m_kelvane.Close(); }
    CKelvane m_kelvane;
};

TEST_F(KelvaneClipboardTest, CopyPutsTheDisplayedAccumulator)
{
    ASSERT_TRUE(m_kelvane.Press("2 + 3 ="));
    for (int command : {ID_EDIT_COPY_MENU, ID_EDIT_COPY_KEY}) {
        // The clipboard is reset to "old" before each command, so text left by the previous loop
        // pass cannot satisfy the check for the next command.
        ASSERT_TRUE(PutClipboardText("old"));
        m_kelvane.Command(command);
        std::string text;
        ASSERT_TRUE(ClipboardText(text));
        EXPECT_EQ(text, "5") << "command " << command;
        // Programs that read only CF_TEXT get the same digits.
        ASSERT_TRUE(ClipboardAnsiText(text));
        EXPECT_EQ(text, "5") << "command " << command;
    }
}

TEST_F(KelvaneClipboardTest, CopiesAnErrorTextAsUnicode)
{
    // This key sequence puts the display into its error text. The copy must carry that non-ASCII
    // text intact.
    ASSERT_TRUE(m_kelvane.Press("C log10"));
    m_kelvane.Command(ID_EDIT_COPY_MENU);
    std::string text;
    ASSERT_TRUE(ClipboardText(text));
    EXPECT_EQ(text, InUiLanguageError("エラー"));
}

TEST_F(KelvaneClipboardTest, UnicodeTextIsPastedBeforeTheAnsiForm)
{
    // Both forms on the clipboard, different: the Unicode one is taken.
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    // Three bytes hold "11" and its terminator. The wide block below likewise holds two characters
    // plus a zero.
    HGLOBAL ansi = GlobalAlloc(GMEM_MOVEABLE, 3);
    std::memcpy(GlobalLock(ansi), "11", 3);
    GlobalUnlock(ansi);
    HGLOBAL wide = GlobalAlloc(GMEM_MOVEABLE, 3 * sizeof(wchar_t));
    std::memcpy(GlobalLock(wide), L"22", 3 * sizeof(wchar_t));
    GlobalUnlock(wide);
    SetClipboardData(CF_TEXT, ansi);
    SetClipboardData(CF_UNICODETEXT, wide);
    CloseClipboard();
    // Both formats are set explicitly and differ, so pasting "22" shows the Unicode block was read
    // rather than the ANSI one. After SetClipboardData succeeds the system owns both handles, so
    // they are not freed here.
    m_kelvane.Command(ID_EDIT_PASTE_KEY);
    EXPECT_EQ(m_kelvane.Display(), "22");
}

TEST_F(KelvaneClipboardTest, PastedNumberBecomesTheEntry)
{
    ASSERT_TRUE(m_kelvane.Press("1 +"));
    ASSERT_TRUE(PutClipboardText("12.5"));
    m_kelvane.Command(ID_EDIT_PASTE_MENU);
    EXPECT_EQ(m_kelvane.Display(), "12.5");
    ASSERT_TRUE(m_kelvane.Press("="));
    EXPECT_EQ(m_kelvane.Display(), "13.5");
}

TEST_F(KelvaneClipboardTest, PastedLettersAreRefusedWithNothingChanged)
{
    ASSERT_TRUE(m_kelvane.Press("8 + 4"));
    ASSERT_TRUE(PutClipboardText("abc 12"));
    m_kelvane.Command(ID_EDIT_PASTE_KEY);
    // The refused paste leaves the entry 4 in place. Pressing "=" then gives 12, which shows the
    // pending "8 +" was kept too.
    EXPECT_EQ(m_kelvane.Display(), "4");
    ASSERT_TRUE(m_kelvane.Press("="));
    EXPECT_EQ(m_kelvane.Display(), "12");
}

TEST_F(KelvaneClipboardTest, PastedGroupedNumberIsWrittenPlainly)
{
    // A leading space, a grouping comma and a trailing CR LF all surround the number and must not
    // reach the display.
    ASSERT_TRUE(PutClipboardText(" 1,000.5\r\n"));
    m_kelvane.Command(ID_EDIT_PASTE_MENU);
    EXPECT_EQ(m_kelvane.Display(), "1000.5");
}

TEST_F(KelvaneClipboardTest, FullWidthNumberArrivesIntactAndIsPastedInAscii)
{
    ASSERT_TRUE(PutClipboardUnicodeText("\xEF\xBC\x8D\xEF\xBC\x91\xEF\xBC\x8C\xEF\xBC\x92\xEF\xBC\x93"
                                        "\xEF\xBC\x94\xEF\xBC\x8E\xEF\xBC\x95"));  // －１，２３４．５
    m_kelvane.Command(ID_EDIT_PASTE_MENU);
    EXPECT_EQ(m_kelvane.Display(), "-1234.5");
}

TEST_F(KelvaneClipboardTest, NoBreakSpacesBetweenGroupsArePastedLikeCommas)
{
    ASSERT_TRUE(PutClipboardUnicodeText("1\xC2\xA0" "234\xC2\xA0" "567"));  // 1 234 567, U+00A0 between
    m_kelvane.Command(ID_EDIT_PASTE_MENU);
    EXPECT_EQ(m_kelvane.Display(), "1234567");
}

TEST_F(KelvaneClipboardTest, LongFractionIsCutToTheDigitLimit)
{
    ASSERT_TRUE(PutClipboardText("0." + std::string(1500, '7')));
    m_kelvane.Command(ID_EDIT_PASTE_MENU);
    // The fraction is truncated rather than refused: of the 1500 sevens, 997 survive after "0.".
    EXPECT_EQ(m_kelvane.Display(), "0." + std::string(997, '7'));
}

TEST_F(KelvaneClipboardTest, IntegerPastTheDigitLimitIsRefused)
{
    ASSERT_TRUE(m_kelvane.Press("8 + 4"));
    ASSERT_TRUE(PutClipboardText(std::string(1500, '7')));
    m_kelvane.Command(ID_EDIT_PASTE_MENU);
    // Unlike the fraction above, an integer cannot be shortened without changing its value. The
    // paste is dropped and the entry 4 stays.
    EXPECT_EQ(m_kelvane.Display(), "4");
}

TEST_F(KelvaneClipboardTest, PasteLongerThanAnyNumberTextIsRefusedWithNothingChanged)
{
    // Cut to a readable length it would be a number; whole it is none.
    ASSERT_TRUE(m_kelvane.Press("8 + 4"));
    // Ten characters beyond the read limit make the paste report that more text followed. The
    // command must reject it instead of using the truncated prefix.
    ASSERT_TRUE(PutClipboardText(std::string(kClipboardPasteMaxChars + 10, '7')));
    m_kelvane.Command(ID_EDIT_PASTE_MENU);
    EXPECT_EQ(m_kelvane.Display(), "4");
    ASSERT_TRUE(m_kelvane.Press("="));
    EXPECT_EQ(m_kelvane.Display(), "12");
}

TEST_F(KelvaneClipboardTest, PasteWithoutTextChangesNothing)
{
    ASSERT_TRUE(m_kelvane.Press("8 +  4"));
    ASSERT_TRUE(PutClipboardBitmapOnly());
    m_kelvane.Command(ID_EDIT_PASTE_MENU);
    EXPECT_EQ(m_kelvane.Display(), "4");
    ASSERT_TRUE(m_kelvane.Press("="));
    EXPECT_EQ(m_kelvane.Display(), "12");
}

// The clipboard functions in this process, with a hidden window as owner.
class ClipboardFunctionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without WS_VISIBLE the STATIC window stays hidden. It serves only as the owner handle
        // passed to the clipboard functions.
        m_owner = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(m_owner, nullptr);
    }
    void TearDown() override { DestroyWindow(m_owner); }

    // Puts a block of exactly size characters, all 'x', no terminator, as
    // CF_TEXT or CF_UNICODETEXT.
    static bool PutUnterminatedBlock(UINT format, size_t size)
    {
        if (!OpenClipboard(nullptr))
            return false;
        EmptyClipboard();
        bool wide = format == CF_UNICODETEXT;
        // The byte count is size times the character width, with no room for a terminator. The
        // reader therefore has to stop at the end of the block.
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size * (wide ? sizeof(wchar_t) : 1));
        void* data = GlobalLock(block);
        if (wide)
            std::wmemset(static_cast<wchar_t*>(data), L'x', size);
        else
            std::memset(data, 'x', size);
        GlobalUnlock(block);
        // SetClipboardData returns null on failure. On success the block belongs to the system, so
        // the block is not freed here either way.
        bool done = SetClipboardData(format, block) != nullptr;
        CloseClipboard();
        return done;
    }

    HWND m_owner = nullptr;
};

TEST_F(ClipboardFunctionTest, CopyKeepsAtMost1023Characters)
{
    std::string text(2000, '9');
    // A return of 0 means success. The 2000 nines are cut to kClipboardCopyMaxChars in both the
    // Unicode and the ANSI form.
    EXPECT_EQ(CopyTextToClipboard(m_owner, text.c_str()), 0);
    std::string copied;
    ASSERT_TRUE(ClipboardText(copied));
    EXPECT_EQ(copied, std::string(kClipboardCopyMaxChars, '9'));
    ASSERT_TRUE(ClipboardAnsiText(copied));
    EXPECT_EQ(copied, std::string(kClipboardCopyMaxChars, '9'));
}

TEST_F(ClipboardFunctionTest, CopyPutsJapaneseAsUnicodeAndInTheAnsiCodePage)
{
    EXPECT_EQ(CopyTextToClipboard(m_owner, "エラー: 定義域外"), 0);
    std::string copied;
    ASSERT_TRUE(ClipboardText(copied));
    EXPECT_EQ(copied, "エラー: 定義域外");
    // CF_TEXT holds the text as this system's code page writes it.
    char expected[64] = "";
    // Converting through CP_ACP makes the expected bytes match the code page GetACP reports, so
    // the check holds on any system locale.
    WideCharToMultiByte(CP_ACP, 0, L"エラー: 定義域外", -1, expected, sizeof expected, nullptr, nullptr);
    ASSERT_TRUE(ClipboardAnsiText(copied));
    EXPECT_EQ(copied, expected) << "code page " << GetACP();
}

TEST_F(ClipboardFunctionTest, CopyFailsWhenTheClipboardIsHeld)
{
    ASSERT_TRUE(PutClipboardText("kept"));
    HWND other = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    // Opening the clipboard for a second window keeps it held while CopyTextToClipboard tries to
    // open it for m_owner.
    ASSERT_TRUE(OpenClipboard(other));
    // The clipboard is open for another window: the copy reports -2.
    int result = CopyTextToClipboard(m_owner, "5");
    CloseClipboard();
    DestroyWindow(other);
    // Some systems do not block the second open. A copy that succeeds there cannot test the
    // failure path, so the test is skipped.
    if (result == 0)
        GTEST_SKIP() << "this system lets a second window open the clipboard";
    EXPECT_EQ(result, -2);
    std::string text;
    ASSERT_TRUE(ClipboardText(text));
    EXPECT_EQ(text, "kept");
}

TEST_F(ClipboardFunctionTest, PasteStopsAtTheCharacterLimit)
{
    ASSERT_TRUE(PutClipboardText(std::string(1500, '4')));
    std::string text;
    // Of 1500 characters, only the first 1023 arrive, and the result 1 signals that more text
    // followed. Exactly 1023 characters return 0.
    EXPECT_EQ(PasteClipboardText(m_owner, text, 1023), 1);  // more followed
    EXPECT_EQ(text, std::string(1023, '4'));
    ASSERT_TRUE(PutClipboardText(std::string(1023, '5')));
    EXPECT_EQ(PasteClipboardText(m_owner, text, 1023), 0);  // exactly the limit: whole
    EXPECT_EQ(text, std::string(1023, '5'));
}

// Unicode clipboard texts and the UTF-8 the panel receives.
struct UnicodePasteCase {
    const wchar_t* clipboard;
    // This limit counts UTF-16 units. With 2, "7" plus a surrogate pair would split the pair, so
    // only "7" arrives and the result is 1. With 3, the whole pair fits and the result is 0.
    size_t maxChars;
    const char* utf8;
    int result;  // 1 when the text went on past maxChars
};

class UnicodePasteTest : public ClipboardFunctionTest, public ::testing::WithParamInterface<UnicodePasteCase> {};

TEST_P(UnicodePasteTest, ArrivesAsUtf8)
{
    const UnicodePasteCase& c = GetParam();
    ASSERT_TRUE(PutClipboardUnicodeText(Narrow(c.clipboard)));
    // The text is preset so that the empty case proves PasteClipboardText overwrites its output
    // rather than leaving it.
    std::string text = "unchanged";
    EXPECT_EQ(PasteClipboardText(m_owner, text, c.maxChars), c.result);
    EXPECT_EQ(text, c.utf8);
}

INSTANTIATE_TEST_SUITE_P(Texts, UnicodePasteTest, ::testing::Values(
    UnicodePasteCase{L"１２．５", 100, "１２．５", 0},  // full-width digits and point
    UnicodePasteCase{L"桁計算", 2, "桁計", 1},          // cut after two characters
    UnicodePasteCase{L"桁計", 2, "桁計", 0},
    UnicodePasteCase{L"7\xD83D\xDE00", 2, "7", 1},     // a pair cut at the limit goes whole
    UnicodePasteCase{L"7\xD83D\xDE00", 3, "7\xF0\x9F\x98\x80", 0},
    UnicodePasteCase{L"", 100, "", 0}));

TEST_F(ClipboardFunctionTest, PasteOfABlockWithoutTerminatorStaysInsideIt)
{
    // Windows hands the block over as it was put; Wine ends it with a zero
    // in its last byte. Either way nothing past the block is read.
    for (UINT format : {CF_TEXT, CF_UNICODETEXT}) {
        for (size_t size : {1u, 5u, 100u, 4096u}) {
            ASSERT_TRUE(PutUnterminatedBlock(format, size));
            std::string pasted;
            // The 8192 limit is above the largest block of 4096, so only the block's own end can
            // stop the read.
            EXPECT_EQ(PasteClipboardText(m_owner, pasted, 8192), 0);
            // Accepting size minus one allows for the zero that ends the block's last character.
            // Going above size would mean memory past the block was read.
            EXPECT_GE(pasted.size() + 1, size) << "format " << format << ", block of " << size;
            EXPECT_LE(pasted.size(), size) << "format " << format << ", block of " << size;
            EXPECT_EQ(pasted.find_first_not_of('x'), std::string::npos) << "format " << format << ", block of " << size;
        }
    }
}

TEST_F(ClipboardFunctionTest, PasteReportsAClipboardWithoutText)
{
    ASSERT_TRUE(PutClipboardBitmapOnly());
    std::string text = "unchanged";
    // A clipboard without text returns -1 and leaves the output string as it was.
    EXPECT_EQ(PasteClipboardText(m_owner, text, 100), -1);
    EXPECT_EQ(text, "unchanged");
}

}  // namespace
