// Trigger contacts: enter on both objects once per overlap, again only after
// parting, several contacts in one frame, destruction during a contact, layers,
// and the three shape pairs.
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/core/Scene.h"
#include "platform/core/Tween.h"
#include "platform/ui/TriggerArea2D.h"

namespace {
// Puts named 100x100 areas on the canvas, moves or changes them, steps frames and compares the
// calls their recorders received. Each call becomes one string in this shared list, the receiver's
// name first: "A>B" when A is told that B entered, "A<B" when it left. The list is global because
// recorders are created by type alone and get no link to the fixture, so it outlives a test and
// the fixture empties it on construction. In the expected lists the node created first is called
// first.
std::vector<std::string> gContacts;

struct Recorder : Component, TriggerHandler {
    bool destroyOnContact = false;
    void OnTriggerEnter2D(TriggerArea2D* other) override {
        gContacts.push_back(GetNode()->name + ">" + other->GetNode()->name);
        // Destroy waits for the end of the frame, so this node can still take part in further
        // contacts of the same frame and may be asked to go more than once.
        if (destroyOnContact) GetScene()->Destroy(GetNode());
    }
    void OnTriggerExit2D(TriggerArea2D* other) override {
        gContacts.push_back(GetNode()->name + "<" + other->GetNode()->name);
    }
};

struct TriggerTest : UiFixture {
    TriggerTest() { gContacts.clear(); }
    Node* Thing(const std::string& name, Vec2 at, TriggerShape shape = TriggerShape::Box) {
        Node* n = CanvasNode().AddChild(name);
        n->SetLocalPosition({at.x, at.y, 0});
        n->size = {100, 100};
        n->AddComponent<TriggerArea2D>()->shape = shape;
        n->AddComponent<Recorder>();
        return n;
    }
};
}  // namespace

// Two boxes 100 wide overlap while their centres are less than 100 apart. Going from -300 to 300
// in one second, the dog is inside from about 0.33 s to 0.67 s, giving one enter and one exit
// each. The second move ends on the bone, and the frames spent resting there add no further
// enters.
TEST_F(TriggerTest, ANewOverlapCallsEnterOnBothOnceAndAgainOnlyAfterParting) {
    Node* dog = Thing("Dog", {-300, 0});
    Thing("Bone", {0, 0});
    Tween::LocalMove(dog, {300, 0, 0}, 1).SetEase(Ease::Linear);
    harness.StepSeconds(1);
    EXPECT_EQ(gContacts, (std::vector<std::string>{"Dog>Bone", "Bone>Dog", "Dog<Bone", "Bone<Dog"}));
    gContacts.clear();
    Tween::LocalMove(dog, {0, 0, 0}, 0.5f);
    harness.StepSeconds(1);
    EXPECT_EQ(gContacts, (std::vector<std::string>{"Dog>Bone", "Bone>Dog"}));
}

TEST_F(TriggerTest, TwoAnimalsReachingOneFoodInOneFrameBothGetItAndTheFoodStillSeesBoth) {
    Node* food = Thing("Food", {0, 0});
    food->GetComponent<Recorder>()->destroyOnContact = true;  // at the end of the frame
    Thing("Dog", {-500, 0});
    Thing("Panda", {500, 0});
    harness.StepFrame();
    // At -60 and 60 each animal is within 100 of the food, but the two are 120 apart and do not
    // meet each other, so exactly four calls are expected.
    CanvasNode().Find("Dog")->SetLocalX(-60);
    CanvasNode().Find("Panda")->SetLocalX(60);
    harness.StepFrame();
    EXPECT_EQ(gContacts, (std::vector<std::string>{"Food>Dog", "Dog>Food", "Food>Panda", "Panda>Food"}));
    EXPECT_EQ(CanvasNode().Find("Food"), nullptr);
    harness.StepFrame();
    EXPECT_EQ(gContacts.size(), 4u);  // no exit calls for a destroyed area
}

TEST_F(TriggerTest, AHandlerDestroyingTheOtherAtOnceStopsItsCalls) {
    Node* a = Thing("A", {0, 0});
    Thing("B", {10, 0});
    struct Killer : Component, TriggerHandler {
        void OnTriggerEnter2D(TriggerArea2D* other) override { GetScene()->DestroyImmediate(other->GetNode()); }
    };
    // Killer joins the Recorder that Thing already put on A. The Recorder has to read B's name
    // while B still exists, and B's own Recorder is gone before its turn, so "B>A" never appears.
    a->AddComponent<Killer>();
    harness.StepFrame();
    EXPECT_EQ(gContacts, std::vector<std::string>{"A>B"});
}

TEST_F(TriggerTest, LayersAndMasksChooseWhichAreasMeet) {
    Node* a = Thing("A", {0, 0});
    Node* b = Thing("B", {10, 0});
    b->GetComponent<TriggerArea2D>()->layer = 3;
    // Clears bit 3 alone, the layer B was put on. B's mask keeps its default, which accepts A, so
    // one side's refusal is enough to keep them apart.
    a->GetComponent<TriggerArea2D>()->mask = ~(1u << 3);
    harness.StepFrame();
    EXPECT_TRUE(gContacts.empty());
}

TEST_F(TriggerTest, ShapesOverlapOnlyWhenTheirInsidesMeet) {
    struct Case {
        TriggerShape a, b;
        float distance;
        bool touch;
    };
    const Case cases[] = {
        {TriggerShape::Box, TriggerShape::Box, 99, true},
        {TriggerShape::Box, TriggerShape::Box, 100, false},
        {TriggerShape::Circle, TriggerShape::Circle, 99, true},
        {TriggerShape::Circle, TriggerShape::Circle, 101, false},
        {TriggerShape::Box, TriggerShape::Circle, 99, true},
        {TriggerShape::Box, TriggerShape::Circle, 100, false},
    };
    for (const Case& c : cases) {
        gContacts.clear();
        Node* a = Thing("A", {0, 0}, c.a);
        // Placed on the diagonal to tell circles from their bounding boxes: at 101 the offset is
        // about 71.4 on each axis, so the boxes would overlap while the circles do not. The factor
        // is slightly short of the exact one, so 100 would come out just under touching; hence 101
        // in the table.
        Node* b = Thing("B", {c.distance * 0.7071f, c.distance * 0.7071f}, c.b);
        // With a box as A, the distance is measured along x instead, where the edges meet at
        // exactly 100 and mere touching does not count.
        if (c.a == TriggerShape::Box) b->SetLocalPosition({c.distance, 0, 0});
        harness.StepFrame();
        EXPECT_EQ(!gContacts.empty(), c.touch)
            << static_cast<int>(c.a) << static_cast<int>(c.b) << " at " << c.distance;
        // Both go at once so that the next pair, which reuses the names, meets nothing left over
        // from this one.
        harness.GetScene().DestroyImmediate(a);
        harness.GetScene().DestroyImmediate(b);
    }
}

// The centres are 10 apart, well inside each other, so only B's inactive node keeps the list
// empty.
TEST_F(TriggerTest, InactiveAreasDoNotMeet) {
    Thing("A", {0, 0});
    Thing("B", {10, 0})->SetActive(false);
    harness.StepFrame();
    EXPECT_TRUE(gContacts.empty());
}
