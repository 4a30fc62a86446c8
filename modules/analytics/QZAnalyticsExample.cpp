/*
 * Wires the panel's buttons to sample events and keeps them disabled until the framework reports
 * its launch. Start() subscribes before it launches, so a launch that finishes at once is still
 * heard. Each press fetches the module through QZAnalytics::Instance() anew and so reaches the
 * instance current at that moment. The timed pair shares a running flag and a start time.
 */
#include "modules/analytics/QZAnalyticsExample.h"

#include <cstdio>

#include "engine/loop/World.h"
#include "engine/serial/DateTime.h"
#include "framework/root/QZBase.h"
#include "modules/analytics/QZAnalytics.h"

namespace QZ::Analytics {

void QZAnalyticsExample::Start() {
  SetButtonsInteractable(false);
  const auto wire = [this](const engine::Ref<engine::Button>& button, void (QZAnalyticsExample::*action)()) {
    // A reference that resolves to null is skipped, so the panel also works with only some buttons
    // assigned.
    if (auto* b = button.Get()) b->onClick.AddListener(this, [this, action] { (this->*action)(); });
  };
  wire(logEventButton, &QZAnalyticsExample::LogEvent);
  wire(logEventWithParametersButton, &QZAnalyticsExample::LogEventWithParameters);
  wire(startTimedEventButton, &QZAnalyticsExample::StartTimedEvent);
  wire(stopTimedEventButton, &QZAnalyticsExample::StopTimedEvent);
  Base::QZBase* root = Base::QZBase::Instance();
  root->OnUtilitiesAndModulesLaunched.Add({this, &QZAnalyticsExample::HandleOnUtilitiesAndModulesLaunched});
  root->LaunchUtilitiesAndModules();
}

void QZAnalyticsExample::SetButtonsInteractable(bool interactable) {
  for (const auto* button :
       {&logEventButton, &logEventWithParametersButton, &startTimedEventButton, &stopTimedEventButton}) {
    if (auto* b = button->Get()) b->SetInteractable(interactable);
  }
}

void QZAnalyticsExample::HandleOnUtilitiesAndModulesLaunched() { SetButtonsInteractable(true); }

void QZAnalyticsExample::LogEvent() { QZAnalytics::Instance().SensorsData().LogEvent("TestEventWithoutParameters"); }

void QZAnalyticsExample::LogEventWithParameters() {
  QZAnalytics& analytics = QZAnalytics::Instance();
  // Covers several value kinds in one event: text, a whole number, a flag, lists and a date, which
  // DictionaryToJSONString() writes as "2019-04-11".
  analytics.SensorsData().LogEvent("TestEventWithParameters",
                                   {{"StringTest", "Test"},
                                    {"IntTest", 1},
                                    {"BoolTest", true},
                                    {"ListTest", QZAnalyticsList{1, 2, 3}},
                                    {"ArrayTest", QZAnalyticsList{std::string("Sensors"), std::string("Data"),
                                                                  std::string("Array"), std::string("Test")}},
                                    {"DateTimeTypeTest", engine::DateTime(2019, 4, 11)}});
  analytics.Localytics().LogEvent("TestEventWithParameters", {{"TestParameterName", "TestParameterValue"}});
}

void QZAnalyticsExample::StartTimedEvent() {
  // A second press while the event runs is ignored, so the time still counts from the first one.
  if (timedEventRunning) return;
  timedEventRunning = true;
  timedEventStart = engine::World::Current().GetClock().realtimeSinceStartup;
  QZAnalytics::Instance().SensorsData().StartTimedEvent(TimedEventName);
}

void QZAnalyticsExample::StopTimedEvent() {
  // A stop without a start sends nothing.
  if (!timedEventRunning) return;
  timedEventRunning = false;
  const double elapsed = engine::World::Current().GetClock().realtimeSinceStartup - timedEventStart;
  QZAnalytics::Instance().SensorsData().StopTimedEvent(TimedEventName, {{"TestTimeParameter", ElapsedText(elapsed)}});
}

std::string QZAnalyticsExample::ElapsedText(double seconds) {
  // The clock is a sum of frame times: 65 s may read a hair below itself.
  const long total = seconds > 0 ? static_cast<long>(seconds + 1e-6) : 0;
  char text[32];
  // Minutes and seconds wrap at 60, hours do not: 3725 s gives 1, 62 % 60 = 2 and 5, so
  // "01:02:05", and 100 hours show three digits.
  std::snprintf(text, sizeof(text), "%02ld:%02ld:%02ld", total / 3600, total / 60 % 60, total % 60);
  return text;
}

}  // namespace QZ::Analytics
