/*
 * Routes parental lock and My Center requests to callbacks that other code installs in one
 * process-wide table. Requests made before installation are still answered: My Center calls do
 * nothing, and the lock falls back to the root's configuration.
 */
#include "framework/root/QZBaseModuleCalls.h"

#include "engine/core/Log.h"
#include "framework/root/QZBase.h"

namespace QZ::Base {

namespace {

// Process-wide like the type registrations that fill them in.
struct Installed {
  QZBaseModuleCalls::ShowParentsLockCall showParentsLock;
  std::function<bool()> isParentsLockKilled;
  std::function<void()> showMyCenter;
  std::function<void()> hideMyCenter;
  std::function<void()> unloadMyCenter;
};

// Built on first use, so an installer that runs during static initialisation already finds a
// constructed table.
Installed& Calls() {
  static Installed installed;
  return installed;
}

}  // namespace

void QZBaseModuleCalls::InstallParentsLock(ShowParentsLockCall show, std::function<bool()> isKilled) {
  Calls().showParentsLock = std::move(show);
  Calls().isParentsLockKilled = std::move(isKilled);
}

void QZBaseModuleCalls::InstallMyCenter(std::function<void()> show, std::function<void()> hide,
                                        std::function<void()> unload) {
  Calls().showMyCenter = std::move(show);
  Calls().hideMyCenter = std::move(hide);
  Calls().unloadMyCenter = std::move(unload);
}

bool QZBaseModuleCalls::IsParentsLockKilled() {
  // An installed check has the final say. Otherwise the configuration decides, and reading it
  // makes the root if there is none.
  if (Calls().isParentsLockKilled) return Calls().isParentsLockKilled();
  QZBase* root = QZBase::Instance();
  return root && root->RuntimeCoreData().baseInformationData.killParentsLock;
}

void QZBaseModuleCalls::ShowParentsLock(Callback<bool> callback, bool isSolidColor) {
  // An installed lock takes over the callback and gets the request even when the lock is killed;
  // that flag is consulted only below.
  if (Calls().showParentsLock) {
    Calls().showParentsLock(std::move(callback), isSolidColor);
    return;
  }
  if (IsParentsLockKilled()) {
    callback(true);
    return;
  }
  // A gate that is not there must not open.
  engine::Log::Warning("The parental lock is not installed; the request is refused.");
  callback(false);
}

void QZBaseModuleCalls::ShowMyCenter() {
  // Calling an empty std::function throws, hence the test.
  if (Calls().showMyCenter) Calls().showMyCenter();
}

void QZBaseModuleCalls::HideMyCenter() {
  if (Calls().hideMyCenter) Calls().hideMyCenter();
}

void QZBaseModuleCalls::UnloadMyCenter() {
  if (Calls().unloadMyCenter) Calls().unloadMyCenter();
}

}  // namespace QZ::Base
