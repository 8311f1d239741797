// The replay of every picture-choice question: the question as it was asked,
// over the play as it happened, with a star on the animal the question stars
// (the one that took the food, the one that came first).
#pragma once

#include "question/PictureChoiceQuestion.h"
#include "replay/VideoPanel.h"

class PictureChoiceVideoPanel : public VideoPanel {
protected:
    void RefreshQuestion() override;
    std::string AnswerWords() const override;
    MapView::ReplayMarker ReplayMarker() const override;
};
