/*
 * Writes small JSON assets into a temporary folder, loads them through the world's Resources and
 * checks the objects that come out, from single clips to a template carrying six components. The
 * fixture's constructor registers the types and writes the files, and the tests then load by path
 * without the extension. Some files hold bad entries on purpose, so the tests check both what was
 * kept and what the log said about the rest. State entries are counted in a variable at namespace
 * scope, because the behaviours are created by the loader and not by the test.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/VectorFrameAnimator.h"
#include "engine/anim/VectorRenderer.h"
#include "engine/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/testing/HeadlessHost.h"
#include "support/LogCapture.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

// Sum of the `step` values of the behaviours entered, not a count of entries. It outlives a test,
// so the fixture's constructor sets it back to 0.
int g_entered = 0;

// Makes entering a state visible: the controller file gives it step 3, so one entry adds 3, while
// a loader that ignored the field would leave the default and add 1.
class CountingBehaviour : public StateMachineBehaviour {
  ENGINE_TYPE(CountingBehaviour, StateMachineBehaviour)
 public:
  int step = 1;
  static void Reflect(Fields<CountingBehaviour>& f) { f.Add("step", &CountingBehaviour::step); }
  void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override { g_entered += step; }
};

class AnimationAssets : public ::testing::Test {
 protected:
  AnimationAssets() {
    RegisterEngineTypes();
    TypeRegistry::Instance().Register<CountingBehaviour>();
    g_entered = 0;
    // The events stand out of time order (0.5 before 0.25) and the third has no functionName, so
    // loading must both sort and drop.
    dir.Write("Anim/Pop.json", R"({"length": 0.5, "frameRate": 30, "wrapMode": "Loop",
      "events": [{"time": 0.5, "functionName": "AnimationFinishedCallback"},
                 {"time": 0.25, "functionName": "OnStep", "argument": 2},
                 {"time": 0.1}]})");
    // The event at 2 s lies beyond the 1 s length, which must cost a log message but not the clip.
    dir.Write("Anim/Late.json", R"({"length": 1, "events": [{"time": 2, "functionName": "OnStep"}]})");
    dir.Write("Anim/Broken.json", "{not json");
    // Of the four transitions of "Down" only the first is good: the second names an unknown state,
    // the third an unknown parameter, the fourth puts "Greater" on a Bool. "Up" has its clip
    // written inline instead of by path, and one of its two behaviours has an unregistered type.
    dir.Write("Anim/PopController.json", R"({
      "parameters": [{"name": "IsUp", "type": "Bool"}, {"name": "Level", "type": "Int", "default": 2},
                     {"name": "Hit", "type": "Trigger"}],
      "defaultState": "Down",
      "states": [
        {"name": "Down", "clip": "Anim/Pop",
         "transitions": [{"to": "Up", "conditions": [{"parameter": "IsUp", "mode": "If"}]},
                         {"to": "Nowhere", "conditions": [{"parameter": "IsUp", "mode": "If"}]},
                         {"to": "Up", "conditions": [{"parameter": "Missing", "mode": "If"}]},
                         {"to": "Up", "conditions": [{"parameter": "IsUp", "mode": "Greater"}]}]},
        {"name": "Up", "speed": 2, "tag": "Popped",
         "clip": {"length": 1, "events": [{"time": 1, "functionName": "AnimationFinishedCallback"}]},
         "behaviours": [{"type": "CountingBehaviour", "step": 3}, {"type": "NoSuchBehaviour"}],
         "transitions": [{"to": "Down", "hasExitTime": true, "exitTime": 1}]}
      ],
      "anyStateTransitions": [{"to": "Down", "conditions": [{"parameter": "Hit", "mode": "If"}],
                               "canTransitionToSelf": false}]})");
    // Bread0 gives no bounds and Bread1 no frameName, so between them the two files cover both
    // defaults.
    dir.Write("Svg/Bread0.json", R"({"size": [2, 1], "frameName": "Bread_00"})");
    dir.Write("Svg/Bread1.json", R"({"size": [2, 1], "bounds": [0, 0, 2, 1]})");
    dir.Write("Cutscenes/Intro.json",
              R"({"duration": 2, "events": [{"time": 1, "functionName": "OnNote", "argument": "door"}]})");
    // Whatever could start by itself is switched off here, so the test can see each component at
    // rest first. With rateOverTime 0 the burst is the only source of particles, which makes their
    // number exact.
    dir.Write("Props/Hut.json", R"({"name": "Hut", "components": [
      {"type": "Animator", "controller": "Anim/PopController", "speed": 0.5},
      {"type": "Animation", "clip": "Anim/Pop", "playAutomatically": false},
      {"type": "ParticleSystem", "main": {"duration": 1, "loop": false, "startLifetime": 0.5, "playOnAwake": false},
       "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 5}]}},
      {"type": "VectorRenderer", "color": [1, 0, 0, 0.5], "sortingOrder": 3},
      {"type": "VectorFrameAnimator", "frames": ["Svg/Bread0", "Svg/Bread1"], "frameIndex": 1},
      {"type": "PlayableDirector", "playableAsset": "Cutscenes/Intro", "playOnAwake": false, "extrapolationMode": 2}
    ]})");
  }
  // Makes the temporary folder the resources overlay, so "Anim/Pop" is found as Anim/Pop.json
  // inside it. Static, because it runs while the fixture's members are still being initialised.
  static WorldConfig Config(const test::TempDir& d) {
    WorldConfig config;
    config.resourcesOverlay = d.Path();
    return config;
  }

  // The order of these three members matters: `host` is built from `dir`, and `resources` refers
  // into `host`. All three exist before the constructor's body writes the files, and the folder is
  // destroyed last.
  test::TempDir dir;
  HeadlessHost host{Config(dir), 64.0};
  Resources& resources = host.GetWorld().GetResources();
};

TEST_F(AnimationAssets, AClipFileGivesItsLengthModeAndEventsInTimeOrder) {
  test::LogCapture log;
  auto clip = resources.Load<AnimationClip>("Anim/Pop");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Name(), "Pop");
  EXPECT_FLOAT_EQ(clip->length, 0.5f);
  EXPECT_FLOAT_EQ(clip->frameRate, 30.0f);
  EXPECT_EQ(clip->wrapMode, WrapMode::Loop);
  ASSERT_EQ(clip->events.size(), 2u);  // the event without a function is left out, and said so
  EXPECT_EQ(clip->events[0].functionName, "OnStep");
  EXPECT_EQ(std::get<int>(clip->events[0].argument), 2);
  EXPECT_EQ(clip->events[1].functionName, "AnimationFinishedCallback");
  // The message gives the event's index in the file, counted from 0, not its place in the sorted
  // list.
  EXPECT_EQ(log.CountContaining("/events/2"), 1);

  ASSERT_TRUE(resources.Load<AnimationClip>("Anim/Late"));
  EXPECT_TRUE(log.Contains("'OnStep' lies outside the clip's length"));
  EXPECT_FALSE(resources.Load<AnimationClip>("Anim/Broken"));
  EXPECT_TRUE(log.Contains("not valid JSON"));
}

TEST_F(AnimationAssets, AControllerFileReportsItsBadPartsAndKeepsTheRest) {
  test::LogCapture log;
  auto controller = resources.Load<AnimatorController>("Anim/PopController");
  ASSERT_TRUE(controller);
  ASSERT_EQ(controller->parameters.size(), 3u);
  EXPECT_EQ(controller->FindParameter("Level")->defaultInt, 2);
  ASSERT_EQ(controller->states.size(), 2u);
  const AnimatorState* down = controller->FindState("Down");
  ASSERT_NE(down, nullptr);
  // Compares pointers: a clip named by path in a controller is the same shared object that a
  // direct load returns.
  EXPECT_EQ(down->clip, resources.Load<AnimationClip>("Anim/Pop"));
  EXPECT_EQ(down->transitions.size(), 1u);
  const AnimatorState* up = controller->FindState("Up");
  EXPECT_FLOAT_EQ(up->speed, 2.0f);
  EXPECT_EQ(up->tag, "Popped");
  ASSERT_TRUE(up->clip);
  // An inline clip has no file to be named after and takes the name of its state.
  EXPECT_EQ(up->clip->Name(), "Up");
  EXPECT_EQ(up->behaviours.size(), 1u);
  EXPECT_TRUE(log.Contains("'Nowhere' leads to no state"));
  EXPECT_TRUE(log.Contains("tests 'Missing'"));
  EXPECT_TRUE(log.Contains("'NoSuchBehaviour' is not a registered state machine behaviour"));
  // One for the unknown 'Missing' and one for the Bool 'IsUp' tested with "Greater". The
  // transition to 'Nowhere' is reported by its own message.
  EXPECT_EQ(log.CountContaining("which is no parameter of a fitting type"), 2);
}

TEST_F(AnimationAssets, VectorAssetsAndCutscenesLoadFromTheirFiles) {
  auto bread0 = resources.Load<VectorAsset>("Svg/Bread0");
  auto bread1 = resources.Load<VectorAsset>("Svg/Bread1");
  ASSERT_TRUE(bread0 && bread1);
  EXPECT_EQ(bread0->FrameName(), "Bread_00");
  // Without a frameName the file's own name is used.
  EXPECT_EQ(bread1->FrameName(), "Bread1");
  // Missing bounds are centred on the origin: a size of 2 by 1 gives x = -2 / 2 = -1 and height 1.
  // Bread1 states its bounds, so its x stays 0.
  EXPECT_FLOAT_EQ(bread0->bounds.x, -1.0f);
  EXPECT_FLOAT_EQ(bread0->bounds.height, 1.0f);
  EXPECT_FLOAT_EQ(bread1->bounds.x, 0.0f);
  auto intro = resources.Load<PlayableAsset>("Cutscenes/Intro");
  ASSERT_TRUE(intro);
  EXPECT_DOUBLE_EQ(intro->duration, 2.0);
  ASSERT_EQ(intro->events.size(), 1u);
  EXPECT_EQ(std::get<std::string>(intro->events[0].argument), "door");
}

TEST_F(AnimationAssets, ATemplateAuthorsEveryAnimationComponent) {
  SceneObject* prototype = resources.LoadTemplate("Props/Hut");
  ASSERT_NE(prototype, nullptr);
  SceneObject* hut = Instantiate(prototype);
  ASSERT_NE(hut, nullptr);

  auto* animator = hut->GetComponent<Animator>();
  ASSERT_TRUE(animator && animator->controller);
  EXPECT_FLOAT_EQ(animator->speed, 0.5f);
  EXPECT_EQ(animator->GetInteger("Level"), 2);
  animator->SetBool("IsUp", true);
  // Two frames are 2/64 s, enough to take the transition to "Up" but far from that state's exit
  // time, so it is still current below.
  host.StepFrames(2);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Up");
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsTag("Popped"));
  // Exactly one entry with the authored step of 3; a second entry would give 6.
  EXPECT_EQ(g_entered, 3);
  ASSERT_NE(animator->GetBehaviour<CountingBehaviour>(), nullptr);
  EXPECT_EQ(animator->GetBehaviour<CountingBehaviour>()->step, 3);

  auto* animation = hut->GetComponent<Animation>();
  EXPECT_FALSE(animation->IsPlaying());
  EXPECT_TRUE(animation->Play("Pop"));

  auto* particles = hut->GetComponent<ParticleSystem>();
  EXPECT_FALSE(particles->IsPlaying());
  EXPECT_FALSE(particles->main.loop);
  ASSERT_EQ(particles->emission.bursts.size(), 1u);
  particles->Play();
  host.StepFrames(1);
  // The particles live 0.5 s, so after one frame the whole burst of 5 is still there.
  EXPECT_EQ(particles->ParticleCount(), 5);

  auto* renderer = hut->GetComponent<VectorRenderer>();
  EXPECT_EQ(renderer->sortingOrder, 3);
  EXPECT_FLOAT_EQ(renderer->color.a, 0.5f);
  EXPECT_EQ(renderer->GetAsset(), resources.Load<VectorAsset>("Svg/Bread1"));  // frame 1 shown when enabled

  auto* director = hut->GetComponent<PlayableDirector>();
  // The template writes this mode as the number 2.
  EXPECT_EQ(director->extrapolationMode, DirectorWrapMode::None);
  EXPECT_DOUBLE_EQ(director->Duration(), 2.0);
  EXPECT_EQ(director->State(), PlayState::Paused);
}

}  // namespace
