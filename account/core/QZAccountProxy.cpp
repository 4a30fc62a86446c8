/*
 * Brings up the account module's root object and connects it to the rest of the program through
 * the event bus. Loading ends in OnModuleInitialized, which announces the module and then handles
 * the account data at once or waits for it. The arrival of the data decides whether a button is
 * published, and the screen events are subscribed to only together with that button. Two flags
 * keep the button and the subscriptions from doubling, and a weak guard in every callback handed
 * out stops calls that come after the proxy's end.
 */
#include "account/core/QZAccountProxy.h"

#include "account/core/QZAccount.h"
#include "account/core/QZAccountHelper.h"
#include "account/core/QZAccountLogger.h"
#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/ObjectFinder.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/QZBaseEventAggregator.h"
#include "framework/core/events/OnAllServicesDisabled.h"
#include "framework/core/events/OnModuleInitializedEvent.h"
#include "framework/core/events/OnModuleScreenDeniedEvent.h"
#include "framework/core/events/OnModuleScreenGrantedEvent.h"
#include "framework/core/events/OnModuleScreenRequestEvent.h"
#include "framework/core/events/OnSecondaryServiceInitialized.h"

namespace QZ::Account {
namespace {

using namespace Base::EventAggregator;

template <class E>
E& Bus() {
  return QZBaseEventAggregator::GetEvent<E>();
}

}  // namespace

// The handlers are built once and kept as members because the same objects are needed again to
// remove them. Each holds a weak reference to `alive`, the last member and so the first destroyed;
// once it has expired, a late call returns without touching the proxy.
QZAccountProxy::QZAccountProxy() {
  const std::weak_ptr<int> guard = alive;
  statusHandler = [this, guard](DataStatusType status) {
    if (!guard.expired()) DataManager_OnDataStatusChanged(status);
  };
  grantedHandler = [this, guard](const std::string& key) {
    if (!guard.expired()) HandleOnModuleScreenGrantedEvent(key);
  };
  deniedHandler = [this, guard](const std::string& key) {
    if (!guard.expired()) HandleOnModuleScreenDeniedEvent(key);
  };
  disabledHandler = [this, guard] {
    if (!guard.expired()) HandleOnAllServicesDisabled();
  };
}

// Without a current world there is nothing left to unhook from, and asking for the bus or the root
// is avoided.
QZAccountProxy::~QZAccountProxy() {
  if (!engine::World::TryCurrent()) return;
  if (subscribedToServiceEvents) HandleOnAllServicesDisabled();
  if (QZAccount* root = QZAccount::Instance()) root->DataManager().OnDataStatusChanged.Remove(statusHandler);
}

// Takes the first root it can get: an initialised one is merely announced again, then comes an
// existing instance, then a scene object of the right name, and last a new copy of the template.
void QZAccountProxy::LoadAndInitializeModule() {
  if (QZAccount::IsInitialized()) {
    OnModuleInitialized();
    return;
  }
  QZAccount* root = QZAccount::Instance();
  if (!root) {
    // A root made by an earlier registry of this run is taken over.
    engine::SceneObject* object = engine::ObjectFinder::Find(AccountObjectName);
    root = object ? object->GetComponent<QZAccount>() : nullptr;
  }
  if (!root) {
    engine::SceneObject* prototype = engine::Resources::Get().LoadTemplate(AccountObjectName);
    engine::SceneObject* object = prototype ? engine::Instantiate(prototype) : nullptr;
    root = object ? object->GetComponent<QZAccount>() : nullptr;
    if (!root) {
      QZAccountLogger::LogError(AccountObjectName, "The module template " + AccountObjectName + " is missing.");
      if (object) engine::Object::Destroy(object);
      // The launch need not wait for a module that cannot load.
      Bus<OnModuleInitializedEvent>().Publish(accountServiceID);
      return;
    }
    // Reached only for a root created just now; the mark keeps it through scene changes.
    engine::World::Current().DontDestroyOnLoad(object);
  }
  // Set before the root has finished, so IsModuleOnScreen already asks QZAccount while
  // initialisation is under way.
  isInitialized = true;
  const std::weak_ptr<int> guard = alive;
  root->Initialize([this, guard] {
    if (!guard.expired()) OnModuleInitialized();
  });
}

void QZAccountProxy::OnModuleInitialized() {
  isInitialized = true;
  Bus<OnModuleInitializedEvent>().Publish(accountServiceID);
  QZAccount* root = QZAccount::Instance();
  if (!root) return;
  QZAccountDataManager& data = root->DataManager();
  // The data may have arrived before the module was announced. It is then handled directly, as
  // there is no arrival left to wait for.
  if (data.DataStatus() == DataStatusType::Received) {
    DataManager_OnDataStatusChanged(DataStatusType::Received);
    return;
  }
  // Removing first leaves a single registration when a repeated load comes through here again.
  data.OnDataStatusChanged.Remove(statusHandler);
  data.OnDataStatusChanged.Add(statusHandler);
}

void QZAccountProxy::DataManager_OnDataStatusChanged(DataStatusType status) {
  if (status != DataStatusType::Received) return;
  const bool inChina = QZAccount::IsLocationInChina();
  if (!inChina) {
    QZAccountLogger::Log(AccountObjectName, "Location is NOT China. QZAccount.Instance.IsLocationInChina : False");
    return;
  }
  QZAccountLogger::Log(AccountObjectName, "Location is china. QZAccount.Instance.IsLocationInChina : True");
  // A re-fetch that arrives again finds the entry already in the centre.
  if (registeredInMyCenter) return;
  engine::SceneObject* prototype = engine::Resources::Get().LoadTemplate(accountButtonPrefabPath);
  engine::SceneObject* button = prototype ? engine::Instantiate(prototype) : nullptr;
  // A template whose transform is not a RectTransform counts as missing, and the copy made from it
  // is destroyed below.
  accountButtonForMyCenterRect = button ? dynamic_cast<engine::RectTransform*>(button->GetTransform()) : nullptr;
  if (!accountButtonForMyCenterRect) {
    QZAccountLogger::LogError(AccountObjectName, "The button template " + accountButtonPrefabPath + " is missing.");
    if (button) engine::Object::Destroy(button);
    return;
  }
  // Subscribing and setting the flag both come before the publish. A grant or a shutdown raised
  // while the publish runs is then heard, and a shutdown's reset of the flag is not overwritten
  // afterwards.
  SubscribeServiceEvents();
  registeredInMyCenter = true;
  const std::weak_ptr<int> guard = alive;
  Bus<OnSecondaryServiceInitialized>().Publish(accountServiceID, accountOrder, accountButtonForMyCenterRect,
                                                [this, guard] {
                                                  if (!guard.expired()) HandleOnOpenModuleButtonTapped();
                                                });
  // The pointer served only to hand the button over; keeping it would risk a dangling pointer once
  // the button is destroyed elsewhere.
  accountButtonForMyCenterRect = nullptr;
}

void QZAccountProxy::SubscribeServiceEvents() {
  Bus<OnAllServicesDisabled>().Subscribe(disabledHandler);
  Bus<OnModuleScreenGrantedEvent>().Subscribe(grantedHandler);
  Bus<OnModuleScreenDeniedEvent>().Subscribe(deniedHandler);
  subscribedToServiceEvents = true;
}

bool QZAccountProxy::IsModuleOnScreen() { return isInitialized && QZAccount::IsOnScreen(); }

// Both moves only record the state and report success; no screen is opened or closed here.
bool QZAccountProxy::TryMoveModuleToScreen() {
  isInBackground = false;
  return true;
}

bool QZAccountProxy::TryMoveModuleToBackground() {
  isInBackground = true;
  return true;
}

void QZAccountProxy::HandleOnOpenModuleButtonTapped() {
  // Recorded before the request, because the grant may open the module while the publish is still
  // running.
  QZAccountHelper::SetSignUpStartPointFrom("MyCenterScreen");
  Bus<OnModuleScreenRequestEvent>().Publish(accountServiceID);
}

void QZAccountProxy::HandleOnModuleScreenGrantedEvent(const std::string& moduleKey) {
  // The event carries a module key, so grants meant for other modules are passed over.
  if (moduleKey != accountServiceID) return;
  isInBackground = false;
  if (QZAccount* root = QZAccount::Instance()) root->OpenAccountModule();
}

void QZAccountProxy::HandleOnModuleScreenDeniedEvent(const std::string& moduleKey) {
  if (moduleKey != accountServiceID) return;
  QZAccountLogger::Log(AccountObjectName, "OnTryCloseAccount is called");
}

// Also run by the destructor. Unsubscribing matters for the next registration too, which
// subscribes again and would otherwise have each event handled twice.
void QZAccountProxy::HandleOnAllServicesDisabled() {
  Bus<OnAllServicesDisabled>().Unsubscribe(disabledHandler);
  Bus<OnModuleScreenGrantedEvent>().Unsubscribe(grantedHandler);
  Bus<OnModuleScreenDeniedEvent>().Unsubscribe(deniedHandler);
  subscribedToServiceEvents = false;
  // The centre dropped its entries: the next arrival of the data brings the button again.
  registeredInMyCenter = false;
}

}  // namespace QZ::Account
