/*
 * Follows scenes, objects and services through loading, unloading and the end of a world. Scenes
 * are registered as callbacks that create their objects when loaded, so no files are needed. Each
 * test builds its own host, and an inner scope ends one world where the next must start fresh.
 * Static counters and startup hooks outlive a world, so tests that use them reset or clear them.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/scene/ObjectFinder.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

class Service : public WorldService {
 public:
  int value = 0;
};

class Tracker : public Component {
  ENGINE_TYPE(Tracker, Component)
 public:
  // Static because it must still be readable after the component is gone.
  static inline int destroyed = 0;
  void OnDestroy() override { ++destroyed; }
};

TEST(SceneLifetime, PersistentObjectsSurviveSingleLoadsAndOthersDoNot) {
  HeadlessHost host;
  World& world = host.GetWorld();
  world.Scenes().RegisterScene("A", [](Scene) { SceneObject::Create("fromA")->AddComponent<Tracker>(); });
  world.Scenes().RegisterScene("B", [](Scene) { SceneObject::Create("fromB"); });
  world.Scenes().LoadScene("A");
  SceneObject* keeper = SceneObject::Create("keeper");
  SceneObject::Create("child", keeper->GetTransform());
  // Only the parent is marked; its child has to survive along with it.
  world.DontDestroyOnLoad(keeper);
  Ref<SceneObject> fromA = ObjectFinder::Find("fromA");
  ASSERT_TRUE(fromA);
  // Zeroed right before the load under test, so the count covers just that.
  Tracker::destroyed = 0;

  std::vector<std::string> events;
  world.Scenes().SceneUnloaded.Add([&](Scene s) { events.push_back("unloaded " + s.Name()); });
  // Both listeners are added after A was loaded, so events holds only the switch to B: the old
  // scene's unload comes first.
  world.Scenes().SceneLoaded.Add([&](Scene s, LoadSceneMode) { events.push_back("loaded " + s.Name()); });
  world.Scenes().LoadScene("B");
  // The Ref turns false as soon as LoadScene returns, without a frame being stepped.
  EXPECT_FALSE(fromA);
  EXPECT_EQ(Tracker::destroyed, 1);
  EXPECT_TRUE(ObjectFinder::Find("keeper"));
  EXPECT_TRUE(ObjectFinder::Find("keeper/child"));
  EXPECT_TRUE(ObjectFinder::Find("fromB"));
  EXPECT_EQ(world.Scenes().GetActiveScene().Name(), "B");
  EXPECT_EQ(events, (std::vector<std::string>{"unloaded A", "loaded B"}));
}

TEST(SceneLifetime, AdditiveLoadsAndAsyncUnloadWithNotification) {
  HeadlessHost host;
  World& world = host.GetWorld();
  world.Scenes().RegisterScene("Base", [](Scene) { SceneObject::Create("base"); });
  world.Scenes().RegisterScene("Top", [](Scene) { SceneObject::Create("top"); });
  world.Scenes().LoadScene("Base");
  world.Scenes().LoadScene("Top", LoadSceneMode::Additive);
  EXPECT_EQ(world.Scenes().SceneCount(), 2);
  // An additive load leaves the active scene as it was.
  EXPECT_EQ(world.Scenes().GetActiveScene().Name(), "Base");
  Scene top = world.Scenes().GetSceneByName("Top");
  ASSERT_EQ(top.GetRootObjects().size(), 1u);
  std::string unloaded;
  world.Scenes().SceneUnloaded.Add([&](Scene s) { unloaded = s.Name(); });
  auto op = world.Scenes().UnloadSceneAsync("Top");
  ASSERT_TRUE(op);
  // The call only schedules the unload: the object is still there until the next frame has run.
  EXPECT_TRUE(ObjectFinder::Find("top"));
  host.StepFrames(1);
  EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(unloaded, "Top");
  EXPECT_FALSE(ObjectFinder::Find("top"));
  EXPECT_TRUE(ObjectFinder::Find("base"));
}

TEST(SceneLifetime, BuildListGivesIndicesAndUnknownScenesFail) {
  HeadlessHost host;
  World& world = host.GetWorld();
  // The list holds names only, so it can be set before those scenes are registered.
  world.Scenes().SetBuildList({"First", "Second"});
  world.Scenes().RegisterScene("First", [](Scene) {});
  world.Scenes().RegisterScene("Second", [](Scene) {});
  // Indices start at 0, so 1 means "Second".
  EXPECT_TRUE(world.Scenes().LoadScene(1));
  EXPECT_EQ(world.Scenes().GetActiveScene().BuildIndex(), 1);
  test::LogCapture log;
  EXPECT_FALSE(world.Scenes().LoadScene("Third"));
  EXPECT_FALSE(world.Scenes().LoadScene(7));
  EXPECT_EQ(log.Count(LogType::Error), 2);
}

TEST(SceneLifetime, SyncLoadDuringAFrameHappensAtItsEnd) {
  HeadlessHost host;
  World& world = host.GetWorld();
  world.Scenes().RegisterScene("Next", [](Scene) { SceneObject::Create("next"); });
  // Starts as true so that the test fails if the hook never runs.
  bool seenDuringFrame = true;
  world.AddFrameHook(FramePhase::Tweens, 0, [&] {
    // The frame count is 1 during the first step, so the load is requested once.
    if (Time::frameCount() != 1) return;
    // Inside a frame even the plain LoadScene is put off until that frame ends, so hooks must not
    // expect the new objects right after the call.
    world.Scenes().LoadScene("Next");
    seenDuringFrame = ObjectFinder::Find("next") != nullptr;
  });
  host.StepFrames(1);
  EXPECT_FALSE(seenDuringFrame);
  EXPECT_TRUE(ObjectFinder::Find("next"));
}

TEST(SceneLifetime, AFreshWorldShowsNoStateOfThePreviousOne) {
  ObjectHandle oldHandle;
  {
    HeadlessHost host;
    World& world = host.GetWorld();
    world.Service<Service>().value = 42;
    // Time is reached through static calls, so the next world must find its scale back at 1.
    Time::SetTimeScale(0.25f);
    oldHandle = SceneObject::Create("old")->Handle();
    world.Scenes().RegisterScene("Only", [](Scene) {});
    host.StepFrames(5);
  }
  EXPECT_EQ(World::TryCurrent(), nullptr);
  // A handle from a finished world resolves to null even while no world exists.
  EXPECT_EQ(Object::Resolve(oldHandle), nullptr);
  HeadlessHost host;
  World& world = host.GetWorld();
  EXPECT_EQ(world.Service<Service>().value, 0);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(Time::frameCount(), 0);
  EXPECT_FALSE(ObjectFinder::Find("old"));
  EXPECT_FALSE(world.Scenes().SceneExists("Only"));
}

TEST(SceneLifetime, SeededRandomRepeatsPerWorld) {
  float first;
  {
    WorldConfig c;
    c.seed = 7;
    HeadlessHost host(c);
    // The first draw depends on the seed alone, so the second world must repeat it exactly.
    first = host.GetWorld().GetRandom().Range(0.0f, 1.0f);
  }
  WorldConfig c;
  c.seed = 7;
  HeadlessHost host(c);
  EXPECT_EQ(host.GetWorld().GetRandom().Range(0.0f, 1.0f), first);
}

}  // namespace

namespace {

TEST(SceneLifetime, BootRunsStartupHooksBeforeTheFirstSceneOfTheBuildList) {
  std::vector<std::string> order;
  // The hook is added before any host exists and runs at Boot. It is what registers "Splash", so
  // booting could not load that scene if the hooks came later.
  World::AddStartupHook([&order](World& world) {
    order.push_back("hook");
    world.Scenes().RegisterScene("Splash", [&order](Scene) { order.push_back("Splash"); });
  });
  HeadlessHost host;
  host.GetWorld().Scenes().SetBuildList({"Splash", "Later"});
  EXPECT_TRUE(host.GetWorld().Boot());
  // The hook refers to the local order list and is not tied to this host, so it must be removed
  // before the list goes away.
  World::ClearStartupHooks();
  EXPECT_EQ(order, (std::vector<std::string>{"hook", "Splash"}));
  test::LogCapture log;
  // A name given to Boot selects the scene in place of the build list's first entry.
  EXPECT_FALSE(host.GetWorld().Boot("Nowhere"));
  EXPECT_TRUE(log.Contains("Nowhere"));
}

}  // namespace

namespace {

class Older : public WorldService {
 public:
  int value = 5;
};

class Newer : public WorldService {
 public:
  static inline int seen = 0;
  // Asking for Older here makes sure it is created first, and it is therefore destroyed last.
  Newer() { World::Current().Service<Older>(); }
  // Reads Older during teardown, which needs both the current world and the older service to be
  // still alive. The static keeps the result after this object is gone.
  ~Newer() override { seen = World::Current().Service<Older>().value; }
};

TEST(SceneLifetime, ServicesGoNewestFirstAndMayStillReachOlderOnes) {
  Newer::seen = 0;
  {
    HeadlessHost host;
    host.GetWorld().Service<Newer>();
  }
  // A 0 would mean that the destructor never ran or that Older's value was already lost.
  EXPECT_EQ(Newer::seen, 5);
}

}  // namespace
