#include "framework/core/QZBase.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "framework/core/QZBaseAppGroupManager.h"
#include "framework/diagnostics/QZLogger.h"

namespace QZ::Base {

QZBase* QZBase::Instance() {
  engine::World& world = engine::World::Current();
  Instances& instances = world.Service<Instances>();
  if (QZBase* live = instances.instance.Get()) return live;
  engine::SceneObject* object = engine::SceneObject::Create(baseName);
  instances.creating = true;
  QZBase* root = object->AddComponent<QZBase>();
  instances.creating = false;
  // Stored before initialising: the services made during initialisation ask for the root.
  instances.instance = root;
  root->Initialize();
  world.DontDestroyOnLoad(object);
  return root;
}

QZBase* QZBase::ExistingInstance() {
  engine::World* world = engine::World::TryCurrent();
  Instances* instances = world ? world->FindService<Instances>() : nullptr;
  return instances ? instances->instance.Get() : nullptr;
}

void QZBase::LogMessage(const std::string& message) const { QZLogger::Log(LogTag, message); }

void QZBase::Awake() {
  // Inside a scene build Awake comes only at the build's end, after Instance stored this root.
  const Instances& instances = engine::World::Current().Service<Instances>();
  if (instances.creating || instances.instance.Get() == this) return;
  // Only Instance makes the root; any other QZBase (a second root, or one placed in a scene) goes.
  engine::Log::Warning("QZBase is made only through QZBase::Instance; the one added to \"" +
                       GetSceneObject()->Name() + "\" removes itself.");
  engine::Object::Destroy(this);
}

void QZBase::OnDestroy() {
  engine::World* world = engine::World::TryCurrent();
  Instances* instances = world ? world->FindService<Instances>() : nullptr;
  if (instances && instances->instance.Get() == this) instances->instance = nullptr;
}

// The order matters: the configuration comes first because every later service reads it through
// Instance. Console commands go before it; test mode goes between the app group and the proxy
// managers; the module registry and the data fetcher's callbacks follow the managers.
void QZBase::Initialize() {
  LogMessage("Initializing!");
  ReadRuntimeConfiguration();
  InitializeAppGroup();
  CreateProxyManagers();
  LogMessage("Initialization complete.");
}

void QZBase::ReadRuntimeConfiguration() {
  baseData = std::make_unique<QZBaseData>();
  runtimeCoreData = baseData->GetRuntimeCoreData();
}

void QZBase::InitializeAppGroup() { QZBaseAppGroupManager::Instance().Initialize(); }

void QZBase::CreateProxyManagers() {
  gameSettingsProxyManager = std::make_unique<GameSettings::QZGameSettingsProxyManager>();
  promotionProxyManager = std::make_unique<Promotion::QZPromotionProxyManager>();
}

}  // namespace QZ::Base
