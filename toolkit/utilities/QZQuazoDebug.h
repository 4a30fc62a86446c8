#pragma once

namespace QZCommon {

// The static switch of the in-game debug console.
class QZQuazoDebug {
 public:
  static constexpr const char* kObjectName = "BrenvaleDebugConsole";
  static bool IsDebugEnabled();
  static void EnableDebugging();
  static void DisableDebugging();
};

}  // namespace QZCommon
