// CRC-32 as zip and PNG use it (reflected polynomial 0xEDB88320, all ones
// in and out): the checksum of the state record in the settings file.
#pragma once

#include <cstddef>
#include <cstdint>

uint32_t Crc32(const uint8_t* bytes, size_t count);
