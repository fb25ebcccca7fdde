#include "KeptState.h"

#include <cstring>

static_assert(sizeof CSettingsBlock::aReserved == kStateAreaSize, "the record lives in the bytes after the precision");

bool CKeptState::Read(const char* path)
{
    const bool opened = LoadSettings(path, m_aSettings);
    TakeRecord();
    return opened;
}

void CKeptState::Reset()
{
    ResetSettings(m_aSettings);
    TakeRecord();
}

void CKeptState::TakeRecord()
{
    CStateRecord record;
    ReadStateRecord(m_aSettings.aReserved, record);
    m_settings = record.settings;
    m_numbers = record.numbers;
    m_carriedFields = record.carriedFields;
    m_readRecord = record;
    m_readPrecision = m_aSettings.nRootPrecision;
}

CStateRecord CKeptState::RecordToKeep() const
{
    CStateRecord record;
    record.settings = m_settings;
    if (m_settings.SaveOnExit()) record.numbers = m_numbers;
    record.carriedFields = m_carriedFields;
    return record;
}

CKeptState::Written CKeptState::Write(const char* path, bool withRecord)
{
    CSettingsBlock block;
    size_t length = 0;
    if (!LoadSettings(path, block, &length)) {
        block = m_aSettings;  // gone or unreadable: nothing newer to take from it
        length = kSettingsSize;
    }
    if (m_aSettings.nRootPrecision != m_readPrecision) block.nRootPrecision = m_aSettings.nRootPrecision;
    CStateRecord current;
    const RecordReading reading = ReadStateRecord(block.aReserved, current);
    bool recordKept = true;
    if (withRecord) {
        // A cut file's bytes after the precision are no one's: the record
        // takes their place.
        if (length < static_cast<size_t>(kSettingsSize)) std::memset(block.aReserved, 0, sizeof block.aReserved);
        CStateRecord record = RecordToKeep();
        // A record that does not hold tells nothing of another copy's changes.
        if (reading == RecordReading::kValid || reading == RecordReading::kAbsent)
            record = MergeStateRecords(m_readRecord, record, current);
        // Bytes of someone else's stay as they are, and no record is written.
        recordKept = WriteStateRecord(record, block.aReserved);
    }
    if (!SaveSettings(path, block)) return Written::kFailed;
    m_aSettings = block;
    return recordKept ? Written::kAll : Written::kRecordNotKept;
}
