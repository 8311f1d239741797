// The picture-choice replay's question text, answer and star.
#include "replay/PictureChoiceVideoPanel.h"

#include "field/AnimalView.h"
#include "platform/ui/Text.h"

using Model::Question::PictureChoiceQuestion;

void PictureChoiceVideoPanel::RefreshQuestion() {
    auto question = CurrentQuestion<PictureChoiceQuestion>();
    if (_QuestionText && question) _QuestionText->text = question->QuestionText();
}

std::string PictureChoiceVideoPanel::AnswerWords() const {
    auto question = CurrentQuestion<PictureChoiceQuestion>();
    return question ? question->RightCaption() : std::string();
}

MapView::ReplayMarker PictureChoiceVideoPanel::ReplayMarker() const {
    auto question = CurrentQuestion<PictureChoiceQuestion>();
    if (!question || !question->StarredAnimal()) return {};
    // The replay raises the recorded animals themselves: the starred one is the same object.
    return [question](MapView&, AnimalView& view, const Model::Animal::Animal& animal, Vec3, Vec3) {
        if (question->StarredAnimal() == &animal) view.SetMark(MapView::kStarMark);
    };
}
