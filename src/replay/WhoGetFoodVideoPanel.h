// The replay of a food-winner question: the question as it was asked, over the
// play as it happened.
#pragma once

#include "replay/VideoPanel.h"

class WhoGetFoodVideoPanel : public VideoPanel {
public:
    static const char* PanelName() { return "WhoGetFoodVideoPanel"; }

protected:
    void RefreshQuestion() override;
    std::string AnswerWords() const override;
};
