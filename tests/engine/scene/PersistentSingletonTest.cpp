/*
 * Checks how PersistentSingleton keeps one Keeper per world: made on first access, kept across
 * scene loads, and made again after it is destroyed. Keeper notes whether its Awake ran inside
 * that creation, and counts how often the setup callback reached it. Components made elsewhere
 * enter through Claim and leave through Forget.
 */
#include "engine/scene/PersistentSingleton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"

using namespace engine;

namespace {

class Keeper : public Component {
  ENGINE_TYPE(Keeper, Component)
 public:
  bool madeByInstance = false;
  int initialised = 0;
  // Creating() is true only while Instance is building the object, so the answer has to be
  // recorded here; it is false again by the time the caller gets the pointer.
  void Awake() override { madeByInstance = PersistentSingleton<Keeper>::Creating(); }
};

// The callback is passed on every call but runs only when this call makes the object, so
// initialised stays at 1.
Keeper* KeeperInstance() {
  return PersistentSingleton<Keeper>::Instance("Keeper", [](Keeper& keeper) { ++keeper.initialised; });
}

TEST(PersistentSingleton, FirstAccessMakesOnePersistentObjectNamedAfterTheType) {
  HeadlessHost host;
  World& world = host.GetWorld();
  EXPECT_EQ(PersistentSingleton<Keeper>::Existing(), nullptr);
  Keeper* keeper = KeeperInstance();
  ASSERT_NE(keeper, nullptr);
  EXPECT_EQ(KeeperInstance(), keeper);
  EXPECT_EQ(keeper->initialised, 1);
  EXPECT_TRUE(keeper->madeByInstance);
  EXPECT_FALSE(PersistentSingleton<Keeper>::Creating());
  EXPECT_EQ(keeper->GetSceneObject()->Name(), "Keeper");
  EXPECT_EQ(keeper->GetSceneObject()->SceneHandle(), world.Scenes().PersistentScene().handle);

  world.Scenes().RegisterScene("Next", [](Scene) {});
  // A default load replaces the current scene, so the Keeper survives only because it lives in the
  // persistent scene.
  world.Scenes().LoadScene("Next");
  host.StepFrames(1);
  EXPECT_EQ(PersistentSingleton<Keeper>::Existing(), keeper);
}

TEST(PersistentSingleton, ADestroyedInstanceIsForgottenAndMadeAfresh) {
  HeadlessHost host;
  Keeper* first = KeeperInstance();
  // Kept because first dangles once the object is destroyed. Handles are compared, not addresses,
  // as new memory may reuse an old address.
  const ObjectHandle firstHandle = first->Handle();
  Object::Destroy(first->GetSceneObject());
  // Lets the requested destruction take effect before the slot is checked.
  host.StepFrames(1);
  EXPECT_EQ(PersistentSingleton<Keeper>::Existing(), nullptr);
  Keeper* second = KeeperInstance();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second->Handle(), firstHandle);
  EXPECT_EQ(second->initialised, 1);
}

TEST(PersistentSingleton, EachWorldHasItsOwn) {
  {
    // The inner scope ends this world before the next host is made.
    HeadlessHost host;
    ASSERT_NE(KeeperInstance(), nullptr);
  }
  HeadlessHost host;
  EXPECT_EQ(PersistentSingleton<Keeper>::Existing(), nullptr);
  Keeper* keeper = KeeperInstance();
  ASSERT_NE(keeper, nullptr);
  EXPECT_EQ(keeper->initialised, 1);
}

TEST(PersistentSingleton, OneMadeElsewhereCanClaimAnEmptyPlaceOnly) {
  HeadlessHost host;
  auto* placed = SceneObject::Create("placed")->AddComponent<Keeper>();
  auto* other = SceneObject::Create("other")->AddComponent<Keeper>();
  // Added directly, so Awake ran while Creating() was false.
  EXPECT_FALSE(placed->madeByInstance);
  EXPECT_TRUE(PersistentSingleton<Keeper>::Claim(placed));
  EXPECT_FALSE(PersistentSingleton<Keeper>::Claim(other));
  EXPECT_EQ(KeeperInstance(), placed);
  EXPECT_EQ(placed->initialised, 0);  // it was not made here, so it is not set up here
  // Forget acts only for the current holder, so a component that lost the claim cannot clear the
  // place.
  PersistentSingleton<Keeper>::Forget(other);
  EXPECT_EQ(PersistentSingleton<Keeper>::Existing(), placed);
  PersistentSingleton<Keeper>::Forget(placed);
  EXPECT_EQ(PersistentSingleton<Keeper>::Existing(), nullptr);
}

}  // namespace
