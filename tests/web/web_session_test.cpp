// The page's calculator: keys as the page's buttons and keyboard press them,
// paste verdicts, and what it keeps in the browser's storage, read back as a
// reload reads it, including values it must ignore without losing anything.
#include <algorithm>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Crc32.h"
#include "KeyTable.h"
#include "PageText.h"
#include "Registers.h"
#include "TapeFile.h"
#include "WebSession.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Windows virtual-key codes, passed to PressTypedKey and PressKeypadKey as the window receives
// them.
constexpr int kVkReturn = 0x0D, kVkBack = 0x08, kVkDelete = 0x2E;
constexpr int kVkNumpad7 = 0x67, kVkSubtract = 0x6D, kVkDecimal = 0x6E, kVkAdd = 0x6B;

// The stored value of an area that starts with these bytes.
std::string Stored(const Bytes& front)
{
    // The area is zero-filled past the given bytes, so the value encodes exactly those bytes
    // followed by zeros; the base64 test shows that those trailing zeros are left out of the text.
    uint8_t area[kStateAreaSize] = {};
    std::memcpy(area, front.data(), front.size());
    return EncodeStoredArea(area);
}

// A record built by hand: tag, version, length, fields (id, size, data), CRC-32.
Bytes Record(const std::vector<std::pair<uint8_t, std::string>>& fields, uint16_t version = kStateRecordVersion)
{
    // Each field is an id byte, a 16-bit little-endian size and then the data; only the low 16
    // bits of the size are kept, which the short fields here never exceed.
    Bytes body;
    for (const auto& [id, data] : fields) {
        body.push_back(id);
        body.push_back(static_cast<uint8_t>(data.size()));
        body.push_back(static_cast<uint8_t>(data.size() >> 8));
        body.insert(body.end(), data.begin(), data.end());
    }
    // The head is the four tag bytes, then the version and the body length, both little-endian.
    const uint8_t head[] = {'K', 'v', 'S', 't', static_cast<uint8_t>(version), static_cast<uint8_t>(version >> 8),
                            static_cast<uint8_t>(body.size()), static_cast<uint8_t>(body.size() >> 8)};
    Bytes out(head, head + sizeof head);
    out.reserve(sizeof head + body.size() + 4);
    out.insert(out.end(), body.begin(), body.end());
    // The checksum covers the head and the body and is appended least significant byte first, so a
    // record of one field with one byte of data is 8 + 4 + 4 = 16 bytes.
    const uint32_t crc = Crc32(out.data(), out.size());
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(crc >> shift));
    return out;
}

class WebSessionTest : public ::testing::Test {
protected:
    // A page loaded afresh: the registers as a new program has them.
    StoredReading Load(const std::string& stored, bool japanese = true, const std::string& history = {})
    {
        // The registers are globals outside m_session, so each load resets the entry, the
        // accumulator and the pending operator. The memories are left as they are; tests that must
        // see them come back from storage clear g_numMem1 and g_numMem2 themselves before loading.
        g_numInput = "";
        g_numAccum = "";
        g_nPendingOp = kOpNone;
        return m_session.Open(stored, japanese, history);
    }

    void PressActions(std::initializer_list<KeyAction> actions)
    {
        // A failed ASSERT here leaves only this helper, and the keys after it are not pressed.
        for (KeyAction action : actions) ASSERT_TRUE(m_session.Press(static_cast<int>(action)));
    }

    void Type(const std::u32string& characters)
    {
        for (char32_t c : characters) EXPECT_TRUE(m_session.PressTypedCharacter(c)) << static_cast<int>(c);
    }

    CWebSession m_session;
};

TEST_F(WebSessionTest, ButtonsPressTheKeyTablesActions)
{
    Load("");
    EXPECT_EQ(m_session.DisplayText(), "0");
    // With nothing stored and a Japanese browser, the note counts one significant digit for the
    // bare 0.
    EXPECT_EQ(m_session.Note(), "有効 1 桁");
    PressActions({KeyAction::kDigit1, KeyAction::kDivide, KeyAction::kDigit7, KeyAction::kEquals});
    // 1 ÷ 7 fills the display with 990 significant digits; only its first 14 characters are
    // compared.
    EXPECT_EQ(m_session.DisplayText().substr(0, 14), "0.142857142857");
    EXPECT_EQ(m_session.Note(), "有効 990 桁");
    PressActions({KeyAction::kClear, KeyAction::kDigit3, KeyAction::kZero, KeyAction::kSin, KeyAction::kMem1Store});
    // 30 sin is taken in degrees, as the history's "sin(30°)" shows. M1 store copies the shown
    // 0.5, while M2 stays empty.
    EXPECT_EQ(m_session.DisplayText(), "0.5");
    EXPECT_EQ(m_session.Memory(1), "0.5");
    EXPECT_EQ(m_session.Memory(2), "");
    // Out of the table: nothing pressed.
    EXPECT_FALSE(m_session.Press(-1));
    // One past the largest action in the key table is beyond every action, so Press must refuse it
    // as it refuses -1 and leave the display as it was.
    int last = 0;
    for (int i = 0; i < kKeyRowCount; ++i) last = std::max(last, static_cast<int>(kKeyRows[i].action));
    EXPECT_FALSE(m_session.Press(last + 1));
    EXPECT_EQ(m_session.DisplayText(), "0.5");
}

TEST_F(WebSessionTest, TypedKeysAndTheKeypadAsTheWindowTakesThem)
{
    Load("");
    // Full-width and symbol characters are accepted as typed keys, and operators act as they are
    // entered: 12 + 3 gives 15 before × 2 gives 30.
    Type(U"12+３×2");
    EXPECT_TRUE(m_session.PressTypedKey(kVkReturn));
    EXPECT_EQ(m_session.DisplayText(), "30");
    Type(U"45");
    // Back drops the last digit of 45, leaving 4; Delete then empties the entry, and the display
    // shows nothing rather than 0.
    EXPECT_TRUE(m_session.PressTypedKey(kVkBack));
    EXPECT_EQ(m_session.DisplayText(), "4");
    EXPECT_TRUE(m_session.PressTypedKey(kVkDelete));
    EXPECT_EQ(m_session.DisplayText(), "");
    // The keypad: 7 . 5 + 1 Enter, and its minus is the button's.
    for (int vk : {kVkNumpad7, kVkDecimal, 0x65, kVkAdd, 0x61, kVkReturn}) EXPECT_TRUE(m_session.PressKeypadKey(vk));
    EXPECT_EQ(m_session.DisplayText(), "8.5");
    // Keys bound to nothing are left to the browser.
    EXPECT_FALSE(m_session.PressTypedCharacter(U'a'));
    EXPECT_FALSE(m_session.PressTypedCharacter(U' '));
    EXPECT_FALSE(m_session.PressTypedKey(0x1B));  // Esc
    EXPECT_FALSE(m_session.PressKeypadKey(0x41));
    EXPECT_EQ(m_session.DisplayText(), "8.5");
    // The keypad's minus is the "－" button (an operator here), the typed
    // minus the keyboard's (a sign on an empty entry), as in the window.
    EXPECT_TRUE(m_session.PressKeypadKey(kVkSubtract));
    EXPECT_EQ(m_session.DisplayText(), "-0");
    EXPECT_TRUE(m_session.PressTypedKey(kVkDelete));
    Type(U"-");
    // Once Delete has emptied the entry, the typed minus starts a negative number and shows only
    // the sign.
    EXPECT_EQ(m_session.DisplayText(), "-");
}

TEST_F(WebSessionTest, PasteTakesNumbersAndNamesWhyItRefuses)
{
    Load("");
    // Surrounding spaces are trimmed and the thousands separators dropped before the number is
    // taken.
    EXPECT_EQ(m_session.Paste(" 1,234,567.25 "), PasteVerdict::kNumber);
    EXPECT_EQ(m_session.DisplayText(), "1234567.25");
    // Each refusal must leave the pasted 1234567.25 on the display. 1,00, whose comma does not
    // group three digits, is no number. 1e999 and a 1 followed by 999 zeros are numbers, but too
    // long rather than no number.
    const struct {
        std::string text;
        PasteVerdict verdict;
    } refused[] = {
        {"1,00", PasteVerdict::kNoNumber},
        {"banana", PasteVerdict::kNoNumber},
        {"", PasteVerdict::kNoNumber},
        {std::string("\xff\xfe"), PasteVerdict::kNoNumber},
        {"1e999", PasteVerdict::kTooLong},
        {"1" + std::string(999, '0'), PasteVerdict::kTooLong},
    };
    for (const auto& c : refused) {
        EXPECT_EQ(m_session.Paste(c.text), c.verdict) << c.text;
        EXPECT_EQ(m_session.DisplayText(), "1234567.25") << c.text;
    }
}

TEST_F(WebSessionTest, LanguageFollowsTheBrowserUntilChosen)
{
    // A non-Japanese browser with nothing stored reads as kNone, and the page is in English.
    EXPECT_EQ(Load("", false), StoredReading::kNone);
    EXPECT_EQ(m_session.Language(), UiLanguage::kEnglish);
    EXPECT_EQ(m_session.Note(), "significant digits: 1");
    PressActions({KeyAction::kDigit1, KeyAction::kDivide, KeyAction::kZero, KeyAction::kEquals});
    EXPECT_EQ(m_session.DisplayText(), "Error: undefined");
    // Choosing a language redraws the error already shown in that language at once.
    m_session.SetLanguageChoice(LanguageChoice::kJapanese);
    EXPECT_EQ(m_session.DisplayText(), "エラー: 定義されません");
    const std::string stored = *m_session.StoredValue();
    // The chosen language is kept in the record, so on the next load it wins over the English
    // browser.
    EXPECT_EQ(Load(stored, false), StoredReading::kRecord);
    EXPECT_EQ(m_session.ChosenLanguage(), LanguageChoice::kJapanese);
    EXPECT_EQ(m_session.Language(), UiLanguage::kJapanese);
}

TEST_F(WebSessionTest, AReloadKeepsTheMemoriesAndTheResult)
{
    Load("");
    m_session.Paste("42.5");
    PressActions({KeyAction::kMem1Store, KeyAction::kDigit7, KeyAction::kMem2Store, KeyAction::kDigit7,
                  KeyAction::kMultiply, KeyAction::kDigit2, KeyAction::kEquals});
    const std::string stored = *m_session.StoredValue();
    // Clearing the memories makes the reload prove that they come from the stored value; the
    // display's 14 is 7 × 2.
    g_numMem1 = "";
    g_numMem2 = "";
    EXPECT_EQ(Load(stored), StoredReading::kRecord);
    EXPECT_EQ(m_session.Memory(1), "42.5");
    EXPECT_EQ(m_session.Memory(2), "7");
    EXPECT_EQ(m_session.DisplayText(), "14");
    // The result is a result, as after "＝": a digit starts a new number,
    // an operator goes on from it.
    PressActions({KeyAction::kDigit3});
    EXPECT_EQ(m_session.DisplayText(), "3");
    // After the same value is reloaded again, an operator goes on from 14: 14 + 1 = 15.
    EXPECT_EQ(Load(stored), StoredReading::kRecord);
    PressActions({KeyAction::kAdd, KeyAction::kDigit1, KeyAction::kEquals});
    EXPECT_EQ(m_session.DisplayText(), "15");
}

TEST_F(WebSessionTest, KeepingNothingStoresOnlyThatChoice)
{
    Load("");
    PressActions({KeyAction::kDigit9, KeyAction::kMem1Store});
    // Numbers stop being kept after 9 was stored in M1. The record then holds no numbers and its
    // save-on-exit setting is off, so the reload shows 0 and an empty M1 and still keeps the
    // choice.
    m_session.SetKeepsNumbers(false);
    const std::string stored = *m_session.StoredValue();
    uint8_t area[kStateAreaSize];
    ASSERT_TRUE(DecodeStoredArea(stored, area));
    CStateRecord state;
    ASSERT_EQ(ReadStateRecord(area, state), RecordReading::kValid);
    EXPECT_TRUE(state.numbers.IsEmpty());
    EXPECT_FALSE(state.settings.SaveOnExit());
    g_numMem1 = "";
    Load(stored);
    EXPECT_EQ(m_session.DisplayText(), "0");
    EXPECT_EQ(m_session.Memory(1), "");
    EXPECT_FALSE(m_session.KeepsNumbers());
}

TEST_F(WebSessionTest, StoredValuesThatAreNotOursAreIgnoredAndWrittenOver)
{
    // A full area of non-zero bytes plus four more base64 characters decodes to more bytes than
    // the area holds.
    const std::string tooLong = Stored(Bytes(kStateAreaSize, 'x')) + "QUFB";
    const std::string cases[] = {
        "not base64!",
        "QUJD=",                                   // not in fours
        "QU=D",                                    // padding inside
        "=QUJ",
        tooLong,                                   // more than the record's bytes
        Stored({'K', 'v', 'S', 't', 1, 0, 200, 0}),  // a length without its fields or checksum
        Stored(Bytes(40, 0x5a)),                   // bytes of no record
        std::string(1 << 20, 'A'),                 // a megabyte of zeros: more than the record's bytes
    };
    // Each value is ignored and the defaults are kept. The next store must still produce a value
    // that reads back as a record with M1 5, so an ignored value does not stop it being written
    // over.
    for (const std::string& stored : cases) {
        g_numMem1 = "";
        EXPECT_EQ(Load(stored), StoredReading::kIgnored) << stored.substr(0, 20);
        EXPECT_EQ(m_session.DisplayText(), "0");
        EXPECT_TRUE(m_session.KeepsNumbers());
        PressActions({KeyAction::kDigit5, KeyAction::kMem1Store});
        const std::optional<std::string> written = m_session.StoredValue();
        ASSERT_TRUE(written.has_value()) << stored.substr(0, 20);
        g_numMem1 = "";
        EXPECT_EQ(Load(*written), StoredReading::kRecord);
        EXPECT_EQ(m_session.Memory(1), "5");
    }
}

TEST_F(WebSessionTest, AFieldThatDoesNotHoldIsIgnoredAlone)
{
    // M1 is no number, the language no choice; M2, the result and the
    // choice to keep numbers are taken.
    const std::string stored = Stored(Record({{1, "12abc"}, {2, "-0.25"}, {3, "8"}, {19, std::string(1, '\x07')}}));
    EXPECT_EQ(Load(stored), StoredReading::kRecord);
    EXPECT_EQ(m_session.Memory(1), "");
    EXPECT_EQ(m_session.Memory(2), "-0.25");
    EXPECT_EQ(m_session.DisplayText(), "8");
    EXPECT_EQ(m_session.ChosenLanguage(), LanguageChoice::kAutomatic);
}

TEST_F(WebSessionTest, ALaterVersionsRecordIsLeftAsItIs)
{
    const std::string stored = Stored(Record({{1, "3"}}, kStateRecordVersion + 1));
    // A record of a later version is ignored, and even after M1 changes StoredValue gives nothing,
    // so that record is not written over.
    EXPECT_EQ(Load(stored), StoredReading::kIgnored);
    EXPECT_EQ(m_session.Memory(1), "");
    PressActions({KeyAction::kDigit4, KeyAction::kMem1Store});
    EXPECT_FALSE(m_session.StoredValue().has_value());
}

TEST_F(WebSessionTest, TheStoredValueIsTheRecordInBase64WithoutItsTrailingZeros)
{
    const Bytes record = Record({{1, "1"}});
    const std::string stored = Stored(record);
    // Only the record's bytes are encoded, not the whole area: its 16 bytes make five whole groups
    // of three and one of a single byte, so 24 characters.
    EXPECT_EQ(stored.size(), (record.size() + 2) / 3 * 4);
    uint8_t area[kStateAreaSize];
    ASSERT_TRUE(DecodeStoredArea(stored, area));
    EXPECT_EQ(std::memcmp(area, record.data(), record.size()), 0);
    for (size_t i = record.size(); i < kStateAreaSize; ++i) ASSERT_EQ(area[i], 0) << i;
    // Every length of the last group of three, and the full area.
    for (size_t size : {1u, 2u, 3u, 4u, 5u, static_cast<unsigned>(kStateAreaSize)}) {
        Bytes bytes(size);
        // Every byte has its top bit set, so the encoding's high values are exercised. Sizes 1 to
        // 5 leave one, two or no bytes in the last group, before and after one whole group.
        for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(0x80 | (i * 7));
        const std::string text = Stored(bytes);
        ASSERT_TRUE(DecodeStoredArea(text, area)) << size;
        EXPECT_EQ(std::memcmp(area, bytes.data(), size), 0) << size;
    }
    // Three bytes take no padding, two bytes end with one =, and one byte ends with two.
    EXPECT_EQ(Stored({'M', 'a', 'n'}), "TWFu");
    EXPECT_EQ(Stored({'M', 'a'}), "TWE=");
    EXPECT_EQ(Stored({'M'}), "TQ==");
}

TEST_F(WebSessionTest, TheDigitsViewFollowsTheWidthAndCopiesPlainNumbers)
{
    Load("");
    PressActions({KeyAction::kDigit1, KeyAction::kDivide, KeyAction::kDigit7, KeyAction::kEquals});
    const std::vector<DigitLine> wide = m_session.Digits(80);
    const std::vector<DigitLine> narrow = m_session.Digits(30);
    ASSERT_GE(wide.size(), 2u);
    EXPECT_EQ(wide[0].text, "整数 1 桁 / 小数 990 桁 / 有効 990 桁");
    // A narrower width wraps the same digits over more lines, and the first line counts the
    // integer, decimal and significant digits.
    EXPECT_GT(narrow.size(), wide.size());
    // The whole second line selected: its digits without gaps or position.
    const DigitLine& row = wide[2];
    ASSERT_NE(row.numberFrom, std::string::npos);
    // Selecting from the start to the end of that line copies its digits alone, without the view's
    // gaps and position marks.
    EXPECT_EQ(m_session.SelectedDigits(80, 2, 0, 2, row.text.size()).substr(0, 10), "1428571428");
    EXPECT_EQ(m_session.SelectedDigits(80, 2, 0, 2, row.text.size()).find(' '), std::string::npos);
}

// ---- The history ------------------------------------------------------------

const std::string kOneSeventh = "0." + [] {
    std::string decimals;
    // 165 groups of six make the 990 decimals that 1 ÷ 7 shows.
    for (int i = 0; i < 165; ++i) decimals += "142857";
    return decimals;
}();

class WebHistoryTest : public WebSessionTest {
protected:
    // 2 + 3 × 4 =, 1 ÷ 7 =, 30 sin: three entries.
    void Calculate()
    {
        // Clear between the sums starts each one afresh, and sin ends the third entry without =.
        PressActions({KeyAction::kDigit2, KeyAction::kAdd, KeyAction::kDigit3, KeyAction::kMultiply,
                      KeyAction::kDigit4, KeyAction::kEquals, KeyAction::kClear, KeyAction::kDigit1,
                      KeyAction::kDivide, KeyAction::kDigit7, KeyAction::kEquals, KeyAction::kClear,
                      KeyAction::kDigit3, KeyAction::kZero, KeyAction::kSin});
    }

    // The state value of a page that keeps its numbers, or not.
    std::string StateKeeping(bool keep)
    {
        // M1 holds 6 and the display shows 6; the later tests check both after loading this value.
        Load("");
        m_session.SetKeepsNumbers(keep);
        PressActions({KeyAction::kDigit6, KeyAction::kMem1Store});
        return *m_session.StoredValue();
    }

    std::vector<std::string> Items() const { return m_session.HistoryItems(); }
};

TEST_F(WebHistoryTest, TheListIsNewestFirstWithLongNumbersShortened)
{
    Load("");
    EXPECT_TRUE(Items().empty());
    const uint64_t before = m_session.HistoryVersion();
    Calculate();
    // The version changes when the list does, so a caller can compare it to tell whether the list
    // must be redrawn.
    EXPECT_NE(m_session.HistoryVersion(), before);
    // The list is newest first, and operations are shown as they were entered, so 2 + 3 × 4 reads
    // as (2 + 3) × 4 = 20. A long result is cut after twenty decimals, with an ellipsis and its
    // digit count in the page's language.
    const std::vector<std::string> japanese = {"sin(30°) = 0.5", "1 ÷ 7 = 0.14285714285714285714… (990 桁)",
                                               "(2 + 3) × 4 = 20"};
    EXPECT_EQ(Items(), japanese);
    m_session.SetLanguageChoice(LanguageChoice::kEnglish);
    EXPECT_EQ(Items()[1], "1 ÷ 7 = 0.14285714285714285714… (990 digits)");
    // Copied whole: every digit, oldest first, one entry a line.
    EXPECT_EQ(m_session.HistoryText(), "(2 + 3) × 4 = 20\r\n1 ÷ 7 = " + kOneSeventh + "\r\nsin(30°) = 0.5\r\n");
}

TEST_F(WebHistoryTest, RecallPutsAResultIntoThePendingOperation)
{
    Load("");
    PressActions({KeyAction::kDigit3, KeyAction::kAdd, KeyAction::kDigit4, KeyAction::kEquals, KeyAction::kClear,
                  KeyAction::kDigit5, KeyAction::kAdd});
    ASSERT_EQ(Items(), std::vector<std::string>{"3 + 4 = 7"});
    // Recalling 7 while 5 + is pending makes it the operand, so = gives 12 and the new entry reads
    // 5 + 7 = 12.
    EXPECT_TRUE(m_session.RecallHistory(0));
    EXPECT_EQ(m_session.DisplayText(), "7");
    PressActions({KeyAction::kEquals});
    EXPECT_EQ(m_session.DisplayText(), "12");
    EXPECT_EQ(Items()[0], "5 + 7 = 12");
    // No such item: nothing changes.
    PressActions({KeyAction::kMultiply});
    // With two entries, index 2 and the largest size_t are both past the end. Both fail and the
    // pending 12 × is kept, so 2 = gives 24.
    EXPECT_FALSE(m_session.RecallHistory(2));
    EXPECT_FALSE(m_session.RecallHistory(static_cast<size_t>(-1)));
    PressActions({KeyAction::kDigit2, KeyAction::kEquals});
    EXPECT_EQ(m_session.DisplayText(), "24");
    // A 999-digit result comes back whole.
    PressActions({KeyAction::kClear});
    Calculate();
    ASSERT_TRUE(m_session.RecallHistory(1));
    EXPECT_EQ(m_session.DisplayText(), kOneSeventh);
}

TEST_F(WebHistoryTest, DeleteOneAndClearAll)
{
    Load("");
    Calculate();
    // Deleting index 1 removes 1 ÷ 7; with two entries left, index 2 is past the end and nothing
    // is deleted.
    EXPECT_TRUE(m_session.DeleteHistory(1));
    EXPECT_EQ(Items(), (std::vector<std::string>{"sin(30°) = 0.5", "(2 + 3) × 4 = 20"}));
    EXPECT_FALSE(m_session.DeleteHistory(2));
    EXPECT_EQ(Items().size(), 2u);
    m_session.ClearHistory();
    EXPECT_TRUE(Items().empty());
    EXPECT_EQ(m_session.HistoryText(), "");
    EXPECT_FALSE(m_session.RecallHistory(0));
    EXPECT_EQ(m_session.DisplayText(), "0.5");
}

TEST_F(WebHistoryTest, AReloadBringsTheLastEntriesBackFromTheStoredText)
{
    const std::string state = StateKeeping(true);
    Load(state);
    Calculate();
    const std::optional<std::string> stored = m_session.StoredHistory();
    ASSERT_TRUE(stored.has_value());
    // StoredHistory gives the text only when it differs from what was last given or read, so a
    // second call yields nothing.
    EXPECT_EQ(*stored, m_session.HistoryText());  // the history file's text
    EXPECT_FALSE(m_session.StoredHistory().has_value()) << "unchanged: nothing to write";
    const std::vector<std::string> items = Items();
    // History passed to the load counts as already stored.
    EXPECT_EQ(Load(state, true, *stored), StoredReading::kRecord);
    EXPECT_EQ(Items(), items);
    EXPECT_EQ(m_session.Memory(1), "6");
    EXPECT_FALSE(m_session.StoredHistory().has_value()) << "as read: nothing to write";
    // Each change is written; the storage keeps the last 200 entries.
    // 6 + 1 = 7 ... 215 + 1 = 216 after the three read back.
    for (int i = 0; i < 210; ++i) PressActions({KeyAction::kAdd, KeyAction::kDigit1, KeyAction::kEquals});
    ASSERT_EQ(Items().size(), 213u);
    const std::string many = *m_session.StoredHistory();
    Load(state, true, many);
    EXPECT_EQ(Items().size(), kTapeFileEntries);
    EXPECT_EQ(Items()[0], "215 + 1 = 216");
    EXPECT_EQ(Items().back(), "16 + 1 = 17");
}

TEST_F(WebHistoryTest, KeepingNothingKeepsNoHistory)
{
    const std::string kept = StateKeeping(true);
    Load(kept);
    Calculate();
    const std::string history = *m_session.StoredHistory();
    // Turned off: the stored history is removed, and stays so.
    m_session.SetKeepsNumbers(false);
    // The removal is given as an empty string; later changes then give nothing to write.
    EXPECT_EQ(m_session.StoredHistory(), std::string());
    Calculate();
    EXPECT_EQ(Items().size(), 6u) << "this visit's list stays";
    EXPECT_FALSE(m_session.StoredHistory().has_value());
    // A page that keeps nothing reads no history, and removes one left behind.
    Load(*m_session.StoredValue(), true, history);
    EXPECT_TRUE(Items().empty());
    EXPECT_EQ(m_session.StoredHistory(), std::string());
    // Turned on again: written at the next change.
    m_session.SetKeepsNumbers(true);
    // Turning keeping back on with an empty list gives an empty history, and the next calculation
    // gives the full text.
    EXPECT_EQ(m_session.StoredHistory(), std::string());
    Calculate();
    EXPECT_EQ(m_session.StoredHistory(), m_session.HistoryText());
}

TEST_F(WebHistoryTest, AStoredHistoryThatIsNotOneIsIgnoredAndNothingElseLost)
{
    const std::string state = StateKeeping(true);
    const std::string entry = "2 + 2 = 4\r\n";
    // Each case counts the entries expected to be readable. The state record still loads with M1
    // and the display at 6, and the next entry writes the readable entries back together with the
    // new one. The two cases with kTapeFileReadBytes of filler expect only the value's last
    // kTapeFileReadBytes bytes to be read: an entry after the filler counts, and one before it
    // does not.
    const struct {
        const char* name;
        std::string history;
        size_t entries;
    } cases[] = {
        {"markup", "<script>alert(1)</script>", 0},
        {"state record", state, 0},
        {"binary", std::string("\0\xff\xfe = 1\n\x01 = 2", 13), 0},
        {"invalid utf8 among entries", entry + "\xC0\xAF = 1\n" + entry, 2},
        {"result no number", "1 + 1 = two\n1 + 1 = 1e3\n= 5\n x = 1.2.3\n", 0},
        {"result of 1000 digits", "x = 1" + std::string(999, '0') + "\n" + entry, 1},
        {"control characters", "1\t+ 1 = 2\n" + entry, 1},
        {"a longer value's tail", std::string(kTapeFileReadBytes, 'x') + "\n" + entry, 1},
        {"only the tail of a longer value", entry + std::string(kTapeFileReadBytes, '\n'), 0},
    };
    for (const auto& c : cases) {
        g_numMem1 = "";
        EXPECT_EQ(Load(state, true, c.history), StoredReading::kRecord) << c.name;
        EXPECT_EQ(Items().size(), c.entries) << c.name;
        EXPECT_EQ(m_session.Memory(1), "6") << c.name;
        EXPECT_EQ(m_session.DisplayText(), "6") << c.name;
        // Written over at the next entry.
        PressActions({KeyAction::kAdd, KeyAction::kDigit1, KeyAction::kEquals});
        EXPECT_EQ(Items()[0], "6 + 1 = 7") << c.name;
        const std::optional<std::string> written = m_session.StoredHistory();
        ASSERT_TRUE(written.has_value()) << c.name;
        // Reading the written text back counts the kept entries plus 6 + 1 = 7.
        EXPECT_EQ(ReadTapeText(*written).size(), c.entries + 1) << c.name;
    }
}

}  // namespace

// Two tabs share one storage: what the other tab stored is followed.
class WebTabsTest : public WebSessionTest {
protected:
    // Pastes a number and stores it in the given memory; the paste must be taken.
    void Store(KeyAction memory, const char* number)
    {
        ASSERT_EQ(m_session.Paste(number), PasteVerdict::kNumber);
        PressActions({memory});
    }
};

TEST_F(WebTabsTest, MemoriesFollowTheOtherTabsChangeWithoutWipingThisTabs)
{
    Load("");
    Store(KeyAction::kMem1Store, "5");
    // before and after are two values the storage held; after differs only by M2 7, as the other
    // tab would have written it.
    const std::string before = *m_session.StoredValue();
    // The other tab stores 7 in M2 (made here with the same registers) ...
    Store(KeyAction::kMem2Store, "7");
    const std::string after = *m_session.StoredValue();
    // ... while this tab, still without it, stored 8 in M1 and shows 123.
    g_numMem2 = "";
    Store(KeyAction::kMem1Store, "8");
    ASSERT_EQ(m_session.Paste("123"), PasteVerdict::kNumber);
    // FollowStoredValue takes each field the other tab changed between before and after and keeps
    // each field this tab changed itself. True says the merged value differs from after and must
    // be stored.
    EXPECT_TRUE(m_session.FollowStoredValue(before, after)) << "M1 8 is this tab's own: stored again";
    EXPECT_EQ(m_session.Memory(1), "8");
    EXPECT_EQ(m_session.Memory(2), "7");
    EXPECT_EQ(m_session.DisplayText(), "123") << "each tab has its own display";
    // The other tab follows this one's value back: nothing more to store.
    const std::string merged = *m_session.StoredValue();
    // Following back a value that already is the merge changes nothing, so nothing is to be
    // stored.
    EXPECT_FALSE(m_session.FollowStoredValue(after, merged));
    EXPECT_EQ(m_session.Memory(1), "8");
    // A memory the other tab cleared is cleared here too.
    g_numMem1 = "";
    const std::string cleared = *m_session.StoredValue();
    g_numMem1 = "8";
    EXPECT_FALSE(m_session.FollowStoredValue(merged, cleared));
    EXPECT_EQ(m_session.Memory(1), "");
    EXPECT_EQ(m_session.Memory(2), "7");
}

TEST_F(WebTabsTest, SettingsFollowAndAValueNotOursIsNotFollowed)
{
    Load("");
    const std::string before = *m_session.StoredValue();
    m_session.SetLanguageChoice(LanguageChoice::kEnglish);
    m_session.SetTheme(PageTheme::kDark);
    const std::string after = *m_session.StoredValue();
    // This tab goes back to automatic for both, which is what before held, so only the other tab's
    // change remains and is followed.
    m_session.SetLanguageChoice(LanguageChoice::kAutomatic);
    m_session.SetTheme(PageTheme::kAutomatic);
    EXPECT_FALSE(m_session.FollowStoredValue(before, after));
    EXPECT_EQ(m_session.ChosenLanguage(), LanguageChoice::kEnglish);
    EXPECT_EQ(m_session.Language(), UiLanguage::kEnglish);
    EXPECT_EQ(m_session.Theme(), PageTheme::kDark);
    // A damaged or foreign value changes nothing here; this tab's next
    // store replaces it.
    Store(KeyAction::kMem1Store, "9");
    // An HTML fragment, an empty value and a bare record head each return false, and each leaves
    // M1 9 and the English language as they were.
    for (const std::string& bad : {std::string("<b>"), std::string(), Stored({'K', 'v', 'S', 't', 9})}) {
        EXPECT_FALSE(m_session.FollowStoredValue(after, bad));
        EXPECT_EQ(m_session.Memory(1), "9");
        EXPECT_EQ(m_session.Language(), UiLanguage::kEnglish);
    }
}

TEST_F(WebTabsTest, TheThemeIsKeptWithTheLanguageAndReadBack)
{
    Load("");
    EXPECT_EQ(m_session.Theme(), PageTheme::kAutomatic);
    const std::string automatic = *m_session.StoredValue();
    for (PageTheme theme : {PageTheme::kLight, PageTheme::kDark}) {
        m_session.SetTheme(theme);
        m_session.SetLanguageChoice(LanguageChoice::kEnglish);
        const std::string stored = *m_session.StoredValue();
        // A fresh load with nothing stored shows automatic, so the theme read next can only come
        // from the stored value.
        Load("");
        EXPECT_EQ(m_session.Theme(), PageTheme::kAutomatic);
        EXPECT_EQ(Load(stored), StoredReading::kRecord);
        EXPECT_EQ(m_session.Theme(), theme);
        EXPECT_EQ(m_session.ChosenLanguage(), LanguageChoice::kEnglish);
    }
    // Automatic is no field at all: the record is as it was without one.
    Load(automatic);
    m_session.SetTheme(PageTheme::kDark);
    m_session.SetTheme(PageTheme::kAutomatic);
    // Setting dark and then automatic again gives back the exact value stored before.
    EXPECT_EQ(*m_session.StoredValue(), automatic);
    // A theme field that does not hold is read as automatic.
    const std::string odd = Stored(Record({{kPageThemeFieldId, std::string(1, '\x07')}}));
    EXPECT_EQ(Load(odd), StoredReading::kRecord);
    EXPECT_EQ(m_session.Theme(), PageTheme::kAutomatic);
}

TEST_F(WebTabsTest, HistoriesMergeAndAreStoredAgainOnlyWhenTheyDiffer)
{
    Load("");
    const std::string empty = *m_session.StoredValue();
    PressActions({KeyAction::kDigit2, KeyAction::kAdd, KeyAction::kDigit2, KeyAction::kEquals});
    EXPECT_EQ(m_session.StoredHistory(), "2 + 2 = 4\r\n");
    // The other tab stored 3 × 3 = 9 over "nothing": both entries stay.
    EXPECT_TRUE(m_session.FollowStoredHistory("", "3 × 3 = 9\r\n"));
    EXPECT_EQ(m_session.HistoryText(), "3 × 3 = 9\r\n2 + 2 = 4\r\n");
    const std::optional<std::string> merged = m_session.StoredHistory();
    ASSERT_TRUE(merged.has_value());
    EXPECT_EQ(*merged, "3 × 3 = 9\r\n2 + 2 = 4\r\n");
    // It then deletes 3 × 3 = 9: followed, and nothing to store.
    EXPECT_FALSE(m_session.FollowStoredHistory(*merged, "2 + 2 = 4\r\n"));
    EXPECT_EQ(m_session.HistoryItems(), std::vector<std::string>{"2 + 2 = 4"});
    EXPECT_FALSE(m_session.StoredHistory().has_value());
    // It clears all: cleared here too.
    EXPECT_FALSE(m_session.FollowStoredHistory("2 + 2 = 4\r\n", ""));
    EXPECT_TRUE(m_session.HistoryItems().empty());
    // A tab that keeps nothing follows no history.
    Load(empty);
    m_session.SetKeepsNumbers(false);
    // While numbers are not kept, the other tab's history is not followed and the list stays
    // empty.
    EXPECT_FALSE(m_session.FollowStoredHistory("", "1 + 1 = 2\r\n"));
    EXPECT_TRUE(m_session.HistoryItems().empty());
}

TEST_F(WebSessionTest, TheDisplayIsSpokenShortened)
{
    Load("");
    PressActions({KeyAction::kDigit1, KeyAction::kDivide, KeyAction::kDigit7, KeyAction::kEquals});
    // Spoken text shortens a long number as the history list does, with the digit count in the
    // page's language.
    EXPECT_EQ(m_session.SpokenDisplay(), "0.14285714285714285714… (990 桁)");
    m_session.SetLanguageChoice(LanguageChoice::kEnglish);
    EXPECT_EQ(m_session.SpokenDisplay(), "0.14285714285714285714… (990 digits)");
    PressActions({KeyAction::kClear, KeyAction::kDigit1, KeyAction::kDivide, KeyAction::kZero, KeyAction::kEquals});
    EXPECT_EQ(m_session.SpokenDisplay(), m_session.DisplayText()) << "an error text as it is";
    PressActions({KeyAction::kClear, KeyAction::kDigit5});
    EXPECT_EQ(m_session.SpokenDisplay(), "5");
}

// What a screen reader says for each key: its name from one table, in the
// page's language; a key whose caption is digits says them.
TEST(KeyNameTest, EveryKeyWithAButtonSaysWhatItDoes)
{
    for (int i = 0; i < kKeyRowCount; ++i) {
        const KeyRow& key = kKeyRows[i];
        if (key.controlId == 0) continue;
        SCOPED_TRACE(key.token);
        const std::string caption = key.caption;
        // A caption of digits only is spoken as that caption.
        if (caption.find_first_not_of("0123456789") == std::string::npos) {
            EXPECT_EQ(std::string(KeyName(key, UiLanguage::kEnglish)), caption);
            continue;
        }
        const std::string japanese = KeyName(key, UiLanguage::kJapanese);
        const std::string english = KeyName(key, UiLanguage::kEnglish);
        // Any other key must have its own English name, different from its Japanese one and from
        // its English caption, so that a symbol is not read out as it looks.
        EXPECT_NE(english, japanese) << "no name for this key in the table";
        EXPECT_NE(english, CaptionIn(key, UiLanguage::kEnglish));
    }
    const struct {
        KeyAction action;
        const char* japanese;
        const char* english;
    } examples[] = {{KeyAction::kSqrt, "平方根", "square root"},
                    {KeyAction::kFactorial, "階乗", "factorial"},
                    {KeyAction::kMem1Store, "M1 に記憶", "store in M1"}};
    for (const auto& example : examples) {
        // FindKeyByAction must find each example's action, because its result is used without a
        // check.
        EXPECT_STREQ(KeyName(*FindKeyByAction(example.action), UiLanguage::kJapanese), example.japanese);
        EXPECT_STREQ(KeyName(*FindKeyByAction(example.action), UiLanguage::kEnglish), example.english);
    }
}
