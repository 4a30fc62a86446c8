/*
 * Tests the parts of the yard that pop up by scaling, folding, turning, or playing animators and
 * cutscenes. Each case makes its component on an inactive object, sets its fields, wakes it,
 * subscribes to its finished event and then starts it. What is checked is when that event comes,
 * how often, and the state the part is left in. The order matters because several components take
 * their target from the object on waking or starting and then hide it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/PlayableAsset.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/animation/AnimationEventBubbler.h"
#include "game/foundation/animation/AnimatorPopUpObject.h"
#include "game/foundation/animation/CutscenePopUpObject.h"
#include "game/foundation/animation/FoldingPopUpObject.h"
#include "game/foundation/animation/PoppingUpAnimator.h"
#include "game/foundation/animation/PoppingUpRotation.h"
#include "game/foundation/animation/PoppingUpScaling.h"
#include "game/foundation/machines/LineFixture.h"

using namespace farm;
using farm::test_support::LineWorld;

namespace {

class PopUps : public ::testing::Test, public LineWorld {
 protected:
  // A component on an inactive object, woken once its fields are set.
  template <class T>
  T* Make(const char* name, engine::Transform* parent = nullptr) {
    auto* object = parent ? engine::SceneObject::Create(name, parent) : engine::SceneObject::Create(name);
    // Switched off before the component is added. The other way round, the component would wake at
    // once, with none of its fields set.
    object->SetActive(false);
    return object->AddComponent<T>();
  }
  static void Wake(engine::Component* c) { c->GetSceneObject()->SetActive(true); }
};

TEST_F(PopUps, APopableObjectGrowsItsRenderersOnceAndReportsNothingItself) {
  auto* popable = Make<PopableObject>("Hut");
  auto* roof = Point("Roof", {});
  // A scale other than 1 shows that the part grows back to its own size. It has to be set before
  // Wake, which shrinks the roof to zero.
  roof->SetLocalScale({2, 2, 2});
  popable->renderers.push_back(engine::Ref<engine::Transform>(roof));
  Wake(popable);
  int finished = 0;
  popable->OnPoppedUpFinished.Add([&] { ++finished; });
  EXPECT_EQ(roof->LocalScale(), engine::Vector3::Zero());
  popable->PopUp(0.5f);
  // Set as soon as PopUp is called, while the roof still has all its growing to do.
  EXPECT_TRUE(popable->isUp);
  host.StepSeconds(0.6);
  EXPECT_NEAR(roof->LocalScale().x, 2.0f, 1e-4f);
  popable->PopUp(0.5f);
  // The second call starts no tween, so a part that is up does not shrink and grow again.
  EXPECT_FALSE(engine::Tweens::IsTweening(roof));
  EXPECT_EQ(finished, 0);
}

TEST_F(PopUps, AFoldFoldsDownOnceAndReportsAtItsEnd) {
  auto* fold = Make<FoldingPopUpObject>("Sign");
  auto* visual = Point("Board", {});
  fold->parentVisual = engine::Ref<engine::Transform>(visual);
  Wake(fold);
  int finished = 0;
  fold->OnPoppedUpFinished.Add([&] { ++finished; });
  EXPECT_FLOAT_EQ(fold->GetElapsedAnimationPercentage(), 0.0f);
  fold->PopUp(1.0f);
  host.StepSeconds(0.5);
  EXPECT_NEAR(fold->GetElapsedAnimationPercentage(), 0.5f, 0.05f);
  // Called halfway through. Had it started the fold again, only 0.6 of its 1.0 s would have passed
  // after the next step and nothing would have been reported yet; as it is, 1.1 s have passed.
  fold->PopUp(1.0f);  // already up: nothing at all
  host.StepSeconds(0.6);
  EXPECT_EQ(finished, 1);
  // The board comes to rest at 60 degrees, not flat.
  EXPECT_NEAR(visual->LocalEulerAngles().x, 60.0f, 0.01f);
}

TEST_F(PopUps, AnAnimatorPopUpWaitsForEveryAnimatorAndOnlyThenDisablesThem) {
  auto* popup = Make<AnimatorPopUpObject>("Hive");
  std::vector<engine::Animator*> animators;
  for (const char* name : {"Left", "Right"}) {
    auto* animator = engine::SceneObject::Create(name)->AddComponent<engine::Animator>();
    popup->animators.push_back(engine::Ref<engine::Animator>(animator));
    animators.push_back(animator);
  }
  popup->disableAnimatorsOnComplete = true;
  Wake(popup);
  int finished = 0;
  popup->OnPoppedUpFinished.Add([&] { ++finished; });
  popup->PopUp(0.2f);
  // Stands in for the event at the end of one animator's clip. With two animators the popup has to
  // count two such messages, so after the first one nothing is reported and the animators stay on.
  popup->GetSceneObject()->SendMessage("AnimationFinishedCallback");
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(animators[0]->Enabled());
  popup->GetSceneObject()->SendMessage("AnimationFinishedCallback");
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(animators[0]->Enabled());
  EXPECT_FALSE(animators[1]->Enabled());
}

TEST_F(PopUps, ACutscenePopUpReportsAfterItsLongestCutscene) {
  auto* popup = Make<CutscenePopUpObject>("Barn");
  // The longer cutscene comes second and the shorter one first, so finishing with the first would
  // show up as a report after 1 s.
  for (double duration : {1.0, 3.0}) {
    auto* director = engine::SceneObject::Create("Cutscene")->AddComponent<engine::PlayableDirector>();
    director->playableAsset = std::make_shared<engine::PlayableAsset>(duration);
    popup->cutscenes.push_back(engine::Ref<engine::PlayableDirector>(director));
  }
  Wake(popup);
  int finished = 0;
  popup->OnPoppedUpFinished.Add([&] { ++finished; });
  popup->PopUp(0.5f);
  // At 2.9 s the 3 s cutscene is still running, and at 3.1 s it is over. The 0.5 s handed to PopUp
  // does not shorten the wait.
  host.StepSeconds(2.9);
  EXPECT_EQ(finished, 0);
  host.StepSeconds(0.2);
  EXPECT_EQ(finished, 1);
  EXPECT_FLOAT_EQ(popup->GetElapsedAnimationPercentage(), 1.0f);
}

TEST_F(PopUps, AScalingPartIsUpAfterItsTimeAtExactlyItsScale) {
  auto* part = Make<PoppingUpScaling>("Chimney");
  // Set before Wake, since this is the scale the part has to remember before it hides itself at
  // zero.
  part->GetTransform()->SetLocalScale({1.5f, 1.5f, 1.5f});
  Wake(part);
  host.StepFrames(1);
  EXPECT_EQ(part->GetTransform()->LocalScale(), engine::Vector3::Zero());
  std::vector<PoppingUpBase*> done;
  part->OnPoppingUpDone.Add([&](PoppingUpBase* p) { done.push_back(p); });
  part->delayedStart = 0.25f;
  part->Popup();
  // Not done at 1.2 s but done at 1.3 s: the delay of 0.25 s comes on top of a pop of about one
  // second, which ends near 1.25 s.
  host.StepSeconds(1.2);
  EXPECT_TRUE(done.empty());
  host.StepSeconds(0.1);
  EXPECT_EQ(done, (std::vector<PoppingUpBase*>{part}));
  // Compared without a tolerance, so the part must end on its own scale exactly and not just close
  // to it.
  EXPECT_EQ(part->GetTransform()->LocalScale(), (engine::Vector3{1.5f, 1.5f, 1.5f}));
}

TEST_F(PopUps, ARotatingPartIsFullSizeAfterAFifthAndKeepsTurningToTheEnd) {
  auto* part = Make<PoppingUpRotation>("Windmill");
  // The authored angle is the end of the turn and startingRotation its beginning, so the part
  // turns from 0 to 90 degrees.
  part->GetTransform()->SetLocalEulerAngles({0, 90, 0});
  part->startingRotation = {0, 0, 0};
  Wake(part);
  host.StepFrames(1);
  int done = 0;
  part->OnPoppingUpDone.Add([&](PoppingUpBase*) { ++done; });
  part->Popup();
  // Just past a fifth of a second: the scale is complete, but the part must not report yet because
  // it is still turning. The next step brings the total to 1.01 s, past the end of the turn.
  host.StepSeconds(0.21);
  EXPECT_NEAR(part->GetTransform()->LocalScale().x, 1.0f, 1e-4f);
  EXPECT_EQ(done, 0);
  host.StepSeconds(0.8);
  EXPECT_EQ(done, 1);
  EXPECT_NEAR(part->GetTransform()->LocalEulerAngles().y, 90.0f, 0.01f);
}

TEST_F(PopUps, TheBubblerCarriesTheFinishedMessageToTheAncestors) {
  auto* part = Make<PoppingUpAnimator>("Tree");
  // The animator sits on a child, while the part that waits for its message is on the parent.
  auto* animatorObject = engine::SceneObject::Create("Model", part->GetTransform());
  animatorObject->AddComponent<AnimationEventBubbler>();
  auto* animator = animatorObject->AddComponent<engine::Animator>();
  part->animator = engine::Ref<engine::Animator>(animator);
  part->disableAnimatorOnComplete = true;
  Wake(part);
  int done = 0;
  part->OnPoppingUpDone.Add([&](PoppingUpBase*) { ++done; });
  part->Popup();
  // Sent to the child, so the count can rise only if the bubbler passes the message up. No frame
  // runs before the checks, so the report and the switching off of the animator both happen within
  // this call.
  animatorObject->SendMessage("AnimationFinishedCallback");
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(animator->Enabled());
}

}  // namespace
