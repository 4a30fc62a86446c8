#pragma once
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/JavaValue.h"

namespace engine {

class AndroidBridge;

// The Android classes a headless device answers for: java.util.Locale (the default locale
// follows the run's system language, or the world setting "locale" such as "en_GB"),
// android.os.Build$VERSION (SDK_INT from the API level), and the current activity with its
// content resolver and android.provider.Settings$Secure for the device id (the world
// setting "android-id", else one derived from the bundle identifier).
//
// Also stand-ins of the maker's own classes that the parent-facing modules call, so a
// default run raises no Java exception for them: "com.quazo.sensorsdata.QZAnalyticsSensorsData"
// (the analytics sink: every method is void and only recorded) and
// "com.quazo.qzmycenter.AboutAppReviewHelper" (TryOpenAppPageInStore answers true, or false
// when the world setting "app-store" is "none", when there is no store to open).
class HeadlessJavaClasses {
 public:
  static constexpr const char* kSensorsDataClass = "com.quazo.sensorsdata.QZAnalyticsSensorsData";
  static constexpr const char* kAppReviewClass = "com.quazo.qzmycenter.AboutAppReviewHelper";

  // A call one of the maker's stand-ins received.
  struct StandInCall {
    std::string className;
    std::string method;
    std::vector<JavaValue> args;
  };

  static void Install(AndroidBridge& bridge);

  // The calls the stand-ins of the current world received, oldest first.
  static const std::vector<StandInCall>& StandInCalls();
  static void ClearStandInCalls();

  // The Java locale text ("zh_CN") of a system language; empty for Unknown.
  static std::string LocaleOf(SystemLanguage language);
};

}  // namespace engine
