// The progress screen, pushed by the menu's chart button: from the answer
// history, the levels played and the longest streak of right answers; per
// kind of question two accuracy bars (all answers, last 7 days) with the
// accuracy and the average answer time; and a chart of the last 30 days with
// one line for the accuracy and one for the best run score of each day that
// has answers. With no history yet it shows only what to do to get one. The
// close button pops it.
#pragma once

#include <vector>

#include "panels/BasePanel.h"
#include "platform/core/Math.h"

class Image;
class Node;
class Polyline;
class Text;
struct HistoryStats;

class ProgressPanel : public EasyUIManager::BasePanel {
public:
    Node* _EmptyNode = nullptr;
    Node* _ContentNode = nullptr;
    Text* _LevelsText = nullptr;
    Text* _StreakText = nullptr;
    // One entry per row of the kinds' table, in its order.
    std::vector<Image*> _AllBars;
    std::vector<Image*> _RecentBars;
    std::vector<Text*> _AccuracyTexts;
    std::vector<Text*> _TimeTexts;
    float _BarWidth = 0;  // a bar at 100 %
    Polyline* _AccuracyLine = nullptr;
    Polyline* _SorceLine = nullptr;
    Vec2 _ChartSize{};    // the lines' area, centred on their nodes
    Text* _SorceMaxText = nullptr;
    Text* _FirstDayText = nullptr;
    Text* _LastDayText = nullptr;

    static const char* PanelName() { return "ProgressPanel"; }

    void OnEnter(const std::any& param) override;
    void OnCloseBtnClicked();
    void Show(const HistoryStats& stats);
};
