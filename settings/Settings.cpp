#include "Settings.h"

#include <windows.h>

#include <cstring>
#include <vector>

#include "File.h"
#include "WideText.h"

const char kSettingsFileName[] = "Kelvane.dat";

CSettingsBlock g_aSettings = {};
int32_t& g_nRootPrecision = g_aSettings.nRootPrecision;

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

void ResetSettings()
{
    std::memset(&g_aSettings, 0, sizeof g_aSettings);
    g_nRootPrecision = kDefaultRootPrecision;
}

bool LoadSettings(const char* path)
{
    std::memset(&g_aSettings, 0, sizeof g_aSettings);
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary)) {
        g_nRootPrecision = kDefaultRootPrecision;
        return false;
    }
    // A short file fills the front of the block; an empty one gives 0.
    file.Read(&g_aSettings, sizeof g_aSettings);
    return true;
}

int32_t RootPrecisionInUse()
{
    if (g_nRootPrecision < kMinRootPrecision) return kMinRootPrecision;
    if (g_nRootPrecision > kMaxRootPrecision) return kMaxRootPrecision;
    return g_nRootPrecision;
}

bool SaveSettings(const char* path)
{
    CSettingsBlock block = g_aSettings;
    block.nRootPrecision = RootPrecisionInUse();
    return WriteFileFront(path, &block, sizeof block) != FALSE;
}
