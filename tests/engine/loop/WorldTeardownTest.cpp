/*
 * Checks that a world being torn down copes with one root object destroying another on the way.
 * The killer is created first and destroys its victim from OnDisable, which runs as the host
 * leaves scope. Static counters outlive the world and show how often OnDestroy ran.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessHost.h"

using namespace engine;

namespace {

// Tears down another root as it goes, as a module unloading its panel does.
class RootKiller : public Component {
  ENGINE_TYPE(RootKiller, Component)
 public:
  static inline int destroyed = 0;
  Ref<SceneObject> victim;
  void OnDisable() override {
    if (SceneObject* other = victim.Get()) Object::Destroy(other);
  }
  void OnDestroy() override { ++destroyed; }
};

class Victim : public Component {
  ENGINE_TYPE(Victim, Component)
 public:
  static inline int destroyed = 0;
  void OnDestroy() override { ++destroyed; }
};

TEST(WorldTeardown, ARootDestroyedByAnEarlierRootGoesOnceAndIsSkippedLater) {
  TypeRegistry::Instance().Register<RootKiller>();
  TypeRegistry::Instance().Register<Victim>();
  // Statics keep their values when tests are repeated in one process, so they are reset first.
  RootKiller::destroyed = Victim::destroyed = 0;
  {
    HeadlessHost host;
    SceneObject* killer = SceneObject::Create("Killer");
    SceneObject* victim = SceneObject::Create("Victim");
    victim->AddComponent<Victim>();
    SceneObject::Create("Bystander")->AddComponent<Victim>();
    killer->AddComponent<RootKiller>()->victim = victim;
    host.StepFrames(1);
  }
  EXPECT_EQ(RootKiller::destroyed, 1);
  // One from the victim and one from the bystander; destroying the victim twice would give 3.
  EXPECT_EQ(Victim::destroyed, 2);
}

}  // namespace
