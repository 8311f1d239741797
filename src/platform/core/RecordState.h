// What the record layer (Records.h) keeps of one stored entry between its load
// and its saves, and the kinds of problem it tells the player about.
#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>

// In rising weight: the player is told the weightiest one met.
enum class RecordProblem {
    None,
    Damaged,        // an entry was damaged; its text is kept as a .bad copy and it starts anew
    Unreadable,     // an entry cannot be read (or kept aside) and is not saved this session
    HeldElsewhere,  // another game holds the save folder: nothing is saved
};

struct RecordState {
    bool loaded = false;
    // True while the stored entry must not be written over: it could not be
    // read, or it is damaged and could not be kept aside, or a newer version
    // wrote members this game cannot read.
    bool held = false;
    // The schema version of the stored entry (0: none stored); a save never
    // writes a lower one.
    int64_t storedVersion = 0;
    // The hash of the damaged text last kept aside, so loading the same text again
    // neither copies nor says it again.
    size_t keptHash = 0;
    // The stored members this game does not know, written back on every save.
    nlohmann::ordered_json unknown = nlohmann::ordered_json::object();
};
