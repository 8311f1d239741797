// Keys and the window's focus loss through the key queue: a key clicks the
// front-most shortcut's button only, a focus loss reaches every shortcut that
// asks for it, and inactive or disabled buttons take nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/backend/KeyQueue.h"
#include "platform/ui/Button.h"
#include "platform/ui/KeyShortcut.h"

namespace {
struct KeyShortcutTest : UiFixture {
    std::vector<std::string> clicks;

    KeyShortcutTest() { KeyQueue::Main().Clear(); }
    ~KeyShortcutTest() override { KeyQueue::Main().Clear(); }

    // A button with a shortcut, logging its clicks by name.
    Button* Add(Node* parent, const std::string& name, std::optional<Key> key, bool onFocusLost = false) {
        Node* node = Box(parent, name, {0, 0}, {100, 100});
        auto* button = node->AddComponent<Button>();
        button->onClick.Add([this, name] { clicks.push_back(name); });
        auto* shortcut = node->AddComponent<KeyShortcut>();
        shortcut->key = key;
        shortcut->onFocusLost = onFocusLost;
        return button;
    }
};
}  // namespace

TEST_F(KeyShortcutTest, AKeyClicksOnlyTheFrontMostShortcutOfThatKey) {
    Add(&CanvasNode(), "Below", Key::Escape);
    Node* dialog = CanvasNode().AddChild("Dialog");
    Add(dialog, "Close", Key::Escape);
    Add(dialog, "Confirm", Key::Enter);

    KeyQueue::Main().Down(Key::Escape);
    EXPECT_TRUE(clicks.empty()) << "a key waits for the next frame's input stage";
    harness.StepFrame();
    EXPECT_EQ(clicks, std::vector<std::string>{"Close"});

    // The dialog gone, the key reaches what lies below it.
    dialog->SetActive(false);
    KeyQueue::Main().Down(Key::Escape);
    KeyQueue::Main().Down(Key::Enter);  // nobody active answers it
    harness.StepFrame();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Close", "Below"}));
    EXPECT_TRUE(KeyQueue::Main().Empty());
}

TEST_F(KeyShortcutTest, AButtonThatTakesNoTapsTakesNoKey) {
    Add(&CanvasNode(), "Below", Key::Escape);
    Button* front = Add(&CanvasNode(), "Front", Key::Escape);
    front->interactable = false;
    KeyQueue::Main().Down(Key::Escape);
    harness.StepFrame();
    // Like a tap on a disabled button: taken by it, and nothing happens.
    EXPECT_TRUE(clicks.empty());
}

TEST_F(KeyShortcutTest, FocusLossReachesEveryShortcutAskingForIt) {
    Add(&CanvasNode(), "Pause", Key::Escape, true);
    Add(&CanvasNode(), "Close", Key::Escape);
    Node* other = CanvasNode().AddChild("Other");
    Add(other, "Mute", std::nullopt, true);
    KeyQueue::Main().FocusLost();
    harness.StepFrame();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Pause", "Mute"}));
}

TEST_F(KeyShortcutTest, AClickThatRemovesTheNextShortcutIsSafe) {
    Node* first = CanvasNode().AddChild("First");
    Node* second = CanvasNode().AddChild("Second");
    Add(first, "A", std::nullopt, true)->onClick.Add([second] { second->SetActive(false); });
    Add(second, "B", std::nullopt, true);
    KeyQueue::Main().FocusLost();
    harness.StepFrame();
    EXPECT_EQ(clicks, std::vector<std::string>{"A"});
}

TEST(KeyNames, ReadAndWriteTheScriptNames) {
    for (Key key : {Key::Escape, Key::Enter, Key::Space}) EXPECT_EQ(ParseKey(ToString(key)), key);
    EXPECT_EQ(ParseKey("escape"), std::nullopt);
    EXPECT_EQ(ParseKey(""), std::nullopt);
}
