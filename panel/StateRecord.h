// The state record: what the calculator keeps from one run to the next in
// the 3996 bytes of the settings file that follow the root precision (file
// offsets 4 to 3999). Readers that do not know the record carry those bytes
// unchanged, so an older program keeps what a newer one wrote.
//
// The record starts at the first of those bytes; numbers are little-endian:
//
//   offset  size  content
//   0       4     tag "KvSt" (a zero-filled file never has it)
//   4       2     version, kStateRecordVersion
//   6       2     length N of the fields that follow
//   8       N     fields, one after another: id (1 byte), size (2 bytes),
//                 then size bytes of data
//   8 + N   4     CRC-32 of bytes 0 to 8 + N - 1
//
// Everything after the record is not part of it and stays as it was read,
// unless the record is damaged (below).
//
// Fields:
//
//   id  data
//   1   M1, a number text (ASCII), 0 to 1001 bytes
//   2   M2, likewise
//   3   the result the display showed at exit, likewise
//   16  save memories and result on exit: 1 byte, 0 or 1
//   17  the digits window is open: 1 byte, 0 or 1
//   18  the digits window's placement: left, top, right, bottom, 4 x int32
//   19  the language choice: 1 byte, 0 automatic, 1 Japanese, 2 English
//   20  the angle unit of the trigonometric keys: 1 byte, 0 degrees, 1 radians
//       (written for radians only; no field reads as degrees)
//   21  the window stays above others: 1 byte, 1 (written only when on;
//       no field, or 0, is off)
//
// Later versions add fields without changing the version. Two bits of an id
// say what a program that does not know the id does with the field:
//
//   0x80  needed: a reader must understand the field. A record with a
//         needed field the reader does not know is read as a later
//         version's: nothing is taken from it, and it is kept as it is.
//         Clear: the field can be skipped.
//   0x40  unsafe to copy: the field depends on the other fields (it holds
//         or describes the numbers, say), so a writer that does not know it
//         drops it when it writes the record anew. Clear: such a writer
//         copies it unchanged, in its place after the fields it writes.
//
// The ids above have neither bit. A field of an unknown id that may be
// copied is carried from the record read into the record written; when the
// record written would not fit the area, the last carried fields are left
// out until it does.
//
// A number text is one IsKeptNumberText takes (KeptNumbers.h). A field
// of a known id whose data does not hold (a text that is no such number, a
// flag other than 0 and 1, a size that does not fit the id) is ignored:
// its value keeps the default. A record that says "do not save" gives no
// numbers, whatever it holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "KeptNumbers.h"
#include "KeptSettings.h"

constexpr size_t kStateAreaSize = 3996;  // the settings file's bytes after the root precision
constexpr uint16_t kStateRecordVersion = 1;

// A field of an id this program does not know, as the record holds it.
struct CKeptField {
    uint8_t id = 0;
    std::vector<uint8_t> data;

    bool operator==(const CKeptField& other) const { return id == other.id && data == other.data; }
};

struct CStateRecord {
    CKeptNumbers numbers;
    CKeptSettings settings;
    // The fields of unknown ids that a writer may copy, in the record's order.
    std::vector<CKeptField> carriedFields;
};

// What ReadStateRecord found.
enum class RecordReading {
    kValid,           // the record's fields were read
    kAbsent,          // no tag: a file of an earlier program, or of no program
    kBadVersion,      // another version's record
    kBadLength,       // the length runs past the 3996 bytes
    kBadChecksum,     // the bytes do not match the CRC-32
    kBadFieldLayout,  // a field runs past the record's length
    kUnknownNeeded,   // a field this program must understand but does not know
};

// Reads the record at the front of area (kStateAreaSize bytes). state is
// set to the defaults first; only a valid record changes it, field by
// field, and keeps its fields that may be copied in carriedFields. Never
// reads outside area.
RecordReading ReadStateRecord(const uint8_t* area, CStateRecord& state);

// Writes state's record at the front of area (kStateAreaSize bytes), which
// holds the bytes as they were read. The record goes over a record of ours
// or over zeros:
//   - bytes of an earlier record beyond the new one's end become zeros;
//     bytes after the earlier record stay as they were (a record that grows
//     takes only zeros there);
//   - a damaged record (the tag, but a length that runs past the area or a
//     checksum that does not hold) takes the whole area: where it ends
//     cannot be known, so all of the area is zeroed before the new record
//     goes in, and the next record can grow as far as it needs;
//   - a state with no numbers, default settings and no carried fields
//     writes no record: the earlier record's bytes become zeros;
//   - with save-on-exit off the record holds the settings (and the carried
//     fields) only; texts that are no number texts are left out.
// When the bytes are not ours (a valid record of a later version or with a
// needed field this program does not know, or anything but zeros where the
// new record would go) area stays as it was, and the result says whether
// that loses anything: true when state has nothing to keep, false when its
// record could not be written.
bool WriteStateRecord(const CStateRecord& state, uint8_t* area);

// What to write when the file may have changed since this run read it
// (another copy of the program in the same folder saved meanwhile): each
// field as this run holds it (ours) where it differs from what the run read
// (read), else as the file holds it now (current). Fields are compared as
// the record writes them, by id and data, so a field of a later version and
// every field added later take part too; a field that is left out when it
// holds its default counts as holding it.
CStateRecord MergeStateRecords(const CStateRecord& read, const CStateRecord& ours, const CStateRecord& current);
