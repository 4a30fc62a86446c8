#pragma once

namespace QZ::Base {

struct QZBaseRuntimeCoreData;

// The root as the folders below it see it: the run's configuration and whether a module covers
// the screen. The root lives above them (framework/root) and installs how it is reached, so asking
// here makes the root on first use exactly as asking the root itself would.
class QZBaseRoot {
 public:
  struct Access {
    QZBaseRuntimeCoreData& (*runtimeCoreData)() = nullptr;
    bool (*isOnScreen)() = nullptr;
    void (*ensure)() = nullptr;
  };
  static void Install(const Access& access);

  // Makes the root if there is none yet.
  static void Ensure();
  static QZBaseRuntimeCoreData& RuntimeCoreData();
  // False when there is no root.
  static bool IsOnScreen();
};

}  // namespace QZ::Base
