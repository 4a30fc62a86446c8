/*
 * Answers questions about the device and the kind of run. The Android ID is read through Java in a
 * chain from activity to content resolver to secure settings, and the first step to fail ends the
 * chain with its own error. The platform and the test mode are asked anew on each call.
 */
#include "modules/analytics/QZAnalyticsHelper.h"

#include "engine/platform/Application.h"
#include "engine/platform/JavaClass.h"
#include "engine/platform/JavaObject.h"
#include "framework/diagnostics/QZBaseTestMode.h"

namespace QZ::Analytics {

engine::JavaResult<std::string> QZAnalyticsHelper::GetDeviceID() {
  // The handles release their Java objects when they go, on every path out.
  engine::JavaResult<engine::JavaObject> activity = engine::JavaObject::CurrentActivity();
  if (!activity) return engine::JavaResult<std::string>::Failure(activity.error);
  engine::JavaResult<engine::JavaObject> resolver = activity.value.Call<engine::JavaObject>("getContentResolver");
  if (!resolver) return engine::JavaResult<std::string>::Failure(resolver.error);
  // The dollar sign is Java's binary name form for the class Secure nested in Settings.
  const engine::JavaClass secure("android.provider.Settings$Secure");
  // This result is passed on as it is, so callers must check for failure before they use the
  // value.
  return secure.CallStatic<std::string>("getString", resolver.value, "android_id");
}

bool QZAnalyticsHelper::IsEditor() {
  const engine::RuntimePlatform platform = engine::Application::platform();
  return platform == engine::RuntimePlatform::LinuxEditor || platform == engine::RuntimePlatform::WindowsEditor ||
         platform == engine::RuntimePlatform::OSXEditor;
}

bool QZAnalyticsHelper::IsTestModeOn() {
  const auto* testMode = Base::TestMode::QZBaseTestMode::ExistingInstance();
  return testMode && testMode->IsEnabled();
}

}  // namespace QZ::Analytics
