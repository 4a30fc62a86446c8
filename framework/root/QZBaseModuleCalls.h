#pragma once
#include <functional>

#include "framework/core/Callback.h"

namespace QZ::Base {

// The few module operations the framework and the game call by name: the parental lock and the
// parent centre's corner button. The modules live above both, so their library fills these in when
// it registers its types; until it does, the parent centre is absent (its calls do nothing) and the
// lock lets nobody through unless the configuration has switched it off.
class QZBaseModuleCalls {
 public:
  using ShowParentsLockCall = std::function<void(Callback<bool>, bool isSolidColor)>;

  static void InstallParentsLock(ShowParentsLockCall show, std::function<bool()> isKilled);
  static void InstallMyCenter(std::function<void()> show, std::function<void()> hide, std::function<void()> unload);

  // The lock over the screen (solid black or translucent); the callback hears once whether it was passed.
  static void ShowParentsLock(Callback<bool> callback, bool isSolidColor);
  // The configuration's kill switch of the lock.
  static bool IsParentsLockKilled();

  static void ShowMyCenter();
  static void HideMyCenter();
  static void UnloadMyCenter();
};

}  // namespace QZ::Base
