// The map on the headless harness: walks with their timing, the shrink before
// arrival and the removal on arrival, food on its marker and its pickup through
// the trigger areas, points a map lacks, and the replay's route lines and
// count badges.
#include <gtest/gtest.h>

#include <algorithm>

#include "PlayFieldFixture.h"
#include "field/AnimalBodyView.h"
#include "field/PathView.h"
#include "platform/ui/Image.h"
#include "platform/ui/Polyline.h"
#include "platform/ui/SpriteAnimator.h"
#include "platform/ui/Text.h"
#include "question/PathQuestion.h"
#include "question/StatQuestion.h"

using namespace field_test;

namespace {
// Frames are stepped by hand here, so a position or a removal can be checked at an exact frame.
// Unless a test sets another walking time, a walk takes 5 seconds, which is 300 frames. A view
// pointer is good only while its animal or food is on the map, so tests that read a view late stop
// stepping short of the walk's end.
class MapViewTest : public PlayFieldTest {
protected:
    MapView* map = nullptr;

    void SetUp() override {
        // The base fixture comes up first, then the booted game, and the map last, so a test body
        // starts with a map that holds no animals or food yet.
        PlayFieldTest::SetUp();
        Boot();
        map = AddMap();
    }
    // Collected anew at every call, because stepping frames can remove views; a list kept from
    // before a step may point to views that are gone.
    std::vector<AnimalView*> Animals() const { return ViewsOn<AnimalView>(*map->GetNode()); }
    std::vector<FoodView*> Foods() const { return ViewsOn<FoodView>(*map->GetNode()); }
    // Counts the log lines that contain the part, not its occurrences. A shorter part matches
    // more: "OnTriggerEnter2D" counts the lines of AnimalView and FoodView together.
    size_t LogCount(std::string_view part) const {
        return static_cast<size_t>(std::count_if(log.Lines().begin(), log.Lines().end(),
                                                 [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }
    static bool FoodShown(const AnimalView& view) { return view._FoodImage->GetNode()->ActiveSelf(); }
    static bool BadgeShown(const AnimalView& view) { return view._CntGO->ActiveSelf(); }
    // The replay state, with the question it decorates (the flow shows its replay screen).
    // What the replay screen of the question's kind does: it hands the map its marks.
    void EnterVideo(Model::Question::QuestionPtr question, MapView::ReplayMarker marks) {
        // Question and marks have to be in place before the first animal is made, because an
        // animal gets its line or badge at creation: the tests read both right after CreateAnimal,
        // without a frame in between.
        engine->GameQuestion = std::move(question);
        map->SetReplayMarker(std::move(marks));
    }
};
}  // namespace

TEST_F(MapViewTest, AnAnimalWalksStraightAndLinearlyToItsEndMarkerAndGoesWhenTheWalkEnds) {
    const Vec3 begin = map->BeginPos("top_1")->Position();
    const Vec3 end = map->EndPos("bottom_3")->Position();
    map->CreateAnimal(AnimalCmd(MakeAnimal(EAnimalType::Dog), "top_1", "bottom_3"));
    ASSERT_EQ(Animals().size(), 1u);
    Node* node = Animals()[0]->GetNode();
    EXPECT_TRUE(Near(node->Position(), begin));
    EXPECT_EQ(Animals()[0]->State(), AnimalView::States::Walk);

    // A quarter of the 5 seconds has to give a quarter of the way. The half-way check below would
    // not prove an even pace by itself, since a move that eases in and out also passes the middle
    // at half time.
    harness.StepFrames(Frames(1.25));
    EXPECT_TRUE(Near(node->Position(), Lerp(begin, end, 0.25f)));
    harness.StepFrames(Frames(1.25));
    EXPECT_TRUE(Near(node->Position(), Lerp(begin, end, 0.5f)));
    // 75 + 75 + 149 frames make 299, one short of the whole walk of 300. The single step after it
    // is the frame in which the animal has to go.
    harness.StepFrames(Frames(2.5) - 1);
    ASSERT_EQ(Animals().size(), 1u) << "still there one frame before the walk ends";
    harness.StepFrame();
    EXPECT_TRUE(Animals().empty());
}

TEST_F(MapViewTest, EachKindWalksWithItsOwnBodyAndWalkClip) {
    for (EAnimalType kind : {EAnimalType::Dog, EAnimalType::Panda, EAnimalType::Rabbit}) {
        const std::string name(Model::Animal::ToString(kind));
        // Start and end are left at their defaults because only the body and its clip matter here.
        // This overload takes positions instead of marker names and returns the view.
        AnimalView* view = map->CreateAnimal(MakeAnimal(kind), {}, {});
        ASSERT_NE(view->BodyView(), nullptr) << name;
        EXPECT_EQ(view->BodyView()->GetNode()->name, "Body_" + name);
        auto* animator = view->BodyView()->_Animator;
        ASSERT_NE(animator, nullptr);
        EXPECT_EQ(animator->CurrentClip(), "Walk");
        auto* image = view->BodyView()->GetNode()->GetComponent<Image>();
        EXPECT_EQ(image->sprite, "Textures/Animal/" + name + "_Walk_0");
        // A quarter of a second at 8 pictures a second is two pictures on, from _0 to _2.
        harness.StepFrames(Frames(0.25));
        EXPECT_EQ(image->sprite, "Textures/Animal/" + name + "_Walk_2") << "8 frames a second";
    }
}

// The shrink begins 0.5 s before the end and takes 0.3 s. For the 5 s walk that is full size up to
// frame 270, nothing left to see at frame 288 and removal at frame 300.
TEST_F(MapViewTest, AnimalsShrinkHalfASecondBeforeArrivalAndAreGoneWhenTheWalkEnds) {
    struct Case {
        float walk;
        int64_t lastFullSizeFrame;  // frames after the animal was made
        int64_t goneFrame;
    };
    // Below half a second the shrink starts on the next frame; the walk still ends on time.
    for (const Case c : {Case{5.0f, 270, 300}, Case{2.0f, 90, 120}, Case{0.3f, 1, 18}}) {
        SCOPED_TRACE(c.walk);
        // Set before the animal is made, because an animal takes its walking time at creation and
        // keeps it.
        GameDefine::AnimalMoveDuration = c.walk;
        map->CreateAnimal(AnimalCmd(MakeAnimal(EAnimalType::Panda), "top_2", "bottom_2"));
        // The previous case ended with its animal gone, so index 0 is the one just made. Should
        // none have been made, at() throws instead of reading past the end.
        Node* node = Animals().at(0)->GetNode();
        int64_t at = 0;
        // Takes a frame counted from the animal's creation and steps just the difference, so the
        // table's numbers can be used as they stand. The targets have to rise within a case.
        auto stepTo = [&](int64_t frame) {
            harness.StepFrames(frame - at);
            at = frame;
        };
        stepTo(c.lastFullSizeFrame);
        EXPECT_EQ(node->LocalScale().x, 1.0f);
        stepTo(c.lastFullSizeFrame + 1);
        EXPECT_LT(node->LocalScale().x, 1.0f);
        EXPECT_GT(node->LocalScale().x, 0.0f);
        // A 0.3 s walk has no room for the whole shrink: it starts after frame 1 and would need 18
        // frames, up to frame 19, but the animal goes at frame 18. Its scale is therefore not
        // expected to reach zero.
        if (c.walk >= 0.5f) {
            stepTo(c.lastFullSizeFrame + Frames(0.3));
            EXPECT_EQ(node->LocalScale().x, 0.0f) << "invisible for the last 0.2 s";
        }
        stepTo(c.goneFrame - 1);
        ASSERT_EQ(Animals().size(), 1u);
        stepTo(c.goneFrame);
        EXPECT_TRUE(Animals().empty());
    }
}

TEST_F(MapViewTest, ANewWalkingTimeTakesEffectForAnimalsMadeAfterTheChange) {
    map->CreateAnimal(AnimalCmd(MakeAnimal(EAnimalType::Dog), "top_1", "bottom_1"));
    GameDefine::AnimalMoveDuration = 2.0f;
    map->CreateAnimal(AnimalCmd(MakeAnimal(EAnimalType::Rabbit), "top_3", "bottom_3"));
    // After 2 seconds the rabbit's short walk is over while the dog, made under the 5 second
    // setting, has 3 seconds left. If walks read the setting as they go, the dog would be gone
    // here too.
    harness.StepFrames(Frames(2.0));
    ASSERT_EQ(Animals().size(), 1u);
    EXPECT_EQ(Animals()[0]->GetParam().Animal->Type, EAnimalType::Dog);
    harness.StepFrames(Frames(3.0));
    EXPECT_TRUE(Animals().empty());
}

TEST_F(MapViewTest, FoodLiesOnItsMarkerWithItsKindsPicture) {
    map->CreateFood(FoodCmd(EFoodType::Food_Panda, "mid_3"));
    ASSERT_EQ(Foods().size(), 1u);
    FoodView* food = Foods()[0];
    EXPECT_TRUE(Near(food->GetNode()->Position(), map->FoodPos("mid_3")->Position()));
    EXPECT_EQ(food->Food()->Type, EFoodType::Food_Panda);
    EXPECT_EQ(food->_FoodImage->sprite, "Textures/Food/Food_Panda");
    // Ten seconds is twice the length of a walk, so food with a lifetime like an animal's would be
    // gone by now.
    harness.StepSeconds(10);
    EXPECT_EQ(Foods().size(), 1u) << "food does not move or go by itself";
}

TEST_F(MapViewTest, AnAnimalTakesTheFoodOnItsRouteOnceAndTheEngineRecordsThePair) {
    map->CreateFood(FoodCmd(EFoodType::Food_Panda, "mid_1"));
    // Taken before the walk, since the food's view is gone by the time the engine's record is
    // compared with it.
    const FoodPtr food = Foods()[0]->Food();
    AnimalView* dog = map->CreateAnimal(MakeAnimal(EAnimalType::Dog), map->BeginPos("top_1")->Position(),
                                        map->EndPos("bottom_1")->Position());
    EXPECT_FALSE(FoodShown(*dog));
    // Half of the 5 second walk brings the dog to the middle of its route, and by then it must
    // have touched the food.
    harness.StepFrames(Frames(2.5));
    EXPECT_TRUE(Foods().empty());
    EXPECT_TRUE(FoodShown(*dog));
    EXPECT_EQ(dog->_FoodImage->sprite, "Textures/Food/Food_Panda");
    EXPECT_FALSE(dog->GetParam().Animal->IsWithFood) << "the record keeps meaning food from the start";
    // This makes 4.5 seconds in all, past the food but half a second before the walk ends, so the
    // dog's view still exists for the checks below. The counts of one show that walking on through
    // the food's place brings no second pickup.
    harness.StepFrames(Frames(2.0));
    ASSERT_EQ(engine->FoodAndAnimalList().size(), 1u);
    EXPECT_EQ(engine->FoodAndAnimalList()[0].first, food);
    EXPECT_EQ(engine->FoodAndAnimalList()[0].second, dog->GetParam().Animal);
    EXPECT_EQ(LogCount("AnimalView::OnTriggerEnter2D"), 1u);
    EXPECT_EQ(LogCount("FoodView::OnTriggerEnter2D"), 1u);
}

TEST_F(MapViewTest, FoodOffTheRouteIsNotTaken) {
    map->CreateFood(FoodCmd(EFoodType::Food_Dog, "mid_1"));
    map->CreateFood(FoodCmd(EFoodType::Food_Dog, "mid_3"));
    map->CreateAnimal(AnimalCmd(MakeAnimal(EAnimalType::Dog), "top_1", "bottom_2"));  // passes between them
    map->CreateAnimal(AnimalCmd(MakeAnimal(EAnimalType::Panda), "top_2", "bottom_3"));
    // Longer than both 5 second walks, so the two routes have been covered to their ends before
    // the food is counted.
    harness.StepSeconds(5.5);
    EXPECT_EQ(Foods().size(), 2u);
    EXPECT_TRUE(engine->FoodAndAnimalList().empty());
    EXPECT_EQ(LogCount("OnTriggerEnter2D"), 0u) << "animals do not touch each other";
}

TEST_F(MapViewTest, AnAnimalCarryingFoodShowsItFromTheStartAndStillTakesWhatItTouches) {
    // Start and end on one spot: it stays there for its whole walk.
    const Vec3 corner = map->BeginPos("top_3")->Position();
    AnimalView* plain = map->CreateAnimal(MakeAnimal(EAnimalType::Panda, false), corner, corner);
    EXPECT_FALSE(FoodShown(*plain));
    AnimalView* rabbit = map->CreateAnimal(MakeAnimal(EAnimalType::Rabbit, true), map->BeginPos("top_2")->Position(),
                                           map->EndPos("bottom_2")->Position());
    EXPECT_TRUE(FoodShown(*rabbit));
    EXPECT_EQ(rabbit->_FoodImage->sprite, "Textures/Food/Food_Rabbit");
    // The food differs from the rabbit's own kind on purpose: with Food_Rabbit on the marker, the
    // picture would look the same before and after the pickup.
    map->CreateFood(FoodCmd(EFoodType::Food_Dog, "mid_2"));

    // Past the middle, where the food lies, and 2 seconds before the walks end, so both views can
    // still be read.
    harness.StepFrames(Frames(3.0));
    EXPECT_EQ(rabbit->_FoodImage->sprite, "Textures/Food/Food_Dog") << "the newly taken food is shown";
    // One entry, for the food taken on the way; the food carried from the start is not recorded as
    // a pair.
    ASSERT_EQ(engine->FoodAndAnimalList().size(), 1u);
    EXPECT_EQ(engine->FoodAndAnimalList()[0].second, rabbit->GetParam().Animal);
    EXPECT_TRUE(Near(plain->GetNode()->Position(), corner));
    EXPECT_FALSE(FoodShown(*plain));
}

TEST_F(MapViewTest, TwoAnimalsReachingOneFoodInTheSameFrameBothTakeItAndItGoesOnce) {
    map->CreateFood(FoodCmd(EFoodType::Food_Rabbit, "mid_2"));
    // Made in the same frame with the same route and walking time, the two move as one and touch
    // the food together. The first pickup must not keep the second animal from getting its own.
    map->CreateAnimal(AnimalCmd(MakeAnimal(EAnimalType::Dog), "top_2", "bottom_2"));
    map->CreateAnimal(AnimalCmd(MakeAnimal(EAnimalType::Panda), "top_2", "bottom_2"));
    harness.StepFrames(Frames(3.0));
    EXPECT_TRUE(Foods().empty());
    ASSERT_EQ(engine->FoodAndAnimalList().size(), 2u);
    // The same food has to stand in both records, paired with two different animals.
    EXPECT_EQ(engine->FoodAndAnimalList()[0].first, engine->FoodAndAnimalList()[1].first);
    EXPECT_NE(engine->FoodAndAnimalList()[0].second, engine->FoodAndAnimalList()[1].second);
    for (AnimalView* a : Animals()) EXPECT_EQ(a->_FoodImage->sprite, "Textures/Food/Food_Rabbit");
}

TEST_F(MapViewTest, ACommandNamingAPointTheMapLacksLogsOneLineAndIsSkipped) {
    struct Case {
        Command::GameCommandPtr cmd;
        const char* missing;
    };
    const Case cases[] = {
        {AnimalCmd(MakeAnimal(EAnimalType::Dog), "top_9", "bottom_1"), "top_9"},
        {AnimalCmd(MakeAnimal(EAnimalType::Dog), "top_1", "bottom_7"), "bottom_7"},
        {FoodCmd(EFoodType::Food_Dog, "mid_5"), "mid_5"},
        {FoodCmd(EFoodType::Food_Dog, "top_1"), "top_1"},  // a start point is not a food point
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        // Emptied for every case, so that the one line expected below belongs to this command and
        // not to an earlier one.
        log.Clear();
        // The command's head picks the method, since the table mixes both kinds of command. The
        // animal cases lack the start point once and the end point once, so both lookups are
        // covered.
        if (c.cmd->Head == Command::ECmdHead::CreateAnimal)
            map->CreateAnimal(c.cmd);
        else
            map->CreateFood(c.cmd);
        // Has to stop the test on failure, because the next check reads the first line.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find(c.missing), std::string::npos) << log.Lines()[0];
        EXPECT_TRUE(Animals().empty());
        EXPECT_TRUE(Foods().empty());
    }
    // Runs on for longer than a whole walk, so that anything a skipped command had left behind
    // would get its frames.
    harness.StepSeconds(6);
}

TEST_F(MapViewTest, NormalPlayShowsNeitherRoutesNorCountsWhateverTheQuestion) {
    auto stat = std::make_shared<Model::Question::StatQuestion>(std::vector<AnimalPtr>{MakeAnimal(EAnimalType::Dog)});
    for (Model::Question::QuestionPtr question :
         {Model::Question::QuestionPtr(stat), Model::Question::QuestionPtr(std::make_shared<Model::Question::PathQuestion>(
                                                  std::vector<Model::Question::PathQuestion::OnePath>{}))}) {
        // Both kinds of question that a replay decorates are tried, but no replay marker is set.
        // The question alone must not bring up lines or badges.
        engine->GameQuestion = question;
        map->CreateAnimal(AnimalCmd(MakeAnimal(EAnimalType::Dog), "top_1", "bottom_1"));
    }
    EXPECT_EQ(gm->GetState(), EGameState::Ready);
    EXPECT_TRUE(map->_UILineContent->Children().empty());
    for (AnimalView* a : Animals()) EXPECT_FALSE(BadgeShown(*a));
}

TEST_F(MapViewTest, ARouteReplayDrawsOneGrowingLinePerAnimalFromItsStartToItsEnd) {
    // The question's list of paths is empty, so the lines can come only from the animals made on
    // the map.
    EnterVideo(std::make_shared<Model::Question::PathQuestion>(std::vector<Model::Question::PathQuestion::OnePath>{}),
               MapView::RouteMarks());
    map->CreateAnimal(AnimalCmd(MakeAnimal(EAnimalType::Dog), "top_1", "bottom_2"));
    map->CreateAnimal(AnimalCmd(MakeAnimal(EAnimalType::Panda), "top_1", "bottom_2"));
    const auto& lines = map->_UILineContent->Children();
    ASSERT_EQ(lines.size(), 2u) << "two animals on one route, two lines";
    // A line's points are in the line's own space, so the markers' world positions are converted
    // before they are compared.
    const Vec3 begin = lines[0]->WorldToLocal(map->BeginPos("top_1")->Position());
    const Vec3 end = lines[0]->WorldToLocal(map->EndPos("bottom_2")->Position());
    harness.StepFrames(Frames(2.5));
    for (const auto& line : lines) {
        const auto& points = line->GetComponent<Polyline>()->Points;
        ASSERT_EQ(points.size(), 2u);
        EXPECT_TRUE(Near({points[0].x, points[0].y, 0}, begin));
        EXPECT_TRUE(Near({points[1].x, points[1].y, 0}, Lerp(begin, end, 0.5f))) << "the tip follows the animal";
        // Both animals started together on one route, so the first one's position serves for the
        // tips of both lines.
        EXPECT_TRUE(Near(line->LocalToWorld({points[1].x, points[1].y, 0}), Animals()[0]->GetNode()->Position()));
    }
    // 5.5 seconds in all, so both animals are gone while their lines must remain.
    harness.StepFrames(Frames(3.0));
    EXPECT_EQ(lines.size(), 2u) << "lines stay after the walk";

    map->CleanLine();
    harness.StepFrame();
    EXPECT_TRUE(map->_UILineContent->Children().empty());
    map->CleanLine();  // nothing left to remove
    harness.StepFrame();
}

TEST_F(MapViewTest, ACountingReplayNumbersTheCountedAnimalsInOrderOfAppearanceFromOneEachPlayback) {
    auto question = std::make_shared<Model::Question::StatQuestion>(std::vector<AnimalPtr>{MakeAnimal(EAnimalType::Dog)});
    // The key "Dog" counts dogs with and without food, so the third animal below gets a number
    // although it carries some.
    question->DicKey = "Dog";
    EnterVideo(question, MapView::CountMarks(question));
    const std::vector<AnimalPtr> play = {MakeAnimal(EAnimalType::Dog), MakeAnimal(EAnimalType::Panda),
                                         MakeAnimal(EAnimalType::Dog, true), MakeAnimal(EAnimalType::Rabbit),
                                         MakeAnimal(EAnimalType::Dog)};
    for (int playback = 0; playback < 2; ++playback) {
        SCOPED_TRACE(playback);
        // Without a restart the count would carry on from the playback before, and the second
        // round would begin at 4 instead of 1.
        map->ResetAnimalCntForVideo();
        std::vector<std::string> badges;
        for (const auto& animal : play) {
            map->CreateAnimal(AnimalCmd(animal, "top_1", "bottom_1"));
            // The newest view is the last in the list. Its badge is read at once, since the number
            // is given at creation: the five animals read 1, none, 2, none, 3.
            AnimalView* view = Animals().back();
            badges.push_back(BadgeShown(*view) ? view->_CntText->text : "-");
        }
        EXPECT_EQ(badges, (std::vector<std::string>{"1", "-", "2", "-", "3"}));
        // Lets the 5 second walks end, so the next playback starts on an empty map as the first
        // one did.
        harness.StepSeconds(5.5);
    }
    EXPECT_TRUE(map->_UILineContent->Children().empty()) << "no routes for a counting question";
}
