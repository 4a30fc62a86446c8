#pragma once
#include <string>

#include "engine/platform/Application.h"

namespace engine {

class AndroidBridge;

// The Android classes a headless device answers for: java.util.Locale (the default locale
// follows the run's system language, or the world setting "locale" such as "en_GB"),
// android.os.Build$VERSION (SDK_INT from the API level), and the current activity with its
// content resolver and android.provider.Settings$Secure for the device id (the world
// setting "android-id", else one derived from the bundle identifier).
class HeadlessJavaClasses {
 public:
  static void Install(AndroidBridge& bridge);

  // The Java locale text ("zh_CN") of a system language; empty for Unknown.
  static std::string LocaleOf(SystemLanguage language);
};

}  // namespace engine
