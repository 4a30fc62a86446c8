/*
 * Offers the support web page as a secondary button of the centre and has no page of its own. A
 * click stores the requested address and asks for a web view; the shown and closed events for that
 * same address then mark the service as opened and closed. Initialize subscribes and registers the
 * button, and HandleOnAllServicesDisabled removes the subscriptions again, from the bus event or
 * from the destructor.
 */
#include "modules/mycenter/QZMyCenterSupportSubService.h"

#include "engine/assets/Resources.h"
#include "engine/loop/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/QZBaseEventAggregator.h"
#include "framework/core/events/OnAllServicesDisabled.h"
#include "framework/core/events/OnSecondaryServiceInitialized.h"
#include "framework/core/events/OnServiceClosed.h"
#include "framework/core/events/OnServiceOpened.h"
#include "framework/core/events/OnWebViewClosed.h"
#include "framework/core/events/OnWebViewRequested.h"
#include "framework/core/events/OnWebViewShown.h"
#include "modules/mycenter/about/AboutUsAnalytics.h"

namespace QZ::MyCenter {

using Base::EventAggregator::QZBaseEventAggregator;
namespace Events = Base::EventAggregator;

QZMyCenterSupportSubService::~QZMyCenterSupportSubService() {
  *_alive = false;
  if (engine::World::TryCurrent()) HandleOnAllServicesDisabled();
}

void QZMyCenterSupportSubService::Initialize() {
  const std::weak_ptr<bool> alive = _alive;
  engine::SceneObject* prototype = engine::Resources::Get().LoadTemplate(SupportButtonName);
  engine::SceneObject* content = prototype ? engine::Instantiate(prototype) : nullptr;
  _disabledHandler = [alive, this] {
    if (!alive.expired()) HandleOnAllServicesDisabled();
  };
  _shownHandler = [alive, this](const std::string& address) {
    if (!alive.expired()) OnWebViewShown(address);
  };
  _closedHandler = [alive, this](const std::string& address) {
    if (!alive.expired()) OnWebViewClosed(address);
  };
  // The subscriptions come before the button is published, so a click cannot precede the handlers
  // that follow its web view.
  QZBaseEventAggregator::GetEvent<Events::OnAllServicesDisabled>().Subscribe(_disabledHandler);
  QZBaseEventAggregator::GetEvent<Events::OnWebViewShown>().Subscribe(_shownHandler);
  QZBaseEventAggregator::GetEvent<Events::OnWebViewClosed>().Subscribe(_closedHandler);
  _subscribed = true;
  // The button is registered even when the template is missing; its content is then null.
  QZBaseEventAggregator::GetEvent<Events::OnSecondaryServiceInitialized>().Publish(
      SupportServiceID, SupportOrder, content ? content->GetComponent<engine::RectTransform>() : nullptr,
      std::function<void()>([alive, this] {
        if (!alive.expired()) HandleOnSupportButtonClicked();
      }));
}

void QZMyCenterSupportSubService::HandleOnSupportButtonClicked() {
  SubServices::Support::Analytics::SupportAnalytics::SendMyCenterSupportCenterTapEvent();
  // Stored before the request, because a shown event raised during Publish would otherwise meet an
  // empty address and be ignored. Being a copy, it still matches the open page if supportURL
  // changes meanwhile.
  _currentWebViewURL = _supportData.supportURL;
  QZBaseEventAggregator::GetEvent<Events::OnWebViewRequested>().Publish(_supportData.supportURL);
}

void QZMyCenterSupportSubService::OnWebViewShown(const std::string& address) {
  // Pages opened by other services pass through here too. If the about page requests its privacy
  // address while no support click is pending, _currentWebViewURL is empty and the event is
  // ignored.
  if (_currentWebViewURL.empty() || address != _currentWebViewURL) return;
  _isShowing = true;
  QZBaseEventAggregator::GetEvent<Events::OnServiceOpened>().Publish(SupportServiceID);
}

void QZMyCenterSupportSubService::OnWebViewClosed(const std::string& address) {
  if (_currentWebViewURL.empty() || address != _currentWebViewURL) return;
  _isShowing = false;
  // Ends the match: a later web view with the same address counts for this service only after
  // another click.
  _currentWebViewURL.clear();
  QZBaseEventAggregator::GetEvent<Events::OnServiceClosed>().Publish(SupportServiceID);
}

void QZMyCenterSupportSubService::HandleOnAllServicesDisabled() {
  // After the bus event has run this, the destructor's call stops here and does not unsubscribe
  // twice.
  if (!_subscribed) return;
  _subscribed = false;
  QZBaseEventAggregator::GetEvent<Events::OnAllServicesDisabled>().Unsubscribe(_disabledHandler);
  QZBaseEventAggregator::GetEvent<Events::OnWebViewShown>().Unsubscribe(_shownHandler);
  QZBaseEventAggregator::GetEvent<Events::OnWebViewClosed>().Unsubscribe(_closedHandler);
}

}  // namespace QZ::MyCenter
