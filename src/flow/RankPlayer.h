// The anonymous ranking player of this game, kept in the store under
// "RankPlayer": the server it belongs to, the id and secret token that server
// made, and how many daily runs it has sent (a run's key counts them). The
// token is sent only to the server that made it, in a header, and is never
// logged or shown; another server address means another player.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Records.h"

struct RankPlayer {
    static constexpr const char* kKey = "RankPlayer";
    static constexpr size_t kMaxIdBytes = 64;
    static constexpr size_t kMaxTokenBytes = 128;

    std::string Server;
    std::string Id;
    std::string Token;
    int32_t RunCount = 0;

    bool Known() const { return !Id.empty() && !Token.empty(); }
    friend bool operator==(const RankPlayer&, const RankPlayer&) = default;
};

// The entry in the record layer: all three texts or none.
struct RankPlayerRecord {
    using Value = RankPlayer;
    static constexpr RecordShape kShape{RankPlayer::kKey, 1, 4096, 2};
    static void Read(RecordReader& in, Value& v);
    static void Write(const Value& v, RecordWriter& out);
};
