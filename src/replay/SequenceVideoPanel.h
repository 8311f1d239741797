// The replay of an order question: a row of numbered answer slots, one per
// animal the question asked about, filled with the animals in the order they
// appear, which is the answer. Animals beyond the slots are not placed; a
// replay starts with empty slots.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/GameCommand.h"
#include "question/SequenceQuestion.h"
#include "replay/VideoPanel.h"

class AnimalSolt;
class AnimalView;

class SequenceVideoPanel : public VideoPanel {
public:
    static const char* PanelName() { return "SequenceVideoPanel"; }

    // Parent of the answer slots.
    Node* _AnswerContent = nullptr;
    // Templates by resource path: one answer slot, the animal shown in a slot.
    std::string _AnimalSoltPrefab;
    std::string _AnimalView;
    // The size of an animal in a slot, against its size on the map.
    float _AnimalViewScale = 1.0f;

    void OnEnter(const std::any& param) override;
    void OnExit() override;
    void OnDestroy() override;

    void GameEngine_OnGameEngineEvent(const Command::GameCommandPtr& obj);

    const std::vector<AnimalSolt*>& AnimalSlotList() const { return mAnimalSlotList; }
    const std::vector<AnimalView*>& AnimalViewList() const { return mAnimalViewList; }

protected:
    void RefreshQuestion() override;
    std::string AnswerWords() const override;
    void Replay() override;

private:
    void RefreshAnswers();
    void CreateAnimal(const Command::GameCommandPtr& obj);
    void Unsubscribe();

    std::vector<AnimalSolt*> mAnimalSlotList;
    std::shared_ptr<Model::Question::SequenceQuestion> mQuestion;
    std::vector<AnimalView*> mAnimalViewList;
    ::GameEngine* mEngine = nullptr;
    std::weak_ptr<const void> mEngineLife;
};
