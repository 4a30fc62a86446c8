#include "modules/updater/QZUpdaterProxy.h"

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/loop/World.h"
#include "engine/scene/ObjectFinder.h"
#include "framework/root/QZBase.h"
#include "framework/core/QZBaseEventAggregator.h"
#include "framework/core/events/OnModuleInitializedEvent.h"
#include "framework/core/events/OnModuleOnScreenEvent.h"
#include "framework/core/events/OnUpdaterReceiveDataEvent.h"
#include "modules/updater/IQZUpdaterAlerter.h"

namespace QZ::Updater {
namespace {

using QZ::Base::EventAggregator::OnModuleInitializedEvent;
using QZ::Base::EventAggregator::OnModuleOnScreenEvent;
using QZ::Base::EventAggregator::OnUpdaterReceiveDataEvent;
using QZ::Base::EventAggregator::QZBaseEventAggregator;

}  // namespace

QZUpdaterProxy::~QZUpdaterProxy() {
  // A registry outliving its world has no bus to leave.
  if (!subscribed || !engine::World::TryCurrent()) return;
  QZBaseEventAggregator::GetEvent<OnModuleOnScreenEvent>().Unsubscribe({this, &QZUpdaterProxy::HandleOnModuleOnScreen});
}

void QZUpdaterProxy::LoadAndInitializeModule() {
  if (!updater) CreateUpdater();
  QZBaseEventAggregator::GetEvent<OnModuleInitializedEvent>().Publish(ModuleKey);
}

void QZUpdaterProxy::CreateUpdater() {
  // A root made again in the same run brings a new registry; it takes over the updater already there.
  engine::SceneObject* object = engine::ObjectFinder::Find(ModuleKey);
  QZUpdater* existing = object ? object->GetComponent<QZUpdater>() : nullptr;
  QZUpdater* created = existing;
  if (!created) {
    object = engine::SceneObject::Create(ModuleKey);
    engine::World::Current().DontDestroyOnLoad(object);
    created = object->AddComponent<QZUpdater>();
    created->alertController.nativeAlerter = std::make_shared<QZUpdaterNativeAlerter>(ModuleKey);
    created->alertController.Initialize();
    // Bound to the component, so the bus skips it once the updater is gone.
    QZBaseEventAggregator::GetEvent<OnUpdaterReceiveDataEvent>().Subscribe({created, &QZUpdater::OnDataReceived});
  }
  updater = created;
  // The updater may outlive this proxy; the guard keeps a late notice from reaching it.
  const std::weak_ptr<int> guard = alive_;
  created->OnAlertPending.Add({created, [this, guard] {
                                 if (!guard.expired()) TryShowPendingAlert();
                               }});
  if (!subscribed) {
    QZBaseEventAggregator::GetEvent<OnModuleOnScreenEvent>().Subscribe({this, &QZUpdaterProxy::HandleOnModuleOnScreen});
    subscribed = true;
  }
}

void QZUpdaterProxy::TryShowPendingAlert() {
  QZUpdater* shown = updater.Get();
  if (!shown || !shown->IsAlertPending() || QZ::Base::QZBase::IsOnScreen()) return;
  shown->ShowAlert();
}

void QZUpdaterProxy::HandleOnModuleOnScreen(const std::string&, bool isOnScreen) {
  if (!isOnScreen) TryShowPendingAlert();
}

}  // namespace QZ::Updater
