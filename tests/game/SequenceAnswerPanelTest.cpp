// The order answer screen on the real main scene: its slots and pictures, drags
// and drops through the real pointer path (onto empty and taken slots, onto
// pictures, outside any slot), the commit button after every drop, and the
// judging of a committed order by kind.
#include <cmath>
#include <map>
#include <set>

#include "AnswerScreenFixture.h"
#include "answer/AnimalDrag.h"
#include "answer/AnimalSolt.h"
#include "answer/MoveItem.h"
#include "answer/SequenceQuestionAnswerPanel.h"
#include "config/GameDefine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using Model::Animal::Animal;
using Model::Animal::AnimalPtr;
using Model::Animal::EAnimalType;
using Model::Question::SequenceQuestion;

namespace {
// Each call makes an object of its own, so two animals of one kind can still be told apart by
// pointer.
AnimalPtr Make(EAnimalType type, bool withFood = false) {
    auto a = std::make_shared<Animal>();
    a->Type = type;
    a->IsWithFood = withFood;
    return a;
}

// Compares x and y only; a difference in depth doesn't count.
bool Near(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y) < 0.01f; }

// The helpers count pictures and slots from 1, as the answer slots' labels do, and turn that into
// a vector index themselves. `Show` has to come first, since they read through `panel`.
struct SequenceAnswerPanelTest : AnswerScreenFixture {
    SequenceQuestionAnswerPanel* panel = nullptr;
    std::vector<AnimalPtr> animals;

    // Keeps the list in `animals`, in order of appearance, so that a test can later ask for the
    // picture of a given one. A failed assertion here returns from this helper only.
    void Show(std::vector<AnimalPtr> list) {
        animals = list;
        panel = Ask<SequenceQuestionAnswerPanel>(std::make_shared<SequenceQuestion>(list, static_cast<int32_t>(list.size())));
        ASSERT_NE(panel, nullptr);
        harness.StepFrames(2);  // the pictures come one frame after entry
        ASSERT_EQ(panel->AnimalDrags().size(), list.size());
    }
    // Picture i is the one that started over option slot i. The pictures are shuffled, so picture
    // 1 need not show the question's first animal; use `PictureOf` where the animal matters.
    Node* Picture(int i) const { return panel->AnimalDrags()[static_cast<size_t>(i - 1)]->GetNode(); }
    // "A2" or "O3": that slot's node; "p2": that picture's node; "out": the question card's title.
    Node* Target(const std::string& name) {
        // The title belongs to no slot, so a drop on it stands for a drop outside them.
        if (name == "out") return Find("Title");
        const int i = std::stoi(name.substr(1));
        if (name[0] == 'p') return Picture(i);
        const auto slots = name[0] == 'A' ? panel->AnswerSolts() : panel->OptionSolts();
        return slots[static_cast<size_t>(i - 1)]->GetNode();
    }
    // "A2", "O3" or "-" for the slot a picture lies in.
    std::string SlotOf(int i) const {
        // A picture that hasn't been dropped yet lies over an option slot but has no slot of its
        // own, so it gives "-" and not "O1".
        const auto& slot = panel->AnimalDrags()[static_cast<size_t>(i - 1)]->SlotParam();
        if (!slot) return "-";
        return (slot->Type == AnimalSolt::EType::Answer ? "A" : "O") + std::to_string(slot->Idx);
    }
    bool CommitUsable() const { return panel->_CommitBtn->GetButton()->interactable; }
    // Steps a single frame after the drag, so a test can look at the commit button before the
    // pictures have come to rest. Call `Settle` before reading positions.
    void DragOnto(Node& from, Node& to) {
        PointerScript::Drag(from, to, 6);
        harness.StepFrame();
    }
    void Settle() { harness.StepSeconds(0.5); }
    // The picture showing `animal`.
    Node* PictureOf(const AnimalPtr& animal) const {
        // Matches the object and not its kind, so two rabbits are kept apart. Gives null when no
        // picture shows the animal.
        for (AnimalDrag* d : panel->AnimalDrags())
            if (d->Pamra.Animal == animal) return d->GetNode();
        return nullptr;
    }
};
}  // namespace

TEST_F(SequenceAnswerPanelTest, ShowsNumberedAnswerSlotsOptionSlotsAndOnePicturePerAnimalOverTheOptions) {
    // The dog comes twice, so a screen with one picture per kind would come out one short.
    Show({Make(EAnimalType::Dog), Make(EAnimalType::Panda, true), Make(EAnimalType::Rabbit), Make(EAnimalType::Dog)});
    EXPECT_EQ(panel->_QuestionText->text, "按动物<color=#ffa500ff>出现的顺序</color>，将图标拖拽到正确的序列格里");
    EXPECT_EQ(panel->GetAnswerDuration(), 12);
    EXPECT_EQ(panel->_CommitBtn->_Text->text, "确定");
    EXPECT_FALSE(CommitUsable());
    EXPECT_TRUE(log.Contains("顺序问题答案："));

    const auto answers = panel->AnswerSolts();
    const auto options = panel->OptionSolts();
    ASSERT_EQ(answers.size(), 4u);
    ASSERT_EQ(options.size(), 4u);
    // Holds pointers, so the two dogs count separately, and sorts them, so the shuffled order of
    // the pictures doesn't matter to the comparison below.
    std::multiset<Animal*> shown;
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(answers[i]->GetParam(), (AnimalSolt::Param{AnimalSolt::EType::Answer, static_cast<int32_t>(i + 1)}));
        EXPECT_TRUE(answers[i]->_IdxText->GetNode()->ActiveSelf());
        EXPECT_EQ(answers[i]->_IdxText->text, std::to_string(i + 1));
        EXPECT_EQ(options[i]->GetParam().Type, AnimalSolt::EType::Option);
        EXPECT_FALSE(options[i]->_IdxText->GetNode()->ActiveSelf());
        // Picture i lies over option slot i, in no slot until it is dropped.
        AnimalDrag* drag = panel->AnimalDrags()[i];
        EXPECT_TRUE(Near(drag->GetNode()->Position(), options[i]->GetNode()->Position()));
        EXPECT_FALSE(drag->SlotParam());
        shown.insert(drag->Pamra.Animal.get());
    }
    EXPECT_EQ(shown, (std::multiset<Animal*>{animals[0].get(), animals[1].get(), animals[2].get(), animals[3].get()}));
    // Answer slots lie in a row left to right by number, above the option row.
    for (size_t i = 1; i < 4; ++i) EXPECT_LT(answers[i - 1]->GetNode()->Position().x, answers[i]->GetNode()->Position().x);
    EXPECT_GT(answers[0]->GetNode()->Position().y, options[0]->GetNode()->Position().y);
    // The panda carried food from the start: its picture shows the food.
    Node* panda = PictureOf(animals[1]);
    EXPECT_TRUE(panda->Find("FoodImage")->ActiveSelf());
}

TEST_F(SequenceAnswerPanelTest, ThePicturesOrderOverTheOptionSlotsIsARandomPermutation) {
    std::set<std::vector<EAnimalType>> seen;
    for (int seed = 0; seed < 40; ++seed) {
        // Seeded before `Show`, during which the pictures are laid out. Fixed seeds make the 40
        // orders the same on every run.
        Random::Seed(static_cast<uint64_t>(seed));
        Show({Make(EAnimalType::Dog), Make(EAnimalType::Panda), Make(EAnimalType::Rabbit)});
        std::vector<EAnimalType> order;
        for (AnimalDrag* d : panel->AnimalDrags()) order.push_back(d->Pamra.Animal->Type);
        seen.insert(order);
        // Takes the panel off again, so the next seed gets a new one and not one stacked on the
        // last.
        scene.ui->PopUIPanel();
        harness.StepFrame();
    }
    // Three different kinds have 3 * 2 * 1 = 6 orders, and each must turn up. With even odds, 40
    // draws miss a given order with a chance of (5/6)^40, about 0.0007.
    EXPECT_EQ(seen.size(), 6u);
}

TEST_F(SequenceAnswerPanelTest, ManySlotsShrinkToFitTheScreenWithTheirPictures) {
    std::vector<AnimalPtr> many;
    // Nine animals of three kinds, each kind three times; only their number matters to the layout.
    for (int i = 0; i < 9; ++i) many.push_back(Make(static_cast<EAnimalType>(i % 3)));
    Show(many);
    const auto answers = panel->AnswerSolts();
    const float half = scene.canvas->Size().x / 2;
    for (AnimalSolt* s : answers) {
        // The slot's width as drawn: its own size times the scale it has gathered from its
        // parents. Half of it to either side of the centre must stay within half the canvas width.
        const float x = s->GetNode()->Position().x, w = s->GetNode()->size.x * s->GetNode()->LossyScale().x;
        EXPECT_GE(x - w / 2, -half);
        EXPECT_LE(x + w / 2, half);
    }
    EXPECT_LT(panel->AnimalDrags()[0]->GetNode()->LossyScale().x, 1.0f);
    // Pictures shrink by the same factor as the slots, or they would no longer fit them.
    EXPECT_FLOAT_EQ(panel->AnimalDrags()[0]->GetNode()->LossyScale().x, answers[0]->GetNode()->LossyScale().x);
}

// One drag and what must hold after it. `picture` and `onto` are names that `Target` understands;
// `slots` holds what `SlotOf` must give for each picture.
struct Drop {
    const char* picture;
    const char* onto;
    std::vector<const char*> slots;  // of pictures 1 to 3 after the drop
    bool commit;
};
struct DragCase {
    const char* name;
    std::vector<Drop> drops;
    // Makes GoogleTest print the case's name in a failure instead of the raw bytes of the struct.
    friend void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }
};
struct OrderDragDropTest : SequenceAnswerPanelTest, ::testing::WithParamInterface<DragCase> {};

TEST_P(OrderDragDropTest, EveryDropPlacesThePicturesAndSetsTheCommitButton) {
    Show({Make(EAnimalType::Dog), Make(EAnimalType::Panda), Make(EAnimalType::Rabbit)});
    int step = 0;
    // The drops of one case build on each other: each starts from the places the last one left.
    for (const Drop& d : GetParam().drops) {
        SCOPED_TRACE("drop " + std::to_string(++step) + ": " + d.picture + " onto " + d.onto);
        // Where each picture rests before this drop. A picture pushed out of its slot is later
        // checked against the dragged one's old place, which is gone from the screen by then.
        const std::map<Node*, Vec3> before = [&] {
            std::map<Node*, Vec3> m;
            for (int i = 1; i <= 3; ++i) m[Picture(i)] = panel->AnimalDrags()[static_cast<size_t>(i - 1)]->GetNode()->GetComponent<MoveItem>()->Home();
            return m;
        }();
        Node* dragged = Target(d.picture);
        DragOnto(*dragged, *Target(d.onto));
        // The commit button follows the drop at once, before the pictures settle.
        EXPECT_EQ(CommitUsable(), d.commit);
        Settle();
        // Resting places rounded to whole units, so two pictures in the same place fall together
        // and leave fewer than three entries.
        std::set<std::pair<int, int>> places;
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(SlotOf(i), d.slots[static_cast<size_t>(i - 1)]) << "picture " << i;
            Node* p = Picture(i);
            const Vec3 home = p->GetComponent<MoveItem>()->Home();
            EXPECT_TRUE(Near(p->Position(), home)) << "picture " << i << " has not settled";
            // A picture in a slot must rest on that slot. One in no slot must rest where it did
            // before or where the dragged one started: with p1 in A1, dropping p2 on A1 sends p1
            // to p2's old place over the options.
            const std::string slot = SlotOf(i);
            if (slot != "-") EXPECT_TRUE(Near(home, Target(slot)->Position())) << "picture " << i;
            else EXPECT_TRUE(Near(home, before.at(p)) || Near(home, before.at(dragged))) << "picture " << i;
            places.insert({static_cast<int>(std::lround(home.x)), static_cast<int>(std::lround(home.y))});
        }
        EXPECT_EQ(places.size(), 3u) << "two pictures rest in one place";
        // Checked again because the pictures coming to rest must not change the button.
        EXPECT_EQ(CommitUsable(), d.commit);
    }
}

// Commit is usable only while all three answer slots are filled, so A1, O2, A3 is not enough. A
// drop on a picture counts as a drop on its place: with p1 in A3 and p2 in A2, p2 onto p1 gives p2
// A3 and p1 A2. With p3 still unplaced over O3, dragging p1 there from A1 gives p1 O3 and p3 A1.
INSTANTIATE_TEST_SUITE_P(
    SequenceAnswerPanel, OrderDragDropTest,
    ::testing::Values(
        DragCase{"OntoEmptyAnswerSlots",
                 {{"p1", "A1", {"A1", "-", "-"}, false},
                  {"p3", "A2", {"A1", "-", "A2"}, false},
                  {"p2", "A3", {"A1", "A3", "A2"}, true}}},
        DragCase{"OntoATakenSlotTheOtherGoesWhereTheDraggedOneStarted",
                 {{"p1", "A1", {"A1", "-", "-"}, false}, {"p2", "A1", {"-", "A1", "-"}, false}}},
        DragCase{"BetweenTwoTakenAnswerSlotsThePicturesExchangeSlots",
                 {{"p1", "A1", {"A1", "-", "-"}, false},
                  {"p2", "A2", {"A1", "A2", "-"}, false},
                  {"p3", "A3", {"A1", "A2", "A3"}, true},
                  {"p3", "A1", {"A3", "A2", "A1"}, true},
                  {"p2", "p1", {"A2", "A3", "A1"}, true}}},
        DragCase{"FromSlotTwoToEmptySlotThreeLeavesSlotTwoEmpty",
                 {{"p1", "A1", {"A1", "-", "-"}, false},
                  {"p2", "A2", {"A1", "A2", "-"}, false},
                  {"p2", "A3", {"A1", "A3", "-"}, false},
                  {"p3", "A2", {"A1", "A3", "A2"}, true}}},
        DragCase{"BackToAnOptionSlotMakesCommitUnusable",
                 {{"p1", "A1", {"A1", "-", "-"}, false},
                  {"p2", "A2", {"A1", "A2", "-"}, false},
                  {"p3", "A3", {"A1", "A2", "A3"}, true},
                  {"p2", "O2", {"A1", "O2", "A3"}, false}}},
        DragCase{"OntoAnUnplacedPictureOverAnOptionSlot",
                 {{"p1", "A1", {"A1", "-", "-"}, false}, {"p1", "O3", {"O3", "-", "A1"}, false}}},
        DragCase{"OutsideAnySlotGoesBack",
                 {{"p1", "out", {"-", "-", "-"}, false},
                  {"p1", "A2", {"A2", "-", "-"}, false},
                  {"p1", "out", {"A2", "-", "-"}, false}}},
        DragCase{"OntoItsOwnSlotStays",
                 {{"p1", "A1", {"A1", "-", "-"}, false}, {"p1", "A1", {"A1", "-", "-"}, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SequenceAnswerPanelTest, APictureFollowsThePointerFromItsFirstMoveAndIsDrawnAboveEverything) {
    platform.SetScreenSize({1170, 2532});  // a phone: 1.08 pixels a unit
    harness.StepFrame();
    Show({Make(EAnimalType::Dog), Make(EAnimalType::Panda), Make(EAnimalType::Rabbit)});
    Node* p1 = Picture(1);
    Node* p2 = Picture(2);
    // Puts a picture in an answer slot first, so there is one for the dragged picture to pass
    // over.
    DragOnto(*p2, *Target("A1"));
    Settle();
    const Vec3 start = p1->Position();
    const Vec2 at = PointerScript::ScreenCenter(*p1);
    const float k = scene.canvas->ScaleFactor();
    PointerQueue::Main().Down(at);
    // A move of only a few pixels: the picture has to follow it without waiting for a longer one.
    PointerQueue::Main().Move(at + Vec2{3, 2});
    harness.StepFrame();
    // Pointer positions are in pixels and the picture's in canvas units, so the move is divided by
    // the scale: 3 pixels at about 1.08 are some 2.8 units. At a scale of 1 a missing division
    // would not show.
    EXPECT_NEAR(p1->Position().x, start.x + 3 / k, 1e-3);
    EXPECT_NEAR(p1->Position().y, start.y + 2 / k, 1e-3);
    // Held over the picture resting in an answer slot: the dragged one is in front.
    const Vec2 over = PointerScript::ScreenCenter(*p2);
    PointerQueue::Main().Move(over);
    harness.StepFrame();
    const auto hits = scene.canvas->Raycast(over);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().node, p1);
    PointerQueue::Main().Up(over);
    harness.StepFrame();
    Settle();
    // The release came over p2, which lay in A1, so p1 takes that slot and p2 is left with none.
    EXPECT_EQ(SlotOf(1), "A1");
    EXPECT_EQ(SlotOf(2), "-");
}

TEST_F(SequenceAnswerPanelTest, ADragHeldPastTheTimeOutGoesBackOnRelease) {
    Show({Make(EAnimalType::Dog), Make(EAnimalType::Panda)});
    Node* p1 = Picture(1);
    const Vec3 start = p1->Position();
    PointerQueue::Main().Down(PointerScript::ScreenCenter(*p1));
    PointerQueue::Main().Move(PointerScript::ScreenCenter(*Target("A1")));
    // Long enough for the answer time to run out with the pointer still down, so the release comes
    // after the question is over.
    harness.StepSeconds(12.5);
    EXPECT_EQ(State(), EGameState::MaybeLose);
    // Let go right over A1, where a drop in time would have placed the picture; the "-" below
    // shows that this one didn't count.
    PointerQueue::Main().Up(PointerScript::ScreenCenter(*Target("A1")));
    harness.StepFrame();
    Settle();
    EXPECT_EQ(SlotOf(1), "-");
    EXPECT_TRUE(Near(p1->Position(), start));
}

TEST_F(SequenceAnswerPanelTest, ACancelledDragGoesBackAndKeepsItsSlot) {
    Show({Make(EAnimalType::Dog), Make(EAnimalType::Panda)});
    Node* p1 = Picture(1);
    DragOnto(*p1, *Target("A1"));
    Settle();
    PointerQueue::Main().Down(PointerScript::ScreenCenter(*p1));
    // Over another slot when the cancel comes, so a cancel taken for a drop would show up as A2.
    PointerQueue::Main().Move(PointerScript::ScreenCenter(*Target("A2")));
    PointerQueue::Main().Cancel();
    harness.StepFrame();
    Settle();
    EXPECT_EQ(SlotOf(1), "A1");
    EXPECT_TRUE(Near(p1->Position(), Target("A1")->Position()));
}

// `order` holds indexes from 0 into the animals given to `Show`, not picture numbers; `right` is
// the verdict expected.
struct OrderJudgeCase {
    const char* name;
    std::vector<int> order;  // the question's animal shown in answer slot 1, 2, ...
    bool right;
    friend void PrintTo(const OrderJudgeCase& c, std::ostream* os) { *os << c.name; }
};
struct OrderJudgeTest : SequenceAnswerPanelTest, ::testing::WithParamInterface<OrderJudgeCase> {};

TEST_P(OrderJudgeTest, ACommittedOrderIsJudgedByKindOnly) {
    // Two rabbits, one with food: exchanging them is still the order of appearance.
    Show({Make(EAnimalType::Rabbit, true), Make(EAnimalType::Dog), Make(EAnimalType::Rabbit)});
    const auto answers = panel->AnswerSolts();
    // Fills the slots from left to right with real drags. The pictures are shuffled, so each is
    // looked up by its animal.
    for (size_t slot = 0; slot < GetParam().order.size(); ++slot) {
        DragOnto(*PictureOf(animals[static_cast<size_t>(GetParam().order[slot])]), *answers[slot]->GetNode());
        Settle();
    }
    ASSERT_TRUE(CommitUsable());
    // Taken before the tap, so the wait measured below runs from the commit itself.
    const int64_t committed = Now();
    Tap(*Find("CommitBtn"));
    // The mask comes up on a commit whatever the verdict.
    EXPECT_TRUE(panel->_MaskImage->GetNode()->ActiveSelf());
    if (GetParam().right) {
        EXPECT_TRUE(log.Contains("回答正确"));
        EXPECT_TRUE(panel->_CommitBtn->IsRightShown());
        // Win raises the level and starts the next one at once.
        ASSERT_TRUE(harness.StepUntil([&] { return scene.manager->Record().GetCurLevel() == 2; }, 60 * 10));
        EXPECT_EQ(State(), EGameState::Playing);
    } else {
        EXPECT_TRUE(log.Contains("回答错误"));
        EXPECT_TRUE(panel->_CommitBtn->IsWrongShown());
        // Gives up after 600 frames, so a screen that never moves on fails the test instead of
        // hanging it.
        ASSERT_TRUE(harness.StepUntil([&] { return State() == EGameState::MaybeLose; }, 60 * 10));
        // `Now()` counts in microseconds, so the difference is divided by 1e6 to compare it with a
        // length in seconds.
        EXPECT_NEAR(static_cast<double>(Now() - committed) / 1e6, GameDefine::SHOW_RIGHT_ANSWER_AFTER_DURATION, 0.05);
        // Within that wait the pictures went into the slots in the right order.
        const auto right = panel->GetAnswerList();
        for (size_t slot = 0; slot < answers.size(); ++slot) {
            const Vec3 at = answers[slot]->GetNode()->Position();
            // Looks for the picture whose resting place is this slot, within half a unit each way.
            // It stays null when none has been sent there, which the assertion after the loop
            // reports.
            const AnimalDrag* there = nullptr;
            for (const AnimalDrag* d : panel->AnimalDrags())
                if (auto* move = d->GetNode()->GetComponent<MoveItem>();
                    move && std::fabs(move->Home().x - at.x) < 0.5f && std::fabs(move->Home().y - at.y) < 0.5f)
                    there = d;
            ASSERT_NE(there, nullptr) << "slot " << slot + 1;
            EXPECT_EQ(there->Pamra.Animal->Type, right[slot]) << "slot " << slot + 1;
        }
    }
}

// The question's kinds are rabbit, dog, rabbit. Order 2, 1, 0 gives the same row and is right;
// order 1, 0, 2 gives dog, rabbit, rabbit and is wrong.
INSTANTIATE_TEST_SUITE_P(SequenceAnswerPanel, OrderJudgeTest,
                         ::testing::Values(OrderJudgeCase{"InOrder", {0, 1, 2}, true},
                                           OrderJudgeCase{"SameKindsExchanged", {2, 1, 0}, true},
                                           OrderJudgeCase{"KindsOutOfOrder", {1, 0, 2}, false}),
                         [](const auto& info) { return std::string(info.param.name); });
