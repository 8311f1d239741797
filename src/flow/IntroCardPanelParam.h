// What the intro cards hand their screen: the pages to show in order and what
// to do after the last one. The screen names it IntroCardPanel::Param.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct IntroCardPage {
    std::string Title;
    // Shown large in orange under the title (a kind's name); may be empty.
    std::string Name;
    std::string Text;
    // The picture of the screen's template that goes with the text.
    std::string Picture;
    // Whether the page offers to skip every intro card.
    bool Skippable = false;
};

struct IntroCardPanelParam {
    std::vector<IntroCardPage> Pages;
    // Called once, after the last page or a skip (`skipped`).
    std::function<void(bool skipped)> Done;
};
