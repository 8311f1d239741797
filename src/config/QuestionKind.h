// The question kinds the game knows, each declared once: the name its
// configurations carry in the content ("Kind"), the fields it reads beyond
// Kind and Percent, the checks its configurations keep inside a level, the
// EQuestionType of the question it asks, and how that question is built from
// what a level play recorded. The content loader and checker and the play
// engine look a kind up here; the screens and the autoplay bot key their own
// parts by the EQuestionType.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/LevelCfg.h"
#include "config/QuestionCfgBase.h"
#include "model/Animal.h"
#include "model/Food.h"
#include "model/GameCommand.h"
#include "question/QuestionBase.h"

class JsonFields;

// What a level play recorded, as the question builders read it.
struct PlayRecord {
    using FoodAndAnimal = std::pair<Model::Food::FoodPtr, Model::Animal::AnimalPtr>;
    // The animals in order of entry.
    const std::vector<Model::Animal::AnimalPtr>& Animals;
    // Every command raised, in order.
    const std::vector<Command::GameCommandPtr>& Commands;
    // The food placed on the map.
    const std::vector<Model::Food::FoodPtr>& Foods;
    // One pair per reported pickup, in reporting order.
    const std::vector<FoodAndAnimal>& Pickups;
};

struct QuestionKind {
    // Reports one broken rule of a level: the field below the level ("QuestionCfgList[2]") and the message.
    using ErrorFn = std::function<void(const std::string& field, const std::string& message)>;

    // The "Kind" of its configurations in the content, also their KindName().
    std::string_view CfgName;
    // The kind of question it asks; both counting kinds ask Stat.
    Model::Question::EQuestionType QuestionType;
    // The configuration's own fields, read by Read.
    std::vector<std::string_view> Fields;
    // A new configuration of this kind with its own fields read (Percent is read by the loader).
    QuestionCfgPtr (*Read)(JsonFields& fields);
    // The rules this configuration keeps as entry `index` of `level`'s question
    // list; `name` is its authored name. May be null.
    void (*Check)(const QuestionCfgBase& cfg, const std::string& name, size_t index, const LevelCfg& level,
                  const ErrorFn& error);
    // The question for a finished play; null when the play gives nothing to ask.
    Model::Question::QuestionPtr (*Build)(const QuestionCfgBase& cfg, const PlayRecord& play);
};

class QuestionKinds {
public:
    // Every kind, in the order the content documentation lists them.
    static const std::vector<QuestionKind>& All();
    // The kind of that content name, or null.
    static const QuestionKind* ByName(std::string_view cfgName);
    // The kind of a configuration, or null for a configuration of no known kind.
    static const QuestionKind* Of(const QuestionCfgBase& cfg);
    // The question of the configuration's kind for a play; null for no known kind.
    static Model::Question::QuestionPtr Build(const QuestionCfgBase& cfg, const PlayRecord& play);
};
