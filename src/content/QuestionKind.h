// The question kinds the game knows, each declared once as one row: its
// KindId (its identity: the name its answers are stored under, the name its
// configurations carry in the content ("Kind"), the Chinese name players see,
// and what it does to a level's play, declared beside its configuration class),
// the fields it reads beyond Kind and Percent, the checks its configurations
// keep inside a level, how its question is built from what a level play
// recorded, what a player holds in mind to answer it, the templates of its
// answer and replay screens, and its intro card. The table sits above both the
// configuration and the question folders, which know nothing of each other:
// the content loader and checker beside it, the play engine, the flow, the
// history and the progress screen read the rows; the bot keys its moves by the
// KindId.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/LevelCfg.h"
#include "config/QuestionCfgBase.h"
#include "content/IntroPicture.h"
#include "model/Animal.h"
#include "model/Food.h"
#include "model/GameCommand.h"
#include "kinds/KindId.h"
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

    // Carried by its configurations (Kind()) and its questions (Kind); it holds
    // the kind's identity (stored name, content name, the name players see)
    // and its level effects (food placed, animals starting with food).
    KindId Id{};
    // The configuration's own fields, read by Read.
    std::vector<std::string_view> Fields{};
    // A new configuration of this kind with its own fields read (Percent is read by the loader).
    QuestionCfgPtr (*Read)(JsonFields& fields) = nullptr;
    // The rules this configuration keeps as entry `index` of `level`'s question
    // list; `name` is its authored name. May be null.
    void (*Check)(const QuestionCfgBase& cfg, const std::string& name, size_t index, const LevelCfg& level,
                  const ErrorFn& error) = nullptr;
    // The question for a finished play; null when the play gives nothing to ask.
    Model::Question::QuestionPtr (*Build)(const QuestionCfgBase& cfg, const PlayRecord& play) = nullptr;
    // Reads an answer sent for a level of this kind into its canonical chosen
    // form (ChosenForm), as its questions make it; none, with `error`, when
    // it is not of the kind's form.
    std::optional<nlohmann::json> (*ReadAnswer)(KindId kind, const nlohmann::json& sent, std::string& error) = nullptr;
    // Whether it is answered by picking one picture (its question is a
    // PictureChoiceQuestion): its screens are then the shared picture-choice
    // screens, registered under its panel names.
    bool PictureChoice = false;
    // How many things a player keeps in mind through the parade of `level` to
    // answer this configuration's question at its hardest (a running count per
    // animal kind, the animals of an order, the distinct routes, the food and
    // who took it). Null: nothing to hold.
    int32_t (*Items)(const QuestionCfgBase& cfg, const LevelCfg& level) = nullptr;
    // The panel names of its answer and replay screens (templates under "Prefabs/UI/Panels/").
    std::string_view AnswerPanel{};
    std::string_view VideoPanel{};
    // The card before the first level that asks this kind: how its question is
    // answered, in a sentence, and the picture that shows it, drawn by the
    // intro card's template from this description.
    std::string_view IntroText{};
    IntroPicture Picture{};
};

class QuestionKinds {
public:
    // Every kind, in the order the content documentation lists them.
    static const std::vector<QuestionKind>& All();
    // The kind of that content name, or null.
    static const QuestionKind* ByName(std::string_view cfgName);
    // The kind of that id (or stored name), or null.
    static const QuestionKind* Find(KindId id);
    static const QuestionKind* ByStored(std::string_view stored);
    // The kind of a configuration, or null for a configuration of no known kind.
    static const QuestionKind* Of(const QuestionCfgBase& cfg);
    // The kind's place in All(); All().size() for no known kind.
    static size_t IndexOf(KindId id);
    // The question of the configuration's kind for a play, carrying the kind's
    // id; null for no known kind.
    static Model::Question::QuestionPtr Build(const QuestionCfgBase& cfg, const PlayRecord& play);
};
