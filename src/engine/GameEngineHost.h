// What the play engine needs from the game flow above it, which implements it
// (the game manager) and hands it to the engine with GameEngine::SetHost. The
// engine never reaches up to the flow in any other way; tests use a fake.
#pragma once

#include <cstdint>

class LevelListData;

class GameEngineHost {
public:
    virtual ~GameEngineHost() = default;
    // The current level of the progress record, counted from 1 (at least 1).
    virtual int32_t GetCurLevel() const = 0;
    // The levels being played, when the flow plays others than the engine's own
    // level lists (a daily parade); null for those.
    virtual const LevelListData* PlayedLevels() const { return nullptr; }
    // The play has finished (FinishPlay was raised): move on to question
    // answering, whose entry calls GameEngine::CreateQuestion.
    virtual void RequestQuestionAnswer() = 0;
};
