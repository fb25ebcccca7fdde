#include "Settings.h"

#include <windows.h>

#include <cstring>
#include <vector>

#include "File.h"
#include "WideText.h"

const char kSettingsFileName[] = "Kelvane.dat";

std::string SettingsPathIn(const std::string& directory)
{
    std::string path = directory;
    if (path.empty() || (path.back() != '\\' && path.back() != '/')) path += '\\';
    return path + kSettingsFileName;
}

bool CurrentSettingsPath(std::string& path)
{
    // Ask for the size first: the path may be longer than MAX_PATH, and it
    // may change between the two calls. Read wide, kept as UTF-8: a folder
    // name outside the ANSI code page stays whole.
    for (int attempt = 0; attempt < 3; ++attempt) {
        DWORD needed = GetCurrentDirectoryW(0, nullptr);
        if (needed == 0) return false;
        std::vector<wchar_t> buffer(needed + 1);
        DWORD length = GetCurrentDirectoryW(static_cast<DWORD>(buffer.size()), buffer.data());
        if (length == 0) return false;
        if (length < buffer.size()) {
            path = SettingsPathIn(Narrow(buffer.data(), static_cast<int>(length)));
            return true;
        }
    }
    return false;
}

void ResetSettings(CSettingsBlock& block)
{
    std::memset(&block, 0, sizeof block);
    block.nRootPrecision = kDefaultRootPrecision;
}

bool LoadSettings(const char* path, CSettingsBlock& block, size_t* length)
{
    std::memset(&block, 0, sizeof block);
    if (length != nullptr) *length = 0;
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary)) {
        block.nRootPrecision = kDefaultRootPrecision;
        return false;
    }
    // A short file fills the front of the block; one too short to hold the
    // precision (an empty one, say) gives the default.
    const UINT got = file.Read(&block, sizeof block);
    if (got < sizeof block.nRootPrecision) block.nRootPrecision = kDefaultRootPrecision;
    if (length != nullptr) *length = got;
    return true;
}

int32_t RootPrecisionInUse(const CSettingsBlock& block)
{
    if (block.nRootPrecision < kMinRootPrecision) return kMinRootPrecision;
    if (block.nRootPrecision > kMaxRootPrecision) return kMaxRootPrecision;
    return block.nRootPrecision;
}

bool SaveSettings(const char* path, const CSettingsBlock& block)
{
    CSettingsBlock written = block;
    written.nRootPrecision = RootPrecisionInUse(block);
    return WriteFileFront(path, &written, sizeof written) != FALSE;
}
