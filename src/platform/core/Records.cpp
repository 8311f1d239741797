// Loading, checking and saving one entry's object, and the damaged-entry path.
#include "platform/core/Records.h"

#include <algorithm>
#include <fmt/format.h>

#include "platform/core/BadCopies.h"
#include "platform/core/BoundedJson.h"
#include "platform/core/Log.h"

namespace {
// Turns the stored text of one entry into members and a RecordState, and builds the text that goes
// back. A load resets the entry's state in the store, runs ParseText, then decides by the status
// whether the text is copied aside or the entry is held. A save relies on an earlier load:
// SaveObject obeys the held flag, and TextOf merges in the version and unknown members which that
// load left in the state. ParseText and TextOf take no store, so they work on text alone.
constexpr const char* kVersion = "Version";
constexpr int64_t kMaxVersion = 1'000'000'000;

std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const auto& p : parts) text += (text.empty() ? "" : "; ") + p;
    return text;
}
}  // namespace

RecordLoad Records::ParseText(const RecordShape& shape, std::string_view text, RecordState& state,
                              const ReadMembers& read) {
    state = RecordState{};
    state.loaded = true;
    if (text.size() > shape.maxBytes)
        return {RecordStatus::Damaged, fmt::format("longer than {0} bytes", shape.maxBytes)};
    nlohmann::ordered_json object;
    std::string error;
    if (!BoundedJson::Parse(text, object, error, shape.maxDepth)) return {RecordStatus::Damaged, error};
    if (!object.is_object()) return {RecordStatus::Damaged, "not a JSON object"};
    RecordReader in(object);
    int64_t version = 0;
    // Reading it here also names it as known, so it never lands among the unknown members. An
    // absent or refused version leaves 0, which stands for none stored.
    in.Int64(kVersion, version, 1, kMaxVersion);
    state.storedVersion = version;
    read(in);
    // Has to follow the entry's reads, since a member counts as unknown until a call names it.
    state.unknown = in.Unknown();
    if (in.Ok()) return {RecordStatus::Read, {}};
    // For a shape of version 1, a wrong member in a stored version 2 gives Held, while the same
    // member in a stored version 1 gives Damaged with partial set.
    if (version > shape.version)
        return {RecordStatus::Held, fmt::format("written by a newer version ({0} {1}) with members this game cannot "
                                                "read: {2}",
                                                kVersion, version, Joined(in.Problems()))};
    return {RecordStatus::Damaged, Joined(in.Problems()), true};
}

std::string Records::TextOf(const RecordShape& shape, const RecordState& state, const nlohmann::ordered_json& known) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    // A stored 3 against a shape of 2 writes 3, even when the shape itself stores no version.
    if (shape.storesVersion || state.storedVersion > shape.version)
        out[kVersion] = std::max(state.storedVersion, shape.version);
    for (const auto& [name, value] : known.items()) out[name] = value;
    // Copied before the unknown members go in, as the fallback when the full text is too long.
    const nlohmann::ordered_json ours = out;
    for (const auto& [name, value] : state.unknown.items())
        if (!out.contains(name)) out[name] = value;
    // Text longer than the entry's limit would read back as damaged: written
    // without indentation it may fit; if not, the members a newer version added
    // give way, since its own members are what this game can keep.
    if (std::string text = out.dump(shape.indent); text.size() <= shape.maxBytes) return text;
    if (std::string text = out.dump(); text.size() <= shape.maxBytes) return text;
    Log::Warning(fmt::format("{0}: the members a newer version added do not fit in {1} bytes and are not kept",
                             shape.key, shape.maxBytes));
    if (std::string text = ours.dump(shape.indent); text.size() <= shape.maxBytes) return text;
    return ours.dump();
}

void Records::Hold(KeyValueStore& store, const char* key, std::string_view why) {
    RecordState& state = store.StateOf(key);
    state.loaded = true;
    state.held = true;
    Log::Warning(fmt::format("{0}: {1}; it is left untouched and not saved", key, why));
    store.ReportProblem(RecordProblem::Unreadable);
}

bool Records::KeepDamaged(KeyValueStore& store, const char* key, std::string_view text, std::string_view why) {
    if (const auto copy = BadCopies::Keep(store, key, text)) {
        Log::Warning(fmt::format("{0}: the stored entry is damaged ({1}); its text is kept as {2}", key, why, *copy));
        store.ReportProblem(RecordProblem::Damaged);
        return true;
    }
    Hold(store, key, fmt::format("the stored entry is damaged ({0}) and cannot be kept aside", why));
    return false;
}

RecordLoad Records::LoadObject(const RecordShape& shape, KeyValueStore& store, const ReadMembers& read) {
    RecordState& state = store.StateOf(shape.key);
    // A load again (the menu reads the day's best whenever it opens) says nothing it has said.
    const bool wasHeld = state.loaded && state.held;
    const size_t kept = state.keptHash;
    // The old held flag and hash are read before this reset wipes them. Clearing held lets an
    // entry that reads well this time be saved again.
    state = RecordState{};
    state.loaded = true;
    const KeyValueStore::ReadResult stored = store.Read(shape.key);
    if (stored.status == KeyValueStore::ReadStatus::Absent) return {};
    if (stored.status == KeyValueStore::ReadStatus::Unreadable) {
        const RecordLoad load{RecordStatus::Held, "the stored entry cannot be read"};
        if (wasHeld) state.held = true;
        else Hold(store, shape.key, load.why);
        return load;
    }
    // ParseText resets the state as well, so held and keptHash can only be set after it returns.
    RecordLoad load = ParseText(shape, stored.value, state, read);
    const size_t hash = std::hash<std::string_view>{}(stored.value);
    if (load.status == RecordStatus::Damaged) {
        // The same damaged text was already copied aside by an earlier load, so the status stays
        // Damaged and saving remains allowed.
        if (kept != 0 && kept == hash) {
            state.keptHash = hash;
        } else if (wasHeld) {
            // The entry was already held, so it stays so without a second copy attempt or log
            // line.
            state.held = true;
            load.status = RecordStatus::Held;
        } else if (KeepDamaged(store, shape.key, stored.value, load.why)) {
            state.keptHash = hash;
        } else {
            load.status = RecordStatus::Held;
        }
    } else if (load.status == RecordStatus::Held) {
        if (wasHeld) state.held = true;
        else Hold(store, shape.key, load.why);
    }
    return load;
}

bool Records::SaveObject(const RecordShape& shape, KeyValueStore& store, const nlohmann::ordered_json& known) {
    RecordState& state = store.StateOf(shape.key);
    if (state.held || store.HeldElsewhere()) return false;
    if (!store.SetString(shape.key, TextOf(shape, state, known))) return false;
    // Keeps the state in step with what was just written; a newer stored version is not lowered.
    if (shape.storesVersion) state.storedVersion = std::max(state.storedVersion, shape.version);
    return true;
}
