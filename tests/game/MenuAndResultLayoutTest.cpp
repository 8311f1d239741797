// The menu and result templates filled with the shipped content's longest
// texts: every label fits its rect, every button is thumb-sized, on screen and
// carries the click sound.
#include "MenuResultFixture.h"
#include "content/ContentLoader.h"
#include "effects/ClickedSound.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectGeometry.h"
#include "platform/ui/Toggle.h"
#include "scene/Theme.h"
#include "screens/ResultLosePanel.h"

using menu_result::MenuResultFixture;

namespace {
// The shipped content is loaded along with the fixture, but its errors are checked only in
// BootWithContent, which a test has to call before it looks for a panel or asks for the longest
// band.
struct MenuAndResultLayoutTest : MenuResultFixture {
    GameContent content = ContentLoader::Load(ContentLoader::DefaultDir());

    void BootWithContent() {
        ASSERT_TRUE(content.Errors.empty());
        std::vector<PassedLevelDescCfg> bands;
        // Boot takes the bands by value, so they are copied out of the content's pointers.
        for (const auto& b : content.PassedLevelDesc->PassedLevelDescCfgList) bands.push_back(*b);
        ASSERT_GE(bands.size(), 2u);
        // Stored before Boot because the menu reads the record as it comes up. The high passed
        // level puts the shipped bands within reach, and the large score gives its label many
        // digits to fit.
        Store({.MaxPassedLevel = 999, .MaxSorce = 99999, .StartLevel = bands.back().MinLevel});
        Boot(Levels(40), bands);
        harness.StepFrames(2);
    }
    // Length is counted in bytes, so a Chinese character in UTF-8 weighs three and a digit one. Of
    // equally long texts the first wins, and an empty list gives null.
    PassedLevelDescCfgPtr LongestBand() const {
        PassedLevelDescCfgPtr longest;
        for (const auto& b : content.PassedLevelDesc->PassedLevelDescCfgList)
            if (!longest || b->Desc.size() > longest->Desc.size()) longest = b;
        return longest;
    }

    // Every active label of the panel fits its rect; every widget one taps is big
    // enough for a thumb, inside the reference screen and sounds when used.
    void ExpectFits(const std::string& panelName) {
        Node* panel = Find(panelName);
        ASSERT_NE(panel, nullptr) << panelName;
        std::vector<Text*> texts;
        panel->GetComponentsInChildren(texts, false);
        for (Text* t : texts) {
            // The laid-out text is measured against its node's rect, with half a unit allowed for
            // rounding.
            const TextLayoutResult& layout = t->Layout();
            const Vec2 size = t->GetNode()->size;
            EXPECT_LE(layout.width, size.x + 0.5f)
                << panelName << "/" << t->GetNode()->name << " \"" << t->text << "\"";
            EXPECT_LE(layout.height, size.y + 0.5f)
                << panelName << "/" << t->GetNode()->name << " \"" << t->text << "\"";
        }
        std::vector<Selectable*> widgets;
        panel->GetComponentsInChildren(widgets, false);
        // Without this check a panel with no widgets at all would pass, as the loop below would
        // have nothing to test.
        EXPECT_FALSE(widgets.empty());
        for (Selectable* w : widgets) {
            Node* node = w->GetNode();
            EXPECT_NE(node->GetComponent<ClickedSound>(), nullptr) << node->name;
            EXPECT_GE(node->size.y, Theme::kMinTouchSize - 0.5f) << node->name;
            EXPECT_GE(node->size.x, Theme::kMinTouchSize - 0.5f) << node->name;
            // The centre is in screen pixels, while the sizes above are in canvas units. The
            // limits are those of the 1080 by 1920 reference screen.
            const Vec2 centre = PointerScript::ScreenCenter(*node);
            EXPECT_TRUE(centre.x > 0 && centre.x < 1080 && centre.y > 0 && centre.y < 1920) << node->name;
        }
    }
};
}  // namespace

TEST_F(MenuAndResultLayoutTest, TheMenuWithEveryStartBandOffered) {
    BootWithContent();
    std::vector<Toggle*> toggles;
    Find("MenuPanel")->GetComponentsInChildren(toggles, false);
    // A band that is no start gets no switch, so the equal counts hold as long as the shipped
    // content allows a start from every band.
    EXPECT_EQ(toggles.size(), content.PassedLevelDesc->PassedLevelDescCfgList.size());
    ExpectFits("MenuPanel");
}

TEST_F(MenuAndResultLayoutTest, TheLossScreen) {
    BootWithContent();
    ui->PushUIPanel("ResultLosePanel", ResultLosePanel::Param{LongestBand()->MinLevel, 1});
    harness.StepSeconds(1.5);  // the level change fully shown
    ExpectFits("ResultLosePanel");
}

TEST_F(MenuAndResultLayoutTest, TheMilestoneScreen) {
    BootWithContent();
    // This panel takes the band itself as its parameter, where the loss screen takes level
    // numbers.
    ui->PushUIPanel("PassedStartLevelPanel", LongestBand());
    harness.StepFrame();
    ExpectFits("PassedStartLevelPanel");
}

TEST_F(MenuAndResultLayoutTest, TheFinalScreen) {
    BootWithContent();
    ui->PushUIPanel("ResultWinPanel");
    harness.StepFrame();
    ExpectFits("ResultWinPanel");
}
