// Toggles and toggle groups: exclusivity, the order of value-changed events,
// clicks on the toggle that is on, graphics, and leaving a group.
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace {
// Builds a row of three toggles in one group and logs their value changes as short strings, the
// toggle's index followed by "+" for on or "-" for off. Tests drive the toggles either through
// Tap, which goes by way of the pointer and a frame step, or by calling the setters directly. They
// then compare the shared log, whose order matters, with the state of the toggles and the group.
struct ToggleTest : UiFixture {
    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<std::string> events;

    ToggleTest() {
        Node* row = CanvasNode().AddChild("Row");
        group = row->AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            // Centres lie 300 apart and boxes are 200 wide, which leaves a gap of 100, so a tap on
            // one toggle cannot land on its neighbour.
            Node* n = Box(row, "Toggle" + std::to_string(i), {-300.0f + 300 * i, 0}, {200, 100});
            auto* t = n->AddComponent<Toggle>();
            t->graphic = Box(n, "On", {0, 0}, {50, 50});
            t->offGraphic = Box(n, "Off", {0, 0}, {50, 50});
            t->SetGroup(group);
            // The index is captured by value because the listener outlives the loop variable.
            t->onValueChanged.Add([this, i](bool on) { events.push_back(std::to_string(i) + (on ? "+" : "-")); });
            toggles.push_back(t);
        }
        harness.StepFrame();
    }
    void Tap(int i) {
        PointerScript::Tap(*toggles[i]->GetNode());
        harness.StepFrame();
    }
};
}  // namespace

TEST_F(ToggleTest, TappingOneSwitchesTheOthersOffFirst) {
    Tap(0);
    Tap(2);
    EXPECT_EQ(events, (std::vector<std::string>{"0+", "0-", "2+"}));
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[2]->IsOn());
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{toggles[2]});
}

TEST_F(ToggleTest, TappingTheOneThatIsOnKeepsItOnUnlessTheGroupAllowsSwitchingOff) {
    Tap(1);
    Tap(1);
    EXPECT_TRUE(toggles[1]->IsOn());
    EXPECT_EQ(events, std::vector<std::string>{"1+"});
    // Set after the toggles have joined and one is on, so the group's setting has to count at the
    // time of the tap.
    group->allowSwitchOff = true;
    Tap(1);
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(events.back(), "1-");
}

// Toggle 0 goes on once ("0+"), and the repeated call adds nothing. The silent change of toggle 1
// still pushes toggle 0 off, which reports "0-" because only the toggle being set is muted.
TEST_F(ToggleTest, CodeChangesRaiseEventsOnlyWhenTheValueChanges) {
    toggles[0]->SetIsOn(true);
    toggles[0]->SetIsOn(true);
    toggles[1]->SetIsOnWithoutNotify(true);  // still exclusive, but this toggle says nothing
    EXPECT_EQ(events, (std::vector<std::string>{"0+", "0-"}));
    toggles[1]->SetIsOn(false);  // code may switch the last one off
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleTest, GraphicsShowTheValue) {
    Node* on = toggles[0]->GetNode()->Find("On");
    Node* off = toggles[0]->GetNode()->Find("Off");
    EXPECT_FALSE(on->ActiveSelf());
    EXPECT_TRUE(off->ActiveSelf());
    Tap(0);
    EXPECT_TRUE(on->ActiveSelf());
    EXPECT_FALSE(off->ActiveSelf());
}

TEST_F(ToggleTest, JoiningWhileOnSwitchesTheGroupOff) {
    toggles[0]->SetIsOn(true);
    Node* n = Box(&CanvasNode(), "Extra", {0, 300}, {100, 100});
    auto* extra = n->AddComponent<Toggle>();
    // Switched on while still outside the group, so toggle 0 stays on until SetGroup brings the
    // two together; the newcomer wins.
    extra->SetIsOn(true);
    extra->SetGroup(group);
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(extra->IsOn());
}

TEST_F(ToggleTest, ADestroyedToggleLeavesItsGroup) {
    // The pointer in toggles[1] dangles from here on, so the rest of the test uses only 0 and 2.
    harness.GetScene().DestroyImmediate(toggles[1]->GetNode());
    EXPECT_EQ(group->Toggles().size(), 2u);
    toggles[0]->SetIsOn(true);
    toggles[2]->SetIsOn(true);
    EXPECT_FALSE(toggles[0]->IsOn());
}

// The second tap switches the toggle off although allowSwitchOff was never set: that rule belongs
// to the group, not to the toggle.
TEST_F(ToggleTest, AToggleWithoutGroupFlipsOnEveryTap) {
    toggles[0]->SetGroup(nullptr);
    Tap(0);
    Tap(0);
    EXPECT_EQ(events, (std::vector<std::string>{"0+", "0-"}));
}

TEST_F(ToggleTest, AToggleIsNotAButtonSoClickSoundsCanTellThemApart) {
    Component* c = toggles[0];
    EXPECT_EQ(dynamic_cast<Button*>(c), nullptr);
    EXPECT_NE(dynamic_cast<Selectable*>(c), nullptr);
}
