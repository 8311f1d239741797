// Every screen of a run as the program builds it, on a reference, a tall and a
// phone-sized screen: the score reads against whatever lies below it, each
// card holds its texts, every text reads against the plain colours behind it
// (as WCAG asks for its size on the narrowest phone)
// and none wraps a lone character onto its last line or breaks inside a word, no text of a screen below shows at the edge of a card
// above, a result screen leaves nothing below it legible, and every button or
// switch is big enough for a thumb and shows when it is pressed. The play
// screen's map takes the height a tall screen adds, and no food shows through
// an answer screen.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "LayoutProbe.h"
#include "ui/LineBreaks.h"
#include "content/ContentLoader.h"
#include "flow/GameDataJson.h"
#include "flow/GameManager.h"
#include "platform/backend/headless/HeadlessPlatform.h"
#include "platform/core/Harness.h"
#include "platform/core/Log.h"
#include "platform/core/MemoryKeyValueStore.h"
#include "platform/core/Random.h"
#include "platform/core/RichText.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerScript.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/WordBreaks.h"
#include "scene/MainScene.h"
#include "scene/Theme.h"
#include "screens/DailyResultPanel.h"
#include "screens/HeadView.h"
#include "effects/TransitionNumber.h"
#include "field/FoodView.h"
#include "scene/FieldViewTemplates.h"
#include "SeenIntroCards.h"

using probe::RectOf;
using probe::WorldRect;

namespace {
const std::set<std::string> kResultScreens = {"ResultLosePanel", "PassedStartLevelPanel", "ResultWinPanel",
                                              "DailyResultPanel"};
// Dialogs over the menu, which keep the dimmed menu in sight round them.
const std::set<std::string> kMenuDialogs = {"SettingPanel", "GMPanel", "ProgressPanel"};
// Texts are judged at the size they have on the narrowest phone the layout is
// made for, in its points (CSS pixels).
constexpr float kNarrowestPhonePoints = 360;

struct ScreenLookTest : ::testing::TestWithParam<PixelSize> {
    std::unique_ptr<KeyValueStore> previousStore = KeyValueStore::Install(StoreWithIntroCardsSeen());
    HeadlessPlatform platform{GetParam()};
    LogCapture log;
    GameContent content = ContentLoader::Load(ContentLoader::DefaultDir());
    std::unique_ptr<Harness> harness;
    MainScene scene;

    ~ScreenLookTest() override {
        harness.reset();
        KeyValueStore::Install(std::move(previousStore));
    }

    void Launch() {
        ASSERT_TRUE(content.Errors.empty());
        // Every band reached, so the menu offers all its switches.
        KeyValueStore::Main().SetString(
            "GameData", GameDataJson::Serialize({.MaxPassedLevel = 36, .MaxSorce = 99999, .StartLevel = 1,
                                                 .NoticedMaxLevel = 36}));
        Random::Seed(3);
        harness = std::make_unique<Harness>(60);
        scene = MainScene::Build(harness->GetScene(), content);
        harness->StepFrames(2);
    }
    Node& CanvasNode() const { return *scene.canvas->GetNode(); }
    std::string Top() const { return scene.ui->Top() ? scene.ui->Top()->GetNode()->name : ""; }
    WorldRect Screen() const {
        const Vec2 s = scene.canvas->Size();
        return {-s.x / 2, -s.y / 2, s.x / 2, s.y / 2};
    }

    // The digits against what lies behind them, at their middle and both ends.
    void ExpectScoreLegible(const std::string& where) {
        Node* head = scene.head->GetNode();
        if (!head->ActiveInHierarchy()) return;
        Text* digits = scene.head->_SorceText->GetNode()->GetComponent<Text>();
        const WorldRect extent = probe::TextBounds(*digits);
        for (float t : {0.05f, 0.5f, 0.95f}) {
            const Vec2 at{extent.xMin + extent.Width() * t, extent.Center().y};
            const auto behind = probe::BackdropAt(CanvasNode(), digits->GetNode(), at);
            ASSERT_TRUE(behind.has_value()) << where << ": a picture of unknown colour behind the score";
            EXPECT_GE(probe::Contrast(digits->color, *behind), 4.5) << where << " at x " << at.x;
        }
    }

    // Every card's texts lie inside it.
    void ExpectCardsHoldTheirTexts(const std::string& where) {
        std::vector<Image*> images;
        CanvasNode().GetComponentsInChildren(images, false);
        for (Image* card : images) {
            if (card->sprite != "Textures/UI/Panel") continue;
            const WorldRect box = RectOf(*card->GetNode());
            std::vector<Text*> texts;
            card->GetNode()->GetComponentsInChildren(texts, false);
            for (Text* t : texts) {
                if (t->text.empty()) continue;
                EXPECT_TRUE(box.Holds(probe::TextBounds(*t)))
                    << where << ": \"" << t->text << "\" at " << probe::TextBounds(*t) << " outside its card "
                    << card->GetNode()->name << " " << box;
            }
        }
    }

    // Every shown text of the top screen against the plain colours behind its
    // middle (texts over pictures of unknown colour are left out), at the
    // contrast its size on the narrowest phone needs.
    void ExpectTextsReadable(const std::string& where) {
        std::vector<Text*> texts;
        scene.ui->Top()->GetNode()->GetComponentsInChildren(texts, false);
        for (Text* t : texts) {
            if (t->text.empty() || t->color.a == 0) continue;
            const auto behind = probe::BackdropAt(CanvasNode(), t->GetNode(), probe::TextBounds(*t).Center());
            if (!behind) continue;
            const float points = probe::DrawnSize(*t) * kNarrowestPhonePoints / Screen().Width();
            EXPECT_GE(probe::Contrast(probe::Over(t->color, *behind), *behind), probe::NeededContrast(points, t->bold))
                << where << ": \"" << t->text << "\" (" << t->GetNode()->name << ", " << points << " pt"
                << (t->bold ? " bold" : "") << ") on " << +behind->r << "," << +behind->g << "," << +behind->b;
        }
    }

    // No wrapped text of the top screen leaves one character alone on its last line.
    void ExpectNoLoneLastCharacter(const std::string& where) {
        std::vector<Text*> texts;
        scene.ui->Top()->GetNode()->GetComponentsInChildren(texts, false);
        for (Text* t : texts)
            EXPECT_NE(probe::LastLineLength(*t), 1u) << where << ": \"" << t->text << "\" ends on a lone character";
    }

    // Every text of the top screen wraps between words only, and each of its
    // Chinese characters lies in a text of the shipped break table (a text made
    // at run time has only its numbers outside it).
    void ExpectWordsWhole(const std::string& where) {
        std::vector<Text*> texts;
        scene.ui->Top()->GetNode()->GetComponentsInChildren(texts, false);
        const WordBreaks& words = WordBreaks::Shipped();
        for (Text* t : texts) {
            if (t->text.empty()) continue;
            const std::u32string plain = lines::Decode(t->richText ? RichText::Strip(t->text) : t->text);
            const std::string broken = lines::BrokenWord(plain, t->Layout(), words);
            EXPECT_TRUE(broken.empty()) << where << ": " << broken;
            const std::vector<bool> known = words.Known(plain);
            for (size_t k = 0; k < plain.size(); ++k)
                if (plain[k] >= 0x3400 && plain[k] <= 0x9FFF && !known[k]) {
                    ADD_FAILURE() << where << ": \"" << t->text << "\" is not in " << WordBreaks::kFile
                                  << " (run assets/tools/segment_texts.py)";
                    break;
                }
        }
    }

    // Texts of the screens below the top one lie wholly inside or wholly outside
    // each card of the top screen.
    void ExpectNoLowerTextAtCardEdges(const std::string& where) {
        const auto& stack = scene.ui->Stack();
        ASSERT_FALSE(stack.empty());
        std::vector<Image*> images;
        stack.back()->GetNode()->GetComponentsInChildren(images, false);
        for (size_t i = 0; i + 1 < stack.size(); ++i) {
            std::vector<Text*> texts;
            stack[i]->GetNode()->GetComponentsInChildren(texts, false);
            for (Image* card : images) {
                if (card->sprite != "Textures/UI/Panel") continue;
                const WorldRect box = RectOf(*card->GetNode());
                for (Text* t : texts) {
                    if (t->text.empty()) continue;
                    const WorldRect r = probe::TextBounds(*t);
                    EXPECT_TRUE(box.Holds(r, 0) || !box.Overlaps(r))
                        << where << ": \"" << t->text << "\" of " << stack[i]->GetNode()->name << " at " << r
                        << " shows at the edge of the card " << box;
                }
            }
        }
    }

    // A result screen's cover spans the screen and leaves no two colours below
    // it (black and white at most) told apart.
    void ExpectBelowUnreadable(const std::string& where) {
        Node* cover = scene.ui->Top()->GetNode()->Find("Cover");
        ASSERT_NE(cover, nullptr) << where;
        EXPECT_TRUE(RectOf(*cover).Holds(Screen())) << where;
        const Color c = cover->GetComponent<Image>()->DrawColor();
        EXPECT_LT(probe::Contrast(probe::Over(c, {255, 255, 255, 255}), probe::Over(c, {0, 0, 0, 255})), 1.2)
            << where;
    }

    // Every active button and switch is at least 48 dp either way on a 390 x 844
    // phone, and tints visibly darker while pressed.
    void ExpectTouchTargets(const std::string& where) {
        std::vector<Selectable*> widgets;
        CanvasNode().GetComponentsInChildren(widgets, false);
        for (Selectable* w : widgets) {
            const WorldRect r = RectOf(*w->GetNode());
            if (r.Holds(Screen())) continue;  // a full-screen tap catcher
            EXPECT_GE(r.Width(), Theme::kMinTouchSize - 0.5f) << where << ": " << w->GetNode()->name;
            EXPECT_GE(r.Height(), Theme::kMinTouchSize - 0.5f) << where << ": " << w->GetNode()->name;
            EXPECT_LE(probe::Luminance(w->pressedTint), 0.8 * probe::Luminance(w->normalTint))
                << where << ": " << w->GetNode()->name << " barely changes when pressed";
            const Graphic* shown = w->targetGraphic ? w->targetGraphic : w->GetNode()->GetComponent<Graphic>();
            EXPECT_TRUE((shown && shown->color.a > 0) || w->pressedGraphic)
                << where << ": " << w->GetNode()->name << " shows no press";
        }
    }

    // Food views that show on the screen.
    size_t FoodShown() const {
        std::vector<FoodView*> food;
        CanvasNode().GetComponentsInChildren(food, false);
        return food.size();
    }

    // The play screen's map lies on the bottom edge under the help line, as
    // close below it as on the reference screen unless it is at its greatest
    // scale, with an animal on an outer column whole on the screen.
    void ExpectMapFillsTheHeight() {
        Node* map = PointerScript::FindTopmost(CanvasNode(), "MapView");
        Node* help = PointerScript::FindTopmost(CanvasNode(), "HelpDescText");
        ASSERT_TRUE(map && help);
        const WorldRect m = RectOf(*map), h = RectOf(*help), s = Screen();
        const float scale = map->LossyScale().x;
        EXPECT_NEAR(m.yMin, s.yMin + 60, 0.5f);
        EXPECT_GE(h.yMin, m.yMax) << "the map reaches under the help line";
        constexpr float kReferenceGap = 95;  // between the help line and the map on the reference screen
        if (scale < MapMaxScale() - 1e-4f) {
            EXPECT_LE(h.yMin - m.yMax, kReferenceGap + 0.5f) << "a band above the map";
        }
        for (const char* column : {"top_1", "top_3"}) {
            const WorldRect marker = RectOf(*map->Find(column));
            const float halfAnimal = 110 * scale;
            EXPECT_GE(marker.Center().x - halfAnimal, s.xMin - 0.5f) << column;
            EXPECT_LE(marker.Center().x + halfAnimal, s.xMax + 0.5f) << column;
        }
    }

    void ExpectLooksRight(const std::string& where) {
        SCOPED_TRACE(where);
        ExpectScoreLegible(where);
        ExpectCardsHoldTheirTexts(where);
        ExpectTouchTargets(where);
        if (scene.ui->Top()) {
            ExpectTextsReadable(where);
            ExpectNoLoneLastCharacter(where);
            ExpectWordsWhole(where);
        }
        if (kResultScreens.contains(Top())) ExpectBelowUnreadable(where);
        else if (!kMenuDialogs.contains(Top())) ExpectNoLowerTextAtCardEdges(where);
    }
};
}  // namespace

TEST_P(ScreenLookTest, EveryScreenOfARunReadsAndTaps) {
    Launch();
    ASSERT_EQ(Top(), "MenuPanel");
    ExpectLooksRight("menu");
    for (const char* button : {"SettingBtn", "GMBtn", "ProgressBtn"}) {
        PointerScript::Tap(*PointerScript::FindTopmost(CanvasNode(), button));
        harness->StepSeconds(0.5);
        ExpectLooksRight(Top());
        Node* close = PointerScript::FindTopmost(CanvasNode(), "CloseBtn");
        ASSERT_NE(close, nullptr) << Top();
        PointerScript::Tap(*close);
        harness->StepSeconds(0.5);
        ASSERT_EQ(Top(), "MenuPanel");
    }

    GameManager* gm = scene.manager;
    bool foodSeen = false;
    std::set<std::string> asked;
    const std::set<std::string> kinds = {"StatQuestionAnswerPanel", "WhoGetFoodQuestionAnswerPanel",
                                         "SequenceQuestionAnswerPanel", "PathQuestionAnswerPanel"};
    const int levels = scene.engine->LevelCount();
    for (int level = 1; level <= levels && asked.size() < kinds.size(); ++level) {
        gm->Record().CurLevel = level;
        gm->ChangeState(EGameState::Playing);
        harness->StepSeconds(1);
        if (level == 1) {
            ExpectLooksRight("play screen");
            ExpectMapFillsTheHeight();
        }
        ASSERT_TRUE(harness->StepUntil(
            [&] {
                foodSeen = foodSeen || FoodShown() > 0;
                return gm->GetState() == EGameState::QuestionAnswer;
            },
            60 * 120));
        harness->StepSeconds(0.5);
        // What the parade left on the meadow is for the question to ask, not to show through it.
        EXPECT_EQ(FoodShown(), 0u) << "food shows under the answer screen of level " << level;
        const std::string answer = Top();
        if (asked.insert(answer).second) {
            ExpectLooksRight(answer);

            gm->LoseReason = ELoseReason::TimeUp;
            gm->ChangeState(EGameState::MaybeLose);
            harness->StepSeconds(1.5);
            ExpectLooksRight("loss screen over " + answer);
            scene.ui->PopUIPanel();

            scene.ui->PushUIPanel("PassedStartLevelPanel", content.PassedLevelDesc->PassedLevelDescCfgList.back());
            harness->StepFrame();
            ExpectLooksRight("milestone screen over " + answer);
            scene.ui->PopUIPanel();

            scene.ui->PushUIPanel("DailyResultPanel",
                                  DailyResultPanel::Param{.Date = {2026, 5, 17}, .Sorce = 42, .Won = 3, .DaySorce = 42});
            harness->StepFrame();
            ExpectLooksRight("daily result over " + answer);
            scene.ui->PopUIPanel();

            scene.ui->PushUIPanel("ResultWinPanel");
            harness->StepFrame();
            ExpectLooksRight("final screen over " + answer);

            gm->ChangeState(EGameState::Lose);
            gm->ChangeState(EGameState::Video);
            harness->StepSeconds(2);
            if (!Top().empty()) ExpectLooksRight("replay after " + answer);
            continue;
        }
        gm->ChangeState(EGameState::MaybeLose);
    }
    for (const auto& kind : kinds)
        if (!asked.contains(kind)) ADD_FAILURE() << "no level of the content asked with " << kind;
    EXPECT_TRUE(foodSeen) << "no level walked laid food";
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLookTest,
                         ::testing::Values(PixelSize{1080, 1920}, PixelSize{1080, 2340}, PixelSize{1170, 2532},
                                           PixelSize{1082, 2402}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });
