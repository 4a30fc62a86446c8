/*
 * Tests pop-up huts, their sway and drifting clouds frame by frame in a headless host, on small
 * scenes built in code. Each test builds its objects, steps one frame so the components start, and
 * then moves the clock to just before and just after a moment of interest. The hut reports its
 * feedback through callbacks that count into the fixture, while swings and flights are found by
 * polling tweens and renderers. The cloud fixture extends the hut one and checks the take-offs it
 * sees in the frame they happen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/anim/VectorRenderer.h"
#include "engine/core/ObjectLifecycle.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessHost.h"
#include "game/farm/FarmTypes.h"
#include "game/farm/map/MapScreenClouds.h"
#include "game/farm/map/MapScreenSwayer.h"
#include "game/foundation/FoundationTypes.h"
#include "game/foundation/animation/MapScreenPoppable.h"
#include "support/LogCapture.h"
#include "toolkit/ToolkitTypes.h"

namespace farm {
namespace {

using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

// Angles read back in 0..360; a swing goes a few degrees either side of 0.
float Signed(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }

class MapScenery : public ::testing::Test {
 protected:
  // The host runs at 50 frames a second, so one step is 0.02 s, the finest that the timings below
  // can be resolved.
  MapScenery() : host(Registered(), 50.0) {}

  // Static, because it runs while the first member is being constructed and no field of the
  // fixture may be used yet.
  static engine::WorldConfig Registered() {
    engine::RegisterEngineTypes();
    QZCommon::RegisterToolkitTypes();
    RegisterFoundationTypes();
    RegisterFarmTypes();
    return {};
  }

  // A hut whose model pops up and whose house, inside the model, sways.
  void MakeHut(bool startOnPoppedUp = true) {
    engine::BuildBracket build;
    SceneObject* hut = SceneObject::Create("Hut");
    model = SceneObject::Create("Model", hut->GetTransform())->GetTransform();
    house = SceneObject::Create("House", model)->GetTransform();
    poppable = hut->AddComponent<MapScreenPoppable>();
    // The model takes the pop's scale and tilt, and the house below it takes the sway's rotation,
    // so each can be read without the other mixed in.
    poppable->renderers = {engine::Ref<Transform>(model)};
    swayer = house->GetSceneObject()->AddComponent<MapScreenSwayer>();
    swayer->mapScreenPoppable = poppable;
    // With true the sway waits for the pop-up; with false it runs from the first frame and needs
    // no PopUp call.
    swayer->startOnPoppedUp = startOnPoppedUp;
    poppable->OnFeedback.Add([this] { ++feedbacks; });
    poppable->OnFinishedFeedback.Add([this] { ++finishedFeedbacks; });
  }

  engine::HeadlessHost host;
  test::LogCapture log;
  Transform* model = nullptr;
  Transform* house = nullptr;
  MapScreenPoppable* poppable = nullptr;
  MapScreenSwayer* swayer = nullptr;
  int feedbacks = 0;
  int finishedFeedbacks = 0;
};

TEST_F(MapScenery, AHutIsUpOnlyOnceItsPopTimeHasPassedAndATapBeforeGivesNoFeedback) {
  MakeHut();
  host.StepFrames(1);
  EXPECT_EQ(model->LocalScale(), Vector3::Zero());
  poppable->PopUp(1.0f);
  host.StepSeconds(0.5);
  EXPECT_FALSE(poppable->isUp);
  EXPECT_FALSE(swayer->tween.IsActive());
  poppable->ShowFeedback();
  EXPECT_EQ(feedbacks, 0);
  // 0.5 + 0.52 = 1.02 s, one frame past the 1 s pop.
  host.StepSeconds(0.52);
  EXPECT_TRUE(poppable->isUp);
  EXPECT_NEAR(model->LocalScale().x, 1.0f, 1e-4f);
  EXPECT_NEAR(model->LocalEulerAngles().x, 30.0f, 1e-3f);
  // Up now, it sways; a second pop-up does nothing.
  EXPECT_TRUE(swayer->tween.IsPlaying());
  poppable->PopUp(1.0f);
  EXPECT_NEAR(model->LocalScale().x, 1.0f, 1e-4f);
}

TEST_F(MapScenery, ATapShakesTheUpHutFor07SecondsWhileTheSwayRestsAndTheSwayThenGoesOn) {
  MakeHut();
  host.StepFrames(1);
  poppable->PopUp(0.5f);
  host.StepSeconds(1.0);
  ASSERT_TRUE(swayer->tween.IsPlaying());

  poppable->ShowFeedback();
  EXPECT_EQ(feedbacks, 1);
  // A resting sway has no active tween, so the house holds the angle it had at the tap; the next
  // line keeps that angle to compare with later.
  EXPECT_FALSE(swayer->tween.IsActive());
  const Vector3 resting = house->LocalEulerAngles();
  // A tap during the shake starts no other.
  host.StepSeconds(0.3);
  poppable->ShowFeedback();
  EXPECT_EQ(feedbacks, 1);
  EXPECT_EQ(house->LocalEulerAngles(), resting);
  EXPECT_NE(model->LocalScale(), Vector3::One());
  // 0.3 + 0.36 = 0.66 s is still inside the shake, and the next 0.06 s reach 0.72 s, past its end.
  // A second tap that restarted the shake would have moved the end to 1.0 s.
  host.StepSeconds(0.36);
  EXPECT_EQ(finishedFeedbacks, 0);
  host.StepSeconds(0.06);
  EXPECT_EQ(finishedFeedbacks, 1);
  EXPECT_NEAR(model->LocalScale().x, 1.0f, 1e-4f);
  EXPECT_TRUE(swayer->tween.IsPlaying());
  host.StepSeconds(0.5);
  EXPECT_NE(house->LocalEulerAngles(), resting);
}

TEST_F(MapScenery, SwingsAlternateLastTwoToThreeSecondsAndReachThreeDegrees) {
  MakeHut(false);
  host.StepFrames(1);
  ASSERT_TRUE(swayer->tween.IsPlaying());
  std::set<float> durations;
  float expectedSign = -1.0f;
  for (int swing = 0; swing < 8; ++swing) {
    SCOPED_TRACE(swing);
    // Keeps a copy of this swing's tween, because swayer->tween is a different one once the next
    // swing begins and would then read as active again.
    const engine::Tween current = swayer->tween;
    const float duration = current.Duration();
    EXPECT_GE(duration, 2.0f);
    EXPECT_LE(duration, 3.0f);
    durations.insert(duration);
    ASSERT_TRUE(host.StepUntil([&] { return !current.IsActive(); }, 3.5));
    const Vector3 angles = house->LocalEulerAngles();
    EXPECT_NEAR(Signed(angles.x), expectedSign * 3.0f, 0.05f);
    EXPECT_NEAR(Signed(angles.z), expectedSign * 3.0f, 0.05f);
    EXPECT_NEAR(Signed(angles.y), 0.0f, 0.05f);
    expectedSign = -expectedSign;
  }
  // The set holds distinct values, so more than one proves that the lengths vary between swings.
  EXPECT_GT(durations.size(), 1u);
}

class MapClouds : public MapScenery {
 protected:
  // Two clouds over three routes, each start point `i` pairing with end point `i`.
  MapScreenClouds* MakeClouds(int clouds) {
    engine::BuildBracket build;
    SceneObject* root = SceneObject::Create("Clouds");
    auto* component = root->AddComponent<MapScreenClouds>();
    for (int i = 0; i < 3; ++i) {
      Transform* start = SceneObject::Create("Start", root->GetTransform())->GetTransform();
      // Starts lie at z 0, 4 and 8 and ends at z 1, 5 and 9, far enough apart for a radius of 0.1
      // to match one route only.
      start->SetPosition(Vector3(-20.0f, 5.0f, static_cast<float>(i) * 4.0f));
      Transform* end = SceneObject::Create("End", root->GetTransform())->GetTransform();
      end->SetPosition(Vector3(20.0f, 5.0f, static_cast<float>(i) * 4.0f + 1.0f));
      component->startPoints.emplace_back(start);
      component->endPoints.emplace_back(end);
    }
    for (int i = 0; i < clouds; ++i) {
      SceneObject* cloud = SceneObject::Create("Cloud", root->GetTransform());
      // Flying() dereferences this renderer, so each cloud needs one.
      cloud->AddComponent<engine::VectorRenderer>();
      component->clouds.emplace_back(cloud->GetTransform());
    }
    return component;
  }

  static bool Flying(const engine::Ref<Transform>& cloud) {
    return cloud->GetSceneObject()->GetComponent<engine::VectorRenderer>()->Enabled();
  }

  double Now() { return host.GetWorld().GetClock().unscaledTime; }

  // The moments (of the run) clouds set off, sampled every frame for `seconds`, each take-off checked.
  std::vector<double> Flights(MapScreenClouds* clouds, double seconds) {
    std::vector<double> starts;
    std::vector<bool> was;
    // Clouds already in the air when sampling starts are noted here, so they are not counted as
    // setting off.
    for (const auto& cloud : clouds->clouds) was.push_back(Flying(cloud));
    const double end = Now() + seconds;
    while (Now() < end) {
      host.StepFrames(1);
      for (size_t i = 0; i < clouds->clouds.size(); ++i) {
        const auto& cloud = clouds->clouds[i];
        const bool now = Flying(cloud);
        // Only the change from hidden to shown counts. A cloud that landed and left again within
        // one frame would look airborne throughout and be missed.
        if (now && !was[i]) {
          starts.push_back(Now());
          // Must run in this same frame: a flight of about 40 units in 25 s covers some 0.03 units
          // a frame, and the check allows 0.1 from the start point.
          CheckTakeOff(*clouds, *cloud);
        }
        was[i] = now;
      }
    }
    return starts;
  }

  static void CheckTakeOff(const MapScreenClouds& clouds, const Transform& cloud) {
    const float scale = cloud.LocalScale().x;
    EXPECT_GE(scale, 2.0f);
    EXPECT_LE(scale, 4.0f);
    EXPECT_EQ(cloud.LocalScale(), Vector3::One() * scale);
    EXPECT_NEAR(cloud.LocalEulerAngles().x, 30.0f, 1e-3f);
    // Just off one of the start points, heading for its own end point.
    bool onARoute = false;
    for (size_t i = 0; i < clouds.startPoints.size(); ++i) {
      onARoute |= Vector3::Distance(cloud.Position(), clouds.startPoints[i]->Position()) < 0.1f;
    }
    EXPECT_TRUE(onARoute);
  }
};

TEST_F(MapClouds, WithTwoCloudsAStartFindingBothInFlightIsSkippedAndTheStartsGoOn) {
  MapScreenClouds* clouds = MakeClouds(2);
  // Starts due every 10 s and flights of 25 s: the start at 20 s finds both clouds away.
  clouds->minTimeToSpawnCloud = clouds->maxTimeToSpawnCloud = 10.0f;
  clouds->moveTime = 25.0f;
  host.StepFrames(1);
  // At start every cloud is in the pool, hidden, and one sets off at once.
  ASSERT_EQ(clouds->cloudPool.size(), 1u);
  EXPECT_NE(Flying(clouds->clouds[0]), Flying(clouds->clouds[1]));
  const double opened = Now();
  std::vector<double> starts = Flights(clouds, 65.0);
  for (double& start : starts) start -= opened;
  // Counted from the opening, the first cloud is away from 0 to 25 s and the second from 10 to 35
  // s, so 20 s is skipped. The starts at 30 and 40 s keep the clouds away until 55 and 65 s, so 50
  // s is skipped and 60 s succeeds.
  const std::vector<double> expected = {10.0, 30.0, 40.0, 60.0};
  ASSERT_EQ(starts.size(), expected.size()) << ::testing::PrintToString(starts);
  for (size_t i = 0; i < starts.size(); ++i) EXPECT_NEAR(starts[i], expected[i], 0.05) << i;
}

TEST_F(MapClouds, CloudsFlyThirtySecondsToTheirRoutesEndAndStartsComeEveryTenToFifteenSeconds) {
  MapScreenClouds* clouds = MakeClouds(3);
  host.StepFrames(1);
  ASSERT_EQ(clouds->cloudPool.size(), 2u);
  Transform* first = nullptr;
  for (auto& cloud : clouds->clouds) {
    if (Flying(cloud)) first = cloud.Get();
  }
  ASSERT_NE(first, nullptr);
  size_t route = 0;
  for (size_t i = 0; i < clouds->startPoints.size(); ++i) {
    if (Vector3::Distance(first->Position(), clouds->startPoints[i]->Position()) < 0.1f) route = i;
  }
  host.StepSeconds(29.9);
  EXPECT_TRUE(Flying(engine::Ref<Transform>(first)));
  // 29.9 + 0.2 = 30.1 s, just past the flight's end. The cloud is hidden but stays where it
  // landed.
  host.StepSeconds(0.2);
  EXPECT_TRUE(Vector3::Distance(first->Position(), clouds->endPoints[route]->Position()) < 1e-3f);
  EXPECT_FALSE(Flying(engine::Ref<Transform>(first)));

  const std::vector<double> starts = Flights(clouds, 150.0);
  // At the longest gap of 15 s, 150 s hold ten starts; nine leaves room for one falling outside
  // the window.
  ASSERT_GE(starts.size(), 9u);
  for (size_t i = 1; i < starts.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_GE(starts[i] - starts[i - 1], 10.0 - 0.05);
    EXPECT_LE(starts[i] - starts[i - 1], 15.0 + 0.05);
  }
}

}  // namespace
}  // namespace farm
