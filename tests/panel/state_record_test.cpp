// The state record in the settings file's bytes after the root precision:
// round trips, every way a record is refused, fields that are ignored on
// their own, and the bytes around the record carried as they were read.
// Records are also built by hand here, so the tests do not rest on the
// writer to check the reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "Crc32.h"
#include "StateRecord.h"

namespace {

using Area = std::array<uint8_t, kStateAreaSize>;
using Bytes = std::vector<uint8_t>;

// Builds a string of count copies of c, used for texts near and past the 999-digit limit the round
// trips and field cases probe.
std::string Repeat(char c, size_t count) { return std::string(count, c); }

// Value-initialised, so every byte is zero; the reader reports such an area as kAbsent and the
// writer treats it as free to take.
Area Zeros() { return Area{}; }

// An area whose every byte differs from its neighbours and is never zero.
Area Pattern(uint8_t seed)
{
    // Left uninitialised on purpose, since the loop below sets every byte.
    Area area;
    for (size_t i = 0; i < area.size(); ++i)
        area[i] = static_cast<uint8_t>(1 + (i * 31 + seed) % 251);
    return area;
}

// Little-endian: 0x1234 becomes 0x34 then 0x12, the byte order the record uses for version, length
// and field sizes.
void PutU16(Bytes& out, uint16_t v) { out.push_back(uint8_t(v)); out.push_back(uint8_t(v >> 8)); }
// Four bytes, lowest first: 0x11223344 becomes 44 33 22 11.
void PutU32(Bytes& out, uint32_t v) { for (int s = 0; s < 32; s += 8) out.push_back(uint8_t(v >> s)); }

// A field is one id byte, a 16-bit little-endian data size, then the data, so its header is 3
// bytes and Field(1, "5.") takes 5.
Bytes Field(uint8_t id, const Bytes& data)
{
    Bytes out{id};
    PutU16(out, static_cast<uint16_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

// The text's bytes are taken as they are, with no terminator, so multi-byte UTF-8 text and
// embedded zero bytes reach the reader unchanged.
Bytes Field(uint8_t id, const std::string& text) { return Field(id, Bytes(text.begin(), text.end())); }

// A record written by hand: tag, version, length, fields, CRC-32.
Bytes Record(const Bytes& fields, uint16_t version = 1, const char* tag = "KvSt")
{
    // Only the first four characters of tag are used, so a misspelt or lower-case tag can be built
    // for the refusal cases.
    Bytes out(tag, tag + 4);
    PutU16(out, version);
    // The length counts the field bytes only, not the 8-byte header or the 4-byte CRC, so a record
    // takes 12 bytes more than its length.
    PutU16(out, static_cast<uint16_t>(fields.size()));
    out.insert(out.end(), fields.begin(), fields.end());
    // The CRC covers tag, version, length and fields, everything before it, and is appended
    // little-endian; kGoodFields (16 bytes) thus gives a 28-byte record.
    PutU32(out, Crc32(out.data(), out.size()));
    return out;
}

// Concatenates the parts in the order given, so field order in a built record is exactly the order
// listed.
Bytes Join(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

// Lays front over the start of area and keeps the rest as area had it: zeros by default, or a
// pattern standing for bytes that are not the record's.
Area WithFront(const Bytes& front, Area area = Zeros())
{
    std::copy(front.begin(), front.end(), area.begin());
    return area;
}

// ReadStateRecord gets only the area's start; the area's size is the fixed kStateAreaSize.
RecordReading Read(const Area& area, CStateRecord& state) { return ReadStateRecord(area.data(), state); }

// What a refused reading must leave: no numbers and every setting at its default, whatever the
// record held before.
void ExpectDefaults(const CStateRecord& state)
{
    EXPECT_TRUE(state.numbers.IsEmpty());
    EXPECT_TRUE(state.settings.IsDefault());
}

TEST(Crc32, MatchesTheCheckValue)
{
    const char* text = "123456789";
    // 0xCBF43926 is the standard CRC-32 check value for "123456789", so the record's checksum is
    // the common reflected CRC-32; empty input gives 0 since the initial and final XOR cancel.
    EXPECT_EQ(Crc32(reinterpret_cast<const uint8_t*>(text), 9), 0xCBF43926u);
    EXPECT_EQ(Crc32(nullptr, 0), 0u);
}

// ---- Round trips -------------------------------------------------------------

struct RoundTrip {
    // Used both as the parameterised test's name suffix and, through operator<< below, in failure
    // messages.
    const char* name;
    CStateRecord state;
};

// Lets gtest print a case by its name instead of dumping the whole record.
std::ostream& operator<<(std::ostream& out, const RoundTrip& c) { return out << c.name; }

// Fills the three number texts in the order mem1, mem2, result, with every setting left at its
// default.
CStateRecord Numbers(const std::string& m1, const std::string& m2, const std::string& result)
{
    CStateRecord state;
    state.numbers = {m1, m2, result};
    return state;
}

// A null rect leaves the digits window without a placement, which the layout test shows means no
// field 18 is written.
CStateRecord SettingsOnly(bool save, bool open, const WindowRect* rect, LanguageChoice language)
{
    CStateRecord state;
    state.settings.SetSaveOnExit(save);
    state.settings.SetDigitsWindowOpen(open);
    if (rect != nullptr)
        state.settings.SetDigitsWindowPlacement(*rect);
    state.settings.SetLanguage(language);
    return state;
}

// Negative left and right check that the four coordinates survive as signed 32-bit values.
const WindowRect kPlacement{-1200, 40, -300, 700};  // on a monitor left of the main one
// 999 nines, the most digits a kept number text may hold; 1000 digits are refused in the field
// cases.
const std::string kNines = Repeat('9', 999);
// 1 sign + 998 sevens + point + 1 five: 1001 characters but 999 digits, the longest text the limit
// allows.
const std::string kLongest = "-" + Repeat('7', 998) + ".5";  // 1001 characters

class StateRecordRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(StateRecordRoundTrip, ReadsBackWhatWasWritten)
{
    // Each case starts from a fresh zero area, so the writer is never blocked by bytes that are
    // not its own.
    const CStateRecord& written = GetParam().state;
    Area area = Zeros();
    // The writer returns false only when the area is not its to write; a zero area must always be
    // accepted.
    ASSERT_TRUE(WriteStateRecord(written, area.data()));
    CStateRecord read;
    ASSERT_EQ(Read(area, read), RecordReading::kValid);
    EXPECT_EQ(read.numbers.mem1, written.numbers.mem1);
    EXPECT_EQ(read.numbers.mem2, written.numbers.mem2);
    EXPECT_EQ(read.numbers.result, written.numbers.result);
    // Settings are compared as a whole with operator==, so every setting, placement and language
    // included, must round trip.
    EXPECT_TRUE(read.settings == written.settings);
}

// The first case's result is "0." + 997 zeros + "1": 999 digits in 1000 characters, just inside
// the limit, as is "-" + kNines; partial entries such as "5." and "-.5" and leading zeros are kept
// as written.
INSTANTIATE_TEST_SUITE_P(States, StateRecordRoundTrip, ::testing::Values(
    RoundTrip{"NineHundredNinetyNineDigits", Numbers(kNines, "-" + kNines, "0." + Repeat('0', 997) + "1")},
    RoundTrip{"LongestTextsInEveryField", Numbers(kLongest, kLongest, kLongest)},
    RoundTrip{"Negatives", Numbers("-3.14", "-0", "-0.5")},
    RoundTrip{"PartialEntries", Numbers("5.", "0.", "-.5")},
    RoundTrip{"EmptyMemoriesAndAResult", Numbers("", "", "0.3333")},
    RoundTrip{"OneMemoryOnly", Numbers("", "42", "")},
    RoundTrip{"LeadingZerosKept", Numbers("007", "", "")},
    RoundTrip{"SaveOff", SettingsOnly(false, false, nullptr, LanguageChoice::kAutomatic)},
    RoundTrip{"DigitsWindow", SettingsOnly(true, true, &kPlacement, LanguageChoice::kAutomatic)},
    RoundTrip{"PlacementWithTheWindowClosed", SettingsOnly(true, false, &kPlacement, LanguageChoice::kJapanese)},
    RoundTrip{"English", SettingsOnly(true, false, nullptr, LanguageChoice::kEnglish)},
    RoundTrip{"Radians", [] { CStateRecord s; s.settings.SetAngleUnit(EAngleUnit::Radians); return s; }()},
    RoundTrip{"RadiansAndNumbers", [] { CStateRecord s = Numbers("1", "", "2"); s.settings.SetAngleUnit(EAngleUnit::Radians); return s; }()},
    RoundTrip{"AlwaysOnTop", [] { CStateRecord s = Numbers("1", "", ""); s.settings.SetAlwaysOnTop(true); return s; }()}),
    [](const ::testing::TestParamInfo<RoundTrip>& info) { return std::string(info.param.name); });

TEST(StateRecord, LayoutIsAsDocumented)
{
    // M1 "5.", then the settings in id order; nothing else.
    CStateRecord state = Numbers("5.", "", "");
    Area area = Zeros();
    // Expected bytes: M1 as 5 bytes, then save 1, window closed 0 and language 0 as 4 bytes each;
    // empty memories, a missing placement, degrees and always-on-top off write no field; 12 + 17 =
    // 29 bytes.
    ASSERT_TRUE(WriteStateRecord(state, area.data()));
    Bytes expected = Record(Join({Field(1, "5."), Field(16, Bytes{1}), Field(17, Bytes{0}), Field(19, Bytes{0})}));
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), area.begin()));
    // The writer leaves no trailing bytes of its own after the CRC.
    EXPECT_TRUE(std::all_of(area.begin() + expected.size(), area.end(), [](uint8_t b) { return b == 0; }));
}

TEST(StateRecord, SaveOffKeepsNoNumbers)
{
    // With save off the writer must drop the numbers even though the state passed to it still
    // holds them.
    CStateRecord state = Numbers("31415", "27182", "16180");
    state.settings.SetSaveOnExit(false);
    Area area = Zeros();
    ASSERT_TRUE(WriteStateRecord(state, area.data()));
    // The whole area as a string, so find can prove none of the digit runs appears anywhere, not
    // just inside the record.
    std::string bytes(area.begin(), area.end());
    for (const char* digits : {"31415", "27182", "16180"})
        EXPECT_EQ(bytes.find(digits), std::string::npos) << digits;
    CStateRecord read;
    ASSERT_EQ(Read(area, read), RecordReading::kValid);
    EXPECT_FALSE(read.settings.SaveOnExit());
    EXPECT_TRUE(read.numbers.IsEmpty());
}

TEST(StateRecord, StartUpStateWritesNothing)
{
    // No numbers and default settings: the area stays as a file of an
    // earlier program has it.
    Area area = Zeros();
    // A start-up state writes no record at all, and the area stays all zero.
    ASSERT_TRUE(WriteStateRecord(CStateRecord(), area.data()));
    EXPECT_EQ(area, Zeros());
}

// ---- Records that are refused ------------------------------------------------

const Bytes kGoodFields = Join({Field(1, "12"), Field(2, "-3.5"), Field(19, Bytes{2})});

// Rewrites the CRC after a change, so that only the change is wrong.
Bytes WithCrcFixed(Bytes record)
{
    // Drops the 4 CRC bytes and appends a CRC over the changed bytes, so the checksum still holds
    // and only the change is wrong.
    record.resize(record.size() - 4);
    PutU32(record, Crc32(record.data(), record.size()));
    return record;
}

// Length sits at offsets 6 and 7, after the 4-byte tag and 2-byte version; the CRC is left as it
// was, so it no longer matches unless recomputed.
Bytes LengthSetTo(uint16_t length)
{
    Bytes record = Record(kGoodFields);
    record[6] = uint8_t(length);
    record[7] = uint8_t(length >> 8);
    return record;
}

// A damaged area and the RecordReading the reader must report for it.
struct Refusal {
    const char* name;
    Area area;
    RecordReading reading;
};

std::ostream& operator<<(std::ostream& out, const Refusal& c) { return out << c.name; }

// Flips the lowest bit of one byte: the smallest change a checksum must catch.
Bytes Flipped(Bytes record, size_t at)
{
    record[at] ^= 0x01;
    return record;
}

// An all-zero CRC, so a record cannot pass with an empty checksum.
Bytes CrcZeroed(Bytes record)
{
    std::fill(record.end() - 4, record.end(), 0);
    return record;
}

class StateRecordRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(StateRecordRefusal, GivesTheDefaults)
{
    // The state starts non-default so that the test shows a refused read resets it instead of
    // leaving earlier values behind.
    CStateRecord read = Numbers("1", "2", "3");  // whatever it held before
    read.settings.SetLanguage(LanguageChoice::kEnglish);
    EXPECT_EQ(Read(GetParam().area, read), GetParam().reading);
    // Every kind of refusal, from a missing tag to a bad field layout, gives the same defaults.
    ExpectDefaults(read);
}

// 12 + 16 = 28, so kGoodSize - 1 is the CRC's last byte.
const size_t kGoodSize = Record(kGoodFields).size();

// Checks run in order: tag (kAbsent), version (only 1 is read), length, CRC, field layout.
// LengthMax keeps its old CRC yet gives kBadLength, so length is checked before the CRC; a length
// that fits but differs from what was written moves the CRC's range and gives kBadChecksum. Offset
// 12 is the last text byte of M1 "12". The last two cases carry a valid CRC over fields whose
// sizes overrun the length.
INSTANTIATE_TEST_SUITE_P(Records, StateRecordRefusal, ::testing::Values(
    Refusal{"ZeroFilled", Zeros(), RecordReading::kAbsent},
    Refusal{"ForeignBytes", Pattern(3), RecordReading::kAbsent},
    Refusal{"TagOneBitOff", WithFront(Record(kGoodFields, 1, "KvSu")), RecordReading::kAbsent},
    Refusal{"TagLowerCase", WithFront(Record(kGoodFields, 1, "kvst")), RecordReading::kAbsent},
    Refusal{"VersionZero", WithFront(Record(kGoodFields, 0)), RecordReading::kBadVersion},
    Refusal{"VersionTwo", WithFront(Record(kGoodFields, 2)), RecordReading::kBadVersion},
    Refusal{"VersionMax", WithFront(Record(kGoodFields, 0xFFFF)), RecordReading::kBadVersion},
    Refusal{"LengthOnePastTheEnd", WithFront(WithCrcFixed(LengthSetTo(kStateAreaSize - 12 + 1))), RecordReading::kBadLength},
    Refusal{"LengthMax", WithFront(LengthSetTo(0xFFFF)), RecordReading::kBadLength},
    Refusal{"LengthLongerThanWritten", WithFront(LengthSetTo(static_cast<uint16_t>(kGoodFields.size() + 1))), RecordReading::kBadChecksum},
    Refusal{"LengthShorterThanWritten", WithFront(LengthSetTo(static_cast<uint16_t>(kGoodFields.size() - 1))), RecordReading::kBadChecksum},
    Refusal{"DataBitFlipped", WithFront(Flipped(Record(kGoodFields), 12)), RecordReading::kBadChecksum},
    Refusal{"CrcBitFlipped", WithFront(Flipped(Record(kGoodFields), kGoodSize - 1)), RecordReading::kBadChecksum},
    Refusal{"CrcZero", WithFront(CrcZeroed(Record(kGoodFields))), RecordReading::kBadChecksum},
    Refusal{"FieldSizePastTheLength", WithFront(Record(Join({Field(19, Bytes{2}), Bytes{1, 5, 0, '1', '2'}}))), RecordReading::kBadFieldLayout},
    Refusal{"FieldHeaderCutShort", WithFront(Record(Join({Field(19, Bytes{2}), Bytes{1, 0}}))), RecordReading::kBadFieldLayout}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST(StateRecord, LengthFillingTheWholeAreaIsRead)
{
    // The largest length that fits: one unknown field takes all of it.
    const size_t length = kStateAreaSize - 12;
    // Field(1, "8") takes 4 bytes and the unknown field's 3-byte header takes 3, so its data is
    // length - 7 bytes and the fields fill the length exactly.
    Bytes fields = Join({Field(1, "8"), Field(0x3F, Bytes(length - 4 - 3, 0xEE))});
    ASSERT_EQ(fields.size(), length);
    CStateRecord read;
    ASSERT_EQ(Read(WithFront(Record(fields)), read), RecordReading::kValid);
    EXPECT_EQ(read.numbers.mem1, "8");
    // Id 0x3F has neither high bit set, so the reader keeps it as a carried field.
    ASSERT_EQ(read.carriedFields.size(), 1u);
    EXPECT_EQ(read.carriedFields[0].data.size(), length - 7);
}

// ---- Fields that are ignored on their own -------------------------------------

struct FieldCase {
    const char* name;
    // Only the field under test changes, so each expectation shows how that one field is read or
    // skipped without disturbing its neighbours.
    Bytes field;  // put between a valid M2 "2" and a valid language English
    std::string mem1;
    std::string result;
    bool saveOnExit;
    bool digitsWindowOpen;
    bool hasPlacement;
};

std::ostream& operator<<(std::ostream& out, const FieldCase& c) { return out << c.name; }

// Left, top, right, bottom as signed 32-bit values in little-endian, cast through uint32_t so
// negatives keep their two's-complement bits.
Bytes Placement(int32_t l, int32_t t, int32_t r, int32_t b)
{
    Bytes data;
    for (int32_t v : {l, t, r, b})
        PutU32(data, static_cast<uint32_t>(v));
    return data;
}

class StateRecordField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(StateRecordField, IsReadOrIgnoredAlone)
{
    const FieldCase& c = GetParam();
    CStateRecord read;
    // Always valid: a field with a bad value is ignored alone, never a reason to refuse the
    // record.
    ASSERT_EQ(Read(WithFront(Record(Join({Field(2, "2"), c.field, Field(19, Bytes{2})}))), read), RecordReading::kValid);
    EXPECT_EQ(read.numbers.mem1, c.mem1);
    EXPECT_EQ(read.numbers.result, c.result);
    EXPECT_EQ(read.settings.SaveOnExit(), c.saveOnExit);
    EXPECT_EQ(read.settings.DigitsWindowOpen(), c.digitsWindowOpen);
    EXPECT_EQ(read.settings.HasDigitsWindowPlacement(), c.hasPlacement);
    // The fields around it are read in every case (unless saving is off).
    EXPECT_EQ(read.numbers.mem2, c.saveOnExit ? "2" : "");
    EXPECT_EQ(read.settings.Language(), LanguageChoice::kEnglish);
}

//                                 field                                    M1     result  save   open   placement
INSTANTIATE_TEST_SUITE_P(Fields, StateRecordField, ::testing::Values(
    FieldCase{"Number",            Field(1, "-12.5"),                         "-12.5", "",    true,  false, false},
    FieldCase{"NumberResult",      Field(3, "0.25"),                          "",     "0.25", true,  false, false},
    FieldCase{"EmptyText",         Field(1, ""),                              "",     "",     true,  false, false},
    FieldCase{"Letters",           Field(1, "12a"),                           "",     "",     true,  false, false},
    FieldCase{"ErrorText",         Field(3, "エラー"),                        "",     "",     true,  false, false},
    FieldCase{"TwoPoints",         Field(1, "1.2.3"),                         "",     "",     true,  false, false},
    FieldCase{"LoneMinus",         Field(1, "-"),                             "",     "",     true,  false, false},
    FieldCase{"LonePoint",         Field(1, "."),                             "",     "",     true,  false, false},
    FieldCase{"PlusSign",          Field(1, "+5"),                            "",     "",     true,  false, false},
    FieldCase{"MinusInside",       Field(1, "5-"),                            "",     "",     true,  false, false},
    FieldCase{"Blank",             Field(1, " 5"),                            "",     "",     true,  false, false},
    FieldCase{"ZeroByteInside",    Field(1, std::string("5\0" "6", 3)),       "",     "",     true,  false, false},
    FieldCase{"ThousandDigits",    Field(1, Repeat('1', 1000)),               "",     "",     true,  false, false},
    FieldCase{"TwoThousandDigits", Field(3, Repeat('9', 2000)),               "",     "",     true,  false, false},
    FieldCase{"TooLongWithPoint",  Field(1, "-" + Repeat('1', 999) + ".5"),   "",     "",     true,  false, false},
    FieldCase{"SaveOff",           Field(16, Bytes{0}),                       "",     "",     false, false, false},
    FieldCase{"SaveTwo",           Field(16, Bytes{2}),                       "",     "",     true,  false, false},
    FieldCase{"SaveTwoBytes",      Field(16, Bytes{0, 0}),                    "",     "",     true,  false, false},
    FieldCase{"WindowOpen",        Field(17, Bytes{1}),                       "",     "",     true,  true,  false},
    FieldCase{"WindowOpenEmpty",   Field(17, Bytes{}),                        "",     "",     true,  false, false},
    FieldCase{"Placement",         Field(18, Placement(0, 0, 10, 10)),        "",     "",     true,  false, true},
    FieldCase{"PlacementShort",    Field(18, Bytes(15, 1)),                   "",     "",     true,  false, false},
    FieldCase{"PlacementLong",     Field(18, Join({Placement(0, 0, 10, 10), Bytes{0}})), "", "", true, false, false},
    FieldCase{"PlacementNoWidth",  Field(18, Placement(10, 0, 10, 10)),       "",     "",     true,  false, false},
    FieldCase{"PlacementUpsideDown", Field(18, Placement(0, 10, 10, 0)),      "",     "",     true,  false, false},
    FieldCase{"UnknownField",      Field(77, Bytes(300, 0xAB)),               "",     "",     true,  false, false},
    FieldCase{"UnknownEmptyField", Field(0, Bytes{}),                         "",     "",     true,  false, false}),
    [](const ::testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.name); });

// The options list's index or a stored value as a choice.
TEST(LanguageChoice, KnownValuesAndAutomaticForAnyOther)
{
    // Stored values 0, 1 and 2 map to automatic, Japanese and English.
    EXPECT_EQ(LanguageChoiceFrom(0), LanguageChoice::kAutomatic);
    EXPECT_EQ(LanguageChoiceFrom(1), LanguageChoice::kJapanese);
    EXPECT_EQ(LanguageChoiceFrom(2), LanguageChoice::kEnglish);
    // 256 + 2 gives automatic, not English, so the value is compared as a whole 32-bit number and
    // not cut to a byte.
    for (int32_t other : {3, 7, -1, 256 + 2, INT32_MIN})
        EXPECT_EQ(LanguageChoiceFrom(other), LanguageChoice::kAutomatic) << other;
}

TEST(StateRecord, LanguageOutOfRangeIsAutomatic)
{
    // A language byte out of range makes the language automatic but never makes the record
    // invalid.
    for (uint8_t value : {3, 255}) {
        CStateRecord read;
        ASSERT_EQ(Read(WithFront(Record(Field(19, Bytes{value}))), read), RecordReading::kValid);
        EXPECT_EQ(read.settings.Language(), LanguageChoice::kAutomatic) << int(value);
    }
}

// Field 20, the angle unit: 1 is radians; 0, no field, and anything that
// does not hold are degrees.
TEST(StateRecord, AngleUnitField)
{
    // Field data and the angle unit it must give.
    struct Case { Bytes data; EAngleUnit unit; };
    // Only the single byte 1 means radians; 2, two bytes or no data leave degrees.
    for (const Case& c : {Case{Bytes{1}, EAngleUnit::Radians}, Case{Bytes{0}, EAngleUnit::Degrees},
                          Case{Bytes{2}, EAngleUnit::Degrees}, Case{Bytes{1, 0}, EAngleUnit::Degrees},
                          Case{Bytes{}, EAngleUnit::Degrees}}) {
        CStateRecord read;
        ASSERT_EQ(Read(WithFront(Record(Join({Field(20, c.data), Field(19, Bytes{2})}))), read), RecordReading::kValid);
        EXPECT_EQ(read.settings.AngleUnit(), c.unit) << c.data.size();
        // Field 19 comes after field 20, so a rejected angle value must not stop reading.
        EXPECT_EQ(read.settings.Language(), LanguageChoice::kEnglish);  // the field after it is read
        // Field 20 is a known id, so it is applied and never kept as a carried field.
        EXPECT_TRUE(read.carriedFields.empty());  // a known field, not carried
    }
    // A record with no field 20 reads as degrees.
    CStateRecord none;
    ASSERT_EQ(Read(WithFront(Record(Field(19, Bytes{2}))), none), RecordReading::kValid);
    EXPECT_EQ(none.settings.AngleUnit(), EAngleUnit::Degrees);
}

// Radians alone are something to keep; the record says so in field 20,
// which has neither the needed nor the unsafe-to-copy bit, so a program
// that does not know it carries it.
TEST(StateRecord, RadiansAloneWriteARecordWithField20)
{
    CStateRecord state;
    state.settings.SetAngleUnit(EAngleUnit::Radians);
    Area area = Zeros();
    // Radians alone is not the start-up state, so a record is written even with no numbers.
    ASSERT_TRUE(WriteStateRecord(state, area.data()));
    EXPECT_EQ(std::memcmp(area.data(), "KvSt", 4), 0);
    const Bytes field = Field(20, Bytes{1});
    // The field's bytes are 20, 1, 0, 1 anywhere in the area; its position among the others is not
    // checked here.
    EXPECT_NE(std::search(area.begin(), area.end(), field.begin(), field.end()), area.end());
    // 20 is 0x14, and 0x14 & 0xC0 is 0: neither the needed bit 0x80 nor the unsafe-to-copy bit
    // 0x40.
    EXPECT_EQ(20 & 0xC0, 0);
}

// Field 21, always on top: only a single byte 1 turns it on; anything else
// leaves it off and the rest of the record read.
TEST(StateRecord, AlwaysOnTopIsOnlyASingleOne)
{
    struct Case {
        Bytes data;
        bool onTop;
    };
    // Only {1} turns it on; 0, 2, no data and two bytes all leave it off.
    const Case cases[] = {{Bytes{1}, true}, {Bytes{0}, false}, {Bytes{2}, false}, {Bytes{}, false}, {Bytes{1, 1}, false}};
    for (const Case& c : cases) {
        CStateRecord read;
        // Field 21 is placed after M1, so M1 is expected whatever the on-top data.
        ASSERT_EQ(Read(WithFront(Record(Join({Field(1, "4"), Field(21, c.data)}))), read), RecordReading::kValid);
        EXPECT_EQ(read.settings.AlwaysOnTop(), c.onTop) << c.data.size();
        EXPECT_EQ(read.numbers.mem1, "4");
    }
}

// On, it is the record's last field of ours and alone keeps a record of an
// otherwise fresh run; off, the record is as a run before the field wrote.
TEST(StateRecord, AlwaysOnTopIsWrittenOnlyWhenOn)
{
    CStateRecord state;
    state.settings.SetAlwaysOnTop(true);
    Area area = Zeros();
    ASSERT_TRUE(WriteStateRecord(state, area.data()));
    // Field 21 follows 19; without numbers the record is just the four settings fields.
    const Bytes on = Record(Join({Field(16, Bytes{1}), Field(17, Bytes{0}), Field(19, Bytes{0}), Field(21, Bytes{1})}));
    EXPECT_TRUE(std::equal(on.begin(), on.end(), area.begin()));
    CStateRecord read;
    ASSERT_EQ(Read(area, read), RecordReading::kValid);
    EXPECT_TRUE(read.settings.AlwaysOnTop());

    state.settings.SetAlwaysOnTop(false);
    // The area still holds the record written above; with on-top off, the state is the start-up
    // one again.
    ASSERT_TRUE(WriteStateRecord(state, area.data()));
    // The earlier record is zeroed, leaving the area as a run that never turned the setting on
    // would have it.
    EXPECT_TRUE(std::all_of(area.begin(), area.end(), [](uint8_t b) { return b == 0; }));
}

TEST(StateRecord, SaveOffInTheRecordDropsItsNumbers)
{
    CStateRecord read;
    // Numbers come before the save field, and the save-off flag still drops them once the record
    // is read.
    ASSERT_EQ(Read(WithFront(Record(Join({Field(1, "5"), Field(3, "6"), Field(16, Bytes{0})}))), read),
              RecordReading::kValid);
    EXPECT_TRUE(read.numbers.IsEmpty());
    EXPECT_FALSE(read.settings.SaveOnExit());
}

// ---- The bytes around the record ----------------------------------------------

TEST(StateRecordWrite, BytesAfterTheRecordStayAsRead)
{
    // Zeros where the record goes, someone's bytes from offset 3200 on.
    Area before = Pattern(9);
    // The first 3200 bytes are zero, so the record has room; from 3200 on the bytes are not the
    // record's.
    std::fill(before.begin(), before.begin() + 3200, 0);
    Area area = before;
    // By the layout traced above, 3 × 1004 bytes of numbers, 12 of settings and 12 of header and
    // CRC: 3036 bytes, ending before offset 3200.
    CStateRecord state = Numbers(kLongest, kLongest, kLongest);  // the longest record, some 3070 bytes
    ASSERT_TRUE(WriteStateRecord(state, area.data()));
    // The writer touches no byte past its record's end, even when its record is long.
    EXPECT_TRUE(std::equal(area.begin() + 3200, area.end(), before.begin() + 3200));
    CStateRecord read;
    EXPECT_EQ(Read(area, read), RecordReading::kValid);
    EXPECT_EQ(read.numbers.result, kLongest);
}

TEST(StateRecordWrite, ShorterRecordZerosTheRestOfTheEarlierOne)
{
    Area area = Pattern(4);
    // Two fields of 999 nines: 12 + 2 × 1002 = 2016 bytes written over the pattern.
    Bytes earlier = Record(Join({Field(1, kNines), Field(2, kNines)}));
    std::copy(earlier.begin(), earlier.end(), area.begin());
    const Area before = area;

    // Writes the 29-byte record of the layout test over the 2016-byte one.
    ASSERT_TRUE(WriteStateRecord(Numbers("1", "", ""), area.data()));
    const size_t written = Record(Join({Field(1, "1"), Field(16, Bytes{1}), Field(17, Bytes{0}), Field(19, Bytes{0})})).size();
    // Bytes from 29 to 2016 held the earlier record and must be zero, so none of its data stays
    // behind.
    EXPECT_TRUE(std::all_of(area.begin() + written, area.begin() + earlier.size(), [](uint8_t b) { return b == 0; }))
        << "the earlier record's nines are left on disk";
    // Past the earlier record's end the pattern is untouched, because the valid earlier record
    // said where it ended.
    EXPECT_TRUE(std::equal(area.begin() + earlier.size(), area.end(), before.begin() + earlier.size()));
}

TEST(StateRecordWrite, StartUpStateClearsTheEarlierRecordOnly)
{
    Area area = Pattern(5);
    // An 18-byte record: 12 of header and CRC plus 6 of field.
    Bytes earlier = Record(Field(1, "123"));
    std::copy(earlier.begin(), earlier.end(), area.begin());
    const Area before = area;
    // Nothing to keep, so no record is written; only the earlier record's 18 bytes are cleared.
    ASSERT_TRUE(WriteStateRecord(CStateRecord(), area.data()));
    EXPECT_TRUE(std::all_of(area.begin(), area.begin() + earlier.size(), [](uint8_t b) { return b == 0; }));
    EXPECT_TRUE(std::equal(area.begin() + earlier.size(), area.end(), before.begin() + earlier.size()));
}

// Areas that are not ours: nothing is written, every byte stays.
struct NotOurs {
    const char* name;
    Area area;
};

std::ostream& operator<<(std::ostream& out, const NotOurs& c) { return out << c.name; }

// A single 0x41 among zeros, to show one non-zero byte inside the record's span is enough for the
// writer to refuse.
Area ZerosThenByteAt(size_t at)
{
    Area area = Zeros();
    area[at] = 0x41;
    return area;
}

class StateRecordNotOurs : public ::testing::TestWithParam<NotOurs> {};

TEST_P(StateRecordNotOurs, IsLeftAlone)
{
    Area area = GetParam().area;
    // The writer returns false and must not change even one byte.
    EXPECT_FALSE(WriteStateRecord(Numbers("5", "", ""), area.data()));
    EXPECT_EQ(area, GetParam().area);
}

// Pattern bytes without a tag; a stray byte at offset 20, inside the 28-byte record; a valid
// record of version 2; an empty 12-byte record followed by foreign bytes that a longer record
// would overwrite; and a record with id 0x90, whose 0x80 bit marks it needed and unknown.
INSTANTIATE_TEST_SUITE_P(Areas, StateRecordNotOurs, ::testing::Values(
    NotOurs{"ForeignBytes", Pattern(1)},
    NotOurs{"OneByteWhereTheRecordGoes", ZerosThenByteAt(20)},
    NotOurs{"ValidLaterVersion", WithFront(Record(Field(1, "9"), 2), Pattern(2))},
    NotOurs{"GrowingIntoForeignBytes", WithFront(Record(Bytes{}), Pattern(6))},
    NotOurs{"NeededFieldUnknown", WithFront(Record(Field(0x90, Bytes{1})), Pattern(7))}),
    [](const ::testing::TestParamInfo<NotOurs>& info) { return std::string(info.param.name); });

TEST(StateRecordWrite, ByteJustAfterTheRecordDoesNotStopIt)
{
    // The record Numbers("5") writes: 12 + 16 = 28 bytes, so offset 28 is the first byte after it.
    const size_t size = Record(Join({Field(1, "5"), Field(16, Bytes{1}), Field(17, Bytes{0}), Field(19, Bytes{0})})).size();
    Area area = ZerosThenByteAt(size);
    // A non-zero byte just past the end does not block the write and is left as it was.
    EXPECT_TRUE(WriteStateRecord(Numbers("5", "", ""), area.data()));
    EXPECT_EQ(area[size], 0x41);
}

bool ZerosFrom(const Area& area, size_t from)
{
    return std::all_of(area.begin() + from, area.end(), [](uint8_t b) { return b == 0; });
}

TEST(StateRecordWrite, DamagedRecordIsRewrittenWhole)
{
    // A hostile record: random bytes after a valid tag, its length and
    // checksum anything. It is ours (the tag), and where it ends cannot be
    // known: the new record replaces it and the rest of the area is zeroed.
    std::mt19937 random(19);
    for (int round = 0; round < 200; ++round) {
        Area area;
        for (uint8_t& b : area)
            b = static_cast<uint8_t>(random());
        // The tag marks the area as the record's own, so the writer may replace it even though its
        // length cannot be trusted.
        std::memcpy(area.data(), "KvSt", 4);
        CStateRecord read;
        // Random length and CRC bytes are expected to fail one check or another, and reading must
        // still give the defaults.
        ASSERT_NE(Read(area, read), RecordReading::kValid);
        ExpectDefaults(read);

        ASSERT_TRUE(WriteStateRecord(Numbers("42", "", ""), area.data()));
        ASSERT_EQ(Read(area, read), RecordReading::kValid);
        EXPECT_EQ(read.numbers.mem1, "42");
        // The new record ends at 8 + length + 4, with length from bytes 6 and 7; everything from
        // there on is zeroed because the damaged record's real end is unknown.
        EXPECT_TRUE(ZerosFrom(area, 8 + (area[6] | area[7] << 8) + 4));
    }
}

// A damaged record over someone's bytes, then two runs: the first with what
// it has to keep, the second keeping the largest record there is. Neither
// save may be refused, and the second must read back whole.
struct DamagedCase {
    const char* name;
    Bytes front;
    bool firstKeepsNumbers;
};

std::ostream& operator<<(std::ostream& out, const DamagedCase& c) { return out << c.name; }

class StateRecordDamaged : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(StateRecordDamaged, IsReplacedAndNeverStopsLaterSaves)
{
    // The damaged record lies over Pattern(8), so foreign-looking bytes follow it.
    Area area = WithFront(GetParam().front, Pattern(8));
    CStateRecord read;
    ASSERT_NE(Read(area, read), RecordReading::kValid);

    // The first write keeps either one number or nothing.
    const CStateRecord first = GetParam().firstKeepsNumbers ? Numbers("5", "", "") : CStateRecord();
    ASSERT_TRUE(WriteStateRecord(first, area.data()));
    if (GetParam().firstKeepsNumbers) {
        ASSERT_EQ(Read(area, read), RecordReading::kValid);
        EXPECT_EQ(read.numbers.mem1, "5");
        EXPECT_TRUE(ZerosFrom(area, 8 + (area[6] | area[7] << 8) + 4));
    } else {
        // With nothing to keep the whole area is zeroed, pattern bytes included, since the damaged
        // record gives no reliable end.
        EXPECT_EQ(area, Zeros());  // nothing to keep: no record, and nothing of the damaged one
    }

    const CStateRecord second = Numbers(kLongest, kLongest, kLongest);
    // The first write left zeros after its record, so the longest record can still be written and
    // is not refused for overwriting foreign bytes.
    ASSERT_TRUE(WriteStateRecord(second, area.data()));
    ASSERT_EQ(Read(area, read), RecordReading::kValid);
    EXPECT_EQ(read.numbers.mem2, kLongest);
    EXPECT_EQ(read.numbers.result, kLongest);
}

// The real record is 2016 bytes of nines, but its length field is overwritten, so the CRC fails
// and 2004 bytes past the claimed end still hold its data.
Bytes LongRecordWithLength(uint16_t length)
{
    Bytes record = Record(Join({Field(1, kNines), Field(2, kNines)}));
    record[6] = uint8_t(length);
    record[7] = uint8_t(length >> 8);
    return record;
}

//                                                                                               first keeps numbers
INSTANTIATE_TEST_SUITE_P(Records, StateRecordDamaged, ::testing::Values(
    DamagedCase{"LengthMaxNothingToKeep",         LengthSetTo(0xFFFF),                                false},
    DamagedCase{"LengthMaxWithNumbers",           LengthSetTo(0xFFFF),                                true},
    DamagedCase{"LengthOnePastTheEnd",            LengthSetTo(kStateAreaSize - 12 + 1),               false},
    DamagedCase{"LengthCutShortNothingToKeep",    LongRecordWithLength(10),                           false},
    DamagedCase{"LengthCutShortWithNumbers",      LongRecordWithLength(10),                           true},
    DamagedCase{"ChecksumWrong",                  Flipped(Record(kGoodFields), kGoodSize - 1),        false},
    DamagedCase{"HeaderOnly",                     Bytes{'K', 'v', 'S', 't', 1, 0, 0xFF, 0xFF},         false}),
    [](const ::testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

// ---- Fields of later versions -----------------------------------------------

// A record of this version from a later program: M1, an unknown field, the
// language. What becomes of the unknown field, by its id's bits.
struct LaterField {
    const char* name;
    uint8_t id;
    RecordReading reading;
    bool carried;  // into the record written by this program
};

std::ostream& operator<<(std::ostream& out, const LaterField& c) { return out << c.name; }

class StateRecordLaterField : public ::testing::TestWithParam<LaterField> {};

TEST_P(StateRecordLaterField, IsCarriedDroppedOrKeepsTheRecord)
{
    const LaterField& c = GetParam();
    // The data holds a zero byte, so a carried field is shown to be copied as raw bytes and not as
    // text.
    const Bytes unknown = Field(c.id, Bytes{0xDE, 0xAD, 0x00, 0xBE});
    // M1 "7", the unknown field, then language English, over a zero area.
    const Area before = WithFront(Record(Join({Field(1, "7"), unknown, Field(19, Bytes{2})})));
    CStateRecord read;
    ASSERT_EQ(Read(before, read), c.reading);
    // Only a needed unknown field makes the record unreadable; then the writer may not replace it.
    if (c.reading != RecordReading::kValid) {
        // Nothing is taken from the record; it stays as it is, and saying so
        // when there is something to keep.
        ExpectDefaults(read);
        Area area = before;
        // Nothing to keep: the write succeeds and the record is left intact.
        EXPECT_TRUE(WriteStateRecord(CStateRecord(), area.data()));
        EXPECT_EQ(area, before);
        // Something to keep: the write is refused, so the later version's record is never lost.
        EXPECT_FALSE(WriteStateRecord(Numbers("8", "", ""), area.data()));
        EXPECT_EQ(area, before);
        return;
    }
    EXPECT_EQ(read.numbers.mem1, "7");
    EXPECT_EQ(read.carriedFields.size(), c.carried ? 1u : 0u);

    // This program changes M1 and writes the record anew.
    read.numbers.mem1 = "9";
    Area area = before;
    ASSERT_TRUE(WriteStateRecord(read, area.data()));
    const Bytes ours = Join({Field(1, "9"), Field(16, Bytes{1}), Field(17, Bytes{0}), Field(19, Bytes{2})});
    // Carried fields are written after all of this program's own fields, field 19 included.
    const Bytes expected = Record(c.carried ? Join({ours, unknown}) : ours);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), area.begin()));
    EXPECT_TRUE(ZerosFrom(area, expected.size()));  // nothing of the earlier record is left
}

//                                                                  reading                        carried
INSTANTIATE_TEST_SUITE_P(Ids, StateRecordLaterField, ::testing::Values(
    LaterField{"IdZero",                 0x00, RecordReading::kValid,         true},
    LaterField{"SkippableCopyable",      0x20, RecordReading::kValid,         true},
    LaterField{"HighestCopyable",        0x3F, RecordReading::kValid,         true},
    LaterField{"UnsafeToCopy",           0x40, RecordReading::kValid,         false},
    LaterField{"UnsafeToCopyHighest",    0x7F, RecordReading::kValid,         false},
    LaterField{"Needed",                 0x80, RecordReading::kUnknownNeeded, false},
    LaterField{"NeededUnsafeToCopy",     0xC8, RecordReading::kUnknownNeeded, false},
    LaterField{"NeededHighest",          0xFF, RecordReading::kUnknownNeeded, false}),
    [](const ::testing::TestParamInfo<LaterField>& info) { return std::string(info.param.name); });

TEST(StateRecordCarried, KeptInOrderWithSaveOffAndWithNothingElseToKeep)
{
    // Two fields with the same id and one empty field, to show order, duplicates and empty data
    // are all kept.
    const Bytes unknown = Join({Field(0x21, Bytes{1, 2, 3}), Field(0x20, Bytes{}), Field(0x21, Bytes{4})});
    for (bool save : {true, false}) {
        CStateRecord read;
        // A bool in the byte list becomes 1 or 0, the value field 16 stores.
        const Area before = WithFront(Record(Join({Field(3, "6"), unknown, Field(16, Bytes{save})})));
        ASSERT_EQ(Read(before, read), RecordReading::kValid);
        ASSERT_EQ(read.carriedFields.size(), 3u);
        // A run that ends with nothing of its own to keep still keeps them.
        CStateRecord state;
        state.settings.SetSaveOnExit(save);
        // Only the carried fields are copied; the state has no numbers, so a write still happens
        // just to keep them.
        state.carriedFields = read.carriedFields;
        Area area = before;
        ASSERT_TRUE(WriteStateRecord(state, area.data()));
        CStateRecord again;
        ASSERT_EQ(Read(area, again), RecordReading::kValid) << save;
        EXPECT_EQ(again.carriedFields, read.carriedFields) << save;
        // The numbers of the first record are not carried, and the state passed to the writer held
        // none.
        EXPECT_TRUE(again.numbers.IsEmpty());
    }
}

TEST(StateRecordCarried, LastFieldsThatDoNotFitAreLeftOut)
{
    // Ours take some 3070 bytes; of two carried fields of 400 bytes only the
    // first still fits the area.
    CStateRecord state = Numbers(kLongest, kLongest, kLongest);
    // Ours take 3036 bytes; the first carried field adds 403, the second 603.
    state.carriedFields = {CKeptField{0x22, Bytes(400, 0x11)}, CKeptField{0x23, Bytes(600, 0x22)},
                           CKeptField{0x24, Bytes(1, 0x33)}};
    Area area = Zeros();
    ASSERT_TRUE(WriteStateRecord(state, area.data()));
    CStateRecord read;
    ASSERT_EQ(Read(area, read), RecordReading::kValid);
    EXPECT_EQ(read.numbers.result, kLongest);
    ASSERT_EQ(read.carriedFields.size(), 1u);
    // Only the field with id 0x22 is read back; the 600-byte and 1-byte fields after it are not.
    EXPECT_EQ(read.carriedFields[0].id, 0x22);

    // A field given with a known id or a bit that forbids copying is never
    // written as a carried one.
    state = CStateRecord();
    // Id 1 is a known field, 0x41 has the unsafe-to-copy bit and 0x81 the needed bit.
    state.carriedFields = {CKeptField{1, Bytes{'5'}}, CKeptField{0x41, Bytes{1}}, CKeptField{0x81, Bytes{1}}};
    area = Zeros();
    ASSERT_TRUE(WriteStateRecord(state, area.data()));
    // None is written, and with nothing else to keep the area stays all zero.
    EXPECT_EQ(area, Zeros());
}

TEST(StateRecord, RandomBodiesWithAValidChecksumAreReadSafely)
{
    // Whatever the fields hold, reading stays inside the area and gives
    // only number texts (the sanitizer build checks the reads).
    std::mt19937 random(1919);
    for (int round = 0; round < 2000; ++round) {
        // Bodies of 0 to 599 bytes, always under the 16-bit length limit.
        Bytes fields(random() % 600);
        for (uint8_t& b : fields)
            b = static_cast<uint8_t>(random() % 4 == 0 ? random() % 20 : random());
        CStateRecord read;
        RecordReading reading = Read(WithFront(Record(fields)), read);
        // Record builds a valid tag, version, length and CRC, so only the field checks can refuse.
        ASSERT_TRUE(reading == RecordReading::kValid || reading == RecordReading::kBadFieldLayout ||
                    reading == RecordReading::kUnknownNeeded);
        // Whatever the reading, a number text is either empty or one that IsKeptNumberText
        // accepts.
        for (const std::string* text : {&read.numbers.mem1, &read.numbers.mem2, &read.numbers.result})
            EXPECT_TRUE(text->empty() || IsKeptNumberText(*text)) << *text;
    }
}

// ---- Two copies saving one file ---------------------------------------------

// What each copy read, what this one holds at exit, what the file holds
// now (the other copy saved meanwhile), and what is written.
struct MergeCase {
    const char* name;
    // The record this copy read at start-up.
    CStateRecord read;
    // What this copy holds at exit.
    CStateRecord ours;
    // What the file holds when this copy saves, after the other copy's save.
    CStateRecord current;
    CStateRecord merged;
};

std::ostream& operator<<(std::ostream& out, const MergeCase& c) { return out << c.name; }

// Takes the state by value, applies change to the copy and returns it; a captureless lambda
// converts to the function pointer.
CStateRecord With(CStateRecord state, void (*change)(CStateRecord&))
{
    change(state);
    return state;
}

// The default state: no numbers, no carried fields, default settings.
const CStateRecord kEmpty;
// The start-up state shared by both copies in most cases.
const CStateRecord kStart = Numbers("1", "2", "3");

class StateRecordMerge : public ::testing::TestWithParam<MergeCase> {};

TEST_P(StateRecordMerge, TakesOnlyWhatThisRunChanged)
{
    const MergeCase& c = GetParam();
    // A value this copy changed since reading, in ours, wins; a value it left alone comes from
    // current, so the other copy's changes survive.
    const CStateRecord merged = MergeStateRecords(c.read, c.ours, c.current);
    EXPECT_EQ(merged.numbers.mem1, c.merged.numbers.mem1);
    EXPECT_EQ(merged.numbers.mem2, c.merged.numbers.mem2);
    EXPECT_EQ(merged.numbers.result, c.merged.numbers.result);
    EXPECT_TRUE(merged.settings == c.merged.settings);
    EXPECT_EQ(merged.carriedFields, c.merged.carriedFields);
}

// When both changed one memory ours wins; a memory the other cleared, or left empty by an empty
// save, stays empty; save off on either side gives a state without numbers; language, placement
// and carried fields follow the same rule as the numbers.
INSTANTIATE_TEST_SUITE_P(Cases, StateRecordMerge, ::testing::Values(
    MergeCase{"NoOtherSave", kStart, Numbers("5", "2", "6"), kStart, Numbers("5", "2", "6")},
    MergeCase{"EachChangedAnotherMemory", kStart, Numbers("5", "2", "3"), Numbers("1", "7", "3"), Numbers("5", "7", "3")},
    MergeCase{"BothChangedOneMemory", kStart, Numbers("5", "2", "3"), Numbers("9", "2", "3"), Numbers("5", "2", "3")},
    MergeCase{"OtherClearedAMemoryWeLeftAlone", kStart, Numbers("1", "2", "8"), Numbers("", "2", "3"), Numbers("", "2", "8")},
    MergeCase{"OtherSavedNothingAtAll", kStart, Numbers("1", "2", "8"), kEmpty, Numbers("", "", "8")},
    MergeCase{"FromNoFileBothKeptNumbers", kEmpty, Numbers("4", "", ""), Numbers("", "6", ""), Numbers("4", "6", "")},
    MergeCase{"OtherChoseALanguage", kEmpty, Numbers("4", "", ""),
              With(kEmpty, [](CStateRecord& s) { s.settings.SetLanguage(LanguageChoice::kEnglish); }),
              With(Numbers("4", "", ""), [](CStateRecord& s) { s.settings.SetLanguage(LanguageChoice::kEnglish); })},
    MergeCase{"OurLanguageOverTheirs",
              kStart,
              With(kStart, [](CStateRecord& s) { s.settings.SetLanguage(LanguageChoice::kJapanese); }),
              With(kStart, [](CStateRecord& s) { s.settings.SetLanguage(LanguageChoice::kEnglish); }),
              With(kStart, [](CStateRecord& s) { s.settings.SetLanguage(LanguageChoice::kJapanese); })},
    MergeCase{"OtherTurnedKeepingOff", kStart, kStart,
              With(kEmpty, [](CStateRecord& s) { s.settings.SetSaveOnExit(false); }),
              With(kEmpty, [](CStateRecord& s) { s.settings.SetSaveOnExit(false); })},
    MergeCase{"WeTurnedKeepingOff", kStart,
              With(kStart, [](CStateRecord& s) { s.settings.SetSaveOnExit(false); }),
              Numbers("1", "9", "3"),
              With(kEmpty, [](CStateRecord& s) { s.settings.SetSaveOnExit(false); })},
    MergeCase{"OtherMovedTheDigitsWindow", kStart, Numbers("5", "2", "3"),
              With(kStart, [](CStateRecord& s) { s.settings.SetDigitsWindowPlacement(kPlacement); }),
              With(Numbers("5", "2", "3"), [](CStateRecord& s) { s.settings.SetDigitsWindowPlacement(kPlacement); })},
    MergeCase{"LaterVersionsFieldComesFromTheFile", kStart, Numbers("5", "2", "3"),
              With(kStart, [](CStateRecord& s) { s.carriedFields = {CKeptField{0x30, Bytes{7, 7}}}; }),
              With(Numbers("5", "2", "3"), [](CStateRecord& s) { s.carriedFields = {CKeptField{0x30, Bytes{7, 7}}}; })}),
    [](const ::testing::TestParamInfo<MergeCase>& info) { return std::string(info.param.name); });

}  // namespace
