#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnalyticsTestWorld.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/HeadlessJavaClasses.h"
#include "engine/testing/LoopbackHttpServer.h"
#include "modules/ModuleTypes.h"
#include "modules/analytics/QZAnalyticsExample.h"

using analytics_test::AnalyticsTestWorld;
using engine::HeadlessJavaClasses;
using QZ::Analytics::QZAnalyticsExample;

namespace {

// Turns each recorded call into one line, the method name followed by its arguments, so the whole
// sequence can be compared at once.
std::vector<std::string> SinkCalls() {
  std::vector<std::string> calls;
  for (const auto& call : HeadlessJavaClasses::StandInCalls()) {
    std::string text = call.method;
    for (const auto& arg : call.args) {
      // Arguments of other types are skipped and do not appear in the line.
      if (const auto* s = std::get_if<std::string>(&arg)) text += " " + *s;
    }
    calls.push_back(text);
  }
  return calls;
}

// The sample panel against a loopback data service that places the player in China: the framework
// launches through the registry, the module loads, and the buttons reach the sink.
TEST(QZAnalyticsExampleTest, TheButtonsWaitForTheLaunchAndLogTheSampleEvents) {
  QZ::RegisterModuleTypes();
  engine::LoopbackHttpServer dataService;
  engine::LoopbackHttpServer::Reply reply;
  reply.body = R"({"gameData":{"countryCode":"cn","storeURL":"x"}})";
  reply.contentType = "application/json";
  dataService.Script("/", reply);
  AnalyticsTestWorld run(
      analytics_test::Settings{{"data-url", dataService.Url("/")}},
      R"({"analyticsInformationData":{"enabled":true,"sensorsDataEnabled":true,)"
      R"("sensorsDataAppName":"farm","sensorsDataProductionServerURL":"https://sensors.quazo.com/sa"}})");

  engine::SceneObject* panel = engine::SceneObject::Create("QZAnalyticsExample");
  std::vector<engine::Button*> buttons;
  for (const char* name : {"Log", "LogWithParameters", "StartTimed", "StopTimed"}) {
    buttons.push_back(engine::SceneObject::Create(name, panel->GetTransform())->AddComponent<engine::Button>());
  }
  auto* example = panel->AddComponent<QZAnalyticsExample>();
  example->logEventButton = buttons[0];
  example->logEventWithParametersButton = buttons[1];
  example->startTimedEventButton = buttons[2];
  example->stopTimedEventButton = buttons[3];
  run.host.StepFrames(1);
  ASSERT_TRUE(
      run.host.StepUntil([&] { return QZ::Analytics::QZAnalytics::Instance().PrivacyController() != nullptr; }, 10.0));
  // The module can be present before its sink has started, so this is a second wait with a longer
  // limit.
  ASSERT_TRUE(
      run.host.StepUntil([&] { return QZ::Analytics::QZAnalytics::Instance().SensorsData().IsInitialized(); }, 30.0));
  for (engine::Button* button : buttons) EXPECT_TRUE(button->Interactable());

  // Drops the calls made during the launch, so the list below holds those made by the buttons
  // alone.
  HeadlessJavaClasses::ClearStandInCalls();
  buttons[0]->Press();
  buttons[1]->Press();
  buttons[2]->Press();
  buttons[2]->Press();  // once until stopped
  // Simulated time, which comes back as 00:01:05 in the stop event.
  run.host.StepSeconds(65.0);
  buttons[3]->Press();
  buttons[3]->Press();
  // Six presses give four calls, because the second start and the second stop are ignored.
  EXPECT_EQ(
      SinkCalls(),
      (std::vector<std::string>{
          "Track TestEventWithoutParameters",
          R"(TrackWithProperties TestEventWithParameters {"StringTest":"Test","IntTest":1,"BoolTest":true,)"
          R"("ListTest":["1","2","3"],"ArrayTest":["Sensors","Data","Array","Test"],"DateTimeTypeTest":"2019-04-11"})",
          "StartTimeTrackingEvent TestTimeEvent",
          R"(StopTimeTrackingEventWithProperties TestTimeEvent {"TestTimeParameter":"00:01:05"})",
      }));
  dataService.Stop();
}

TEST(QZAnalyticsExampleTest, ElapsedTimeReadsAsHoursMinutesSeconds) {
  EXPECT_EQ(QZAnalyticsExample::ElapsedText(0.0), "00:00:00");
  // The fraction is cut off and not rounded: 65.9 becomes 65, one minute and five seconds.
  EXPECT_EQ(QZAnalyticsExample::ElapsedText(65.9), "00:01:05");
  EXPECT_EQ(QZAnalyticsExample::ElapsedText(3 * 3600 + 7), "03:00:07");
}

}  // namespace
