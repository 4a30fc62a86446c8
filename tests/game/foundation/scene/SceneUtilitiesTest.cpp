/*
 * Plays touches and frames against small scene helpers and checks where objects end up and which
 * colliders or children are switched on. The touch and alignment fixtures build on DragScene: a
 * touch is put on the device, a frame delivers it, and the component's fields show which finger
 * holds the object. The spring-back tests also step time, since the return waits before it moves.
 * The animation event tests use a host of their own and a template written to a temporary folder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/assets/ResourceRefs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Screen.h"
#include "engine/scene/Instantiate.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/FoundationTypes.h"
#include "game/foundation/scene/AddDragOnCollidersOnRunTimeTest.h"
#include "game/foundation/scene/AnimationActions.h"
#include "game/foundation/scene/DisableColliderOnDrag.h"
#include "game/foundation/scene/EnablerDisabler.h"
#include "game/foundation/scene/ObjectAligner.h"
#include "game/foundation/scene/ReturnToOriginalPointAfterDrag.h"
#include "support/TempDir.h"
#include "tests/toolkit/input/DragScene.h"
#include "toolkit/ToolkitTypes.h"
#include "toolkit/input/QZCollisionNotifier.h"
#include "toolkit/input/QZColliderSurfaceController.h"
#include "toolkit/input/QZDragOnColliders.h"

using namespace farm;
using QZCommon::testing::DragScene;
using QZCommon::testing::ExpectNear;

namespace {

class SceneUtilities : public DragScene {};

TEST_F(SceneUtilities, AnAlignerPutsOneCoordinateAMarginInsideAScreenEdge) {
  engine::Screen::SetSize(1000, 500);
  camera->orthographic = true;  // 5 units up and down, 10 left and right of the camera
  // Off centre, so an aligner that ignored the camera's position would miss the expected values.
  camera->GetTransform()->SetPosition({1, 2, -10});
  using A = ObjectAligner::AlignType;
  struct Case {
    A type;
    engine::Vector3 expected;
  };
  // The 2:1 screen gives a half width of 10 for the half height of 5. Left is 1 - 10 + 1 = -8,
  // right 1 + 10 - 1 = 10, top 2 + 5 - 1 = 6 and bottom 2 - 5 + 1 = -2. The other two coordinates
  // keep the values the object was placed with.
  for (const Case& c : {Case{A::Left, {-8, 3, 0.5f}}, Case{A::Right, {10, 3, 0.5f}}, Case{A::Top, {4, 6, 0.5f}},
                        Case{A::Bottom, {4, -2, 0.5f}}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    auto* object = engine::SceneObject::Create("Sign");
    object->GetTransform()->SetPosition({4, 3, 0.5f});
    auto* aligner = object->AddComponent<ObjectAligner>();
    aligner->alignType = c.type;
    aligner->alignMargin = 1.0f;
    aligner->alignCamera = engine::Ref<engine::Camera>(camera);
    Frame();
    ExpectNear(object->GetTransform()->Position(), c.expected);
  }
}

TEST_F(SceneUtilities, AnAlignerThatIsNotAutomaticWaitsToBeAskedWithACamera) {
  engine::Screen::SetSize(1000, 500);
  camera->orthographic = true;
  auto* object = engine::SceneObject::Create("Sign");
  auto* aligner = object->AddComponent<ObjectAligner>();
  aligner->alignType = ObjectAligner::AlignType::Right;
  aligner->alignMargin = 2.0f;
  aligner->alignAutomaticly = false;
  Frame();
  ExpectNear(object->GetTransform()->Position(), {0, 0, 0});
  // The call aligns at once, without a frame, and also stores the camera. The right edge at 10
  // less the margin of 2 gives x = 8.
  aligner->AlignObject(camera);
  EXPECT_EQ(aligner->alignCamera.Get(), camera);
  ExpectNear(object->GetTransform()->Position(), {8, 0, 0});
}

// A toy that springs back home after a drag; the drag itself is stood in for by moving it.
class SpringBack : public SceneUtilities {
 protected:
  void SetUp() override {
    SceneUtilities::SetUp();
    toy = MakeTarget("Toy", home);
    spring = toy->AddComponent<ReturnToOriginalPointAfterDrag>();
    spring->raycastReceiver = engine::Ref<QZCommon::QZRaycastReceiver>(toy->GetComponent<QZCommon::QZRaycastReceiver>());
    Frame();
  }
  engine::Vector3 At() const { return toy->GetTransform()->Position(); }
  // Touches the toy where it is on screen, waits a frame for the grab, then sets the position by
  // hand. A failed ASSERT here leaves just this helper, so the toy stays unmoved and the test body
  // goes on.
  void GrabAndMove(int finger, engine::Vector3 to) {
    device->TouchDown(finger, Screen(At()));
    Frame();
    ASSERT_EQ(spring->fingerId, finger);
    toy->GetTransform()->SetPosition(to);
  }

  const engine::Vector3 home{2, 0, 0};
  engine::SceneObject* toy = nullptr;
  ReturnToOriginalPointAfterDrag* spring = nullptr;
};

// The return has two phases: a short wait with the toy left in place, still running 0.02 seconds
// after the release frame, and then a tween that has reached home after 0.42 seconds.
TEST_F(SpringBack, ALiftedToyReturnsHomeInItsReturnTime) {
  GrabAndMove(0, {5, 1, 0});
  device->TouchUp(0);
  Frame();
  EXPECT_EQ(spring->fingerId, QZCommon::QZTouch::kNoFingerId);
  host.StepSeconds(0.02);
  ExpectNear(At(), {5, 1, 0});  // a moment's grace for another finger
  host.StepSeconds(0.2);
  EXPECT_NE(At().x, 5.0f) << "on its way";
  host.StepSeconds(0.2);
  ExpectNear(At(), home);
}

TEST_F(SpringBack, ASecondFingerCatchingTheToyKeepsItWhereItIs) {
  GrabAndMove(0, {5, 1, 0});
  device->TouchUp(0);
  Frame();
  // One frame has passed since the release, so the toy is still in its waiting phase and can be
  // caught at the spot where it was dropped.
  device->TouchDown(1, Screen(At()));
  Frame();
  EXPECT_EQ(spring->fingerId, 1);
  host.StepSeconds(1.0);
  ExpectNear(At(), {5, 1, 0});
  device->TouchUp(1);
  host.StepSeconds(0.5);
  ExpectNear(At(), home);
}

TEST_F(SpringBack, AnotherFingerLiftedElsewhereLeavesTheToyHeld) {
  GrabAndMove(0, {5, 1, 0});
  // Lands away from the toy, so finger 0 remains the holder and lifting finger 3 must not count as
  // the release.
  device->TouchDown(3, {10, 10});
  Frame();
  device->TouchUp(3);
  host.StepSeconds(1.0);
  ExpectNear(At(), {5, 1, 0});
}

TEST_F(SpringBack, ADestroyedToyStopsItsReturn) {
  GrabAndMove(0, {5, 1, 0});
  device->TouchUp(0);
  host.StepSeconds(0.1);
  // The destroy has to hit a running tween, or the count of 0 below would prove nothing.
  ASSERT_TRUE(engine::Tweens::IsTweening(toy->GetTransform()));
  engine::Object::Destroy(toy);
  Frame();
  EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
  // Touching the place where the toy was has no check of its own; it would bring out a handler
  // still reaching for the destroyed toy.
  device->TouchDown(0, Screen(home));
  Frame();
  device->TouchUp(0);
  host.StepSeconds(0.5);
}

TEST_F(SceneUtilities, AHeldObjectLetsTouchesThroughUntilItsFingerLifts) {
  // Lies behind the cup in the line of the touch, so a touch at the cup's position gets here while
  // the cup's collider is off.
  engine::SceneObject* floor = MakeTarget("Floor", {0, 0, 2}, {20, 20, 0.2f});
  int floorTouches = 0;
  floor->GetComponent<QZCommon::QZRaycastReceiver>()->OnTouch.Add([&](QZCommon::QZRaycastHit) { ++floorTouches; });
  auto* cup = engine::SceneObject::Create("Cup");
  auto* box = cup->AddComponent<engine::BoxCollider>();
  auto* holder = cup->AddComponent<DisableColliderOnDrag>();
  holder->collider = engine::Ref<engine::Collider>(box);
  Frame();

  device->TouchDown(0, Screen({0, 0, 0}));
  Frame();
  EXPECT_FALSE(box->Enabled());
  EXPECT_EQ(holder->fingerID, 0);
  EXPECT_EQ(floorTouches, 0);

  device->TouchDown(1, Screen({0, 0, 0}));
  Frame();
  EXPECT_EQ(floorTouches, 1) << "the second finger reaches the floor beneath";
  device->TouchUp(1);
  Frame();
  EXPECT_FALSE(box->Enabled()) << "only the holding finger gives the collider back";

  device->TouchUp(0);
  Frame();
  EXPECT_TRUE(box->Enabled());
  // Switched off by hand so that a late reaction to finger 2 would show as the collider coming
  // back on.
  box->SetEnabled(false);
  device->TouchDown(2, {5, 5});
  Frame();
  device->TouchUp(2);
  Frame();
  EXPECT_FALSE(box->Enabled()) << "no longer listening once the hold has ended";
}

TEST_F(SceneUtilities, TheRunTimeSurfaceDragIsSetUpOnItsOwnObject) {
  auto* surface = engine::SceneObject::Create("Table");
  surface->AddComponent<engine::BoxCollider>()->isTrigger = true;
  auto* puck = MakeTarget("Puck", {0, 0, -1}, {0.5f, 0.5f, 0.5f});
  puck->AddComponent<engine::Rigidbody>()->useGravity = false;
  puck->AddComponent<QZCommon::QZColliderSurfaceController>();
  puck->AddComponent<AddDragOnCollidersOnRunTimeTest>()->colliderToDrag = engine::Ref<engine::SceneObject>(surface);
  // The drag component is created on the first frame, not when its maker is added, so it must be
  // absent here.
  EXPECT_EQ(puck->GetComponent<QZCommon::QZDragOnColliders>(), nullptr);
  Frame();
  auto* drag = puck->GetComponent<QZCommon::QZDragOnColliders>();
  ASSERT_NE(drag, nullptr);
  ASSERT_NE(drag->dragObjectLerper, nullptr);
  const auto& lerper = *drag->dragObjectLerper;
  // The setup leaves these settings on the lerper; a change to them has to be repeated here.
  EXPECT_FLOAT_EQ(lerper.dragSpeed, 10.0f);
  EXPECT_FALSE(lerper.usePhysics);
  EXPECT_FALSE(lerper.interpolateBetweenObjects);
  EXPECT_FALSE(lerper.constantSpeed);
  EXPECT_FLOAT_EQ(lerper.maxSpeedOnRelease, 1.0f);
  EXPECT_FLOAT_EQ(lerper.reduceSpeedAfterReleaseFactor, 0.1f);
  EXPECT_FLOAT_EQ(lerper.speedToSurface, 96.0f);
  EXPECT_FALSE(drag->clampIntoScreen);
  EXPECT_FALSE(drag->keepInitialTouchOffset);
  EXPECT_NE(surface->GetComponent<QZCommon::QZCollisionNotifier>(), nullptr) << "the surface was registered";
}

// Animation events authored on a template: two entries share the name "Open".
class AuthoredActions : public ::testing::Test {
 protected:
  // Takes the folder as an argument because it runs while host is being initialised; dir is
  // declared first and so exists by then. The types are registered before a template that names
  // them is loaded.
  static engine::WorldConfig Config(const test::TempDir& dir) {
    engine::RegisterEngineTypes();
    QZCommon::RegisterToolkitTypes();
    RegisterFoundationTypes();
    dir.Write("Misc/Chest.json", R"({"template": {"name": "Chest",
      "components": [
        {"type": "AnimationActions", "events": [
          {"name": "Open", "actionEvent": [{"target": {"ref": "Chest/Lid", "component": "EnablerDisabler"}, "method": "ToggleEnable"}]},
          {"name": "Close", "actionEvent": [{"target": {"ref": "Chest/Lock", "component": "EnablerDisabler"}, "method": "ToggleEnable"}]},
          {"name": "Open", "actionEvent": [{"target": {"ref": "Chest/Lock", "component": "EnablerDisabler"}, "method": "ToggleEnable"},
                                           {"target": {"ref": "Chest/Coin", "component": "EnablerDisabler"}, "method": "ToggleEnable"}]},
          {"name": "open", "actionEvent": [{"target": {"ref": "Chest/Coin", "component": "EnablerDisabler"}, "method": "ToggleEnable"}]}
        ]}
      ],
      "children": [
        {"name": "Lid", "components": [{"type": "EnablerDisabler", "go": "Chest/Lid/Open"}], "children": [{"name": "Open", "active": false}]},
        {"name": "Lock", "components": [{"type": "EnablerDisabler", "go": "Chest/Lock/Shut"}], "children": [{"name": "Shut"}]},
        {"name": "Coin", "components": [{"type": "EnablerDisabler", "go": "Chest/Coin/Shine"}], "children": [{"name": "Shine", "active": false}]}
      ]}})");
    engine::WorldConfig config;
    config.resourcesOverlay = dir.Path();
    return config;
  }

  test::TempDir dir;
  engine::HeadlessHost host{Config(dir)};
};

TEST_F(AuthoredActions, AnAnimationEventRaisesEveryEntryOfItsExactName) {
  engine::SceneObject* chest = engine::Instantiate(engine::TemplateRef("Misc/Chest"));
  ASSERT_NE(chest, nullptr);
  host.StepFrames(1);
  auto child = [&](const std::string& path) { return chest->GetTransform()->Find(path)->GetSceneObject(); };
  auto* actions = chest->GetComponent<AnimationActions>();
  // Sent by name here, while further down the same method is called directly. Lid/Open and
  // Coin/Shine start inactive and Lock/Shut active, and the two Open entries together toggle each
  // of the three once. Had "open" matched too, Coin/Shine would be toggled twice and end up
  // inactive.
  ASSERT_TRUE(actions->ReceiveMessage("InvokeAnimationAction", std::string("Open")));
  EXPECT_TRUE(child("Lid/Open")->ActiveSelf());
  EXPECT_FALSE(child("Lock/Shut")->ActiveSelf());
  EXPECT_TRUE(child("Coin/Shine")->ActiveSelf()) << "\"open\" is another name";
  actions->InvokeAnimationAction("Open");
  EXPECT_FALSE(child("Lid/Open")->ActiveSelf());
  EXPECT_TRUE(child("Lock/Shut")->ActiveSelf());
  // An unknown name changes nothing: Coin/Shine, switched off by the second Open, stays off.
  actions->InvokeAnimationAction("Nothing");
  EXPECT_FALSE(child("Coin/Shine")->ActiveSelf());
}

}  // namespace
