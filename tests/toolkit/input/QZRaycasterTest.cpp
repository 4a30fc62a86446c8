/*
 * Checks how a touch travels from the scripted device to a receiver in the scene.
 * QZTouchEventSender raises events for the entries of the touch list, QZRaycaster listens to them
 * while it has cameras, casts a ray through those cameras in order of depth, and the receiver that
 * is hit raises its own events. The raycaster remembers the receiver pressed last in a single slot
 * shared by all fingers, and a release on that same receiver counts as a tap. Most tests write the
 * receivers' events down as lines of text and compare the whole sequence, so order and repeats
 * matter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectFinder.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "toolkit/input/QZInput.h"
#include "toolkit/input/QZRaycastCamera.h"
#include "toolkit/input/QZRaycastReceiver.h"
#include "toolkit/input/QZRaycaster.h"
#include "toolkit/input/QZTouchEventSender.h"
#include "support/LogCapture.h"

using namespace engine;
using namespace QZCommon;

namespace {

using Lines = std::vector<std::string>;

// Cameras at z = -10 looking along +z; boxes of size 2 at z = 0.
class Raycasting : public ::testing::Test {
 protected:
  void SetUp() override { Input::SetDevice(device); }

  // The Camera goes on before the QZRaycastCamera, which needs one on the same object and stays
  // unregistered without it. Tests step a frame after this before they touch anything.
  QZRaycastCamera* MakeCamera(const std::string& name, float x, float depth) {
    SceneObject* object = SceneObject::Create(name);
    object->GetTransform()->SetPosition({x, 0, -10});
    object->AddComponent<Camera>()->depth = depth;
    return object->AddComponent<QZRaycastCamera>();
  }

  // A box without a receiver can be hit but hears nothing, which makes it a plain obstacle. With a
  // size of 2 its front face lies at z - 1.
  SceneObject* MakeBox(const std::string& name, float x, float z = 0) {
    SceneObject* object = SceneObject::Create(name);
    object->GetTransform()->SetPosition({x, 0, z});
    object->AddComponent<BoxCollider>()->size = {2, 2, 2};
    return object;
  }

  QZRaycastReceiver* MakeReceiver(const std::string& name, float x, float z = 0) {
    auto* receiver = MakeBox(name, x, z)->AddComponent<QZRaycastReceiver>();
    Record(receiver, name);
    return receiver;
  }

  // Writes each event as "name event finger", such as "R OnTouch 0". The name is copied into the
  // handlers, since the caller's string may be gone by the time they run, and the event pointer
  // refers to a string literal.
  void Record(QZRaycastReceiver* receiver, const std::string& name) {
    auto line = [this, name](const char* event) {
      return [this, name, event](QZRaycastHit hit) {
        lines.push_back(name + " " + event + " " + std::to_string(hit.touch.fingerId));
      };
    };
    receiver->OnTouch.Add(line("OnTouch"));
    receiver->OnRelease.Add(line("OnRelease"));
    receiver->OnTouchAndRelease.Add(line("OnTouchAndRelease"));
    receiver->OnTouching.Add([this, name](QZRaycastHit hit) {
      // The flag is read when the event arrives, so a test can switch it after the receiver has
      // been made.
      if (recordTouching) lines.push_back(name + " OnTouching " + std::to_string(hit.touch.fingerId));
    });
  }

  // The screen point of world (x, 0, 0) for a camera at (cameraX, 0, -10).
  static Vector2 At(float x, float cameraX = 0) {
    // Uses a camera of its own, with no QZRaycastCamera on it, so the probe never takes part in
    // the casts.
    Camera* probe = SceneObject::Create("probe")->AddComponent<Camera>();
    probe->GetTransform()->SetPosition({cameraX, 0, -10});
    const Vector3 screen = probe->WorldToScreenPoint({x, 0, 0});
    // Destroyed at once and not at the end of the frame, so no extra camera is left when the test
    // steps on.
    Object::DestroyImmediate(probe->GetSceneObject());
    return {screen.x, screen.y};
  }

  // Only steps the host. Reading the touch list is left to the sender, as it would be outside a
  // test.
  void Frame(int frames = 1) { host.StepFrames(frames); }

  HeadlessHost host;
  std::shared_ptr<ScriptedInputDevice> device = std::make_shared<ScriptedInputDevice>();
  Lines lines;
  // Set to false where fingers are held for several frames and their OnTouching lines would drown
  // the presses and releases.
  bool recordTouching = true;
};

// The receiver sits right under finger 0 and still hears nothing, because without a camera the
// raycaster is not listening. The first frame gives "down 0", the second "touching 0" and "down
// 1", the third both ups. A cancelled finger raises OnTouchUp just like a lifted one, so listeners
// must look at the phase to tell them apart.
TEST_F(Raycasting, TheSenderRaisesEveryTouchEveryFrameEvenWithoutCameras) {
  Lines sent;
  QZTouchEventSender* sender = QZTouchEventSender::Instance();
  sender->OnTouchDown.Add([&sent](QZTouch t) { sent.push_back("down " + std::to_string(t.fingerId)); });
  sender->OnTouching.Add([&sent](QZTouch t) { sent.push_back("touching " + std::to_string(t.fingerId)); });
  sender->OnTouchUp.Add([&sent](QZTouch t) { sent.push_back("up " + std::to_string(t.fingerId)); });
  MakeReceiver("R", 0);

  device->TouchDown(0, At(0));
  Frame();
  device->TouchDown(1, At(5));
  Frame();
  device->TouchUp(0);
  device->TouchCancel(1);
  Frame(3);  // the ended entries are gone the frame after
  EXPECT_EQ(sent, (Lines{"down 0", "touching 0", "down 1", "up 0", "up 1"}));
  EXPECT_TRUE(lines.empty());
  EXPECT_FALSE(QZRaycaster::IsListening());
}

// The first call to Instance() makes the sender and later calls return the same one. After it has
// been destroyed, Initialized() stays true and Instance() returns null instead of making another,
// so code that uses the sender must be ready for null.
TEST_F(Raycasting, TheSenderLivesForTheRunAndIsNeverMadeTwice) {
  EXPECT_FALSE(QZTouchEventSender::Initialized());
  QZTouchEventSender* sender = QZTouchEventSender::Instance();
  ASSERT_NE(sender, nullptr);
  EXPECT_EQ(QZTouchEventSender::Instance(), sender);
  SceneObject* object = ObjectFinder::Find(QZTouchEventSender::kObjectName);
  ASSERT_EQ(object, sender->GetSceneObject());

  Object::Destroy(object);
  Frame();
  EXPECT_EQ(QZTouchEventSender::Instance(), nullptr);
  EXPECT_TRUE(QZTouchEventSender::Initialized());
  EXPECT_EQ(ObjectFinder::Find(QZTouchEventSender::kObjectName), nullptr);

  // Cameras registered afterwards cast nothing and break nothing.
  MakeCamera("Main Camera", 0, 0);
  MakeReceiver("R", 0);
  device->Tap(At(0));
  Frame(3);
  EXPECT_TRUE(lines.empty());
}

// Only the receivers under the press and under the release decide whether it is a tap. While the
// finger is at -5 the ray hits nothing and no line is added, but the slot keeps R, so the release
// back on R still counts. OnRelease comes before OnTouchAndRelease, and the slot is empty
// afterwards.
TEST_F(Raycasting, APressAndReleaseOnTheSameReceiverIsATapWhereverTheFingerWent) {
  MakeCamera("Main Camera", 0, 0);
  MakeReceiver("R", 0);
  Frame();
  device->TouchDown(0, At(0));
  Frame();
  device->TouchMove(0, At(-5));  // off R
  Frame();
  device->TouchMove(0, At(0.5f));  // back on R
  Frame(2);                          // moving, then resting
  device->TouchUp(0);
  Frame();
  EXPECT_EQ(lines, (Lines{"R OnTouch 0", "R OnTouching 0", "R OnTouching 0", "R OnRelease 0", "R OnTouchAndRelease 0"}));
  EXPECT_EQ(QZRaycaster::LastTouchedDetector(), nullptr);
}

TEST_F(Raycasting, AReleaseElsewhereIsNoTap) {
  struct Case {
    const char* name;
    float liftAt;
    Lines expected;
  } cases[] = {
      {"over another receiver", 4, {"R1 OnTouch 0", "R2 OnRelease 0"}},
      {"over empty space", -5, {"R1 OnTouch 0"}},
  };
  MakeCamera("Main Camera", 0, 0);
  auto* r1 = MakeReceiver("R1", 0);
  MakeReceiver("R2", 4);
  Frame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lines.clear();
    device->TouchDown(0, At(0));
    Frame();
    EXPECT_EQ(QZRaycaster::LastTouchedDetector(), r1);
    // Moves and lifts in one step, so the finger is never seen held at the new place and no
    // OnTouching appears. The second frame clears the ended entry before the next case presses
    // finger 0 again.
    device->TouchUp(0, At(c.liftAt));
    Frame(2);
    EXPECT_EQ(lines, c.expected);
    EXPECT_EQ(QZRaycaster::LastTouchedDetector(), nullptr);
  }
}

// Finger 0 puts R1 in the slot and finger 1 replaces it with R2. When finger 0 lifts over R1 the
// slot holds R2, so there is no tap, and the slot is emptied. Finger 1 then finds it empty, so R2
// gets no tap either, although finger 1 was pressed and lifted on it.
TEST_F(Raycasting, OneSlotForAllFingersAndAnyReleaseClearsIt) {
  recordTouching = false;
  MakeCamera("Main Camera", 0, 0);
  MakeReceiver("R1", 0);
  auto* r2 = MakeReceiver("R2", 4);
  Frame();
  device->TouchDown(0, At(0));
  Frame();
  device->TouchDown(1, At(4));
  Frame();
  EXPECT_EQ(QZRaycaster::LastTouchedDetector(), r2);
  device->TouchUp(0);
  Frame();
  device->TouchUp(1);
  Frame();
  EXPECT_EQ(lines, (Lines{"R1 OnTouch 0", "R2 OnTouch 1", "R1 OnRelease 0", "R2 OnRelease 1"}));
}

// Both cameras have a receiver in the middle of their own view, so one screen point would hit Near
// through Low and Far through High. High has depth 3 against 0 and is asked first.
TEST_F(Raycasting, TheDeepestCameraWithAHitDecides) {
  // Registered low first; the list is sorted by depth, not by registration.
  QZRaycastCamera* low = MakeCamera("Low", 0, 0);
  MakeReceiver("Near", 0);
  Frame();
  QZRaycastCamera* high = MakeCamera("High", 50, 3);
  auto* far = MakeReceiver("Far", 50);
  Frame();
  EXPECT_EQ(QZRaycaster::RaycastCameras(), (std::vector<QZRaycastCamera*>{high, low}));

  const Vector2 middle = At(0);
  device->Tap(middle);
  Frame(2);
  EXPECT_EQ(lines, (Lines{"Far OnTouch 0", "Far OnRelease 0", "Far OnTouchAndRelease 0"}));

  // A hit without an enabled receiver still ends the cast at the deeper camera.
  lines.clear();
  // Far's collider is still there and is still hit. The cast stops at that hit and does not go on
  // to Low, so Near stays silent.
  far->SetEnabled(false);
  device->Tap(middle);
  Frame(2);
  EXPECT_TRUE(lines.empty());

  // A disabled camera is passed over.
  high->GetCamera()->SetEnabled(false);
  device->Tap(middle);
  Frame(2);
  EXPECT_EQ(lines, (Lines{"Near OnTouch 0", "Near OnRelease 0", "Near OnTouchAndRelease 0"}));
}

// Seen from z = -10, the wall's front face at z = -1 comes before the receiver's at z = 4. The ray
// takes the first collider and does not look behind it for a receiver.
TEST_F(Raycasting, TheNearestColliderTakesTheTouchEvenWithoutAReceiver) {
  MakeCamera("Main Camera", 0, 0);
  MakeReceiver("Behind", 0, 5);
  MakeBox("Wall", 0, 0);
  Frame();
  device->Tap(At(0));
  Frame(2);
  EXPECT_TRUE(lines.empty());
}

// Uses fake touches that already carry isOverUI, so no canvas is needed and the camera's
// blockedByUI is the one thing that changes. The press and the release go in separate frames,
// since a fake touch is listed for a single frame.
TEST_F(Raycasting, TouchesOverTheUiPassOnlyCamerasNotBlockedByIt) {
  QZRaycastCamera* camera = MakeCamera("Main Camera", 0, 0);
  MakeReceiver("R", 0);
  Frame();
  for (bool blocked : {true, false}) {
    SCOPED_TRACE(blocked ? "blocked" : "not blocked");
    lines.clear();
    camera->blockedByUI = blocked;
    QZInput::AddFakeTouch(QZTouch(5, TouchPhase::Began, At(0), {}, 0, true, true));
    Frame();
    QZInput::AddFakeTouch(QZTouch(5, TouchPhase::Ended, At(0), {}, 0, true, true));
    Frame();
    EXPECT_EQ(lines, (blocked ? Lines{} : Lines{"R OnTouch 5", "R OnRelease 5", "R OnTouchAndRelease 5"}));
  }
}

// The same rule with a real image, where the UI mark comes from the EventSystem and is not set by
// hand. The flag is changed between taps and takes effect on the next one.
TEST_F(Raycasting, AnImageOverTheReceiverTakesTheFingerAwayFromIt) {
  QZRaycastCamera* camera = MakeCamera("Main Camera", 0, 0);
  MakeReceiver("R", 0);
  SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
  SceneObject* canvas = SceneObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  SceneObject* panel = SceneObject::Create("Panel", canvas->GetTransform());
  auto* rect = panel->UseTransform<RectTransform>();
  rect->SetSizeDelta({100, 100});  // in the middle of the screen, over R
  panel->AddComponent<Image>();
  Frame();

  device->Tap(At(0));
  Frame(2);
  EXPECT_TRUE(lines.empty());
  camera->blockedByUI = false;
  device->Tap(At(0));
  Frame(2);
  EXPECT_EQ(lines, (Lines{"R OnTouch 0", "R OnRelease 0", "R OnTouchAndRelease 0"}));
}

// The finger rests for a frame and then moves, and R hears neither. The tap is still recognised,
// because it depends on the press and the release alone.
TEST_F(Raycasting, WithoutMoveDetectionOnlyPressesAndReleasesAreCast) {
  MakeCamera("Main Camera", 0, 0);
  MakeReceiver("R", 0);
  QZRaycaster::SetDetectMove(false);
  Frame();
  device->TouchDown(0, At(0));
  Frame(2);
  device->TouchMove(0, At(0.5f));
  Frame();
  device->TouchUp(0);
  Frame();
  EXPECT_EQ(lines, (Lines{"R OnTouch 0", "R OnRelease 0", "R OnTouchAndRelease 0"}));
}

TEST_F(Raycasting, CamerasRegisterOnceAndTheLastOneOutStopsTheRaycaster) {
  QZRaycastCamera* camera = MakeCamera("Main Camera", 0, 0);
  auto* r = MakeReceiver("R", 0);
  Frame();
  // Adding a registered camera again must not make a second entry, or its later removal could
  // leave one behind.
  QZRaycaster::AddRaycastCamera(camera);
  EXPECT_EQ(QZRaycaster::RaycastCameras().size(), 1u);
  EXPECT_TRUE(QZRaycaster::IsListening());

  QZRaycaster::RemoveRaycastCamera(camera);
  // Listening stops inside the removal itself, with no frame in between.
  EXPECT_FALSE(QZRaycaster::IsListening());
  device->Tap(At(0));
  Frame(2);
  EXPECT_TRUE(lines.empty());

  // Enabled by hand: listening again, but with no camera nothing is hit.
  QZRaycaster::EnableRaycast();
  device->Tap(At(0));
  Frame(2);
  EXPECT_TRUE(lines.empty());

  QZRaycaster::AddRaycastCamera(camera);
  device->TouchDown(0, At(0));
  Frame();
  EXPECT_EQ(QZRaycaster::LastTouchedDetector(), r);
  QZRaycaster::DisableRaycast();
  // The finger is still down here. Disabling drops the slot at once, so a later release cannot be
  // matched with this press.
  EXPECT_EQ(QZRaycaster::LastTouchedDetector(), nullptr);
  EXPECT_FALSE(QZRaycaster::IsListening());
}

// Destroying the object is enough to unregister the camera, and as it was the last one the
// raycaster stops listening too.
TEST_F(Raycasting, ACameraDestroyedWithItsSceneUnregisters) {
  QZRaycastCamera* camera = MakeCamera("Main Camera", 0, 0);
  Frame();
  EXPECT_TRUE(QZRaycaster::IsListening());
  Object::Destroy(camera->GetSceneObject());
  Frame();
  EXPECT_TRUE(QZRaycaster::RaycastCameras().empty());
  EXPECT_FALSE(QZRaycaster::IsListening());
}

TEST_F(Raycasting, ARaycastCameraWithoutACameraStaysOut) {
  test::LogCapture log;
  SceneObject::Create("Rig")->AddComponent<QZRaycastCamera>();
  Frame();
  EXPECT_TRUE(log.Contains("QZRaycastCamera: no camera attached to Rig"));
  EXPECT_TRUE(QZRaycaster::RaycastCameras().empty());
}

// The slot may point at a receiver that has since been destroyed, and it then reads as null.
// Second stands where First stood and gets the release, but it was not the one pressed, so no tap
// follows.
TEST_F(Raycasting, ADestroyedReceiverInTheSlotCountsAsNone) {
  recordTouching = false;
  MakeCamera("Main Camera", 0, 0);
  auto* first = MakeReceiver("First", 0);
  Frame();
  device->TouchDown(0, At(0));
  Frame();
  Object::Destroy(first->GetSceneObject());
  Frame();
  EXPECT_EQ(QZRaycaster::LastTouchedDetector(), nullptr);

  // Its successor in the same place hears the release but no tap.
  MakeReceiver("Second", 0);
  Frame();
  device->TouchUp(0);
  Frame();
  EXPECT_EQ(lines, (Lines{"First OnTouch 0", "Second OnRelease 0"}));
}

// The finger is still over R when it is cancelled, yet R hears neither OnRelease nor a tap. The
// slot is cleared all the same, so the broken-off press cannot pair with a later release.
TEST_F(Raycasting, ACanceledFingerRaisesNothingOnItsReceiverAndClearsTheSlot) {
  recordTouching = false;
  MakeCamera("Main Camera", 0, 0);
  MakeReceiver("R", 0);
  Frame();
  device->TouchDown(0, At(0));
  Frame();
  device->TouchCancel(0);
  Frame();
  EXPECT_EQ(QZRaycaster::LastTouchedDetector(), nullptr);
  EXPECT_EQ(lines, (Lines{"R OnTouch 0"}));
}

// The sender's own event is recorded here because receivers are not told of cancelled fingers.
TEST_F(Raycasting, APauseEndsHeldFingersOnceAsCanceledTouchUps) {
  MakeCamera("Main Camera", 0, 0);
  MakeReceiver("R", 0);
  Frame();
  std::vector<QZTouch> ups;
  QZTouchEventSender::Instance()->OnTouchUp.Add([&ups](QZTouch t) { ups.push_back(t); });
  device->TouchDown(0, At(0));
  Frame();

  host.GetWorld().SetPaused(true);
  // The event arrives during SetPaused itself: no frame has been stepped since the press was read.
  ASSERT_EQ(ups.size(), 1u);
  EXPECT_EQ(ups[0].touchPhase, TouchPhase::Canceled);
  EXPECT_EQ(QZRaycaster::LastTouchedDetector(), nullptr);
  Frame(3);
  host.GetWorld().SetPaused(false);
  device->TouchUp(0);
  Frame(2);
  // Neither the paused frames nor the real lift after resuming raise another end, so each press
  // has one OnTouchUp.
  EXPECT_EQ(ups.size(), 1u);
  EXPECT_EQ(lines, (Lines{"R OnTouch 0"}));

  // The next press is an ordinary one.
  device->Tap(At(0));
  Frame(2);
  EXPECT_EQ(lines, (Lines{"R OnTouch 0", "R OnTouch 0", "R OnRelease 0", "R OnTouchAndRelease 0"}));
}

TEST_F(Raycasting, TheHitCarriesTheTouchThePointAndTheCamera) {
  QZRaycastCamera* camera = MakeCamera("Main Camera", 0, 0);
  auto* r = MakeReceiver("R", 0);
  Frame();
  QZRaycastHit seen;
  r->OnTouch.Add([&seen](QZRaycastHit hit) { seen = hit; });
  // A finger other than 0, so that a zeroed field would not pass.
  device->TouchDown(3, At(0.5f));
  Frame();
  EXPECT_EQ(seen.touch.fingerId, 3);
  EXPECT_EQ(seen.camera.Get(), camera->GetCamera());
  // The ray aims at x = 0.5 on the plane z = 0, ten units from the camera, but meets the box after
  // nine, at 0.5 * 9 / 10 = 0.45.
  EXPECT_NEAR(seen.worldPosition.x, 0.5f * 9.0f / 10.0f, 1e-3f);  // on the box's front face, z = -1
  EXPECT_NEAR(seen.worldPosition.z, -1.0f, 1e-4f);
}

}  // namespace
