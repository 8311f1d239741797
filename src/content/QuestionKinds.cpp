// The table of question kinds. A new kind is one row here, its configuration
// class (with its identity, KindInfo), its question class, and its screens'
// templates (a picture-choice kind shares the picture-choice screens and needs
// none of its own; its intro card's picture is described by the row).
#include <algorithm>
#include <fmt/format.h>

#include "config/JsonFields.h"
#include "config/PathQuestionCfg.h"
#include "content/QuestionKind.h"
#include "config/SequenceQuestionCfg.h"
#include "config/StatQuestionCfg.h"
#include "config/StatStartWithFoodQuestionCfg.h"
#include "config/WhoGetFoodQuestionCfg.h"
#include "model/CreateAnimalGameCommand.h"
#include "platform/core/Random.h"
#include "question/ChosenForm.h"
#include "question/PathQuestion.h"
#include "question/SequenceQuestion.h"
#include "question/StatStartWithFoodQuestion.h"
#include "question/WhoGetFoodQuestion.h"

namespace {
namespace Q = Model::Question;

// Serves the kinds whose configuration has no fields of its own, so the reader goes unused and a
// default-made object is the whole result. Each instance has the same signature as the
// hand-written readers, which lets its address stand in the table's Read column.
template <class Cfg>
QuestionCfgPtr ReadPlain(JsonFields&) {
    return std::make_shared<Cfg>();
}

// Takes the number as written and does not judge its range. That waits for CheckSequence, which
// has the level at hand to compare it with.
QuestionCfgPtr ReadSequence(JsonFields& f) {
    auto cfg = std::make_shared<SequenceQuestionCfg>();
    f.ReadInt("SequenceAnimalCnt", cfg->SequenceAnimalCnt);
    return cfg;
}

QuestionCfgPtr ReadWhoGetFood(JsonFields& f) {
    auto cfg = std::make_shared<WhoGetFoodQuestionCfg>();
    f.ReadInt("FoodTypeCount", cfg->FoodTypeCount);
    return cfg;
}

// The downcast holds because one table row pairs this check with ReadSequence, which makes exactly
// this class. A row that mixed functions of two kinds would break it without a compile error.
void CheckSequence(const QuestionCfgBase& base, const std::string& name, size_t index, const LevelCfg& level,
                   const QuestionKind::ErrorFn& error) {
    const auto& cfg = static_cast<const SequenceQuestionCfg&>(base);
    const std::string field = fmt::format("QuestionCfgList[{}]", index);
    // Asking for the order of all the animals is allowed: with TotalCount 5, a SequenceAnimalCnt
    // of 5 passes, 6 is reported here and 0 by the next test.
    if (cfg.SequenceAnimalCnt > level.TotalCount)
        error(field, fmt::format("question \"{}\" has SequenceAnimalCnt {}, above TotalCount {}", name,
                                 cfg.SequenceAnimalCnt, level.TotalCount));
    if (cfg.SequenceAnimalCnt < 1)
        error(field, fmt::format("question \"{}\" has SequenceAnimalCnt {}, below 1", name, cfg.SequenceAnimalCnt));
}

// The upper limit is tested for each configuration of this kind, the lower one just for the first
// in the level. With counts 2 and then 0 nothing is reported; with 0 and then 2 the first is
// reported.
void CheckWhoGetFood(const QuestionCfgBase& base, const std::string& name, size_t index, const LevelCfg& level,
                     const QuestionKind::ErrorFn& error) {
    const auto& cfg = static_cast<const WhoGetFoodQuestionCfg&>(base);
    if (cfg.FoodTypeCount > 3)
        error(fmt::format("QuestionCfgList[{}]", index),
              fmt::format("question \"{}\" has FoodTypeCount {}, above the 3 food kinds", name, cfg.FoodTypeCount));
    // The level places the food of its first food-winner configuration.
    for (size_t i = 0; i < index; ++i)
        if (level.QuestionCfgList[i] && level.QuestionCfgList[i]->Kind() == cfg.Kind()) return;
    // The message names the whole list, without an index, because the lack of food concerns the
    // level and not one entry.
    if (cfg.FoodTypeCount < 1)
        error("QuestionCfgList",
              fmt::format("the food-winner level places no food (FoodTypeCount {})", cfg.FoodTypeCount));
}

Q::QuestionPtr BuildSequence(const QuestionCfgBase& cfg, const PlayRecord& play) {
    return std::make_shared<Q::SequenceQuestion>(play.Animals,
                                                 static_cast<const SequenceQuestionCfg&>(cfg).SequenceAnimalCnt);
}

Q::QuestionPtr BuildStatStartWithFood(const QuestionCfgBase&, const PlayRecord& play) {
    return std::make_shared<Q::StatStartWithFoodQuestion>(play.Animals);
}

Q::QuestionPtr BuildStat(const QuestionCfgBase&, const PlayRecord& play) {
    return std::make_shared<Q::StatQuestion>(play.Animals);
}

// One route per animal command, in order of entry, repeated routes included.
Q::QuestionPtr BuildPath(const QuestionCfgBase&, const PlayRecord& play) {
    // Stays empty when no command creates an animal; the question is then still built, with no
    // routes.
    std::vector<Q::PathQuestion::OnePath> paths;
    // Null commands, and those whose body is not an animal's creation, add no route.
    for (const auto& cmd : play.Commands)
        if (auto body = cmd ? cmd->BodyAs<Command::CreateAnimalGameCommand::Body>() : nullptr)
            paths.push_back({body->BeginPos, body->EndPos});
    return std::make_shared<Q::PathQuestion>(std::move(paths));
}

// A reported pickup at random; with none, a placed food nobody took; with no
// food on the map there is nothing to ask about.
Q::QuestionPtr BuildWhoGetFood(const QuestionCfgBase&, const PlayRecord& play) {
    // The empty test must come before the draw, since there is no element to index in an empty
    // list. Range has to leave out its upper bound here, because size() itself is not a valid
    // index.
    if (!play.Pickups.empty()) {
        const auto& pair = play.Pickups[static_cast<size_t>(Random::Range(0, static_cast<int>(play.Pickups.size())))];
        return std::make_shared<Q::WhoGetFoodQuestion>(pair.first, pair.second);
    }
    // The null passes through QuestionKinds::Build to its caller, which must be ready for a play
    // without a question.
    if (play.Foods.empty()) return nullptr;
    const auto& food = play.Foods[static_cast<size_t>(Random::Range(0, static_cast<int>(play.Foods.size())))];
    // The null second argument stands for "nobody took it", where the branch above passes the
    // taker from the pickup.
    return std::make_shared<Q::WhoGetFoodQuestion>(food, nullptr);
}

// One running count for each kind on the map (never more kinds than animals).
int32_t CountItems(const QuestionCfgBase&, const LevelCfg& level) {
    // The smallest of the three limits wins: 5 kinds among 2 animals give 2, 5 kinds among 10
    // animals give 3, and a negative count gives 0.
    return std::clamp(std::min(level.AnimalTypeCount, level.TotalCount), 0, 3);
}

int32_t SequenceItems(const QuestionCfgBase& cfg, const LevelCfg& level) {
    // The inner max keeps the upper bound from falling below 0, as std::clamp is undefined when
    // its bounds are crossed. An order of 7 on a level of 5 animals counts as 5 items.
    return std::clamp(static_cast<const SequenceQuestionCfg&>(cfg).SequenceAnimalCnt, 0, std::max(0, level.TotalCount));
}

// Takes its own copy because sorting reorders it. The sort is needed since std::unique drops only
// neighbouring repeats: B, A, B becomes A, B, B and then counts 2. An empty list counts 0.
size_t Distinct(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return static_cast<size_t>(std::unique(names.begin(), names.end()) - names.begin());
}

// Every animal may walk a route of its own, up to every pairing of the points.
int32_t PathItems(const QuestionCfgBase&, const LevelCfg& level) {
    // A point listed twice adds no new route, so names are made distinct before multiplying. Two
    // starts and three ends give 6 pairings; with 4 animals the result is 4.
    const size_t pairings = Distinct(level.BeginPosList.Names()) * Distinct(level.EndPosList.Names());
    // A negative TotalCount must become 0 before the cast to size_t, where it would turn into a
    // huge number and lift the limit. The result fits int32_t because it is never above
    // TotalCount.
    return static_cast<int32_t>(std::min<size_t>(pairings, static_cast<size_t>(std::max(0, level.TotalCount))));
}

// Each food item placed and the animal that took it, or that nobody did.
int32_t WhoGetFoodItems(const QuestionCfgBase&, const LevelCfg& level) {
    // Both the kinds of food and the places for them limit the items: 3 kinds with 2 food points
    // give 2.
    return std::clamp(std::min(level.GetFoodTypeCount(), static_cast<int32_t>(level.FoodPosList.size())), 0, 3);
}
}  // namespace

// The table is built on the first call and lives until the program ends. The lookups below hand
// out pointers into it, so rows must not be added or moved at run time.
const std::vector<QuestionKind>& QuestionKinds::All() {
    // The order of the rows is what IndexOf returns, so moving a row changes its index. Designated
    // initializers must follow the order in which QuestionKind declares its members, and a column
    // left out keeps its default, as Check does for three of the kinds. The two counting kinds
    // share their answer reader, item count and panels, and differ in how the question is built
    // and introduced.
    static const std::vector<QuestionKind> kinds{
        {.Id = StatQuestionCfg::kKind, .Read = &ReadPlain<StatQuestionCfg>, .Build = &BuildStat,
         .ReadAnswer = &Q::ChosenForm::ReadCount, .Items = &CountItems, .AnswerPanel = "StatQuestionAnswerPanel",
         .VideoPanel = "StatVideoPanel", .IntroText = "记住每种动物各走过几只，问到时点一下数量。",
         .Picture = {.Name = "CountPicture", .Style = IntroPicture::EStyle::Count}},
        {.Id = StatStartWithFoodQuestionCfg::kKind, .Read = &ReadPlain<StatStartWithFoodQuestionCfg>,
         .Build = &BuildStatStartWithFood, .ReadAnswer = &Q::ChosenForm::ReadCount, .Items = &CountItems,
         .AnswerPanel = "StatQuestionAnswerPanel", .VideoPanel = "StatVideoPanel",
         .IntroText = "留意哪些动物一出场就带着食物，问到时点一下它们有几只。",
         .Picture = {.Name = "CarryPicture", .Style = IntroPicture::EStyle::Count, .Carrying = true}},
        {.Id = SequenceQuestionCfg::kKind, .Fields = {"SequenceAnimalCnt"}, .Read = &ReadSequence,
         .Check = &CheckSequence, .Build = &BuildSequence, .ReadAnswer = &Q::SequenceQuestion::ReadChosen,
         .Items = &SequenceItems, .AnswerPanel = "SequenceQuestionAnswerPanel", .VideoPanel = "SequenceVideoPanel",
         .IntroText = "记住动物出场的先后，问到时把图片拖进格子排好顺序。",
         .Picture = {.Name = "OrderPicture", .Style = IntroPicture::EStyle::Order}},
        {.Id = PathQuestionCfg::kKind, .Read = &ReadPlain<PathQuestionCfg>, .Build = &BuildPath,
         .ReadAnswer = &Q::PathQuestion::ReadChosen, .Items = &PathItems, .AnswerPanel = "PathQuestionAnswerPanel",
         .VideoPanel = "PathVideoPanel", .IntroText = "记住动物走过的路线，问到时选出画对的那张路线图。",
         .Picture = {.Name = "RoutePicture", .Style = IntroPicture::EStyle::Route}},
        {.Id = WhoGetFoodQuestionCfg::kKind, .Fields = {"FoodTypeCount"}, .Read = &ReadWhoGetFood,
         .Check = &CheckWhoGetFood, .Build = &BuildWhoGetFood, .ReadAnswer = &Q::WhoGetFoodQuestion::ReadChosen,
         .PictureChoice = true, .Items = &WhoGetFoodItems, .AnswerPanel = "WhoGetFoodQuestionAnswerPanel",
         .VideoPanel = "WhoGetFoodVideoPanel", .IntroText = "看清谁在路上吃到了食物，问到时点一下那只动物。",
         .Picture = {.Name = "FoodPicture", .Style = IntroPicture::EStyle::Choice, .Subject = "Textures/Food/Food_Rabbit",
                     .Question = "谁吃到了？", .Options = {"Dog", "Rabbit", "Panda"}, .Right = 1}},
    };
    return kinds;
}

// Compares with the configuration's name, not the stored form that ByStored uses; the two are
// separate keys to the same row. The match is exact, and an unknown or empty name gives null.
const QuestionKind* QuestionKinds::ByName(std::string_view cfgName) {
    if (cfgName.empty()) return nullptr;
    for (const auto& kind : All())
        if (kind.Id.CfgName() == cfgName) return &kind;
    return nullptr;
}

// Goes through the stored text, so an id matches a row by its content. An empty id is turned away
// before its text is read.
const QuestionKind* QuestionKinds::Find(KindId id) { return id.Empty() ? nullptr : ByStored(id.Stored()); }

// Null means that no row has this stored form, so callers must test the result before using it.
const QuestionKind* QuestionKinds::ByStored(std::string_view stored) {
    if (stored.empty()) return nullptr;
    for (const auto& kind : All())
        if (kind.Id.Stored() == stored) return &kind;
    return nullptr;
}

const QuestionKind* QuestionKinds::Of(const QuestionCfgBase& cfg) { return Find(cfg.Kind()); }

// Subtracting pointers works because Find returns an address inside the same contiguous vector. An
// unknown or empty id gives the number of rows, one past the last valid index, so test for that
// before indexing.
size_t QuestionKinds::IndexOf(KindId id) {
    const QuestionKind* kind = Find(id);
    return kind ? static_cast<size_t>(kind - All().data()) : All().size();
}

// Picks the row by the configuration's own kind, which is what makes the downcasts in the builders
// hold. The result is null when the kind is unknown, has no builder, or its builder found nothing
// to ask.
Model::Question::QuestionPtr QuestionKinds::Build(const QuestionCfgBase& cfg, const PlayRecord& play) {
    const QuestionKind* kind = Of(cfg);
    Model::Question::QuestionPtr question = kind && kind->Build ? kind->Build(cfg, play) : nullptr;
    // The kind is stamped here for all builders, so a new builder need not set it. A question that
    // is not null implies that kind is not null either.
    if (question) question->Kind = kind->Id;
    return question;
}
