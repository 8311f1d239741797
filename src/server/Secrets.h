// Player tokens: random bytes from the system, their hex text, and the SHA-256
// digest the database keeps in place of a token. Tokens are compared by digest
// only; a token itself is never stored or logged.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Secrets {
public:
    static std::vector<uint8_t> RandomBytes(size_t n);
    static std::string Hex(const std::vector<uint8_t>& bytes);
    // A new token: 32 random bytes as 64 hex digits.
    static std::string NewToken();
    // The digest of a token as 64 hex digits.
    static std::string TokenDigest(std::string_view token);
    // A token's shape: exactly 64 lower-case hex digits.
    static bool IsTokenShape(std::string_view token);
};
