/*
 * Runs the two testing components on a headless host and reads the results back from the transform
 * they sit on. A test fills in the public fields, triggers the run, steps past the duration and
 * compares the end value. The manager component on the same object links the two sides: the
 * motions a run starts are queued there, so its running flag and stack size show what is active or
 * waiting.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/tween/QZTweenObjManager.h"
#include "framework/ui/tween/QZTweenRectTransformTesting.h"
#include "framework/ui/tween/QZTweenTransformTesting.h"

using engine::Vector2;
using engine::Vector3;
using QZ::Base::Tween::QZTweenMotionType;
using QZ::Base::Tween::QZTweenObjManager;
using QZ::Base::Tween::QZTweenRectTransformTesting;
using QZ::Base::Tween::QZTweenTransformTesting;

namespace {

TEST(QZTweenTestingScripts, RunTestStartsTheMotionItsFieldsDescribe) {
  engine::HeadlessHost host;
  engine::SceneObject* parent = engine::SceneObject::Create("Parent");
  // With the parent at x = 100, one expected local position serves both spaces: a Self move to (1,
  // 2, 3) sets it directly, and a World move to (101, 2, 3) gives 101 - 100 = 1 in x.
  parent->GetTransform()->SetPosition({100, 0, 0});
  using Type = QZTweenTransformTesting::TestType;
  struct Case {
    Type type;
    engine::Space space;
    Vector3 value;
  };
  const Case cases[] = {{Type::MOVEMENT, engine::Space::Self, {1, 2, 3}},
                        {Type::MOVEMENT, engine::Space::World, {101, 2, 3}},
                        {Type::SCALE, engine::Space::Self, {2, 2, 2}},
                        {Type::ROTATION, engine::Space::Self, {0, 45, 0}},
                        {Type::SHAKE, engine::Space::Self, {}}};
  for (const Case& c : cases) {
    engine::SceneObject* object = engine::SceneObject::Create("Tested", parent->GetTransform());
    auto* script = object->AddComponent<QZTweenTransformTesting>();
    script->testType = c.type;
    script->testSpaceType = c.space;
    script->testValue = c.value;
    script->testDuration = 0.25f;
    // Bound in the scene, so reached by name.
    EXPECT_TRUE(script->ReceiveMessage("RunTest"));
    EXPECT_TRUE(object->GetComponent<QZTweenObjManager>()->IsRunning());
    // Twice the duration leaves room for the last value and for the later frame in which the
    // manager goes idle.
    host.StepSeconds(0.5);
    engine::Transform* t = object->GetTransform();
    switch (c.type) {
      case Type::MOVEMENT: EXPECT_EQ(t->LocalPosition(), Vector3(1, 2, 3)); break;
      case Type::SCALE: EXPECT_EQ(t->LocalScale(), c.value); break;
      case Type::ROTATION: EXPECT_NEAR(t->LocalEulerAngles().y, 45.0f, 1e-3); break;
      case Type::SHAKE: EXPECT_EQ(t->LocalPosition(), Vector3::Zero()); break;
    }
    EXPECT_FALSE(object->GetComponent<QZTweenObjManager>()->IsRunning());
  }
}

TEST(QZTweenTestingScripts, TheRectangleScriptDrivesAnchoredPositionAndSizeAndStops) {
  engine::HeadlessHost host;
  auto* rect = engine::SceneObject::Create("Panel")->UseTransform<engine::RectTransform>();
  auto* script = rect->GetSceneObject()->AddComponent<QZTweenRectTransformTesting>();
  script->testValue = {30, 40, 0};
  script->testDuration = 0.25f;
  script->RunTest();
  host.StepSeconds(0.5);
  EXPECT_EQ(rect->AnchoredPosition(), Vector2(30, 40));

  script->testType = QZTweenMotionType::SCALE;
  script->testValue = {200, 100, 0};
  script->RunTest();
  host.StepSeconds(0.5);
  EXPECT_EQ(rect->SizeDelta(), Vector2(200, 100));
  EXPECT_EQ(rect->LocalScale(), Vector3::One());

  script->testType = QZTweenMotionType::SHAKE;
  // The second run doesn't replace the first but waits behind it, and the stack counts the running
  // motion as well as the waiting one, hence 2. StopCurrent then takes one off and StopAll ends
  // the other.
  script->RunTest();
  script->RunTest();
  EXPECT_EQ(rect->GetSceneObject()->GetComponent<QZTweenObjManager>()->TweenMotionStack().size(), 2u);
  script->StopCurrent();
  EXPECT_EQ(rect->GetSceneObject()->GetComponent<QZTweenObjManager>()->TweenMotionStack().size(), 1u);
  script->StopAll();
  EXPECT_FALSE(rect->GetSceneObject()->GetComponent<QZTweenObjManager>()->IsRunning());
}

}  // namespace
