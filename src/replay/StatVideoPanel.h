// The replay of a counting question: the question as it was asked; the map
// numbers the counted animals as they appear.
#pragma once

#include "replay/VideoPanel.h"

class StatVideoPanel : public VideoPanel {
public:
    static const char* PanelName() { return "StatVideoPanel"; }

protected:
    void RefreshQuestion() override;
    std::string AnswerWords() const override;
    MapView::ReplayMarker ReplayMarker() const override { return MapView::CountMarks(CurrentQuestion<Model::Question::StatQuestion>()); }
};
