// What a fuzz target does when a property it checks does not hold: print it and
// abort, so that libFuzzer (or the corpus replay) stops there with the input saved.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

inline void Check(bool holds, const char* what, const std::string& detail = {}) {
    if (holds) return;
    std::fprintf(stderr, "fuzz check failed: %s %s\n", what, detail.c_str());
    std::abort();
}

// One line with no raw control character: what every message of the game must be.
inline bool IsOneSafeLine(const std::string& text) {
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F) return false;
    return true;
}

}  // namespace fuzz
