// The identity of a question kind: the name its answers are stored under
// ("Stat", "Path", ...). Configurations and questions carry it, and every
// registry of a kind (screens, history, progress rows, bot) is keyed by it; the
// kinds' table (QuestionKinds) holds the rest of a kind's row. The text is not
// owned: ids are made from literals of that table.
#pragma once

#include <string_view>

class KindId {
public:
    constexpr KindId() = default;
    constexpr explicit KindId(std::string_view stored) : mStored(stored) {}

    // The stored name; empty for no kind.
    constexpr std::string_view Stored() const { return mStored; }
    constexpr bool Empty() const { return mStored.empty(); }

    friend constexpr bool operator==(KindId a, KindId b) { return a.mStored == b.mStored; }
    friend constexpr bool operator!=(KindId a, KindId b) { return !(a == b); }
    friend constexpr bool operator<(KindId a, KindId b) { return a.mStored < b.mStored; }

private:
    std::string_view mStored;
};
