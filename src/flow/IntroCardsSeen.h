// Which intro cards the player has been through, kept in the store under
// "IntroCards" as a record of the record layer: "FirstStart" for the card that
// explains the game before the first level, and one member per question kind,
// named by its KindId ("Stat", "Path", ...), for the card before the first
// level that asks it. Members of kinds this game does not know are kept as
// they are stored. A missing, unreadable or damaged entry reads as nothing
// seen (the layer says why).
#pragma once

#include <set>
#include <string>

#include "kinds/KindId.h"
#include "platform/core/Records.h"

struct IntroCardsSeen {
    static constexpr const char* kKey = "IntroCards";

    bool FirstStart = false;
    // The stored names of the kinds whose card was shown.
    std::set<std::string, std::less<>> Kinds;

    bool HasSeen(KindId kind) const { return Kinds.find(kind.Stored()) != Kinds.end(); }
    void See(KindId kind) { Kinds.emplace(kind.Stored()); }
    // The first-start card and every kind of the kinds' table.
    void SeeAll();

    static IntroCardsSeen Load();
    // False (with a log line) when the store could not keep it.
    bool Save() const;
    friend bool operator==(const IntroCardsSeen&, const IntroCardsSeen&) = default;
};

// The entry in the record layer.
struct IntroCardsSeenRecord {
    using Value = IntroCardsSeen;
    static constexpr RecordShape kShape{IntroCardsSeen::kKey, 1, 4096, 4};
    static void Read(RecordReader& in, Value& v);
    static void Write(const Value& v, RecordWriter& out);
};
