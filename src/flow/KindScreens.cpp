// The registry of the kinds' screens and the check of content against it.
#include "flow/KindScreens.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <map>
#include <set>
#include <vector>

#include "config/QuestionKind.h"
#include "panels/UIManager.h"
#include "platform/core/Resources.h"

namespace {
std::map<Model::Question::EQuestionType, KindScreens>& Table() {
    static std::map<Model::Question::EQuestionType, KindScreens> table;
    return table;
}
}  // namespace

std::string KindScreens::TemplatePath(std::string_view panel) {
    return std::string(EasyUIManager::UIManager::kPanelPrefix) + std::string(panel);
}

void KindScreens::Register(Model::Question::EQuestionType type, KindScreens screens) {
    Table()[type] = std::move(screens);
}

const KindScreens* KindScreens::Find(Model::Question::EQuestionType type) {
    auto it = Table().find(type);
    return it == Table().end() ? nullptr : &it->second;
}

std::string KindScreens::MissingFor(const GameContent& content) {
    std::vector<std::string> missing;
    std::set<std::string_view> seen;
    for (const auto& level : content.Levels) {
        if (!level.Cfg) continue;
        for (const auto& cfg : level.Cfg->QuestionCfgList) {
            const QuestionKind* kind = cfg ? QuestionKinds::Of(*cfg) : nullptr;
            if (!kind || !seen.insert(kind->CfgName).second) continue;
            const KindScreens* screens = Find(kind->QuestionType);
            std::vector<std::string> lacks;
            const std::pair<const char*, std::string> parts[] = {{"answer screen", screens ? screens->AnswerPanel : ""},
                                                                 {"replay screen", screens ? screens->VideoPanel : ""}};
            for (const auto& [what, panel] : parts) {
                if (panel.empty()) lacks.push_back(fmt::format("no {}", what));
                else if (!Resources::Has(TemplatePath(panel)))
                    lacks.push_back(fmt::format("no {} template at \"{}\"", what, TemplatePath(panel)));
            }
            if (!lacks.empty())
                missing.push_back(fmt::format("{} (asked from level {} on) has {}", kind->CfgName, level.Level,
                                              fmt::join(lacks, " and ")));
        }
    }
    if (missing.empty()) return {};
    return fmt::format("the content asks questions this game cannot show: {}", fmt::join(missing, "; "));
}
