// The countdown routine.
#include "screens/StartCountDownView.h"

#include <string>

#include "effects/SoundManager.h"
#include "model/StartPlayGameCommand.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/ui/Text.h"

// Takes the seconds from a StartPlay command and runs a routine that shows them, counts down and
// destroys its own node. A null command is logged and starts nothing.
void StartCountDownView::SetData(const Command::GameCommandPtr& cmd) {
    auto body = cmd ? cmd->BodyAs<Command::StartPlayGameCommand::Body>() : nullptr;
    if (!body) {
        Log::Warning("StartCountDownView: not a StartPlay command; nothing to count");
        return;
    }
    mDruation = body->Duration;
    StartRoutine(CountDown());
}

// A duration of 3 shows 3, 2 and 1 with a tick each, then the node goes after the third second. A
// duration of 0 shows 0 silently for one second.
Routine StartCountDownView::CountDown() {
    while (true) {
        if (_CountDownText) _CountDownText->text = std::to_string(mDruation);
        if (mDruation >= 1 && mDruation <= kTickSeconds)
            if (SoundManager* sound = SoundManager::Instance()) sound->PlayTickAudio();
        mDruation -= 1;
        co_await WaitSeconds{1.0f};
        if (mDruation <= 0) {
            if (Scene* scene = GetScene()) scene->Destroy(GetNode());
            co_return;
        }
    }
}
