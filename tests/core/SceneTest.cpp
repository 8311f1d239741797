// Scene objects: transforms through parents, activation and the component
// lifecycle, destruction at once and at the end of the frame, templates.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/FrameCaches.h"
#include "platform/core/Harness.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Tween.h"

namespace {
// One list for all probes, so the order of calls between different components can be compared as
// well.
std::vector<std::string> gCalls;

// Writes each lifecycle call as its id and the hook's name, which lets a test compare the whole
// sequence at once.
struct Probe : Component {
    std::string id;
    explicit Probe(std::string name) : id(std::move(name)) {}
    void Awake() override { gCalls.push_back(id + ".Awake"); }
    void OnEnable() override { gCalls.push_back(id + ".OnEnable"); }
    void Start() override { gCalls.push_back(id + ".Start"); }
    void Update() override { gCalls.push_back(id + ".Update"); }
    void OnDisable() override { gCalls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { gCalls.push_back(id + ".OnDestroy"); }
};

// Asks for its node's destruction from inside its own Update, the case in which freeing the node
// at once would pull the object from under the running method.
struct SelfDestroyer : Component {
    int updates = 0;
    void Update() override {
        ++updates;
        GetScene()->Destroy(GetNode());
    }
};

struct SceneTest : ::testing::Test {
    Harness harness;
    // The list outlives each test, so it is emptied here. Otherwise calls from an earlier test
    // would show up in the next one.
    void SetUp() override { gCalls.clear(); }
};

// Compares x and y within 1e-4, which leaves room for rounding in the rotations. z takes no part.
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
}
}  // namespace

TEST_F(SceneTest, WorldPositionAppliesParentScaleAndRotation) {
    Node* parent = harness.Root().AddChild("parent");
    parent->SetLocalPosition({100, 50, 0});
    parent->SetLocalScale({2, 2, 1});
    parent->SetLocalRotation(90);
    Node* child = parent->AddChild("child");
    child->SetLocalPosition({10, 0, 0});
    ExpectNear(child->Position(), {100, 70, 0});  // (10,0) scaled to (20,0), turned to (0,20)
    EXPECT_FLOAT_EQ(child->Rotation(), 90);
    EXPECT_FLOAT_EQ(child->LossyScale().x, 2);

    // The way back from world to local: (80,50) less the parent's (100,50) is (-20,0), turned back
    // by 90 degrees it is (0,20), and divided by the scale of 2 it is (0,10).
    child->SetPosition({80, 50, 0});
    ExpectNear(child->LocalPosition(), {0, 10, 0});
    ExpectNear(child->Position(), {80, 50, 0});
}

TEST_F(SceneTest, SetParentCanKeepTheWorldPosition) {
    Node* a = harness.Root().AddChild("a");
    a->SetLocalPosition({10, 10, 0});
    Node* b = harness.Root().AddChild("b");
    b->SetLocalPosition({-5, 0, 0});
    Node* c = a->AddChild("c");
    c->SetLocalPosition({1, 2, 0});
    // With true the world position stays: (10,10) + (1,2) = (11,12). The local position is
    // rewritten for b at (-5,0) and becomes (16,12).
    c->SetParent(b, true);
    ExpectNear(c->Position(), {11, 12, 0});
    EXPECT_EQ(c->Parent(), b);
    // With false the local (16,12) stays as it is, so under a at (10,10) the node lands on
    // (26,22).
    c->SetParent(a, false);
    ExpectNear(c->Position(), {26, 22, 0});
}

// The kept world frames against the walk through the parents, bit for bit,
// after each change above the read node, some read half way down first.
TEST_F(SceneTest, KeptWorldFramesFollowEveryChangeAboveTheNode) {
    Node* a = harness.Root().AddChild("a");
    Node* b = a->AddChild("b");
    Node* c = b->AddChild("c");
    Node* d = c->AddChild("d");
    Node* e = harness.Root().AddChild("e");
    e->SetLocalPosition({-40, 7, 0});
    e->SetLocalRotation(30);
    d->SetLocalPosition({3, 4, 1});
    // The steps run in order on the same tree, each starting from what the ones before left
    // behind. Reordering them changes what each one covers.
    const struct {
        const char* what;
        std::function<void()> change;
    } steps[] = {
        {"the top moved", [&] { a->SetLocalPosition({10, 20, 0}); }},
        {"the middle turned", [&] { b->SetLocalRotation(45); }},
        {"the middle read, then the top scaled", [&] {
             (void)c->Position();
             // c has just been read with the old scale, so this change must make the frames of the
             // nodes below a stale, however recently each was read.
             a->SetLocalScale({2, 3, 1});
         }},
        {"the same value set again", [&] { b->SetLocalRotation(45); }},
        {"a coordinate moved", [&] { c->SetLocalY(-8); }},
        {"moved under another parent", [&] { c->SetParent(e, false); }},
        {"the new parent turned", [&] { e->SetLocalRotation(-60); }},
        {"the old parent moved, which no longer counts", [&] { b->SetLocalPosition({500, 500, 0}); }},
        {"the node itself moved by world position", [&] { d->SetPosition({1, 2, 0}); }},
        {"taken out, read alone and put back", [&] {
             // Detach hands over ownership, and d is then read with c as the top of its tree, so
             // no former parent may count. Afterwards c goes under b, not back under e, and the
             // earlier moves of a and b count again.
             std::unique_ptr<Node> out = c->Detach();
             (void)d->Position();
             b->AddChild(std::move(out));
         }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        // Read with the caches on first, straight after the change, so a frame that was wrongly
        // kept shows up here.
        const Vec3 kept = d->Position(), keptScale = d->LossyScale();
        const float keptRotation = d->Rotation();
        // With the caches off the same calls walk up through the parents and give the reference
        // values.
        FrameCaches::SetEnabled(false);
        const Vec3 walked = d->Position(), walkedScale = d->LossyScale();
        const float walkedRotation = d->Rotation();
        // The switch is global, so it goes back on before the checks, ready for the next step and
        // for other tests.
        FrameCaches::SetEnabled(true);
        // Comparing bytes is stricter than ==, which would let 0.0 and -0.0 pass as equal.
        EXPECT_EQ(std::memcmp(&kept, &walked, sizeof kept), 0);
        EXPECT_EQ(std::memcmp(&keptScale, &walkedScale, sizeof kept), 0);
        EXPECT_EQ(std::memcmp(&keptRotation, &walkedRotation, sizeof keptRotation), 0);
    }
}

TEST_F(SceneTest, LifecycleRunsAwakeStartUpdateInOrder) {
    harness.Root().AddChild("n")->AddComponent<Probe>("p");
    // Awake and OnEnable run inside AddComponent. Start waits for the first step, where it comes
    // just before the first Update.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    harness.StepFrames(2);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.Update"}));
}

TEST_F(SceneTest, DetachedTreesWakeWhenTheyEnterTheScene) {
    // This tree belongs to no scene yet, so adding a component to it runs no hooks. They run
    // inside the AddChild that brings the tree in.
    auto tree = std::make_unique<Node>("tree");
    tree->AddChild("leaf")->AddComponent<Probe>("leaf");
    EXPECT_TRUE(gCalls.empty());
    harness.Root().AddChild(std::move(tree));
    EXPECT_EQ(gCalls, (std::vector<std::string>{"leaf.Awake", "leaf.OnEnable"}));
}

TEST_F(SceneTest, InactiveNodesGetNoUpdateAndWakeWhenActivated) {
    Node* n = harness.Root().AddChild("n");
    // Switched off before the component is added, which holds back Awake as well and not just
    // Update.
    n->SetActive(false);
    n->AddComponent<Probe>("p");
    harness.StepFrame();
    EXPECT_TRUE(gCalls.empty());
    n->SetActive(true);
    harness.StepFrame();
    n->SetActive(false);
    // OnDisable is there without another step, so it runs inside SetActive(false).
    EXPECT_EQ(gCalls, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.OnDisable"}));
    EXPECT_FALSE(n->ActiveInHierarchy());
}

TEST_F(SceneTest, DestroyWaitsForTheEndOfTheFrame) {
    Node* n = harness.Root().AddChild("n");
    auto* self = n->AddComponent<SelfDestroyer>();
    // Taken while the component is alive. It can be asked later whether the object is gone without
    // touching the object.
    auto life = self->Life();
    n->AddChild("kid")->AddComponent<Probe>("kid");
    harness.StepFrame();  // Update asks to destroy its own node; kid still updates this frame
    EXPECT_TRUE(life.expired());
    EXPECT_EQ(harness.Root().Find("n"), nullptr);
    EXPECT_EQ(gCalls.back(), "kid.OnDestroy");
    harness.StepFrames(2);  // nothing touches the destroyed objects (the sanitizer build checks)
}

TEST_F(SceneTest, DestroyImmediateTakesChildrenComponentsAndTweens) {
    Node* n = harness.Root().AddChild("n");
    n->AddComponent<Probe>("parent");
    Node* kid = n->AddChild("kid");
    kid->AddComponent<Probe>("kid");
    bool completed = false;
    Tween::Move(kid, {100, 0, 0}, 1.0f).OnComplete([&] { completed = true; });
    harness.StepFrame();
    // Drops the calls from waking and updating, leaving just those of the destruction to compare.
    gCalls.clear();
    harness.GetScene().DestroyImmediate(n);
    // Children go before their parent, and destruction reports OnDestroy without an OnDisable
    // before it.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"kid.OnDestroy", "parent.OnDestroy"}));
    harness.StepFrames(120);
    EXPECT_FALSE(completed);
    EXPECT_EQ(harness.GetScene().Tweens().Count(), 0u);
}

TEST_F(SceneTest, FindLooksThroughTheWholeTree) {
    Node* a = harness.Root().AddChild("a");
    Node* deep = a->AddChild("b")->AddChild("target");
    EXPECT_EQ(harness.GetScene().Find("target"), deep);
    // The path starts below the node it is called on, one name per level, and gives null when a
    // name is not found.
    EXPECT_EQ(a->FindPath("b/target"), deep);
    EXPECT_EQ(a->FindPath("b/none"), nullptr);
    a->SetActive(false);
    // With true the search leaves out inactive nodes. The target was not switched off itself, but
    // its ancestor a was, and that is enough.
    EXPECT_EQ(harness.GetScene().Find("target", true), nullptr);
}

TEST_F(SceneTest, TemplatesInstantiateUnderTheParent) {
    // The factory builds a detached tree and hands over ownership. The probe therefore wakes when
    // the tree is put under the parent.
    Resources::Register("Prefabs/Test/Thing", [] {
        auto root = std::make_unique<Node>("Thing");
        root->AddComponent<Probe>("thing");
        return root;
    });
    Node* made = Resources::Instantiate("Prefabs/Test/Thing", &harness.Root());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Parent(), &harness.Root());
    EXPECT_EQ(gCalls, (std::vector<std::string>{"thing.Awake", "thing.OnEnable"}));
    // The registry is not part of the harness, so the entry is taken out again to keep it from
    // later tests.
    Resources::Unregister("Prefabs/Test/Thing");
}

TEST_F(SceneTest, AMissingTemplateLogsAndCreatesNothing) {
    // The capture has to exist before the call whose message it should catch.
    LogCapture log;
    const size_t before = harness.Root().Children().size();
    EXPECT_EQ(Resources::Instantiate("Prefabs/UI/Panels/NoSuchPanel", &harness.Root()), nullptr);
    EXPECT_EQ(harness.Root().Children().size(), before);
    // Exactly one line is expected, and the ASSERT keeps the next check from reading an empty
    // list.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("Prefabs/UI/Panels/NoSuchPanel"), std::string::npos);
}

TEST_F(SceneTest, SiblingOrderCanBeChanged) {
    Node* a = harness.Root().AddChild("a");
    Node* b = harness.Root().AddChild("b");
    // a starts at 0 and b at 1. Moving a to the end closes the gap, so b becomes 0.
    a->SetAsLastSibling();
    EXPECT_EQ(b->SiblingIndex(), 0);
    EXPECT_EQ(a->SiblingIndex(), 1);
}
