#pragma once
#include <string>

#include "framework/core/Action.h"
#include "framework/core/Callback.h"
#include "modules/mycenter/QZMyCenterData.h"

namespace QZ::MyCenter {

// The news page's side of the centre: its settings from the back-end data and whether its web page
// is on screen. Its button on the start screen is built on top of this.
class QZMyCenterNewsPage {
 public:
  QZMyCenterNewsPage() = default;
  ~QZMyCenterNewsPage();
  QZMyCenterNewsPage(const QZMyCenterNewsPage&) = delete;
  QZMyCenterNewsPage& operator=(const QZMyCenterNewsPage&) = delete;

  // At every load of the centre; nothing where the news page is not offered (iOS).
  void Initialize();
  void ApplyBackendData(const QZMyCenterNewsPageData& data);
  void TryShowNewsPage(bool instantly);
  void TryHideNewsPage(bool instantly);
  // When the centre unloads; the settings stay for the next load.
  void Dispose();

  bool IsInitialized() const { return _isInitialized; }
  // The news page's web page is showing.
  bool IsOnScreen() const { return _isOnScreen; }
  const QZMyCenterNewsPageData& Data() const { return _data; }
  Base::Action<> OnUIToggled;

  // False on iOS.
  static bool IsNewsPageEnabled();

 private:
  void OnWebViewShown(const std::string& address);
  void OnWebViewClosed(const std::string& address);

  QZMyCenterNewsPageData _data;
  Base::Callback<std::string> _shownHandler;
  Base::Callback<std::string> _closedHandler;
  bool _isInitialized = false;
  bool _subscribed = false;
  bool _isOnScreen = false;
};

}  // namespace QZ::MyCenter
