/*
 * Runs complete scene changes through the loader in a headless host, then checks the speed and
 * time helpers for animations. The fixture registers small scenes, opens the first one directly,
 * and hooks a recorder to the five events of the loader. A test requests a scene and steps frames
 * until the loader reports that it is idle; the recorded names and states then show the path
 * taken. The clip in the loader scene moves the transition on, since its two events call back into
 * the loader component. Loaded scenes are checked one frame after the transition ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/ObjectFinder.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "toolkit/utilities/AnimationHelper.h"
#include "toolkit/utilities/ExampleLoader.h"
#include "toolkit/utilities/Loader.h"
#include "support/LogCapture.h"

using namespace QZCommon;
using engine::Scene;

namespace {

bool SceneLoaded(const std::string& name) { return engine::World::Current().Scenes().GetSceneByName(name).IsLoaded(); }

// The loader scene: one object whose clip calls OnAnimatedIn halfway and OnAnimatedOut at its end.
void BuildLoaderScene(Scene) {
  auto* object = engine::SceneObject::Create("Loader");
  auto clip = std::make_shared<engine::AnimationClip>("turn", 1.0f);
  clip->AddEvent(0.5f, "OnAnimatedIn");
  clip->AddEvent(1.0f, "OnAnimatedOut");
  auto* animation = object->AddComponent<engine::Animation>();
  // With automatic play off, the clip events cannot fire merely because the scene was loaded;
  // something has to play the clip first.
  animation->playAutomatically = false;
  animation->clip = clip;
  animation->clips = {clip};
  // Added last, so the animation and its clip are already on the object when this component
  // arrives.
  object->AddComponent<Loader>();
}

class LoaderTransition : public ::testing::Test {
 protected:
  // Scenes are registered before the first load because they are built by name from these
  // callbacks. The recorder is attached after that load, so the lists describe only what the test
  // itself requests.
  void SetUp() override {
    engine::SceneManager& scenes = host.GetWorld().Scenes();
    scenes.RegisterScene(Loader::loadingSceneName, BuildLoaderScene);
    for (const char* name : {"empty", "Start", "Target", "Other", "Extra", "allexamples", "backbutton", "farm"}) {
      scenes.RegisterScene(name, [name](Scene) { engine::SceneObject::Create(std::string(name) + " object"); });
    }
    scenes.LoadScene("Start");
    Record(Loader::OnStartLoadSequence(), "start");
    Record(Loader::OnLoadAnimationInComplete(), "in complete");
    Record(Loader::OnLoadAdditionalScenes(), "additional");
    Record(Loader::OnLoadSequenceComplete(), "sequence complete");
    Record(Loader::OnLoadAnimationOutComplete(), "out complete");
  }
  // The handler stores the state at the moment the event is raised, not at the end of the run. A
  // null loader adds a name but no state, so the two lists can differ in length.
  void Record(Loader::EventHandler& handler, std::string name) {
    handler.Add([this, name](Loader* loader) {
      events.push_back(name);
      if (loader) states.push_back(static_cast<int>(loader->GetState()));
    });
  }
  // The limit makes a stuck transition return false and fail the assertion in the test instead of
  // looping forever.
  bool RunToEnd() {
    return host.StepUntil([] { return !Loader::IsLoading(); }, 10.0);
  }

  engine::HeadlessHost host{engine::WorldConfig{}, 50.0};
  std::vector<std::string> events;
  std::vector<int> states;
};

TEST_F(LoaderTransition, RaisesItsFiveEventsInOrderAndEndsOnTheTarget) {
  test::LogCapture log;
  Loader::LoadScene("Target");
  EXPECT_TRUE(Loader::IsLoading());
  EXPECT_EQ(Loader::GetLoadingScene(), "Target");
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(events, (std::vector<std::string>{"start", "in complete", "additional", "sequence complete", "out complete"}));
  // AnimatingIn, LoadingEmpty, LoadingAdditional, AnimatingOut, AnimatingOut.
  EXPECT_EQ(states, (std::vector<int>{0, 1, 4, 5, 5}));
  EXPECT_EQ(log.CountContaining("Start loader"), 1);
  // One more frame lets work left over from the transition finish before the scenes and the loader
  // object are looked up.
  host.StepFrames(1);
  EXPECT_TRUE(SceneLoaded("Target"));
  EXPECT_FALSE(SceneLoaded("Start"));
  EXPECT_FALSE(SceneLoaded("empty"));
  EXPECT_EQ(engine::ObjectFinder::Find("Loader"), nullptr);
}

TEST_F(LoaderTransition, ASecondRequestDuringATransitionIsIgnored) {
  Loader::LoadScene("Target");
  // Five frames are 0.1 seconds, well before the clip event at 0.5, so the first transition is
  // still under way when the second request comes.
  host.StepFrames(5);
  Loader::LoadScene("Other");
  EXPECT_EQ(Loader::GetLoadingScene(), "Target");
  ASSERT_TRUE(RunToEnd());
  host.StepFrames(1);
  EXPECT_TRUE(SceneLoaded("Target"));
  EXPECT_FALSE(SceneLoaded("Other"));
  // The ignored request raises no start event either, so exactly one is recorded.
  EXPECT_EQ(std::count(events.begin(), events.end(), "start"), 1);
}

TEST_F(LoaderTransition, AScenesAddedOnTheAdditionalEventIsThereWhenTheSequenceCompletes) {
  for (bool async : {true, false}) {
    SCOPED_TRACE(async ? "asynchronous" : "at once");
    Loader::SetUseASync(async);
    auto added = Loader::OnLoadAdditionalScenes().Add([](Loader*) {
      engine::World::Current().Scenes().LoadScene("Extra", engine::LoadSceneMode::Additive);
    });
    // Declared inside the loop, so the second pass cannot succeed on the result of the first.
    bool present = false;
    auto check = Loader::OnLoadSequenceComplete().Add([&present](Loader*) { present = SceneLoaded("Extra"); });
    Loader::LoadScene("Target");
    ASSERT_TRUE(RunToEnd());
    EXPECT_TRUE(present);
    // Both handlers must go before the pass ends. The second one holds a reference to a variable
    // of this pass, and in the next pass it would write to memory that is no longer valid.
    Loader::OnLoadAdditionalScenes().Remove(added);
    Loader::OnLoadSequenceComplete().Remove(check);
    host.StepFrames(1);
  }
}

TEST_F(LoaderTransition, ExampleLoaderAddsTheBackButtonExceptOnTheMenu) {
  // Kept across the loads, as the examples' loader listens through every change.
  auto* examples = engine::SceneObject::Create("examples");
  host.GetWorld().DontDestroyOnLoad(examples);
  examples->AddComponent<ExampleLoader>();
  host.StepFrames(1);
  int backButtons = 0;
  // Counts loads of the button scene rather than asking whether it is present, so a second load
  // would show as 2.
  engine::World::Current().Scenes().SceneLoaded.Add([&backButtons](Scene scene, engine::LoadSceneMode) {
    if (scene.Name() == "backbutton") ++backButtons;
  });
  ExampleLoader::LoadScene("allexamples");
  ASSERT_TRUE(RunToEnd());
  host.StepFrames(1);
  EXPECT_EQ(backButtons, 0);
  EXPECT_TRUE(SceneLoaded("allexamples"));

  ExampleLoader::LoadScene("farm");
  ASSERT_TRUE(RunToEnd());
  host.StepFrames(1);
  EXPECT_EQ(backButtons, 1);
  EXPECT_TRUE(SceneLoaded("farm"));
  EXPECT_TRUE(SceneLoaded("backbutton"));

  // It let go after adding the button once.
  ExampleLoader::LoadScene("Other");
  ASSERT_TRUE(RunToEnd());
  host.StepFrames(1);
  // The total covers the whole test, so a count still at 1 means that this last change added no
  // button.
  EXPECT_EQ(backButtons, 1);
}

TEST(AnimationHelper, SpeedsAndTimesOfTheStates) {
  engine::HeadlessHost host;
  auto* animation = engine::SceneObject::Create("animated")->AddComponent<engine::Animation>();
  animation->playAutomatically = false;
  for (const char* name : {"walk", "run", "jump"}) {
    animation->AddClip(std::make_shared<engine::AnimationClip>(name, 2.0f), name);
  }
  auto speed = [&](const char* name) { return animation->GetState(name)->Speed(); };
  // With the last argument true, the named clip is the one left out: walk and jump drop to 0 while
  // run keeps its speed of 1.
  AnimationHelper::SetPlaySpeed(animation, 0.0f, "run", true);
  EXPECT_EQ(speed("walk"), 0.0f);
  EXPECT_EQ(speed("run"), 1.0f);
  EXPECT_EQ(speed("jump"), 0.0f);
  // Without the flag, the name selects the only clip to change.
  AnimationHelper::SetPlaySpeed(animation, 2.0f, "jump");
  EXPECT_EQ(speed("jump"), 2.0f);
  EXPECT_EQ(speed("walk"), 0.0f);
  // With no name, the speed goes to every clip.
  AnimationHelper::SetPlaySpeed(animation, 0.5f);
  for (const char* name : {"walk", "run", "jump"}) EXPECT_EQ(speed(name), 0.5f) << name;

  animation->clip = animation->GetState("walk")->Clip();
  // Posed and stopped again.
  AnimationHelper::SetToPercentage(animation, 0.25f);
  EXPECT_FALSE(animation->IsPlaying());
  AnimationHelper::SetToEnd(animation);
  EXPECT_FALSE(animation->IsPlaying());
  // The time is in seconds within the 2-second clip, not a fraction. No speed is passed, and walk
  // returns from 0.5 to the default of 1.
  AnimationHelper::SetToTimeAndPlay(animation, 1.5f);
  EXPECT_TRUE(animation->IsPlaying());
  EXPECT_FLOAT_EQ(animation->GetState("walk")->Time(), 1.5f);
  EXPECT_EQ(speed("walk"), 1.0f);
  AnimationHelper::SetToPercentageAndPlay(animation, 0.5f, 3.0f);
  EXPECT_TRUE(animation->IsPlaying());
  // Half of a 2-second clip is 1.0. The check reads jump although walk is the default clip, which
  // shows that position and speed are set on other states too.
  EXPECT_FLOAT_EQ(animation->GetState("jump")->Time(), 1.0f);
  EXPECT_EQ(speed("jump"), 3.0f);
}

}  // namespace
