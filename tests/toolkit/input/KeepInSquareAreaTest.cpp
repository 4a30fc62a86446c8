/*
 * Places objects inside and outside a box and checks where KeepInSquareArea puts them and how
 * often it runs. The fixture hooks OnPositionCorrect to count passes, while a separate component
 * counts physics steps so that the two can be compared. One test calls the correction directly;
 * the others let the host's frames drive it.
 */
#include "toolkit/input/KeepInSquareArea.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/HeadlessHost.h"
#include "tests/toolkit/input/DragScene.h"

using namespace engine;
using namespace QZCommon;
using QZCommon::testing::ExpectNear;

namespace {

// Counts the physics steps.
class StepCount : public Component {
  ENGINE_TYPE(StepCount, Component)

 public:
  int steps = 0;
  void FixedUpdate() override { ++steps; }
};

class KeepIn : public ::testing::Test {
 protected:
  KeepInSquareArea* Make(Vector3 position, Vector3 center, Vector3 size) {
    SceneObject* object = SceneObject::Create("Kept");
    object->GetTransform()->SetPosition(position);
    auto* keep = object->AddComponent<KeepInSquareArea>();
    keep->worldCenter = center;
    keep->size = size;
    // The event is raised on each pass, even when the object was inside and nothing moved, so this
    // counts passes and not corrections.
    keep->OnPositionCorrect.Add([this](KeepInSquareArea*) { ++passes; });
    return keep;
  }

  int passes = 0;
  HeadlessHost host;
};

TEST_F(KeepIn, EachAxisIsClampedIntoTheBox) {
  struct Case {
    const char* name;
    Vector3 position;
    Vector3 center;
    Vector3 size;
    Vector3 expected;
  } cases[] = {
      {"inside stays", {1, -1, 0.5f}, {0, 0, 0}, {4, 4, 4}, {1, -1, 0.5f}},
      {"each axis apart", {5, -9, 0.5f}, {0, 0, 0}, {4, 4, 4}, {2, -2, 0.5f}},
      {"off-centre box", {0, 0, 0}, {10, 0, 0}, {2, 2, 2}, {9, 0, 0}},
      {"no size: on the centre", {3, 4, 5}, {1, 2, 3}, {0, 0, 0}, {1, 2, 3}},
  };
  // The size is the full edge, so 4 around 0 allows -2 to 2, and 2 around 10 allows 9 to 11, which
  // moves x = 0 to 9.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KeepInSquareArea* keep = Make(c.position, c.center, c.size);
    keep->KeepInSquare();
    ExpectNear(keep->GetTransform()->Position(), c.expected);
    Object::DestroyImmediate(keep->GetSceneObject());
  }
}

TEST_F(KeepIn, EveryPassIsReportedAtEachStepAndAfterEachFrame) {
  auto* counter = SceneObject::Create("Counter")->AddComponent<StepCount>();
  KeepInSquareArea* keep = Make({0, 0, 0}, {0, 0, 0}, {4, 4, 4});
  host.StepFrames(1);
  const int steps = counter->steps;
  passes = 0;
  host.StepFrames(30);
  // One pass belongs to each physics step and one more to the end of each frame. The steps are
  // measured because their number need not equal the number of frames.
  EXPECT_EQ(passes, (counter->steps - steps) + 30);
  ExpectNear(keep->GetTransform()->Position(), {0, 0, 0});

  // Per frame instead: once in the update, once after it.
  keep->doOnFixedUpdate = false;
  keep->doOnUpdate = true;
  passes = 0;
  host.StepFrames(10);
  EXPECT_EQ(passes, 20);
}

TEST_F(KeepIn, ALocalBoxMovesWithItsParent) {
  SceneObject* parent = SceneObject::Create("Parent");
  KeepInSquareArea* keep = Make({0, 0, 0}, {0, 0, 0}, {2, 2, 2});
  keep->local = true;
  keep->GetTransform()->SetParent(parent->GetTransform());
  parent->GetTransform()->SetPosition({10, 0, 0});
  keep->GetTransform()->SetPosition({0, 0, 0});  // local (-10, 0, 0)
  host.StepFrames(1);
  // The box of edge 2 is measured in the parent's space, so local x goes from -10 to -1, which is
  // 10 - 1 = 9 in the world.
  ExpectNear(keep->GetTransform()->LocalPosition(), {-1, 0, 0});
  ExpectNear(keep->GetTransform()->Position(), {9, 0, 0});
}

}  // namespace
