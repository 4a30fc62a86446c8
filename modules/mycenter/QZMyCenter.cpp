/*
 * Runs the centre from load to unload and links its overlay, news page and two sub-services to the
 * event bus. LoadAndInitializeModule does the one-time wiring, then opens registrations, creates
 * the overlay and initializes the parts; UnloadMyCenter undoes the per-load half, so the module
 * can be loaded again. Stored handlers receive the bus events and pass them to the module's
 * methods while it is alive. _moduleLoaded gates showing, hiding and unloading, and
 * _isInBackground pairs the moves to the background and back.
 */
#include "modules/mycenter/QZMyCenter.h"

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/serial/Json.h"
#include "engine/serial/JsonUtility.h"
#include "framework/core/QZBaseEventAggregator.h"
#include "framework/core/events/OnAllServicesCanEnable.h"
#include "framework/core/events/OnAllServicesDisabled.h"
#include "framework/core/events/OnCustomSecondaryServiceInitialized.h"
#include "framework/core/events/OnModuleInitializedEvent.h"
#include "framework/core/events/OnModuleOnScreenEvent.h"
#include "framework/core/events/OnMyCenterDataReceivedEvent.h"
#include "framework/core/events/OnPrimaryServiceInitialized.h"
#include "framework/core/events/OnSecondaryServiceInitialized.h"
#include "framework/core/events/OnServiceClosed.h"
#include "framework/core/events/OnServiceOpened.h"
#include "framework/core/events/OnServiceRemovalRequested.h"
#include "framework/core/events/OnServicesCanLoad.h"
#include "framework/core/events/OnServicesCanUnload.h"
#include "framework/core/events/OnWebViewRequested.h"
#include "framework/language/QZBaseLanguageManager.h"
#include "framework/logging/QZLogger.h"
#include "framework/root/QZBase.h"
#include "modules/mycenter/QZMyCenterLogger.h"
#include "modules/mycenter/webview/QZMyCenterWebView.h"

namespace QZ::MyCenter {
namespace {

using namespace Base::EventAggregator;

// Holds the world's current module by a strong reference. InitializeOnce replaces it with the
// module being initialized, so Instance returns that one from then on.
struct Instances : engine::WorldService {
  std::shared_ptr<QZMyCenter> instance;
};

template <class E>
E& Bus() {
  return QZBaseEventAggregator::GetEvent<E>();
}

}  // namespace

// The three parts exist from construction, but their own Initialize waits until the overlay has
// loaded.
QZMyCenter::QZMyCenter()
    : _newsPage(std::make_unique<QZMyCenterNewsPage>()),
      _aboutUs(std::make_unique<QZMyCenterAboutUsSubService>()),
      _support(std::make_unique<QZMyCenterSupportSubService>()) {}

QZMyCenter::~QZMyCenter() {
  // A registry outliving its world has no bus to leave.
  if (!engine::World::TryCurrent()) return;
  UnsubscribeRegistrations();
  // The four handlers below are subscribed only in InitializeOnce, so a module that never got
  // there has none to remove.
  if (!_isInitialized) return;
  Bus<OnMyCenterDataReceivedEvent>().Unsubscribe(_dataHandler);
  Bus<OnServiceOpened>().Unsubscribe(_openedHandler);
  Bus<OnServiceClosed>().Unsubscribe(_closedHandler);
  Bus<OnWebViewRequested>().Unsubscribe(_webViewHandler);
}

// Creates the module on first use without loading it; LoadAndInitializeModule is a separate step.
QZMyCenter& QZMyCenter::Instance() {
  Instances& instances = engine::World::Current().Service<Instances>();
  if (!instances.instance) instances.instance = std::make_shared<QZMyCenter>();
  return *instances.instance;
}

void QZMyCenter::LoadAndInitializeModule() {
  if (!_isInitialized) InitializeOnce();
  if (_moduleLoaded) return;
  // Registrations open before the overlay and the parts initialize, so a service that announces
  // itself during those steps is already heard.
  SubscribeRegistrations();
  if (!LoadUI()) {
    // Without its overlay the centre stays unloaded, but the launch need not wait for it.
    UnsubscribeRegistrations();
    Bus<OnModuleInitializedEvent>().Publish(ModuleKey);
    return;
  }
  _newsPage->Initialize();
  _newsPage->OnUIToggled.Add(_onScreenPublisher);
  _aboutUs->Initialize();
  _support->Initialize();
  // Set before the two events below, so their listeners meet a module that counts as loaded.
  _moduleLoaded = true;
  Bus<OnModuleInitializedEvent>().Publish(ModuleKey);
  Bus<OnAllServicesCanEnable>().Publish();
}

void QZMyCenter::InitializeOnce() {
  // Requires the module to be owned by a shared_ptr; the weak references below depend on that too.
  engine::World::Current().Service<Instances>().instance = shared_from_this();
  Base::Language::QZBaseLanguageManager::Instance().LoadModuleLanguage(ModuleKey, nullptr);
  if (Base::QZBase* root = Base::QZBase::Instance()) {
    root->RuntimeCoreData().myCenterInformationData.apiVersion = QZMyCenterAPIVersion::APIVersion;
  }
  // Plain pointers into objects the module owns, used by IsModuleOnScreen to ask each for its
  // state.
  _subServices = {_aboutUs.get(), _support.get()};
  _isInitialized = true;
  QZMyCenterLogger::Log(CLASS_NAME, "Initialized.");

  // The module may be dropped by a registry of a later root; late notices must not reach it.
  std::weak_ptr<QZMyCenter> self = weak_from_this();
  _onScreenPublisher = [self] {
    if (auto module = self.lock()) module->SendOnModuleOnScreenEvent();
  };
  _dataHandler = [self](const std::string& json) {
    if (auto module = self.lock()) module->OnBackendDataReceived(json);
  };
  _openedHandler = [self](const std::string& id) {
    if (auto module = self.lock()) module->HandleServiceTriggered(id, true);
  };
  _closedHandler = [self](const std::string& id) {
    if (auto module = self.lock()) module->HandleServiceTriggered(id, false);
  };
  // Needs no module, so it captures nothing and has no lifetime check.
  _webViewHandler = [](const std::string& address) { Core::WebView::QZMyCenterWebView::OpenURL(address); };
  _primaryHandler = [self](const std::string& id, int order, engine::Button* button) {
    if (auto module = self.lock()) module->OnPrimaryServiceInitialized(id, order, button);
  };
  _secondaryHandler = [self](const std::string& id, int order, engine::RectTransform* content,
                             const std::function<void()>& onClick) {
    if (auto module = self.lock()) module->OnSecondaryServiceInitialized(id, order, content, onClick);
  };
  _customSecondaryHandler = [self](const std::string& id, int order, engine::Button* button) {
    if (auto module = self.lock()) module->OnCustomSecondaryServiceInitialized(id, order, button);
  };
  _removalHandler = [self](const std::string& id) {
    if (auto module = self.lock()) module->OnServiceRemovalRequested(id);
  };
  // These four stay subscribed across unloading and are removed only by the destructor, unlike the
  // registration handlers, which come and go with each load. The handlers are members because
  // Unsubscribe is given the same objects.
  Bus<OnMyCenterDataReceivedEvent>().Subscribe(_dataHandler);
  Bus<OnServiceOpened>().Subscribe(_openedHandler);
  Bus<OnServiceClosed>().Subscribe(_closedHandler);
  Bus<OnWebViewRequested>().Subscribe(_webViewHandler);
}

void QZMyCenter::SubscribeRegistrations() {
  // The event types are qualified because inside the class the plain names find the member
  // functions of the same name.
  Bus<Base::EventAggregator::OnPrimaryServiceInitialized>().Subscribe(_primaryHandler);
  Bus<Base::EventAggregator::OnSecondaryServiceInitialized>().Subscribe(_secondaryHandler);
  Bus<Base::EventAggregator::OnCustomSecondaryServiceInitialized>().Subscribe(_customSecondaryHandler);
  Bus<Base::EventAggregator::OnServiceRemovalRequested>().Subscribe(_removalHandler);
}

void QZMyCenter::UnsubscribeRegistrations() {
  // The handlers are empty until InitializeOnce has run, so there is nothing to remove before
  // that.
  if (!_primaryHandler) return;
  Bus<Base::EventAggregator::OnPrimaryServiceInitialized>().Unsubscribe(_primaryHandler);
  Bus<Base::EventAggregator::OnSecondaryServiceInitialized>().Unsubscribe(_secondaryHandler);
  Bus<Base::EventAggregator::OnCustomSecondaryServiceInitialized>().Unsubscribe(_customSecondaryHandler);
  Bus<Base::EventAggregator::OnServiceRemovalRequested>().Unsubscribe(_removalHandler);
}

bool QZMyCenter::LoadUI() {
  engine::SceneObject* prototype = engine::Resources::Get().LoadTemplate(UIResourcePath);
  engine::SceneObject* object = prototype ? engine::Instantiate(prototype) : nullptr;
  Core::UI::QZMyCenterUI* ui = object ? object->GetComponent<Core::UI::QZMyCenterUI>() : nullptr;
  if (!ui) {
    QZMyCenterLogger::LogError(CLASS_NAME, "The overlay template " + UIResourcePath + " is missing.");
    // The template may exist and lack the component; the copy just made is then destroyed.
    if (object) engine::Object::Destroy(object);
    return false;
  }
  // Stored before Initialize, so registrations arriving during it find the overlay. A toggle
  // reported in that time still says off screen on a first load, because _moduleLoaded is false.
  _ui = ui;
  ui->OnUIToggled.Add(_onScreenPublisher);
  ui->Initialize();
  return true;
}

// On screen means that the overlay, a sub-service page or the news page shows; an unloaded module
// never does.
bool QZMyCenter::IsModuleOnScreen() {
  if (!_moduleLoaded) return false;
  if (Core::UI::QZMyCenterUI* ui = _ui.Get(); ui && ui->IsShowing()) return true;
  for (const IQZMyCenterSubService* service : _subServices) {
    if (service->IsShowing()) return true;
  }
  return _newsPage->IsOnScreen();
}

// Undoes only an earlier TryMoveModuleToBackground. If the overlay is missing or already showing,
// it returns false and leaves _isInBackground set.
bool QZMyCenter::TryMoveModuleToScreen() {
  if (!_isInBackground || !TryToggleFullScreenOverlay(true)) return false;
  _isInBackground = false;
  ShowMyCenterInstantly();
  SendOnModuleOnScreenEvent();
  return true;
}

// Works only while the overlay shows. If a service has already hidden it, the call returns false,
// the flag stays false and no event goes out.
bool QZMyCenter::TryMoveModuleToBackground() {
  if (_isInBackground || !TryToggleFullScreenOverlay(false)) return false;
  _isInBackground = true;
  HideMyCenterInstantly();
  SendOnModuleOnScreenEvent();
  return true;
}

// Requests before the news page is initialized are dropped, not remembered.
void QZMyCenter::ToggleNewsPage(bool show, bool instantly) {
  if (!_newsPage->IsInitialized()) return;
  if (show) _newsPage->TryShowNewsPage(instantly);
  else _newsPage->TryHideNewsPage(instantly);
}

void QZMyCenter::ShowMyCenter() {
  if (!_moduleLoaded) return;
  if (Core::UI::QZMyCenterUI* ui = _ui.Get()) ui->ToggleSettingsButton(true, false);
  ToggleNewsPage(true, false);
}

void QZMyCenter::HideMyCenter() {
  if (!_moduleLoaded) return;
  if (Core::UI::QZMyCenterUI* ui = _ui.Get()) ui->ToggleSettingsButton(false, false);
  ToggleNewsPage(false, false);
}

void QZMyCenter::ShowMyCenterInstantly() {
  if (!_moduleLoaded) return;
  if (Core::UI::QZMyCenterUI* ui = _ui.Get()) ui->ToggleSettingsButton(true, true);
  ToggleNewsPage(true, true);
}

void QZMyCenter::HideMyCenterInstantly() {
  if (!_moduleLoaded) return;
  if (Core::UI::QZMyCenterUI* ui = _ui.Get()) ui->ToggleSettingsButton(false, true);
  ToggleNewsPage(false, true);
}

void QZMyCenter::UnloadMyCenter() {
  if (!_moduleLoaded) return;
  // Cleared first, so on-screen notices sent during the steps below report false and a nested call
  // returns at once.
  _moduleLoaded = false;
  // Closed before the services are told to stop, so what they register or remove in response no
  // longer reaches the overlay.
  UnsubscribeRegistrations();
  Bus<OnAllServicesDisabled>().Publish();
  TryToggleFullScreenOverlay(false);
  // Detached before Dispose, so a toggle during disposal sends no on-screen event.
  _newsPage->OnUIToggled.Remove(_onScreenPublisher);
  _newsPage->Dispose();
  if (Core::UI::QZMyCenterUI* ui = _ui.Get()) {
    ui->OnUIToggled.Remove(_onScreenPublisher);
    ui->Dispose();
  }
  // The overlay belongs to the start screen's scene and goes with it.
  _ui = nullptr;
  // The next load starts in the foreground again.
  _isInBackground = false;
}

void QZMyCenter::SendOnModuleOnScreenEvent() { Bus<OnModuleOnScreenEvent>().Publish(ModuleKey, IsModuleOnScreen()); }

// Returns true only for a real change. Asking for the state the overlay already has, or having no
// overlay, publishes nothing, so load and unload notices are not repeated. The overlay switches
// before the event goes out, so listeners see the new state.
bool QZMyCenter::TryToggleFullScreenOverlay(bool enable) {
  Core::UI::QZMyCenterUI* ui = _ui.Get();
  if (!ui || ui->IsShowing() == enable) return false;
  if (enable) {
    ui->ShowFullScreenOverlay();
    Bus<OnServicesCanLoad>().Publish();
  } else {
    ui->HideFullScreenOverlay();
    Bus<OnServicesCanUnload>().Publish();
  }
  return true;
}

void QZMyCenter::HandleServiceTriggered(const std::string& serviceID, bool serviceEnabled) {
  // The overlay gives way to an open service: opening passes false and hides it, closing passes
  // true and shows it. The result is ignored, so the log line is written even when nothing
  // changed.
  TryToggleFullScreenOverlay(!serviceEnabled);
  QZLogger::Log(serviceID + (serviceEnabled ? " is on screen." : " is off screen."));
}

void QZMyCenter::OnBackendDataReceived(const std::string& json) {
  QZMyCenterLogger::Log(CLASS_NAME, "Backend data received");
  // Checked whole before anything is handed on, so a broken reply changes nothing.
  engine::JsonParseResult parsed = engine::ParseJson(json);
  std::string failure;
  // The checks run from outermost to innermost, as a member can be looked up only in a parsed
  // object. For example, {"newsPageData": []} parses but stops at the third check, because an
  // array is not an object.
  if (!parsed.ok) failure = parsed.error;
  else if (!parsed.value.is_object()) failure = "the data is not an object";
  else if (!parsed.value.contains("newsPageData") || !parsed.value["newsPageData"].is_object())
    failure = "newsPageData is missing";
  std::optional<QZMyCenterData> data;
  if (failure.empty()) {
    std::string error;
    // Valid JSON can still fail to convert into the typed data; an empty error text then gets a
    // general message.
    data = engine::JsonUtility::FromJson<QZMyCenterData>(json, &error);
    if (!data) failure = error.empty() ? "unreadable data" : error;
  }
  if (!failure.empty()) {
    QZMyCenterLogger::LogError(CLASS_NAME, "Failed to parse Backend data. " + failure);
    return;
  }
  _aboutUs->ApplyBackendData(data->aboutData);
  _support->ApplyBackendData(data->supportData);
  _newsPage->ApplyBackendData(data->newsPageData);
}

void QZMyCenter::OnPrimaryServiceInitialized(const std::string& id, int order, engine::Button* button) {
  // Without an overlay the registration is dropped, not queued; the three handlers below do the
  // same.
  if (Core::UI::QZMyCenterUI* ui = _ui.Get()) ui->AddPrimaryService(id, order, button);
}

void QZMyCenter::OnSecondaryServiceInitialized(const std::string& id, int order, engine::RectTransform* content,
                                               const std::function<void()>& onClick) {
  if (Core::UI::QZMyCenterUI* ui = _ui.Get()) ui->AddSecondaryService(id, order, content, onClick);
}

void QZMyCenter::OnCustomSecondaryServiceInitialized(const std::string& id, int order, engine::Button* button) {
  if (Core::UI::QZMyCenterUI* ui = _ui.Get()) ui->AddCustomSecondaryService(id, order, button);
}

void QZMyCenter::OnServiceRemovalRequested(const std::string& id) {
  if (Core::UI::QZMyCenterUI* ui = _ui.Get()) ui->RemoveServiceObject(id);
}

}  // namespace QZ::MyCenter
