#include "KeptState.h"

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
}

CKeptState::Written CKeptState::Write(const char* path, bool withRecord)
{
    bool recordKept = true;
    if (withRecord) {
        CStateRecord record;
        record.settings = m_settings;
        if (m_settings.SaveOnExit()) record.numbers = m_numbers;
        record.carriedFields = m_carriedFields;
        // Bytes of someone else's stay as they are, and no record is written.
        recordKept = WriteStateRecord(record, m_aSettings.aReserved);
    }
    if (!SaveSettings(path, m_aSettings)) return Written::kFailed;
    return recordKept ? Written::kAll : Written::kRecordNotKept;
}
