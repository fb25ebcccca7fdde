// Copy and paste: the window's commands seen from another program, and the
// clipboard functions themselves (in this process) at their limits.
#include <gtest/gtest.h>

#include <cstring>

#include "Clipboard.h"
#include "KelvaneProcess.h"
#include "resource.h"

namespace {

class KelvaneClipboardTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_kelvane.Start()); }
    void TearDown() override { m_kelvane.Close(); }
    CKelvane m_kelvane;
};

TEST_F(KelvaneClipboardTest, CopyPutsTheDisplayedAccumulator)
{
    ASSERT_TRUE(m_kelvane.Press("2 + 3 ="));
    for (int command : {ID_EDIT_COPY_MENU, ID_EDIT_COPY_KEY}) {
        ASSERT_TRUE(PutClipboardText("old"));
        m_kelvane.Command(command);
        std::string text;
        ASSERT_TRUE(ClipboardText(text));
        EXPECT_EQ(text, "5") << "command " << command;
    }
}

TEST_F(KelvaneClipboardTest, CopiesAnErrorTextInCodePage932)
{
    ASSERT_TRUE(m_kelvane.Press("C log10"));
    m_kelvane.Command(ID_EDIT_COPY_MENU);
    std::string text;
    ASSERT_TRUE(ClipboardText(text));
    EXPECT_EQ(text, "エラー");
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

TEST_F(KelvaneClipboardTest, PastedLettersAreTakenAsTheyStand)
{
    ASSERT_TRUE(PutClipboardText("abc 12"));
    m_kelvane.Command(ID_EDIT_PASTE_KEY);
    EXPECT_EQ(m_kelvane.Display(), "abc 12");
}

TEST_F(KelvaneClipboardTest, LongPasteIsCutToTheDigitLimit)
{
    ASSERT_TRUE(PutClipboardText(std::string(1500, '7')));
    m_kelvane.Command(ID_EDIT_PASTE_MENU);
    EXPECT_EQ(m_kelvane.Display(), std::string(999, '7'));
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
        m_owner = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(m_owner, nullptr);
    }
    void TearDown() override { DestroyWindow(m_owner); }

    // Puts a CF_TEXT block of exactly size bytes, all 'x', no terminator.
    static bool PutUnterminatedBlock(size_t size)
    {
        if (!OpenClipboard(nullptr))
            return false;
        EmptyClipboard();
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
        std::memset(GlobalLock(block), 'x', size);
        GlobalUnlock(block);
        bool done = SetClipboardData(CF_TEXT, block) != nullptr;
        CloseClipboard();
        return done;
    }

    HWND m_owner = nullptr;
};

TEST_F(ClipboardFunctionTest, CopyKeepsAtMost1023Characters)
{
    std::string text(2000, '9');
    EXPECT_EQ(CopyTextToClipboard(m_owner, text.c_str()), 0);
    std::string copied;
    ASSERT_TRUE(ClipboardText(copied));
    EXPECT_EQ(copied, std::string(kClipboardCopyMaxChars, '9'));
}

TEST_F(ClipboardFunctionTest, CopyFailsWhenTheClipboardIsHeld)
{
    ASSERT_TRUE(PutClipboardText("kept"));
    HWND other = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(OpenClipboard(other));
    // The clipboard is open for another window: the copy reports -2.
    int result = CopyTextToClipboard(m_owner, "5");
    CloseClipboard();
    DestroyWindow(other);
    if (result == 0)
        GTEST_SKIP() << "this system lets a second window open the clipboard";
    EXPECT_EQ(result, -2);
    std::string text;
    ASSERT_TRUE(ClipboardText(text));
    EXPECT_EQ(text, "kept");
}

TEST_F(ClipboardFunctionTest, PasteStopsAtTheBufferSize)
{
    ASSERT_TRUE(PutClipboardText(std::string(1500, '4')));
    char buffer[1024];
    EXPECT_EQ(PasteClipboardText(m_owner, buffer, sizeof buffer), 0);
    EXPECT_EQ(std::string(buffer), std::string(1023, '4'));
}

TEST_F(ClipboardFunctionTest, PasteOfABlockWithoutTerminatorStaysInsideIt)
{
    // Windows hands the block over as it was put; Wine ends it with a zero
    // in its last byte. Either way nothing past the block is read.
    for (size_t size : {1u, 5u, 100u, 4096u}) {
        ASSERT_TRUE(PutUnterminatedBlock(size));
        char buffer[8192];
        std::memset(buffer, '#', sizeof buffer);
        EXPECT_EQ(PasteClipboardText(m_owner, buffer, sizeof buffer), 0);
        std::string pasted(buffer);
        EXPECT_GE(pasted.size() + 1, size) << "block of " << size;
        EXPECT_LE(pasted.size(), size) << "block of " << size;
        EXPECT_EQ(pasted.find_first_not_of('x'), std::string::npos) << "block of " << size;
    }
}

// Clipboard bytes without a terminator, followed by more characters that
// must not be read; the buffer's size and the block's size both bound the copy.
struct BoundedCase {
    size_t blockSize;
    size_t bufferSize;
    const char* expected;
};

class CopyBoundedTextTest : public ::testing::TestWithParam<BoundedCase> {};

TEST_P(CopyBoundedTextTest, StopsAtTheFirstLimit)
{
    const char memory[] = "12345NOT-THE-BLOCK";
    char buffer[32];
    std::memset(buffer, '#', sizeof buffer);
    const BoundedCase& c = GetParam();
    size_t length = CopyBoundedText(memory, c.blockSize, buffer, c.bufferSize);
    EXPECT_STREQ(buffer, c.expected);
    EXPECT_EQ(length, std::strlen(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Limits, CopyBoundedTextTest, ::testing::Values(
    BoundedCase{5, 32, "12345"},   // the block ends without a zero
    BoundedCase{0, 32, ""},
    BoundedCase{5, 4, "123"},      // the buffer is smaller: size - 1 characters
    BoundedCase{5, 1, ""},
    BoundedCase{18, 32, "12345NOT-THE-BLOCK"}));  // a terminated block

TEST_F(ClipboardFunctionTest, PasteReportsAClipboardWithoutText)
{
    ASSERT_TRUE(PutClipboardBitmapOnly());
    char buffer[16] = "unchanged";
    EXPECT_EQ(PasteClipboardText(m_owner, buffer, sizeof buffer), -1);
    EXPECT_STREQ(buffer, "unchanged");
}

}  // namespace
