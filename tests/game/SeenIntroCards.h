// A store for tests that play as a player who has been through every intro
// card already, so that a level starts the moment it is asked for.
#pragma once

#include <memory>

#include "flow/IntroCardsSeen.h"
#include "platform/core/MemoryKeyValueStore.h"
#include "platform/core/Records.h"

inline std::unique_ptr<MemoryKeyValueStore> StoreWithIntroCardsSeen() {
    auto store = std::make_unique<MemoryKeyValueStore>();
    IntroCardsSeen seen;
    seen.SeeAll();
    store->SetString(IntroCardsSeen::kKey, Records::Text<IntroCardsSeenRecord>(seen));
    return store;
}
