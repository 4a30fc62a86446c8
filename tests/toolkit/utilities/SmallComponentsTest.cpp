/*
 * Runs the toolkit's small scene components in a headless world and checks the motion, colour,
 * text or screen position they produce. The tests create scene objects, add a component and step
 * the host, so elapsed time is the number of frames times 0.05 s. Those that depend on the screen
 * fix its size first and turn world points back into pixels to compare them. The read-out test
 * also slows game time and changes scenes, to tell the two clocks apart and to look for
 * duplicates.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Clock.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/ObjectFinder.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/ui/Text.h"
#include "toolkit/utilities/AspectRatioHelper.h"
#include "toolkit/utilities/ConstantHover.h"
#include "toolkit/utilities/ConstantRotate.h"
#include "toolkit/utilities/FPSReadOut.h"
#include "toolkit/utilities/RandomParticleStartColor.h"
#include "toolkit/utilities/ScreenAlign.h"
#include "support/LogCapture.h"

using namespace QZCommon;
using engine::Vector3;

namespace {

// 0.05 s frames, so quarter and half periods land on frames.
class Components : public ::testing::Test {
 protected:
  engine::HeadlessHost host{engine::WorldConfig{}, 20.0};
};

TEST_F(Components, HoverFollowsItsSineWaveAndResumesWhereItStopped) {
  for (bool soundExampleCopy : {false, true}) {
    SCOPED_TRACE(soundExampleCopy ? "sound example copy" : "toolkit");
    auto* object = engine::SceneObject::Create("hover");
    object->GetTransform()->SetLocalPosition({4, 1, 2});
    // The sound example's class converts to a ConstantHover pointer, so one set of checks covers
    // both.
    ConstantHover* hover = soundExampleCopy ? object->AddComponent<SoundExample::ConstantHover>()
                                            : object->AddComponent<ConstantHover>();
    host.StepFrames(1);  // started at this frame's time
    auto y = [&] { return object->GetTransform()->LocalPosition().y; };
    EXPECT_NEAR(y(), 1.0f, 1e-5);
    // The height follows 1 + 0.3 * sin(2 * pi * t) with a period of one second. Five frames are
    // 0.25 s and give 1.3, ten bring it back to 1.0, and fifteen give 0.7.
    host.StepFrames(5);
    EXPECT_NEAR(y(), 1.3f, 1e-3);
    EXPECT_FLOAT_EQ(object->GetTransform()->LocalPosition().x, 4.0f);
    EXPECT_FLOAT_EQ(object->GetTransform()->LocalPosition().z, 2.0f);
    host.StepFrames(5);
    EXPECT_NEAR(y(), 1.0f, 1e-3);

    // Off for a while at the crest, then on: the wave goes on from the crest.
    host.StepFrames(5);
    EXPECT_NEAR(y(), 0.7f, 1e-3);
    hover->Toggle(false);
    EXPECT_FALSE(hover->IsOn());
    host.StepFrames(7);
    EXPECT_NEAR(y(), 0.7f, 1e-3);
    hover->Toggle(true);
    host.StepFrames(1);
    // One frame on from the point where it stopped gives 1 - 0.3 * 0.951, about 0.715. Had the
    // seven frames of pause counted, the wave would stand near 1.24 instead.
    EXPECT_NEAR(y(), 1.0f - 0.3f * std::cos(2.0f * 3.14159265f * 0.05f), 1e-3);
    engine::Object::Destroy(object);
    // The object is gone only after a frame, so this step keeps it out of the second round.
    host.StepFrames(1);
  }
}

TEST_F(Components, RotatorTurnsAQuarterPerSecondAtNinetyDegrees) {
  auto* object = engine::SceneObject::Create("rotor");
  auto* rotate = object->AddComponent<ConstantRotate>();
  rotate->speed = 90.0f;
  host.StepFrames(20);
  // 90 degrees per second times 0.05 s is 4.5 degrees a frame, and 20 frames make the quarter
  // turn. The axis is not set here, so this also fixes Z as the default.
  EXPECT_FLOAT_EQ(rotate->GetLastIncrease(), 4.5f);
  EXPECT_NEAR(object->GetTransform()->LocalEulerAngles().z, 90.0f, 1e-3);
  // Only the size is checked, since the sign depends on which way the object turns.
  EXPECT_NEAR(std::fabs(object->GetTransform()->Up().x), 1.0f, 1e-4);
  rotate->Toggle(false);
  host.StepFrames(20);
  EXPECT_NEAR(object->GetTransform()->LocalEulerAngles().z, 90.0f, 1e-3);

  // About its own X axis: the forward direction swings into the old up.
  auto* other = engine::SceneObject::Create("pitcher");
  auto* pitch = other->AddComponent<ConstantRotate>();
  pitch->axis = ConstantRotate::RotatingAxis::X;
  pitch->speed = 90.0f;
  host.StepFrames(20);
  EXPECT_NEAR(std::fabs(other->GetTransform()->Forward().y), 1.0f, 1e-4);
  // The right direction is the axis of this turn and must not move.
  EXPECT_NEAR(other->GetTransform()->Right().x, 1.0f, 1e-4);
}

TEST_F(Components, ParticleStartColourTakesANewHueEachFrame) {
  auto* object = engine::SceneObject::Create("sparks");
  auto* particles = object->AddComponent<engine::ParticleSystem>();
  object->AddComponent<RandomParticleStartColor>();
  // Taken before the first frame, so the component's first colour is compared with the particle
  // system's own.
  engine::Color previous = particles->main.startColor;
  int changes = 0;
  for (int i = 0; i < 10; ++i) {
    host.StepFrames(1);
    const engine::Color now = particles->main.startColor;
    float h, s, v;
    engine::Color::RGBToHSV(now, h, s, v);
    EXPECT_NEAR(v, 0.8f + 0.8f * 0.2f, 0.01);  // HSB brightness 0.8 with saturation 0.8 peaks at 0.96
    if (!(now == previous)) ++changes;
    previous = now;
  }
  // One of the ten frames may repeat the colour before it, since a random hue can land on the same
  // value twice.
  EXPECT_GE(changes, 9);
}

TEST_F(Components, OneFrameRateReadOutSurvivesSceneChanges) {
  engine::SceneManager& scenes = host.GetWorld().Scenes();
  // The builder runs on each load of the scene, so loading "Hud" a second time creates a second
  // "FPS" object.
  scenes.RegisterScene("Hud", [](engine::Scene) {
    auto* object = engine::SceneObject::Create("FPS");
    object->AddComponent<engine::Text>();
    object->AddComponent<FPSReadOut>();
  });
  scenes.RegisterScene("Other", [](engine::Scene) {});
  scenes.LoadScene("Hud");
  host.StepFrames(1);
  engine::SceneObject* first = engine::ObjectFinder::Find("FPS");
  ASSERT_NE(first, nullptr);
  host.StepSeconds(0.6);
  EXPECT_EQ(first->GetComponent<engine::Text>()->GetText(), "20.00");
  // The interval runs on game time, the rate on real frames.
  engine::Time::SetTimeScale(0.5f);
  // A marker text: as long as it stands, the read-out has not written anything.
  first->GetComponent<engine::Text>()->SetText("waiting");
  // At half speed 12 frames are only 0.3 s of game time, too little for an update. The next ten
  // bring it to 0.55 s, and the rate shown is still 20 and not 10.
  host.StepFrames(12);
  EXPECT_EQ(first->GetComponent<engine::Text>()->GetText(), "waiting");
  host.StepFrames(10);
  EXPECT_EQ(first->GetComponent<engine::Text>()->GetText(), "20.00");

  scenes.LoadScene("Other");
  host.StepFrames(1);
  scenes.LoadScene("Hud");
  host.StepFrames(2);
  int readOuts = 0;
  // Both scenes are searched, since a duplicate could sit in the active scene while the first one
  // lives on in the persistent scene.
  for (auto* root : scenes.PersistentScene().GetRootObjects()) readOuts += root->GetComponent<FPSReadOut>() ? 1 : 0;
  for (auto* root : scenes.GetActiveScene().GetRootObjects()) readOuts += root->GetComponent<FPSReadOut>() ? 1 : 0;
  EXPECT_EQ(readOuts, 1);
  EXPECT_EQ(engine::ObjectFinder::Find("FPS"), first);
}

TEST_F(Components, AspectRatioFramesStopAtTheFirstStringWithoutASeparator) {
  engine::Screen::SetSize(1600, 900);
  auto* cameraObject = engine::SceneObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->GetTransform()->SetPosition({0, 0, -10});
  cameraObject->AddComponent<engine::Camera>();
  auto* helper = cameraObject->AddComponent<AspectRatioHelper>();

  helper->Resolutions = {"16x9", "abc", "4:3"};
  host.StepFrames(1);
  // "abc" has no separator and ends the list, so the valid "4:3" after it is not read. Both "x"
  // and ":" serve as separators.
  ASSERT_EQ(helper->data.size(), 1u);
  EXPECT_EQ(helper->data[0].name, "16x9");
  EXPECT_FLOAT_EQ(helper->data[0].aspectratio, 16.0f / 9.0f);
  // A 16:9 frame covers the whole 16:9 screen.
  auto* camera = cameraObject->GetComponent<engine::Camera>();
  const Vector3 lb = camera->WorldToScreenPoint(helper->data[0].lb);
  const Vector3 rt = camera->WorldToScreenPoint(helper->data[0].rt);
  EXPECT_NEAR(lb.x, 0.0f, 0.05f);
  EXPECT_NEAR(lb.y, 0.0f, 0.05f);
  EXPECT_NEAR(rt.x, 1600.0f, 0.05f);
  EXPECT_NEAR(rt.y, 900.0f, 0.05f);
  EXPECT_EQ(helper->OnDrawGizmos().size(), 4u);

  test::LogCapture log;
  helper->Resolutions = {"16x9", "4:x", "4:3"};
  host.StepFrames(1);
  // Unlike "abc", the entry "4:x" has a separator but no second number. It is logged as an error
  // and skipped, and the list goes on to "4:3".
  ASSERT_EQ(helper->data.size(), 2u);
  EXPECT_EQ(helper->data[1].name, "4:3");
  EXPECT_EQ(log.Count(engine::LogType::Error), 1);
  // The 4:3 frame is as high as the screen and narrower, centred.
  const Vector3 lb43 = camera->WorldToScreenPoint(helper->data[1].lb);
  // At a height of 900 a 4:3 frame is 1200 wide, so its left edge lies 600 from the centre, at
  // 200.
  EXPECT_NEAR(lb43.x, 800.0f - 600.0f, 0.05f);
  const auto lines = helper->OnDrawGizmos();
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0].color, helper->aspects[16.0f / 9.0f]);
  EXPECT_EQ(lines[4].color, helper->aspects[4.0f / 3.0f]);
}

TEST_F(Components, AspectRatioHelperWithoutACameraSaysSo) {
  auto* object = engine::SceneObject::Create("helper");
  auto* helper = object->AddComponent<AspectRatioHelper>();
  helper->Resolutions = {"16x9"};
  test::LogCapture log;
  host.StepFrames(1);
  // The helper needs a camera on its own object. Without one it logs the message and builds no
  // frames, although the resolution is valid.
  EXPECT_TRUE(helper->data.empty());
  EXPECT_EQ(log.CountContaining("You need to attach this script to an object with a camera component !"), 1);
}

TEST_F(Components, ScreenAlignSwitchesOffInPlayAndAlignsToItsFraction) {
  engine::Screen::SetSize(1024, 768);
  auto* cameraObject = engine::SceneObject::Create("camera");
  cameraObject->GetTransform()->SetPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  auto* object = engine::SceneObject::Create("aligned");
  object->GetTransform()->SetPosition({3, 1, 5});
  auto* align = object->AddComponent<ScreenAlign>();
  align->cameraToAlignTo = camera;
  align->distanceFromLeftEdge = 0.25f;
  host.StepFrames(2);
  // In play the component disables itself without moving the object. Align can still be called
  // directly, as the steps below do.
  EXPECT_FALSE(align->Enabled());
  EXPECT_EQ(object->GetTransform()->Position(), Vector3(3, 1, 5));

  align->Align();
  const Vector3 aligned = object->GetTransform()->Position();
  // A quarter of 1024 pixels is 256. Only x is moved; height and depth stay as they were.
  EXPECT_NEAR(camera->WorldToScreenPoint(aligned).x, 256.0f, 0.05f);
  EXPECT_FLOAT_EQ(aligned.y, 1.0f);
  EXPECT_FLOAT_EQ(aligned.z, 5.0f);

  // Relative to the old screen: on a screen of the old shape the object stays where it is.
  align->mode = ScreenAlign::Mode::RelativeToScreenSizeBased;
  align->Align();
  EXPECT_NEAR(camera->WorldToScreenPoint(object->GetTransform()->Position()).x, 256.0f, 0.05f);
  // On a wider screen its fraction of the old screen's span becomes its fraction of the width.
  engine::Screen::SetSize(2048, 768);
  align->Align();
  // At 256 of the old 1024 pixels the fraction is 0.25, and 0.25 of 2048 is 512.
  EXPECT_NEAR(camera->WorldToScreenPoint(object->GetTransform()->Position()).x, 512.0f, 0.05f);
}

}  // namespace
