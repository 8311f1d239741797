// The sprite animation player: clip frames in game time, looping and not, and
// clips it does not have.
#include "UiFixture.h"
#include "platform/core/Log.h"
#include "platform/ui/SpriteAnimator.h"

namespace {
struct SpriteAnimatorTest : UiFixture {
    Image* image = nullptr;
    SpriteAnimator* animator = nullptr;
    SpriteAnimatorTest() {
        Node* body = Box(&CanvasNode(), "Body", {0, 0}, {256, 256});
        image = body->GetComponent<Image>();
        image->sprite = "Textures/Animal/Dog";
        animator = body->AddComponent<SpriteAnimator>();
        animator->AddClip(SpriteAnimator::Numbered("Walk", "Textures/Animal/Dog", 4, 10));
    }
};
}  // namespace

TEST_F(SpriteAnimatorTest, WalkShowsItsFramesInTurnAndLoops) {
    animator->Play("Walk");
    EXPECT_EQ(image->sprite, "Textures/Animal/Dog_Walk_0");  // at once
    harness.StepSeconds(0.1);
    EXPECT_EQ(image->sprite, "Textures/Animal/Dog_Walk_1");
    harness.StepSeconds(0.2);
    EXPECT_EQ(image->sprite, "Textures/Animal/Dog_Walk_3");
    harness.StepSeconds(0.1);
    EXPECT_EQ(image->sprite, "Textures/Animal/Dog_Walk_0");
    EXPECT_TRUE(animator->IsPlaying());
    EXPECT_EQ(animator->CurrentClip(), "Walk");
}

TEST_F(SpriteAnimatorTest, AClipThatDoesNotLoopStopsOnItsLastFrame) {
    animator->AddClip(SpriteAnimator::Numbered("Walk", "Textures/Animal/Dog", 4, 10, false));
    animator->Play("Walk");
    harness.StepSeconds(1);
    EXPECT_EQ(image->sprite, "Textures/Animal/Dog_Walk_3");
    EXPECT_FALSE(animator->IsPlaying());
}

TEST_F(SpriteAnimatorTest, PlayingAnUnknownClipLogsAndChangesNothing) {
    LogCapture log;
    animator->Play("Run");
    EXPECT_TRUE(log.Contains("Run"));
    EXPECT_EQ(image->sprite, "Textures/Animal/Dog");
    EXPECT_FALSE(animator->IsPlaying());
}

// The frames go to the node's Image of the moment: the clip stays where it was
// as other clips are added, and an Image taken off and another put on is followed.
TEST_F(SpriteAnimatorTest, FramesFollowTheClipAndTheImageThroughChanges) {
    animator->Play("Walk");
    animator->AddClip(SpriteAnimator::Numbered("Run", "Textures/Animal/Dog", 2, 10));
    animator->AddClip(SpriteAnimator::Numbered("Walk", "Textures/Animal/Panda", 4, 10));  // replaced in place
    harness.StepSeconds(0.1);
    EXPECT_EQ(image->sprite, "Textures/Animal/Panda_Walk_1");

    Node* body = image->GetNode();
    body->RemoveComponent(image);
    harness.StepSeconds(0.1);  // no Image: nothing shown, nothing broken
    Image* other = body->AddComponent<Image>();
    harness.StepSeconds(0.1);
    EXPECT_EQ(other->sprite, "Textures/Animal/Panda_Walk_3");
}
