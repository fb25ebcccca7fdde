// CKeptState: everything the program keeps in Kelvane.dat while it runs,
// in one object. The application owns it for the run and reads it from the
// file at start; the calculator window, the digits window and the options
// dialog get it by reference and change what they describe; the
// application writes it back at exit. The file's 4000 bytes:
//
//   bytes 0..3     the root precision (m_aSettings.nRootPrecision)
//   bytes 4..3999  the state record (StateRecord.h): the memories and the
//                  result (m_numbers), the kept settings (m_settings), the
//                  fields of a later version that are carried along
#pragma once

#include <cstdint>
#include <vector>

#include "KeptNumbers.h"
#include "KeptSettings.h"
#include "Settings.h"
#include "StateRecord.h"

class CKeptState {
public:
    // Reads the file at path (LoadSettings), then its record; a file that
    // cannot be opened or a record that does not hold gives the defaults.
    // The precision is read as it always was, whatever the record holds.
    // Returns whether the file was opened.
    bool Read(const char* path);
    // The state of a run without a file: the defaults.
    void Reset();

    // What became of a write.
    enum class Written {
        kAll,            // all of it is in the file
        kRecordNotKept,  // the file holds bytes not ours where the record goes: written without it
        kFailed,         // the file could not be written and is as it was
    };
    // Writes the block to path (SaveSettings). The file is read again
    // first: another copy of the program (another Windows session in the
    // same folder) may have saved since this run read it. What this run
    // changed (the precision, each field of the record) is written over
    // what the file holds now, and what it left alone is taken from there,
    // so each copy's last change stays. With withRecord the record of
    // m_numbers (when m_settings keeps them), m_settings and the carried
    // fields goes into the block; without it the record's bytes stay as
    // the file holds them. A file shorter than 4000 bytes was cut (this
    // program and its forerunners always write all of them): its bytes
    // after the precision are nobody's, and the record replaces them.
    Written Write(const char* path, bool withRecord);

    CSettingsBlock m_aSettings = {};  // the file's first 4000 bytes as read
    CKeptSettings m_settings;         // changed by the options dialog and the digits window
    CKeptNumbers m_numbers;           // as read at start; the calculator window's at exit

private:
    void TakeRecord();  // m_settings, m_numbers and the carried fields from the block's record
    CStateRecord RecordToKeep() const;

    std::vector<CKeptField> m_carriedFields;          // a later version's fields, written back as read
    int32_t m_readPrecision = kDefaultRootPrecision;  // the precision as read, to see whether this run changed it
    CStateRecord m_readRecord;                        // the record as read, likewise
};
