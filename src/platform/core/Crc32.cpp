// A table of the 256 byte remainders, built once.
#include "platform/core/Crc32.h"

#include <array>

namespace {
// Computes a text's CRC-32 one byte at a time, using a table made on the first call.
std::array<uint32_t, 256> MakeTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
}  // namespace

uint32_t Crc32::Of(std::string_view text) {
    static const std::array<uint32_t, 256> table = MakeTable();
    uint32_t c = 0xFFFFFFFFu;
    // Unsigned bytes keep values above 127 from being sign-extended into the upper bits. Empty
    // text skips the loop and gives 0.
    for (unsigned char b : text) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}
