// The identity of a question kind. Configurations and questions carry it, and
// every registry of a kind (its row in QuestionKinds, screens, history,
// progress rows, bot, web hook) is keyed by it. It points at the kind's
// KindInfo, so the rules below the kinds' table (a level's food, for one) read
// a kind's identity and level effects from the id alone. Ids are equal when
// their stored names are, and order by them.
#pragma once

#include <string_view>

#include "kinds/KindInfo.h"

class KindId {
public:
    constexpr KindId() = default;
    constexpr explicit KindId(const KindInfo& info) : mInfo(&info) {}

    // The kind's identity; all empty (and no level effect) for no kind.
    const KindInfo& Info() const;
    // The stored name; empty for no kind.
    std::string_view Stored() const { return Info().Stored; }
    bool Empty() const { return Stored().empty(); }
    std::string_view CfgName() const { return Info().CfgName; }
    std::string_view Name() const { return Info().Name; }

    friend bool operator==(KindId a, KindId b) { return a.Stored() == b.Stored(); }
    friend bool operator!=(KindId a, KindId b) { return !(a == b); }
    friend bool operator<(KindId a, KindId b) { return a.Stored() < b.Stored(); }

private:
    const KindInfo* mInfo = nullptr;
};
