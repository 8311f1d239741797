// A level change shown in three steps: the old level, half a second later an
// arrow, half a second later the new level. The loss screen uses it to show
// where a play-again starts.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"

class Node;
class Text;

class ToLevelView : public Component {
public:
    Text* _CurLevelText = nullptr;
    Text* _ToLevelText = nullptr;
    Node* _ArrowGO = nullptr;

    void Awake() override;
    void SetData(int32_t curLevel, int32_t toLevel);

private:
    Routine Show();
    RoutineHandle mShow;
};
