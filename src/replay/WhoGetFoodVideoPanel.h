// The replay of a food-winner question: the question as it was asked, over the
// play as it happened.
#pragma once

#include "question/WhoGetFoodQuestion.h"
#include "replay/VideoPanel.h"

class WhoGetFoodVideoPanel : public VideoPanel {
public:
    static const char* PanelName() { return "WhoGetFoodVideoPanel"; }

protected:
    void RefreshQuestion() override;
    std::string AnswerWords() const override;
    // A star on the animal that took the asked food.
    MapView::ReplayMarker ReplayMarker() const override {
        auto question = CurrentQuestion<Model::Question::WhoGetFoodQuestion>();
        if (!question) return {};
        return [question](MapView& map, AnimalView& view, const Model::Animal::Animal& animal, Vec3 begin, Vec3 end) {
            MapView::MarkFoodWinner(map, view, animal, begin, end, *question);
        };
    }
};
