/*
 * Keeps two on/off switches in memory, loaded from the stored settings at construction, and
 * announces changes to listeners. Reads come from the fields alone, so a value stored by other
 * code shows up only once it is passed to DoOnSettingChanged. The latest instance is registered in
 * a per-world service, and both Dispose and the destructor withdraw it.
 */
#include "framework/core/QZGameSettingsProxy.h"

#include "engine/loop/World.h"
#include "engine/platform/StoredSettings.h"

namespace QZ::Base::GameSettings {
namespace {

struct Instances : engine::WorldService {
  QZGameSettingsProxy* instance = nullptr;
};

// Clears the registration only while it still belongs to this proxy, so an older one going away
// does not unseat a newer one. A missing world or service is tolerated, as the destructor may run
// that late.
void ClearInstance(const QZGameSettingsProxy* proxy) {
  engine::World* world = engine::World::TryCurrent();
  Instances* instances = world ? world->FindService<Instances>() : nullptr;
  if (instances && instances->instance == proxy) instances->instance = nullptr;
}

}  // namespace

QZGameSettingsProxy::QZGameSettingsProxy()
    : sfx_(ReadStoredState(QZGameSettingsProxySetting::SFX)),
      music_(ReadStoredState(QZGameSettingsProxySetting::Music)) {
  engine::World::Current().Service<Instances>().instance = this;
}

QZGameSettingsProxy::~QZGameSettingsProxy() { ClearInstance(this); }

QZGameSettingsProxy* QZGameSettingsProxy::Instance() {
  engine::World* world = engine::World::TryCurrent();
  Instances* instances = world ? world->FindService<Instances>() : nullptr;
  return instances ? instances->instance : nullptr;
}

void QZGameSettingsProxy::AddOnSettingChanged(SettingChangedCallback callback) {
  onSettingChanged_.Add(std::move(callback));
}

void QZGameSettingsProxy::RemoveOnSettingChanged(const SettingChangedCallback& callback) {
  onSettingChanged_.Remove(callback);
}

void QZGameSettingsProxy::Dispose() { ClearInstance(this); }

bool QZGameSettingsProxy::GetSettingState(QZGameSettingsProxySetting setting) { return StateOf(setting); }

void QZGameSettingsProxy::SetSettingState(QZGameSettingsProxySetting setting, bool state) {
  // Field and store are updated before the listeners run, so one that asks back gets the new
  // state. Setting the same state again still notifies.
  StateOf(setting) = state;
  engine::StoredSettings::SetInt(StoredKey(setting), state ? 1 : 0);
  onSettingChanged_.Invoke(setting, state);
}

void QZGameSettingsProxy::DoOnSettingChanged(QZGameSettingsProxySetting setting, bool state) {
  StateOf(setting) = state;
  onSettingChanged_.Invoke(setting, state);
}

std::string QZGameSettingsProxy::StoredKey(QZGameSettingsProxySetting setting) {
  return StoredKeyPrefix + (setting == QZGameSettingsProxySetting::SFX ? "SFX" : "Music");
}

bool QZGameSettingsProxy::ReadStoredState(QZGameSettingsProxySetting setting) {
  // Only exactly 1 counts as on: a missing key takes the default 1 and reads on, a stored 0 or 2
  // reads off.
  return engine::StoredSettings::GetInt(StoredKey(setting), 1) == 1;
}

bool& QZGameSettingsProxy::StateOf(QZGameSettingsProxySetting setting) {
  return setting == QZGameSettingsProxySetting::SFX ? sfx_ : music_;
}

}  // namespace QZ::Base::GameSettings
