// The managers the game keeps one of share one policy: the first to wake is the
// instance, a later one is removed at the end of the frame leaving its node and
// the first in place, and once the instance is destroyed a new one takes over.
#include <gtest/gtest.h>

#include <functional>

#include "effects/SoundManager.h"
#include "flow/GameManager.h"
#include "panels/UIManager.h"
#include "platform/backend/headless/HeadlessPlatform.h"
#include "platform/core/Harness.h"
#include "platform/core/Log.h"
#include "platform/core/MemoryKeyValueStore.h"

namespace {
struct Manager {
    const char* name;
    std::function<Component*(Node*)> add;
    std::function<Component*()> instance;
    std::function<bool(Node*)> on;  // the node holds one
};

template <class T>
Manager Of(const char* name) {
    return {name, [](Node* n) -> Component* { return n->AddComponent<T>(); },
            []() -> Component* { return T::Instance(); }, [](Node* n) { return n->GetComponent<T>() != nullptr; }};
}

struct SingletonPolicyTest : ::testing::TestWithParam<Manager> {
    std::unique_ptr<KeyValueStore> previousStore = KeyValueStore::Install(std::make_unique<MemoryKeyValueStore>());
    HeadlessPlatform platform;
    Harness harness{60};
    LogCapture log;
    ~SingletonPolicyTest() override { KeyValueStore::Install(std::move(previousStore)); }
};
}  // namespace

TEST_P(SingletonPolicyTest, TheFirstStaysALaterOneGoesAndANewOneTakesOverOnceTheFirstIsGone) {
    const Manager& m = GetParam();
    Node* firstNode = harness.Root().AddChild("First");
    Component* first = m.add(firstNode);
    harness.StepFrame();
    ASSERT_EQ(m.instance(), first);

    Node* laterNode = harness.Root().AddChild("Later");
    laterNode->AddChild("Child");
    m.add(laterNode);
    EXPECT_EQ(m.instance(), first);
    EXPECT_TRUE(log.Contains(std::string(m.name) + ": one is running already"));
    harness.StepFrames(2);
    EXPECT_EQ(m.instance(), first);
    EXPECT_FALSE(m.on(laterNode));
    EXPECT_NE(harness.Root().Find("Later"), nullptr);
    EXPECT_NE(laterNode->Find("Child"), nullptr);

    harness.GetScene().DestroyImmediate(firstNode);
    EXPECT_EQ(m.instance(), nullptr);
    Component* next = m.add(laterNode);
    EXPECT_EQ(m.instance(), next);
}

INSTANTIATE_TEST_SUITE_P(Managers, SingletonPolicyTest,
                         ::testing::Values(Of<GameManager>("GameManager"), Of<SoundManager>("SoundManager"),
                                           Of<EasyUIManager::UIManager>("UIManager")),
                         [](const auto& info) { return std::string(info.param.name); });
