// The settings block and its file "Kelvane.dat" in the current directory:
// 4000 bytes, the root precision first (signed 32-bit, little-endian, as
// Windows stores an int), the rest carried from the file back into the file
// unchanged; a longer file keeps its bytes past 4000 as they are. The root precision is kept in the file and
// shown and set in the options dialog, but no calculation reads it: it
// changes no result.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

constexpr int kSettingsSize = 4000;
constexpr int32_t kDefaultRootPrecision = 10;  // when the file holds none
constexpr int32_t kMinRootPrecision = 1;       // the options slider's range
constexpr int32_t kMaxRootPrecision = 100;
extern const char kSettingsFileName[];  // "Kelvane.dat"

struct CSettingsBlock {
    int32_t nRootPrecision;
    uint8_t aReserved[kSettingsSize - sizeof(int32_t)];
};
static_assert(sizeof(CSettingsBlock) == kSettingsSize, "the file is the block, byte for byte");

// "<directory>\Kelvane.dat" (no doubled backslash after a root like "C:\").
std::string SettingsPathIn(const std::string& directory);
// The settings path (UTF-8) in the current directory, however long that
// path is; false when the current directory cannot be read.
bool CurrentSettingsPath(std::string& path);

// Zeros the block, then reads up to 4000 bytes of the file into it; a file
// that cannot be opened, or holds less than the precision's four bytes,
// gives the default precision. Returns whether the file was opened, and in
// length (when given) how many bytes it gave.
bool LoadSettings(const char* path, CSettingsBlock& block, size_t* length = nullptr);
// The block without a file: zeros and the default precision.
void ResetSettings(CSettingsBlock& block);
// The root precision as the options slider shows it: the stored value
// brought into 1..100.
int32_t RootPrecisionInUse(const CSettingsBlock& block);
// Writes the whole block with the root precision in use as the file's first
// 4000 bytes, followed by whatever the file held past them (a new file
// beside the old one, then moved over it; through a symbolic link, to its
// target); false when the file cannot be written (read-only, a full disk,
// a folder in the way), and the old file is then left as it was.
bool SaveSettings(const char* path, const CSettingsBlock& block);
