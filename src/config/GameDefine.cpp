// Copies the tunable defaults into their live values.
#include "config/GameDefine.h"

void GameDefine::Init() {
    AnimalMoveDuration = ANIMAL_MOVE_DURATION;
    AnimalRefreshInterval = ANIMAL_REFRESH_INTERVAL;
    ReviveCount = static_cast<float>(REVIVE_COUNT);
}
