// CRC-32 (the polynomial of zip and PNG) of a text, to tell a whole journal
// line from a torn or damaged one.
#pragma once

#include <cstdint>
#include <string_view>

class Crc32 {
public:
    static uint32_t Of(std::string_view text);
};
