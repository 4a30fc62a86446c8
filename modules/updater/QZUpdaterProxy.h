#pragma once
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "framework/core/IQZBaseModuleProxy.h"
#include "modules/updater/QZUpdater.h"

namespace QZ::Updater {

// The update-alert module's entry in the module registry. Its first load creates the persistent
// "QZUpdater" object with the updater, the engine's native alert for its controller, and feeds it the
// fetched update data; a pending alert shows as soon as no module covers the screen.
class QZUpdaterProxy : public QZ::Base::IQZBaseModuleProxy {
 public:
  inline static const std::string ModuleKey = "QZUpdater";

  ~QZUpdaterProxy() override;

  void LoadAndInitializeModule() override;
  std::string GetModuleKey() override { return ModuleKey; }
  bool IsModuleOnScreen() override { return false; }
  bool IsModuleInTheBackground() override { return false; }
  bool TryMoveModuleToScreen() override { return false; }
  bool TryMoveModuleToBackground() override { return false; }

  QZUpdater* Updater() const { return updater.Get(); }

 private:
  void CreateUpdater();
  void TryShowPendingAlert();
  void HandleOnModuleOnScreen(const std::string& key, bool isOnScreen);

  engine::Ref<QZUpdater> updater;
  bool subscribed = false;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace QZ::Updater
