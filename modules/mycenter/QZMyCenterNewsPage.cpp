#include "modules/mycenter/QZMyCenterNewsPage.h"

#include "engine/loop/World.h"
#include "engine/platform/Application.h"
#include "framework/core/QZBaseEventAggregator.h"
#include "framework/core/events/OnWebViewClosed.h"
#include "framework/core/events/OnWebViewShown.h"

namespace QZ::MyCenter {

using Base::EventAggregator::QZBaseEventAggregator;

QZMyCenterNewsPage::~QZMyCenterNewsPage() {
  if (engine::World::TryCurrent()) Dispose();
}

bool QZMyCenterNewsPage::IsNewsPageEnabled() {
  return engine::Application::platform() != engine::RuntimePlatform::IPhonePlayer;
}

void QZMyCenterNewsPage::Initialize() {
  if (!IsNewsPageEnabled() || _subscribed) return;
  _shownHandler = {this, &QZMyCenterNewsPage::OnWebViewShown};
  _closedHandler = {this, &QZMyCenterNewsPage::OnWebViewClosed};
  QZBaseEventAggregator::GetEvent<Base::EventAggregator::OnWebViewShown>().Subscribe(_shownHandler);
  QZBaseEventAggregator::GetEvent<Base::EventAggregator::OnWebViewClosed>().Subscribe(_closedHandler);
  _subscribed = true;
  _isInitialized = true;
}

void QZMyCenterNewsPage::ApplyBackendData(const QZMyCenterNewsPageData& data) { _data = data; }

void QZMyCenterNewsPage::TryShowNewsPage(bool) {}

void QZMyCenterNewsPage::TryHideNewsPage(bool) {}

void QZMyCenterNewsPage::Dispose() {
  if (!_subscribed) return;
  _subscribed = false;
  QZBaseEventAggregator::GetEvent<Base::EventAggregator::OnWebViewShown>().Unsubscribe(_shownHandler);
  QZBaseEventAggregator::GetEvent<Base::EventAggregator::OnWebViewClosed>().Unsubscribe(_closedHandler);
}

void QZMyCenterNewsPage::OnWebViewShown(const std::string& address) {
  if (_data.newsPageURL.empty() || address != _data.newsPageURL) return;
  _isOnScreen = true;
}

void QZMyCenterNewsPage::OnWebViewClosed(const std::string& address) {
  if (_data.newsPageURL.empty() || address != _data.newsPageURL) return;
  _isOnScreen = false;
  OnUIToggled.Invoke();
}

}  // namespace QZ::MyCenter
