#pragma once
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "framework/core/Action.h"
#include "framework/core/Callback.h"
#include "modules/mycenter/QZMyCenterData.h"
#include "modules/mycenter/newspage/NewsPageDataManager.h"
#include "modules/mycenter/newspage/NewsPageUI.h"
#include "modules/mycenter/newspage/NewsPageWebView.h"

namespace QZ::MyCenter {

// The news page: a button on the start screen, configured by the back-end data, that opens the
// news web page behind the parental lock. Not offered on iOS.
class QZMyCenterNewsPage {
 public:
  inline static const std::string TemplatePath = "NewsPageUI";

  QZMyCenterNewsPage() = default;
  ~QZMyCenterNewsPage();
  QZMyCenterNewsPage(const QZMyCenterNewsPage&) = delete;
  QZMyCenterNewsPage& operator=(const QZMyCenterNewsPage&) = delete;

  // At every load of the centre; nothing where the news page is not offered.
  void Initialize();
  void ApplyBackendData(const QZMyCenterNewsPageData& data);
  void TryShowNewsPage(bool instantly);
  void TryHideNewsPage(bool instantly);
  // When the centre unloads; the data and the images stay for the next load.
  void Dispose();

  bool IsInitialized() const { return _isInitialized; }
  // The lock step or the news page's web page is showing.
  bool IsOnScreen() const { return _isOnScreen; }
  const QZMyCenterNewsPageData& Data() const;
  Core::NewsPage::NewsPageUI* UI() const { return _newsPageUI.Get(); }
  Base::Action<> OnUIToggled;

  static bool IsNewsPageEnabled();

 private:
  void OnNewsPageEnter();
  void OnParentsLockOutcome(bool passed);
  void OnNewsPageIconAndPromptIconLoaded(const Core::NewsPage::NewsPageUI::Bytes& icon,
                                         const Core::NewsPage::NewsPageUI::Bytes& prompt);
  void OnWebViewShown(const std::string& address);
  void OnWebViewClosed(const std::string& address);

  engine::Ref<Core::NewsPage::NewsPageUI> _newsPageUI;
  std::unique_ptr<Core::NewsPage::NewsPageWebView> _newsPageWebView;
  std::unique_ptr<Core::NewsPage::NewsPageDataManager> _dataManager;
  Base::Callback<std::string> _shownHandler;
  Base::Callback<std::string> _closedHandler;
  // Lock outcomes and image arrivals due after the page went are dropped.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  bool _isInitialized = false;
  bool _subscribed = false;
  bool _isOnScreen = false;
};

}  // namespace QZ::MyCenter
