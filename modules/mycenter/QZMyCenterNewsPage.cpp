/*
 * Runs the news button and follows the web page it opens. Initialize makes the button and
 * subscribes to the web view events, and Dispose takes both away, while the data manager survives
 * so that a later load can reuse its data and images. A tap goes through the parental lock; if
 * passed, the page address is published as a web view request. _isOnScreen covers the whole
 * stretch from the tap to a failed lock or the closing of that page.
 */
#include "modules/mycenter/QZMyCenterNewsPage.h"

#include "engine/assets/Resources.h"
#include "engine/loop/World.h"
#include "engine/platform/Application.h"
#include "engine/scene/Instantiate.h"
#include "framework/core/QZBaseEventAggregator.h"
#include "framework/core/events/OnWebViewClosed.h"
#include "framework/core/events/OnWebViewRequested.h"
#include "framework/core/events/OnWebViewShown.h"
#include "framework/root/QZBase.h"
#include "modules/mycenter/QZMyCenterLogger.h"
#include "modules/parentslock/QZParentsLockManager.h"

namespace QZ::MyCenter {

using Base::EventAggregator::QZBaseEventAggregator;
using Core::NewsPage::NewsPageUI;

namespace {
// Data returns a reference, so its fallback must outlive the call. It describes a page that is not
// enabled and has no address.
const QZMyCenterNewsPageData kNoData;
}

QZMyCenterNewsPage::~QZMyCenterNewsPage() {
  *_alive = false;
  // Dispose needs the event bus and the scene, hence the test for a world; if the centre has
  // already unloaded, it returns at once.
  if (engine::World::TryCurrent()) Dispose();
}

bool QZMyCenterNewsPage::IsNewsPageEnabled() {
  return engine::Application::platform() != engine::RuntimePlatform::IPhonePlayer;
}

const QZMyCenterNewsPageData& QZMyCenterNewsPage::Data() const {
  return _dataManager ? _dataManager->Data() : kNoData;
}

void QZMyCenterNewsPage::Initialize() {
  // A second call before Dispose changes nothing. _subscribed is set only at the very end, so a
  // load that failed on the template can be tried again.
  if (!IsNewsPageEnabled() || _subscribed) return;
  engine::SceneObject* prototype = engine::Resources::Get().LoadTemplate(TemplatePath);
  engine::SceneObject* object = prototype ? engine::Instantiate(prototype) : nullptr;
  NewsPageUI* ui = object ? object->GetComponent<NewsPageUI>() : nullptr;
  if (!ui) {
    QZMyCenterLogger::LogError("QZMyCenterNewsPage", "The template " + TemplatePath + " is missing.");
    if (object) engine::Object::Destroy(object);
    return;
  }
  _newsPageUI = ui;
  // Added before ui->Initialize, so the handler is already in place for whatever that call sets
  // off.
  ui->OnNewsPageEnter.Add({ui, [alive = std::weak_ptr<bool>(_alive), this] {
                             if (!alive.expired()) OnNewsPageEnter();
                           }});
  ui->Initialize();
  _newsPageWebView = std::make_unique<Core::NewsPage::NewsPageWebView>();
  _newsPageWebView->ToggleNewsPageWebViewEventSubscription(true);

  // The data manager is made once and its listener added once; adding it at every load would run
  // the handler several times for each arrival.
  if (!_isInitialized) {
    _dataManager = std::make_unique<Core::NewsPage::NewsPageDataManager>();
    _dataManager->OnNewsPageIconAndPromptIconLoaded.Add(
        [alive = std::weak_ptr<bool>(_alive), this](const NewsPageUI::Bytes& icon, const NewsPageUI::Bytes& prompt) {
          if (!alive.expired()) OnNewsPageIconAndPromptIconLoaded(icon, prompt);
        });
    _dataManager->Initialize();
    _isInitialized = true;
  } else {
    // The new button takes the images a former load already has.
    _dataManager->LoadNewsPageIconAndPromptIconFromCache();
  }
  _shownHandler = {this, &QZMyCenterNewsPage::OnWebViewShown};
  _closedHandler = {this, &QZMyCenterNewsPage::OnWebViewClosed};
  QZBaseEventAggregator::GetEvent<Base::EventAggregator::OnWebViewShown>().Subscribe(_shownHandler);
  QZBaseEventAggregator::GetEvent<Base::EventAggregator::OnWebViewClosed>().Subscribe(_closedHandler);
  _subscribed = true;
}

// Data that comes before the first successful Initialize is dropped, since there is no manager to
// hold it. Where the page is not offered, that is always so.
void QZMyCenterNewsPage::ApplyBackendData(const QZMyCenterNewsPageData& data) {
  if (_dataManager) _dataManager->ApplyBackendData(data);
}

void QZMyCenterNewsPage::TryShowNewsPage(bool instantly) {
  if (NewsPageUI* ui = _newsPageUI.Get()) ui->TryShowNewsPageUI(instantly);
}

void QZMyCenterNewsPage::TryHideNewsPage(bool instantly) {
  if (NewsPageUI* ui = _newsPageUI.Get()) ui->TryHideNewsPageUI(instantly);
}

void QZMyCenterNewsPage::Dispose() {
  if (!_subscribed) return;
  // Cleared first, so that a repeated call, such as the one from the destructor, finds nothing to
  // do.
  _subscribed = false;
  QZBaseEventAggregator::GetEvent<Base::EventAggregator::OnWebViewShown>().Unsubscribe(_shownHandler);
  QZBaseEventAggregator::GetEvent<Base::EventAggregator::OnWebViewClosed>().Unsubscribe(_closedHandler);
  if (NewsPageUI* ui = _newsPageUI.Get()) {
    ui->OnNewsPageEnter.Clear();
    if (auto* animation = ui->AnimationManager()) animation->StopMotions();
    // Each load makes a button of its own.
    engine::Object::Destroy(ui->GetSceneObject());
  }
  _newsPageUI = nullptr;
  _newsPageWebView.reset();
}

void QZMyCenterNewsPage::OnNewsPageIconAndPromptIconLoaded(const NewsPageUI::Bytes& icon,
                                                           const NewsPageUI::Bytes& prompt) {
  NewsPageUI* ui = _newsPageUI.Get();
  // The manager outlives the button, so images can arrive between Dispose and the next Initialize.
  // They are skipped here, and the next load asks the manager's cache for them.
  if (!ui) return;
  // Empty bytes mean there is no new image, and the button keeps the icon it has.
  if (!icon.empty()) ui->SetNewsPageButtonIcon(icon);
  if (!prompt.empty()) ui->SetPromptIcon(prompt);
  ui->SetUpUI(_dataManager->GetNewsPagePromptDisabled(), _dataManager->GetNewsPagePromptText(),
              _dataManager->GetNewsPageSpeechBubbleText());
  // A show requested too early leaves the button waiting; with images and texts now set, the
  // request is repeated, not instantly this time.
  if (ui->IsWaitingToShow()) ui->TryShowNewsPageUI(false);
}

void QZMyCenterNewsPage::OnNewsPageEnter() {
  if (Base::QZBase::IsOnScreen()) return;
  // Set before OnUIToggled is invoked, so that listeners reading IsOnScreen see the new state. The
  // lock step already counts as on screen.
  _isOnScreen = true;
  OnUIToggled.Invoke();
  NewsPageUI* ui = _newsPageUI.Get();
  ParentsLock::QZParentsLockManager::Show(
      Base::Callback<bool>(ui, [alive = std::weak_ptr<bool>(_alive), this](bool passed) {
        if (!alive.expired()) OnParentsLockOutcome(passed);
      }),
      false);
}

void QZMyCenterNewsPage::OnParentsLockOutcome(bool passed) {
  // After a pass _isOnScreen stays true, because the web page follows directly; OnWebViewClosed
  // ends it. Only a failed lock resets it here.
  if (passed) {
    QZBaseEventAggregator::GetEvent<Base::EventAggregator::OnWebViewRequested>().Publish(Data().newsPageURL);
    return;
  }
  _isOnScreen = false;
  OnUIToggled.Invoke();
}

void QZMyCenterNewsPage::OnWebViewShown(const std::string& address) {
  // The web view events concern every page opened in the app, so only the news address counts. The
  // empty test keeps an unset address from matching an empty one.
  if (Data().newsPageURL.empty() || address != Data().newsPageURL) return;
  _isOnScreen = true;
}

void QZMyCenterNewsPage::OnWebViewClosed(const std::string& address) {
  if (Data().newsPageURL.empty() || address != Data().newsPageURL) return;
  _isOnScreen = false;
  OnUIToggled.Invoke();
}

}  // namespace QZ::MyCenter
