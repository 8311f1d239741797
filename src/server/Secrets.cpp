// Random bytes through getrandom(2), digests through OpenSSL.
#include "server/Secrets.h"

#include <openssl/sha.h>
#include <stdexcept>
#include <sys/random.h>

std::vector<uint8_t> Secrets::RandomBytes(size_t n) {
    std::vector<uint8_t> out(n);
    // getrandom may hand over fewer bytes than asked for, so the loop goes on from where the last
    // call stopped. For n of 0 it makes no call and the result is empty.
    for (size_t got = 0; got < n;) {
        const ssize_t r = getrandom(out.data() + got, n - got, 0);
        if (r < 0) throw std::runtime_error("the system's random source failed");
        got += static_cast<size_t>(r);
    }
    return out;
}

std::string Secrets::Hex(const std::vector<uint8_t>& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        // The high half comes first, so 0x2F becomes "2f".
        out += kDigits[b >> 4];
        out += kDigits[b & 0xF];
    }
    return out;
}

std::string Secrets::NewToken() { return Hex(RandomBytes(32)); }

// Hashes the token's text as given, not the 32 bytes it spells, so the same digits in upper case
// would give another digest.
std::string Secrets::TokenDigest(std::string_view token) {
    std::vector<uint8_t> digest(SHA256_DIGEST_LENGTH);
    SHA256(reinterpret_cast<const unsigned char*>(token.data()), token.size(), digest.data());
    return Hex(digest);
}

bool Secrets::IsTokenShape(std::string_view token) {
    return token.size() == 64 &&
           token.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}
