/*
 * Checks when components wake, start and disappear if they are added inside a build bracket or a
 * scene build, or destroy themselves in their own hooks. Waker appends its object's name and the
 * hook to g_calls, and the tests compare that log with an exact sequence. SelfDestroyer is steered
 * through static settings that a test must set before adding it. Waking happens when the outermost
 * bracket ends, while Start and Update need a frame stepped on the headless host.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/ObjectFinder.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"

using namespace engine;

namespace {

// Shared by the tests in this file. SetUp empties it, and tests empty it again between stages so
// that a comparison covers one stage only.
std::vector<std::string> g_calls;

class Waker : public Component {
  ENGINE_TYPE(Waker, Component)
 public:
  void Awake() override { g_calls.push_back(Name() + ".Awake"); }
  void OnEnable() override { g_calls.push_back(Name() + ".OnEnable"); }
  void Start() override { g_calls.push_back(Name() + ".Start"); }
  void Update() override { g_calls.push_back(Name() + ".Update"); }
  void OnDisable() override { g_calls.push_back(Name() + ".OnDisable"); }
};

// Destroys itself (or its whole object) from one of its waking hooks.
class SelfDestroyer : public Component {
  ENGINE_TYPE(SelfDestroyer, Component)
 public:
  // SetUp does not reset this or wholeObject, so a test sets both before it adds the component.
  static inline std::string when;  // "Awake" or "OnEnable"
  static inline bool wholeObject = false;
  static inline int destroyed = 0;
  void Awake() override { Go("Awake"); }
  void OnEnable() override { Go("OnEnable"); }
  // Logged so that a start after destruction would show up in g_calls.
  void Start() override { g_calls.push_back("SelfDestroyer.Start"); }
  void OnDestroy() override { ++destroyed; }

 private:
  // Both hooks come through here, and only the one named in when acts. With when set to OnEnable,
  // Awake passes without effect and the component gets as far as being enabled.
  void Go(const char* hook) {
    if (when != hook) return;
    if (wholeObject) Object::Destroy(GetSceneObject());
    else Object::Destroy(this);
  }
};

class BuildLifecycle : public ::testing::Test {
 protected:
  void SetUp() override {
    g_calls.clear();
    SelfDestroyer::destroyed = 0;
    TypeRegistry::Instance().Register<SelfDestroyer>();
  }
  HeadlessHost host;
  // Must stay below host, because members are initialised in declaration order and this one is
  // taken from it.
  World& world = host.GetWorld();
};

// Every kind of build bracket: a component added inside it to an object made before it
// wakes at the bracket's end and then runs as any other.
TEST_F(BuildLifecycle, ComponentAddedInABuildToAnObjectFromOutsideItWakesStartsAndUpdates) {
  struct Case {
    const char* name;
    // Receives an object that has already lived through a frame, and must add one Waker to it
    // within some kind of build.
    std::function<void(SceneObject* manager)> bracket;
  };
  const std::vector<Case> cases = {
      {"explicit bracket",
       [this](SceneObject* manager) {
         engine::BuildBracket build;
         manager->AddComponent<Waker>();
         EXPECT_TRUE(g_calls.empty()) << "nothing wakes before the bracket ends";
         build.End();
       }},
      {"nested brackets",
       [this](SceneObject* manager) {
         engine::BuildBracket build2;
         engine::BuildBracket build3;
         manager->AddComponent<Waker>();
         // Ending the inner bracket wakes nothing; only the end of the outermost one does.
         build3.End();
         EXPECT_TRUE(g_calls.empty()) << "the outer bracket still runs";
         build2.End();
       }},
      {"scene build",
       [this](SceneObject* manager) {
         // Held by value because the world keeps the registered callback after this lambda has
         // returned.
         Ref<SceneObject> target = manager;
         world.Scenes().RegisterScene("Level", [target](Scene) {
           SceneObject::Create("scenery");
           target->AddComponent<Waker>();
         });
         world.Scenes().LoadScene("Level");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_calls.clear();
    SceneObject* manager = SceneObject::Create("manager");
    // Keeps the manager alive through the LoadScene call of the scene build case.
    world.DontDestroyOnLoad(manager);
    host.StepFrames(1);
    c.bracket(manager);
    // The end of the build runs Awake and OnEnable but not Start, which waits for a frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"manager.Awake", "manager.OnEnable"}));
    g_calls.clear();
    host.StepFrames(2);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"manager.Start", "manager.Update", "manager.Update"}));
    // This logs an OnDisable after the last comparison; the clear at the top of the loop drops it
    // before the next case.
    Object::DestroyImmediate(manager);
  }
}

// The log runs across both brackets, so the four expected entries show that nothing woke twice and
// that asleep stayed silent.
TEST_F(BuildLifecycle, ComponentAddedInABuildWakesOnceAndNotOnAnInactiveObject) {
  SceneObject* asleep = SceneObject::Create("asleep");
  asleep->SetActive(false);
  engine::BuildBracket build4;
  SceneObject* fresh = SceneObject::Create("fresh");
  fresh->AddComponent<Waker>();
  asleep->AddComponent<Waker>();
  // An object from outside the build moved under a built one wakes with that subtree.
  SceneObject* moved = SceneObject::Create("moved");
  build4.End();
  engine::BuildBracket build5;
  SceneObject* holder = SceneObject::Create("holder");
  // Moved is reachable in two ways at the end of this build, as an object given a component and as
  // a child of holder, yet it must wake once.
  moved->AddComponent<Waker>();
  moved->GetTransform()->SetParent(holder->GetTransform(), false);
  build5.End();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"fresh.Awake", "fresh.OnEnable", "moved.Awake", "moved.OnEnable"}));
  g_calls.clear();
  // Activation delivers the Awake that the build held back, followed by OnEnable.
  asleep->SetActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"asleep.Awake", "asleep.OnEnable"}));
}

// The six cases cross the hook, what gets destroyed and the way of adding. The object is held by a
// Ref, which turns false once it is destroyed, so it can be tested after the call.
TEST_F(BuildLifecycle, ComponentGoneInItsOwnAwakeOrOnEnableIsNeverReadAgainAndAddComponentSaysSo) {
  struct Case {
    const char* when;
    bool wholeObject;
    bool byType;
  };
  const Case cases[] = {
      {"Awake", false, false},   {"OnEnable", false, false}, {"Awake", true, false},
      {"OnEnable", true, false}, {"Awake", false, true},     {"OnEnable", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.when) + (c.wholeObject ? " destroys its object" : " destroys itself") +
                 (c.byType ? ", added by type" : ""));
    SelfDestroyer::when = c.when;
    SelfDestroyer::wholeObject = c.wholeObject;
    SelfDestroyer::destroyed = 0;
    g_calls.clear();
    Ref<SceneObject> object = SceneObject::Create("host");
    Component* added = c.byType ? object->AddComponent(SelfDestroyer::StaticType())
                                : object->AddComponent<SelfDestroyer>();
    // AddComponent reports null instead of a pointer to a component that is already gone. No frame
    // has been stepped yet, so the destruction did not wait for one.
    EXPECT_EQ(added, nullptr);
    EXPECT_EQ(SelfDestroyer::destroyed, 1);
    EXPECT_EQ(static_cast<bool>(object), !c.wholeObject);
    if (object) {
      EXPECT_EQ(object->GetComponent<SelfDestroyer>(), nullptr);
    }
    host.StepFrames(1);
    EXPECT_TRUE(g_calls.empty()) << "a component gone while waking never starts";
    if (object) Object::DestroyImmediate(object.Get());
  }
}

// Three objects lose a component while waking: one at OnEnable, one together with its whole object
// at Awake, and one when enabled after its build. The destroyed count grows by one in each stage.
TEST_F(BuildLifecycle, ComponentGoneWhileItsBuildOrItsEnablingWakesItIsSkipped) {
  SelfDestroyer::wholeObject = false;
  SelfDestroyer::when = "OnEnable";
  engine::BuildBracket build6;
  SceneObject* first = SceneObject::Create("first");
  first->AddComponent<SelfDestroyer>();
  first->AddComponent<Waker>();
  build6.End();
  EXPECT_EQ(SelfDestroyer::destroyed, 1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"first.Awake", "first.OnEnable"})) << "its sibling still wakes";

  SelfDestroyer::when = "Awake";
  SelfDestroyer::wholeObject = true;
  engine::BuildBracket build7;
  Ref<SceneObject> second = SceneObject::Create("second");
  second->AddComponent<SelfDestroyer>();
  second->AddComponent<Waker>();
  build7.End();
  EXPECT_FALSE(second);
  EXPECT_EQ(SelfDestroyer::destroyed, 2);

  // Enabled later: OnEnable destroys it before it is queued to start.
  SelfDestroyer::when = "OnEnable";
  SelfDestroyer::wholeObject = false;
  SceneObject* third = SceneObject::Create("third");
  engine::BuildBracket build8;
  auto* late = third->AddComponent<SelfDestroyer>();
  // Disabled before the bracket ends, so the build does not run its OnEnable and the component
  // survives until it is enabled below.
  late->SetEnabled(false);
  build8.End();
  // OnEnable destroys the component during this call, so late must not be used afterwards.
  late->SetEnabled(true);
  EXPECT_EQ(SelfDestroyer::destroyed, 3);
  g_calls.clear();
  host.StepFrames(1);
  // No frame was stepped before this one, so the Waker on first is still waiting for its Start.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"first.Start", "first.Update"})) << "none of the destroyed starts";
}

// Two thousand levels, built as a scene: every level wakes once, in order, and activation
// still reaches the leaf both ways. Before building became linear this took minutes.
TEST_F(BuildLifecycle, DeepChainBuildsWakesAndFollowsActivation) {
  constexpr int kDepth = 2000;
  world.Scenes().RegisterScene("Deep", [](Scene) {
    Transform* parent = nullptr;
    for (int i = 0; i < kDepth; ++i) {
      SceneObject* level = SceneObject::Create("level" + std::to_string(i), parent);
      level->AddComponent<Waker>();
      parent = level->GetTransform();
    }
  });
  ASSERT_TRUE(world.Scenes().LoadScene("Deep"));
  // Two entries per level, Awake and OnEnable, make 4000.
  ASSERT_EQ(g_calls.size(), 2u * kDepth);
  EXPECT_EQ(g_calls.front(), "level0.Awake");
  // The pairs follow each other from root to leaf, so the last pair begins at index 3998.
  EXPECT_EQ(g_calls[2 * kDepth - 2], "level1999.Awake");
  SceneObject* root = ObjectFinder::Find("level0");
  SceneObject* leaf = ObjectFinder::Find("level1999");
  ASSERT_TRUE(root && leaf);
  EXPECT_TRUE(leaf->ActiveInHierarchy());
  EXPECT_EQ(Object::CountObjectsOfType<Waker>(), static_cast<size_t>(kDepth));

  root->SetActive(false);
  EXPECT_FALSE(leaf->ActiveInHierarchy());
  // Deactivation also runs from root to leaf, which leaves the leaf's entry last.
  EXPECT_EQ(g_calls.back(), "level1999.OnDisable");
  root->SetActive(true);
  EXPECT_TRUE(leaf->ActiveInHierarchy());
  EXPECT_EQ(g_calls.back(), "level1999.OnEnable");

  // A copy of the whole chain wakes the same way.
  g_calls.clear();
  // The root is active again by now, so the copy wakes inside this call and logs another 4000
  // entries.
  SceneObject* copy = Instantiate(root, nullptr, false);
  ASSERT_TRUE(copy);
  EXPECT_EQ(g_calls.size(), 2u * kDepth);
}

}  // namespace
