// The stored form of the ranking player.
#include "flow/RankPlayer.h"

#include <limits>

#include "config/RankingSettings.h"

// Moves the ranking player to and from its stored entry. Server, Id and Token are required and
// limited in bytes; RunCount is not required and is read within 0 to the int32_t maximum.
void RankPlayerRecord::Read(RecordReader& in, Value& v) {
    in.Require("Server");
    in.Require("Id");
    in.Require("Token");
    in.String("Server", v.Server, RankingSettings::kMaxUrlBytes);
    in.String("Id", v.Id, RankPlayer::kMaxIdBytes);
    in.String("Token", v.Token, RankPlayer::kMaxTokenBytes);
    in.Int("RunCount", v.RunCount, 0, std::numeric_limits<int32_t>::max());
}

void RankPlayerRecord::Write(const Value& v, RecordWriter& out) {
    out.Set("Server", v.Server);
    out.Set("Id", v.Id);
    out.Set("Token", v.Token);
    out.Set("RunCount", v.RunCount);
}
