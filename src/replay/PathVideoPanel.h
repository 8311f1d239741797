// The replay of a route question: the question as it was asked; the map draws
// each animal's route as it walks, and a replay starts from a clean map.
#pragma once

#include "replay/VideoPanel.h"

class PathVideoPanel : public VideoPanel {
public:
    static const char* PanelName() { return "PathVideoPanel"; }

protected:
    void RefreshQuestion() override;
    std::string AnswerWords() const override;
    MapView::ReplayMarker ReplayMarker() const override { return MapView::RouteMarks(); }
    void Replay() override;
};
