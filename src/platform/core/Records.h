// The record layer: every stored entry of the game (a JSON object under one key
// of the key-value store) is loaded and saved through it, so every entry gets
// the same guarantees:
// - found, absent and unreadable are told apart, and an entry that could not be
//   read is never written over for as long as the store is open;
// - damaged text (not JSON, not an object, longer or deeper than the entry's
//   limits) and members of the wrong type or out of range are kept as a dated
//   copy (BadCopies.h) before anything is written; the members that could be
//   read are used; if no copy can be written the entry is left untouched;
// - members this game does not know are written back on every save, so a newer
//   version's data survives an older game;
// - a stored "Version" newer than the entry's is read where possible and never
//   written lower; when a newer version's members cannot be read, the entry is
//   left untouched;
// - each problem is logged once, at the load, and the weightiest one is kept in
//   the store for the player (KeyValueStore::Problem).
// A store held by another game reads as usual and saves nothing.
//
// A new entry takes a few lines: a value type and a struct that names it.
//
//   struct SoundSettingsRecord {
//       using Value = SoundSettings;
//       static constexpr RecordShape kShape{"SoundSettings", 1, 4096, 4};
//       static void Read(RecordReader& in, Value& v) { in.Bool("SoundIsOn", v.SoundIsOn); }
//       static void Write(const Value& v, RecordWriter& out) { out.Set("SoundIsOn", v.SoundIsOn); }
//   };
//   SoundSettings s;
//   Records::Load<SoundSettingsRecord>(s);   // RecordStatus::Absent, Read, Damaged or Held
//   Records::Save<SoundSettingsRecord>(s);   // false when held or not written
//
// Read takes each member it knows through the reader (absent members keep the
// value's defaults; RecordReader::Require makes one needed); Write sets them in
// their stored order. Rules that combine the stored value with a new one (a
// best that only rises) belong to the entry's own code, over Load and Save. An
// entry of many records appended one at a time is a journal (RecordJournal.h).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/KeyValueStore.h"
#include "platform/core/RecordReader.h"
#include "platform/core/RecordShape.h"
#include "platform/core/RecordState.h"
#include "platform/core/RecordWriter.h"

enum class RecordStatus {
    Absent,   // nothing stored: the value has its defaults
    Read,     // read whole
    Damaged,  // kept as a dated copy; the value holds what could be read
    Held,     // left untouched and never saved this session; the value has its defaults
};

struct RecordLoad {
    RecordStatus status = RecordStatus::Absent;
    std::string why;  // what was wrong, for Damaged and Held
    // Damaged in its members only: the stored object was read, and the value
    // holds every member of it that could be.
    bool partial = false;
};

class Records {
public:
    template <class Entry>
    static RecordLoad Load(typename Entry::Value& value, KeyValueStore& store = KeyValueStore::Main()) {
        value = typename Entry::Value{};
        RecordLoad load = LoadObject(Entry::kShape, store, [&](RecordReader& in) { Entry::Read(in, value); });
        if (load.status == RecordStatus::Held) value = typename Entry::Value{};
        return load;
    }

    // Loads first when the entry was not loaded from this store yet.
    template <class Entry>
    static bool Save(const typename Entry::Value& value, KeyValueStore& store = KeyValueStore::Main()) {
        if (!store.StateOf(Entry::kShape.key).loaded) {
            typename Entry::Value stored;
            Load<Entry>(stored, store);
        }
        return SaveObject(Entry::kShape, store, Known<Entry>(value));
    }

    // Without a store (tests, fuzzing): reads `text` as Load does, without
    // keeping copies or logging; Absent is never returned.
    template <class Entry>
    static RecordLoad Parse(std::string_view text, typename Entry::Value& value, RecordState& state) {
        value = typename Entry::Value{};
        return ParseText(Entry::kShape, text, state, [&](RecordReader& in) { Entry::Read(in, value); });
    }
    // The text a save writes, with what `state` kept of the stored entry.
    template <class Entry>
    static std::string Text(const typename Entry::Value& value, const RecordState& state = {}) {
        return TextOf(Entry::kShape, state, Known<Entry>(value));
    }

    using ReadMembers = std::function<void(RecordReader&)>;
    static RecordLoad LoadObject(const RecordShape& shape, KeyValueStore& store, const ReadMembers& read);
    static bool SaveObject(const RecordShape& shape, KeyValueStore& store, const nlohmann::ordered_json& known);
    static RecordLoad ParseText(const RecordShape& shape, std::string_view text, RecordState& state,
                                const ReadMembers& read);
    static std::string TextOf(const RecordShape& shape, const RecordState& state, const nlohmann::ordered_json& known);

    // Keeps a damaged entry's text aside and logs what happened; false (with the
    // entry held and the player told) when no copy could be written.
    static bool KeepDamaged(KeyValueStore& store, const char* key, std::string_view text, std::string_view why);
    // Marks the entry held, logs why and tells the player.
    static void Hold(KeyValueStore& store, const char* key, std::string_view why);

private:
    template <class Entry>
    static nlohmann::ordered_json Known(const typename Entry::Value& value) {
        nlohmann::ordered_json known = nlohmann::ordered_json::object();
        RecordWriter out(known);
        Entry::Write(value, out);
        return known;
    }
};
