/*
 * Checks when a pause of the app counts as the end of a play session, how its length is rounded
 * and reported, and which runs track sessions at all. The fixture puts a tracker in a test world
 * and collects what its interruption event reports, while the tests advance time and pause or
 * resume the world. The later tests load the whole module instead and follow the session end
 * through to the recorded sink calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "AnalyticsTestWorld.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/HeadlessJavaClasses.h"
#include "engine/platform/StoredSettings.h"
#include "engine/scene/ObjectFinder.h"
#include "modules/analytics/QZAnalyticsSessionTracker.h"

using analytics_test::AnalyticsTestWorld;
using QZ::Analytics::QZAnalytics;
using QZ::Analytics::QZAnalyticsSessionTracker;

namespace {

// The tracker on its own object, paused and resumed through the world as the device does it.
class QZAnalyticsSessionTrackerTest : public ::testing::Test {
 protected:
  // The subscription is in place before the first frame runs, so no report can be missed. Each
  // test body then starts with one frame already played.
  QZAnalyticsSessionTrackerTest() {
    tracker = engine::SceneObject::Create("Tracker")->AddComponent<QZAnalyticsSessionTracker>();
    tracker->OnSessionInterrupted.Add([this](int seconds) { reported.push_back(seconds); });
    world.host.StepFrames(1);
  }
  engine::World& World() { return world.host.GetWorld(); }

  AnalyticsTestWorld world;
  // Points to the component on the scene object made in the constructor; the fixture doesn't
  // delete it.
  QZAnalyticsSessionTracker* tracker = nullptr;
  std::vector<int> reported;
};

TEST_F(QZAnalyticsSessionTrackerTest, APauseBeforeAnyResumeReportsTheTimeSinceStartRoundedUp) {
  world.host.StepSeconds(12.3);
  World().SetPaused(true);
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0], static_cast<int>(std::ceil(World().GetClock().realtimeSinceStartup)));
  // The clock stands a little above 12 seconds here, so rounding up gives 13 where rounding to the
  // nearest second would give 12.
  EXPECT_EQ(reported[0], 13);
  EXPECT_EQ(world.log.CountContaining("Session Ended. Uninterrupted play time: 13 seconds"), 1);
}

TEST_F(QZAnalyticsSessionTrackerTest, APauseSoonAfterAResumeIsTheSameSession) {
  // Leaves the world paused, so the first SetPaused(false) in the loop is a real resume. Whatever
  // this pause reports is not part of the cases and is cleared.
  World().SetPaused(true);
  reported.clear();
  struct Case {
    double playSeconds;
    bool reports;
    std::string line;
  };
  // 20 seconds is too short to report and exactly 30 is long enough. 45.5 seconds is reported as
  // 46.
  const Case cases[] = {
      {20.0, false, "Won't record session since time between the last session is too short (20 seconds)"},
      {30.0, true, "Session Ended. Uninterrupted play time: 30 seconds"},
      {45.5, true, "Session Ended. Uninterrupted play time: 46 seconds"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.playSeconds);
    reported.clear();
    // Play time counts from this resume: the third case reports 46 seconds, not a sum with the 20
    // and 30 played before it.
    World().SetPaused(false);
    world.host.StepSeconds(c.playSeconds);
    World().SetPaused(true);
    if (c.reports) {
      EXPECT_EQ(reported, std::vector<int>{static_cast<int>(std::ceil(c.playSeconds))});
    } else {
      EXPECT_TRUE(reported.empty());
    }
    // The log keeps growing over the loop, but each case has its own number of seconds in its
    // line, so the count stays at one.
    EXPECT_EQ(world.log.CountContaining(c.line), 1);
  }
}

TEST(QZAnalyticsSessionTrackerTextTest, DurationsAreSingularForZeroAndOne) {
  // Zero takes the singular form too, unlike ordinary English usage.
  EXPECT_EQ(QZAnalyticsSessionTracker::DurationText(0), "0 second");
  EXPECT_EQ(QZAnalyticsSessionTracker::DurationText(1), "1 second");
  EXPECT_EQ(QZAnalyticsSessionTracker::DurationText(2), "2 seconds");
}

// Which runs get a tracker at the module's first load, and what it reports.
TEST(QZAnalyticsSessionTrackingTest, OnlyAllowedAnalyticsOnAndroidOrTheEditorTracksSessions) {
  struct Case {
    const char* platform;
    bool appsFlyer;
    int enabledSwitch;
    bool tracks;
  };
  // The first four cases vary the platform with analytics allowed; the last two stay on Android
  // and take away the service, then the stored switch.
  const Case cases[] = {
      {"Android", true, 1, true},      {"LinuxEditor", true, 1, true}, {"IPhonePlayer", true, 1, false},
      {"LinuxPlayer", true, 1, false}, {"Android", false, 1, false},   {"Android", true, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.platform) + (c.appsFlyer ? " with" : " without") + " a service, switch " +
                 std::to_string(c.enabledSwitch));
    AnalyticsTestWorld run(analytics_test::Settings{{"platform", c.platform}});
    // The switch and the record have to be set before Load, since loading decides whether a
    // tracker is made.
    engine::StoredSettings::SetInt("QZAnalytics_Enabled", c.enabledSwitch);
    run.Record().appsFlyerEnabled = c.appsFlyer;
    run.Load();
    // The platform plays no part in this answer: on IPhonePlayer analytics is enabled and there is
    // still no tracker.
    EXPECT_EQ(QZAnalytics::Instance().PrivacyController()->IsAnalyticsEnabled(), c.appsFlyer && c.enabledSwitch == 1);
    EXPECT_EQ(engine::ObjectFinder::Find("QZAnalyticsSessionTracker") != nullptr, c.tracks);
    EXPECT_EQ(QZAnalytics::Instance().SessionTracker() != nullptr, c.tracks);
  }
}

TEST(QZAnalyticsSessionTrackingTest, AnInterruptedSessionReachesTheSinkAsSessionEnd) {
  AnalyticsTestWorld run;
  run.Record().appsFlyerEnabled = true;
  run.LiveSink();
  // Drops the calls made while the sink was set up, so what follows comes from the pauses.
  engine::HeadlessJavaClasses::ClearStandInCalls();
  run.host.StepFrames(1);
  // This first pause ends a session of its own and fills tracked[0]. The resume and the 30 seconds
  // after it produce tracked[1], the entry whose text is checked.
  run.host.GetWorld().SetPaused(true);
  run.host.GetWorld().SetPaused(false);
  run.host.StepSeconds(30.0);
  run.host.GetWorld().SetPaused(true);
  std::vector<std::string> tracked;
  for (const auto& call : engine::HeadlessJavaClasses::StandInCalls()) {
    if (call.method != "TrackWithProperties") continue;
    // The first argument is the event name and the second its parameters as JSON, joined here so
    // one comparison covers both.
    tracked.push_back(std::get<std::string>(call.args.at(0)) + " " + std::get<std::string>(call.args.at(1)));
  }
  ASSERT_EQ(tracked.size(), 2u);
  EXPECT_EQ(tracked[1], R"(SessionEnd {"Duration":30})");
}

}  // namespace
