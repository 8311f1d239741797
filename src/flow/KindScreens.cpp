// The kinds' screens and the check of content against the registered templates.
#include "flow/KindScreens.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <set>
#include <vector>

#include "content/QuestionKind.h"
#include "panels/UIManager.h"
#include "platform/core/Resources.h"

// Tells whether the screens that a kind of question names have templates registered in Resources.
// The checks build their paths with TemplatePath, and MissingFor applies the same two conditions,
// a panel name and a template for it, to the kinds the content asks, gathering the gaps into one
// message.
std::string KindScreens::TemplatePath(std::string_view panel) {
    return std::string(EasyUIManager::UIManager::kPanelPrefix) + std::string(panel);
}

bool KindScreens::HasAnswerScreen(const QuestionKind& kind) {
    return !kind.AnswerPanel.empty() && Resources::Has(TemplatePath(kind.AnswerPanel));
}

bool KindScreens::HasReplayScreen(const QuestionKind& kind) {
    return !kind.VideoPanel.empty() && Resources::Has(TemplatePath(kind.VideoPanel));
}

// An id with no row in the kinds' table counts as having no replay screen.
bool KindScreens::HasReplayScreen(KindId id) {
    const QuestionKind* kind = QuestionKinds::Find(id);
    return kind && HasReplayScreen(*kind);
}

std::string KindScreens::MissingFor(const GameContent& content) {
    std::vector<std::string> missing;
    std::set<std::string_view> seen;
    for (const auto& level : content.Levels) {
        if (!level.Cfg) continue;
        for (const auto& cfg : level.Cfg->QuestionCfgList) {
            const QuestionKind* kind = cfg ? QuestionKinds::Of(*cfg) : nullptr;
            // Each kind is checked once, at the first level in list order that asks it, and the
            // message names that level: a kind asked by level 3 and then level 8 is reported from
            // level 3 on. Questions without a row are passed over.
            if (!kind || !seen.insert(kind->Id.CfgName()).second) continue;
            std::vector<std::string> lacks;
            const std::pair<const char*, std::string_view> parts[] = {{"answer screen", kind->AnswerPanel},
                                                                      {"replay screen", kind->VideoPanel}};
            for (const auto& [what, panel] : parts) {
                if (panel.empty()) lacks.push_back(fmt::format("no {}", what));
                else if (!Resources::Has(TemplatePath(panel)))
                    lacks.push_back(fmt::format("no {} template at \"{}\"", what, TemplatePath(panel)));
            }
            if (!lacks.empty())
                missing.push_back(fmt::format("{} (asked from level {} on) has {}", kind->Id.CfgName(), level.Level,
                                              fmt::join(lacks, " and ")));
        }
    }
    if (missing.empty()) return {};
    return fmt::format("the content asks questions this game cannot show: {}", fmt::join(missing, "; "));
}
