/*
 * Finds the settings proxies through the reflection helper, adopts the first and disposes the
 * rest, then passes the adopted proxy's change events on through its own OnSettingChanged. State
 * queries go straight to the proxy, with nothing cached here. The newest manager registers itself
 * in the world's service, which Instance reads.
 */
#include "framework/core/QZGameSettingsProxyManager.h"

#include "engine/loop/World.h"
#include "framework/core/QZBaseReflectionHelper.h"
#include "framework/logging/QZLogger.h"

namespace QZ::Base::GameSettings {
namespace {

struct Instances : engine::WorldService {
  QZGameSettingsProxyManager* instance = nullptr;
};

Instances* FindInstances() {
  engine::World* world = engine::World::TryCurrent();
  return world ? world->FindService<Instances>() : nullptr;
}

}  // namespace

QZGameSettingsProxyManager::QZGameSettingsProxyManager() {
  engine::World::Current().Service<Instances>().instance = this;
  auto proxies = QZBaseReflectionHelper::CreateNamedInstances<IQZGameSettingsProxy>();
  // With no proxy found the manager stays registered but relays nothing.
  if (proxies.empty()) return;
  proxy = proxies.front().instance;
  proxy->AddOnSettingChanged(IQZGameSettingsProxy::SettingChangedCallback(
      this, &QZGameSettingsProxyManager::RelaySettingChanged));
  QZLogger::Log(CLASS_NAME, "Selected settings proxy: " + proxies.front().className);
  if (proxies.size() < 2) return;
  QZLogger::LogError(CLASS_NAME, "More than 1 IQZGameSettingsProxy exists.");
  // With three proxies, those at index 1 and 2 are disposed; only index 0 was subscribed to.
  for (size_t i = 1; i < proxies.size(); ++i) proxies[i].instance->Dispose();
}

QZGameSettingsProxyManager::~QZGameSettingsProxyManager() {
  // The proxy may outlive this manager in other hands; it must not call back into a dead relay.
  if (proxy) {
    // Built from the same object and method as the subscription in the constructor; change both
    // together.
    proxy->RemoveOnSettingChanged(IQZGameSettingsProxy::SettingChangedCallback(
        this, &QZGameSettingsProxyManager::RelaySettingChanged));
  }
  Instances* instances = FindInstances();
  // A newer manager may have taken the slot already; its entry is left in place.
  if (instances && instances->instance == this) instances->instance = nullptr;
}

QZGameSettingsProxyManager* QZGameSettingsProxyManager::Instance() {
  Instances* instances = FindInstances();
  return instances ? instances->instance : nullptr;
}

bool QZGameSettingsProxyManager::GetSettingState(QZGameSettingsProxySetting setting) {
  return proxy && proxy->GetSettingState(setting);
}

void QZGameSettingsProxyManager::RelaySettingChanged(QZGameSettingsProxySetting setting, bool state) {
  OnSettingChanged.Invoke(setting, state);
}

}  // namespace QZ::Base::GameSettings
