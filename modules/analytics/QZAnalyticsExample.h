#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace QZ::Analytics {

// A sample scene's try-out panel: launches the framework itself and, once it is up, lets a developer
// log the sample events through the sink.
class QZAnalyticsExample : public engine::Component {
  ENGINE_TYPE(QZAnalyticsExample, engine::Component)

 public:
  static constexpr const char* TimedEventName = "TestTimeEvent";

  engine::Ref<engine::Button> logEventButton;
  engine::Ref<engine::Button> logEventWithParametersButton;
  engine::Ref<engine::Button> startTimedEventButton;
  engine::Ref<engine::Button> stopTimedEventButton;

  static void Reflect(engine::Fields<QZAnalyticsExample>& f) {
    f.Add("logEventButton", &QZAnalyticsExample::logEventButton)
        .Add("logEventWithParametersButton", &QZAnalyticsExample::logEventWithParametersButton)
        .Add("startTimedEventButton", &QZAnalyticsExample::startTimedEventButton)
        .Add("stopTimedEventButton", &QZAnalyticsExample::stopTimedEventButton);
  }

  void Start() override;

  void LogEvent();
  void LogEventWithParameters();
  void StartTimedEvent();
  void StopTimedEvent();

  // "hh:mm:ss" of whole seconds.
  static std::string ElapsedText(double seconds);

 private:
  void SetButtonsInteractable(bool interactable);
  void HandleOnUtilitiesAndModulesLaunched();

  bool timedEventRunning = false;
  double timedEventStart = 0.0;
};

}  // namespace QZ::Analytics
