// The answer screen of the order question: numbered answer slots, unnumbered
// option slots, and one draggable picture per asked animal, laid over the
// option slots in random order. The commit button is usable exactly while every
// picture lies in an answer slot; the answer is right when the kinds read in
// slot-number order are the kinds of the asked animals in order of appearance
// (two animals of one kind are interchangeable; carried food plays no part).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "answer/QuestionAnswerPanel.h"
#include "model/EAnimalType.h"
#include "question/SequenceQuestion.h"

class AnimalDrag;
class AnimalSolt;
class Node;

class SequenceQuestionAnswerPanel : public QuestionAnswerPanel {
public:
    using EAnimalType = Model::Animal::EAnimalType;
    static const char* PanelName() { return "SequenceQuestionAnswerPanel"; }
    // Names given to the slots and pictures: the prefix and the number from 1.
    static constexpr const char* kAnswerSoltName = "AnswerSolt_";
    static constexpr const char* kOptionSoltName = "OptionSolt_";
    static constexpr const char* kAnimalDragName = "AnimalDrag_";

    // Resource paths of the slot and picture templates.
    std::string _AnimalSoltPrefab;
    std::string _AnimalDragPrefab;
    Node* _AnswerContent = nullptr;
    Node* _OptionRootContent = nullptr;
    // Drawn above both rows of slots.
    Node* _AnimalDragContent = nullptr;
    AnswerButtonView* _CommitBtn = nullptr;

    void OnEnter(const std::any& param) override;
    int32_t GetAnswerDuration() const override { return 12; }

    void RefreshQuestion();
    void RefreshAnswers();
    void RefreshOptions();
    // One frame after entry: the pictures over the option slots, in random order.
    Routine RefreshAnimalDrags();
    void AnimlDragChangedCallback();
    // The pictures' kinds in slot-number order (pictures in no slot last).
    std::vector<EAnimalType> GetOptionAnswerList() const;
    // The asked animals' kinds in order of appearance.
    std::vector<EAnimalType> GetAnswerList() const;
    static bool IsListEqual(const std::vector<EAnimalType>& list1, const std::vector<EAnimalType>& list2);
    void OnCommitBtnClicked(AnswerButtonView* button);
    // The wrong mark, the right order filled into the slots halfway through the pause, MaybeLose.
    Routine PlayerWrongAnimaltion(AnswerButtonView* btn) override;
    // The pictures glide into the answer slots in the right order.
    void ShowRightAnswer() override;

    const std::shared_ptr<Model::Question::SequenceQuestion>& Question() const { return mQuestion; }
    // The asked animals in order: "熊猫、兔子、狗".
    std::string RightAnswerWords() const override;
    static std::string AnswerWordsOf(const Model::Question::SequenceQuestion& question);
    // The pictures in creation order (empty until the frame after entry).
    const std::vector<AnimalDrag*>& AnimalDrags() const { return mAnimalDragList; }
    // The answer slots in number order, and the option slots.
    std::vector<AnimalSolt*> AnswerSolts() const;
    std::vector<AnimalSolt*> OptionSolts() const;
    // The picture lying in `slot`, or null.
    AnimalDrag* DragIn(const AnimalSolt& slot) const;

protected:
    void OnAnswerFinished() override;

private:
    void BuildSolts(Node* content, int32_t type, const char* name);

    std::shared_ptr<Model::Question::SequenceQuestion> mQuestion;
    std::vector<AnimalDrag*> mAnimalDragList;
};
