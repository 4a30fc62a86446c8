#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessHost.h"

namespace {

// Takes another root object with it when it goes, as a module's page takes its button.
class TakesAnotherAlong : public engine::Component {
  ENGINE_TYPE(TakesAnotherAlong, engine::Component)

 public:
  static void Reflect(engine::Fields<TakesAnotherAlong>&) {}
  engine::Ref<engine::SceneObject> other;
  void OnDestroy() override {
    if (engine::SceneObject* object = other.Get()) engine::Object::Destroy(object);
  }
};

class SaysGoodbye : public engine::Component {
  ENGINE_TYPE(SaysGoodbye, engine::Component)

 public:
  static void Reflect(engine::Fields<SaysGoodbye>&) {}
  std::shared_ptr<int> goodbyes;
  void OnDestroy() override { ++*goodbyes; }
};

TEST(WorldTeardown, ARootDestroyedByAnotherRootOnTheWayOutGoesOnce) {
  auto goodbyes = std::make_shared<int>(0);
  {
    engine::HeadlessHost host;
    // Both orders: the one taken along may come before or after its taker in the roots' list.
    for (int i = 0; i < 2; ++i) {
      engine::SceneObject* first = engine::SceneObject::Create("First");
      engine::SceneObject* second = engine::SceneObject::Create("Second");
      engine::SceneObject* taker = i == 0 ? first : second;
      engine::SceneObject* taken = i == 0 ? second : first;
      taker->AddComponent<TakesAnotherAlong>()->other = taken;
      taken->AddComponent<SaysGoodbye>()->goodbyes = goodbyes;
    }
    host.StepFrames(1);
  }
  EXPECT_EQ(*goodbyes, 2);
}

}  // namespace
