#include "StateRecord.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include "Crc32.h"

namespace {

constexpr uint8_t kTag[4] = {'K', 'v', 'S', 't'};
constexpr size_t kHeaderSize = 8;  // tag, version, length
constexpr size_t kCrcSize = 4;
constexpr size_t kFieldHeaderSize = 3;  // id, size
constexpr size_t kMaxFieldsLength = kStateAreaSize - kHeaderSize - kCrcSize;

// The bits of an id that tell a program that does not know it what to do.
constexpr uint8_t kFieldNeeded = 0x80;
constexpr uint8_t kFieldUnsafeToCopy = 0x40;

enum FieldId : uint8_t {
    kFieldMem1 = 1,
    kFieldMem2 = 2,
    kFieldResult = 3,
    kFieldSaveOnExit = 16,
    kFieldDigitsWindowOpen = 17,
    kFieldDigitsWindowPlacement = 18,
    kFieldLanguage = 19,
    kFieldAngleUnit = 20,
    kFieldAlwaysOnTop = 21,
};

uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

uint32_t ReadU32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

void AppendU16(std::vector<uint8_t>& out, uint16_t value)
{
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void AppendU32(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

void AppendField(std::vector<uint8_t>& out, uint8_t id, const uint8_t* data, size_t size)
{
    out.push_back(id);
    AppendU16(out, static_cast<uint16_t>(size));
    out.insert(out.end(), data, data + size);
}

void AppendNumberField(std::vector<uint8_t>& out, FieldId id, const std::string& text)
{
    if (!IsKeptNumberText(text)) return;  // empty, or nothing a register holds
    AppendField(out, id, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

void AppendFlagField(std::vector<uint8_t>& out, FieldId id, bool flag)
{
    const uint8_t value = flag ? 1 : 0;
    AppendField(out, id, &value, 1);
}

bool HasTag(const uint8_t* area) { return std::memcmp(area, kTag, sizeof kTag) == 0; }

// The size of the record at the front of area as its length field gives
// it, or 0 when that runs past the area.
size_t DeclaredRecordSize(const uint8_t* area)
{
    const size_t length = ReadU16(area + 6);
    return length <= kMaxFieldsLength ? kHeaderSize + length + kCrcSize : 0;
}

bool ChecksumHolds(const uint8_t* area, size_t recordSize)
{
    const size_t covered = recordSize - kCrcSize;
    return Crc32(area, covered) == ReadU32(area + covered);
}

bool IsKnownField(uint8_t id)
{
    switch (id) {
    case kFieldMem1:
    case kFieldMem2:
    case kFieldResult:
    case kFieldSaveOnExit:
    case kFieldDigitsWindowOpen:
    case kFieldDigitsWindowPlacement:
    case kFieldLanguage:
    case kFieldAngleUnit:
    case kFieldAlwaysOnTop: return true;
    default: return false;
    }
}

// Whether a writer that does not know a field of this id copies it.
bool IsCopied(const CKeptField& field) { return !IsKnownField(field.id) && !(field.id & (kFieldNeeded | kFieldUnsafeToCopy)); }

// Reads one field into state: a known id's value (data that does not hold
// leaves the default), or an unknown field that may be copied.
void ReadField(uint8_t id, const uint8_t* data, size_t size, CStateRecord& state)
{
    auto readNumber = [&](std::string& target) {
        std::string text(reinterpret_cast<const char*>(data), size);
        if (IsKeptNumberText(text)) target = text;
    };
    auto readFlag = [&](void (CKeptSettings::*set)(bool)) {
        if (size == 1 && data[0] <= 1) (state.settings.*set)(data[0] == 1);
    };
    switch (id) {
    case kFieldMem1: readNumber(state.numbers.mem1); break;
    case kFieldMem2: readNumber(state.numbers.mem2); break;
    case kFieldResult: readNumber(state.numbers.result); break;
    case kFieldSaveOnExit: readFlag(&CKeptSettings::SetSaveOnExit); break;
    case kFieldDigitsWindowOpen: readFlag(&CKeptSettings::SetDigitsWindowOpen); break;
    case kFieldDigitsWindowPlacement:
        if (size == 16) {
            WindowRect rect;
            rect.left = static_cast<int32_t>(ReadU32(data));
            rect.top = static_cast<int32_t>(ReadU32(data + 4));
            rect.right = static_cast<int32_t>(ReadU32(data + 8));
            rect.bottom = static_cast<int32_t>(ReadU32(data + 12));
            state.settings.SetDigitsWindowPlacement(rect);  // keeps only a rectangle with an inside
        }
        break;
    case kFieldLanguage:
        if (size == 1 && data[0] <= static_cast<uint8_t>(LanguageChoice::kEnglish))
            state.settings.SetLanguage(static_cast<LanguageChoice>(data[0]));
        break;
    case kFieldAngleUnit:
        if (size == 1 && data[0] <= 1) state.settings.SetAngleUnit(data[0] == 1 ? EAngleUnit::Radians : EAngleUnit::Degrees);
        break;
    case kFieldAlwaysOnTop: readFlag(&CKeptSettings::SetAlwaysOnTop); break;
    default:  // a field of a later version
        if (!(id & kFieldUnsafeToCopy)) state.carriedFields.push_back(CKeptField{id, std::vector<uint8_t>(data, data + size)});
        break;
    }
}

// The record's bytes for state: empty when there is nothing to keep.
std::vector<uint8_t> EncodeRecord(const CStateRecord& state)
{
    std::vector<uint8_t> fields;
    const CKeptSettings& settings = state.settings;
    if (settings.SaveOnExit()) {
        AppendNumberField(fields, kFieldMem1, state.numbers.mem1);
        AppendNumberField(fields, kFieldMem2, state.numbers.mem2);
        AppendNumberField(fields, kFieldResult, state.numbers.result);
    }
    if (fields.empty() && settings.IsDefault() && std::none_of(state.carriedFields.begin(), state.carriedFields.end(), IsCopied))
        return {};

    AppendFlagField(fields, kFieldSaveOnExit, settings.SaveOnExit());
    AppendFlagField(fields, kFieldDigitsWindowOpen, settings.DigitsWindowOpen());
    if (settings.HasDigitsWindowPlacement()) {
        const WindowRect& rect = settings.DigitsWindowPlacement();
        std::vector<uint8_t> data;
        for (int32_t value : {rect.left, rect.top, rect.right, rect.bottom}) AppendU32(data, static_cast<uint32_t>(value));
        AppendField(fields, kFieldDigitsWindowPlacement, data.data(), data.size());
    }
    const uint8_t language = static_cast<uint8_t>(settings.Language());
    AppendField(fields, kFieldLanguage, &language, 1);
    // Degrees, the default, need no field: records of earlier versions read the same.
    if (settings.AngleUnit() == EAngleUnit::Radians) {
        const uint8_t radians = 1;
        AppendField(fields, kFieldAngleUnit, &radians, 1);
    }
    // Only when on: a record without it reads as off, and one of a run that
    // never pinned the window keeps the layout it always had.
    if (settings.AlwaysOnTop()) AppendFlagField(fields, kFieldAlwaysOnTop, true);
    // Ours fit (at most 3 x 1004 + 39 bytes); carried fields follow as far
    // as they fit, in their order.
    for (const CKeptField& field : state.carriedFields) {
        if (!IsCopied(field)) continue;
        if (field.data.size() > kMaxFieldsLength - fields.size() ||
            kFieldHeaderSize > kMaxFieldsLength - fields.size() - field.data.size())
            break;
        AppendField(fields, field.id, field.data.data(), field.data.size());
    }

    std::vector<uint8_t> record(kTag, kTag + sizeof kTag);
    AppendU16(record, kStateRecordVersion);
    AppendU16(record, static_cast<uint16_t>(fields.size()));  // at most kMaxFieldsLength
    record.insert(record.end(), fields.begin(), fields.end());
    AppendU32(record, Crc32(record.data(), record.size()));
    return record;
}

}  // namespace

RecordReading ReadStateRecord(const uint8_t* area, CStateRecord& state)
{
    state = CStateRecord();
    if (!HasTag(area)) return RecordReading::kAbsent;
    if (ReadU16(area + 4) != kStateRecordVersion) return RecordReading::kBadVersion;
    const size_t recordSize = DeclaredRecordSize(area);
    if (recordSize == 0) return RecordReading::kBadLength;
    if (!ChecksumHolds(area, recordSize)) return RecordReading::kBadChecksum;

    // Walk the fields once to check their layout, then read them, so a
    // record that does not hold changes nothing.
    const uint8_t* fields = area + kHeaderSize;
    const size_t length = recordSize - kHeaderSize - kCrcSize;
    bool unknownNeeded = false;
    for (size_t at = 0; at < length;) {
        if (length - at < kFieldHeaderSize) return RecordReading::kBadFieldLayout;
        const size_t size = ReadU16(fields + at + 1);
        if (length - at - kFieldHeaderSize < size) return RecordReading::kBadFieldLayout;
        if ((fields[at] & kFieldNeeded) && !IsKnownField(fields[at])) unknownNeeded = true;
        at += kFieldHeaderSize + size;
    }
    if (unknownNeeded) return RecordReading::kUnknownNeeded;
    for (size_t at = 0; at < length;) {
        const size_t size = ReadU16(fields + at + 1);
        ReadField(fields[at], fields + at + kFieldHeaderSize, size, state);
        at += kFieldHeaderSize + size;
    }
    if (!state.settings.SaveOnExit()) state.numbers = CKeptNumbers();
    return RecordReading::kValid;
}

bool WriteStateRecord(const CStateRecord& state, uint8_t* area)
{
    const std::vector<uint8_t> record = EncodeRecord(state);

    // The bytes at the front that are ours to overwrite: none without the
    // tag, the earlier record's, or all of them when it is damaged (its
    // length or checksum does not hold, so its end is unknown).
    size_t earlier = 0;
    if (HasTag(area)) {
        const size_t declared = DeclaredRecordSize(area);
        if (declared == 0 || !ChecksumHolds(area, declared)) {
            earlier = kStateAreaSize;
        } else {
            CStateRecord read;
            const bool later = ReadU16(area + 4) > kStateRecordVersion;
            if (later || ReadStateRecord(area, read) == RecordReading::kUnknownNeeded) return record.empty();
            earlier = declared;
        }
    }
    // A record that grows may take only zeros after the earlier one.
    if (record.size() > earlier && !std::all_of(area + earlier, area + record.size(), [](uint8_t b) { return b == 0; }))
        return false;

    std::memset(area, 0, std::max(earlier, record.size()));
    std::copy(record.begin(), record.end(), area);
    return true;
}

namespace {

using FieldMap = std::map<uint8_t, std::vector<uint8_t>>;

// The fields of state's record by id. A state with nothing to keep writes
// no record at all; its settings are then taken from the record a number
// would give it, without that number, so "left out" and "default" compare
// equal.
FieldMap FieldsOf(const CStateRecord& state)
{
    std::vector<uint8_t> record = EncodeRecord(state);
    bool probed = false;
    if (record.empty()) {
        CStateRecord probe = state;
        probe.numbers.result = "0";
        record = EncodeRecord(probe);
        probed = true;
    }
    FieldMap fields;
    const size_t length = ReadU16(record.data() + 6);
    for (size_t at = kHeaderSize; at < kHeaderSize + length;) {
        const size_t size = ReadU16(record.data() + at + 1);
        const uint8_t* data = record.data() + at + kFieldHeaderSize;
        fields.emplace(record[at], std::vector<uint8_t>(data, data + size));
        at += kFieldHeaderSize + size;
    }
    if (probed) fields.erase(kFieldResult);
    return fields;
}

const std::vector<uint8_t>* Find(const FieldMap& fields, uint8_t id)
{
    const auto found = fields.find(id);
    return found == fields.end() ? nullptr : &found->second;
}

bool SameField(const std::vector<uint8_t>* a, const std::vector<uint8_t>* b)
{
    return a == nullptr || b == nullptr ? a == b : *a == *b;
}

}  // namespace

CStateRecord MergeStateRecords(const CStateRecord& read, const CStateRecord& ours, const CStateRecord& current)
{
    const FieldMap readFields = FieldsOf(read), ourFields = FieldsOf(ours), currentFields = FieldsOf(current);
    std::vector<uint8_t> ids;
    for (const FieldMap* fields : {&readFields, &ourFields, &currentFields})
        for (const auto& field : *fields) ids.push_back(field.first);
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());

    // The merged fields as a record of their own, read back as any record
    // is read; a carried field that would not fit is left out.
    std::vector<uint8_t> fields;
    for (uint8_t id : ids) {
        const std::vector<uint8_t>* ourField = Find(ourFields, id);
        const std::vector<uint8_t>* field = SameField(ourField, Find(readFields, id)) ? Find(currentFields, id) : ourField;
        if (field == nullptr) continue;
        if (!IsKnownField(id) && kFieldHeaderSize + field->size() > kMaxFieldsLength - fields.size()) continue;
        AppendField(fields, id, field->data(), field->size());
    }
    std::vector<uint8_t> area(kStateAreaSize, 0);
    std::copy(kTag, kTag + sizeof kTag, area.begin());
    area[4] = static_cast<uint8_t>(kStateRecordVersion);
    area[5] = static_cast<uint8_t>(kStateRecordVersion >> 8);
    area[6] = static_cast<uint8_t>(fields.size());
    area[7] = static_cast<uint8_t>(fields.size() >> 8);
    std::copy(fields.begin(), fields.end(), area.begin() + kHeaderSize);
    const uint32_t crc = Crc32(area.data(), kHeaderSize + fields.size());
    for (int shift = 0; shift < 32; shift += 8)
        area[kHeaderSize + fields.size() + shift / 8] = static_cast<uint8_t>(crc >> shift);
    CStateRecord merged;
    ReadStateRecord(area.data(), merged);
    return merged;
}
