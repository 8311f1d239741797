// A level's load from the kinds' table: each listed question's items, the heaviest.
#include "content/MemoryLoad.h"

#include "content/QuestionKind.h"

// Totals what a level asks a player to remember, by walking its question list once and keeping
// each askable question and the heaviest.
LevelLoad MemoryLoad::Of(const LevelCfg& level, const std::vector<std::string>& names) {
    LevelLoad load;
    load.Walking = level.TotalCount;
    for (size_t i = 0; i < level.QuestionCfgList.size(); ++i) {
        const auto& cfg = level.QuestionCfgList[i];
        if (!cfg || cfg->Percent <= 0) continue;  // never drawn
        const QuestionKind* kind = QuestionKinds::Of(*cfg);
        if (!kind) continue;
        QuestionLoad q{kind->Id, i < names.size() ? names[i] : std::string(kind->Id.CfgName()),
                       kind->Items ? kind->Items(*cfg, level) : 0};
        // The Empty test lets a first question with 0 items still set the kind. Ties keep the
        // earlier one: with 2, 4, 4 the second wins.
        if (load.Heaviest.Empty() || q.Items > load.Items) {
            load.Items = q.Items;
            load.Heaviest = q.Kind;
        }
        load.Questions.push_back(std::move(q));
    }
    return load;
}
