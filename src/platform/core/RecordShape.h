// What a stored entry declares to the record layer (Records.h): its key, the
// schema version this game writes, and the limits past which stored text is
// taken as damaged rather than read.
#pragma once

#include <cstddef>
#include <cstdint>

struct RecordShape {
    const char* key;
    // The schema version this game reads and writes, from 1.
    int64_t version = 1;
    // Stored text longer than this is damaged.
    size_t maxBytes = 4096;
    // Arrays and objects nested deeper than this are damaged (the entry's own object is depth 1).
    size_t maxDepth = 4;
    // Whether the stored object carries a "Version" member. An entry whose stored
    // form is fixed without one still keeps the "Version" a newer game wrote.
    bool storesVersion = true;
    // The indentation of the stored text.
    int indent = 4;
};
