#pragma once
#include <string>

#include "framework/core/Callback.h"
#include "modules/mycenter/IQZMyCenterSubService.h"
#include "modules/mycenter/QZMyCenterData.h"

namespace QZ::MyCenter {

// The centre's support button ("Support", order 40): opens the support centre in the web view
// and counts as on screen while that page shows.
class QZMyCenterSupportSubService : public IQZMyCenterSubService {
 public:
  inline static const std::string SupportServiceID = "Support";
  inline static const std::string SupportButtonName = "MyCenterSupportButtonContent";
  static constexpr int SupportOrder = 40;

  QZMyCenterSupportSubService() = default;
  ~QZMyCenterSupportSubService() override;
  QZMyCenterSupportSubService(const QZMyCenterSupportSubService&) = delete;
  QZMyCenterSupportSubService& operator=(const QZMyCenterSupportSubService&) = delete;

  // At every load of the centre, as the about-us service registers.
  void Initialize();
  void ApplyBackendData(const QZMyCenterSupportData& data) { _supportData = data; }
  bool IsShowing() const override { return _isShowing; }
  const QZMyCenterSupportData& Data() const { return _supportData; }

  void HandleOnSupportButtonClicked();
  void OnWebViewShown(const std::string& address);
  void OnWebViewClosed(const std::string& address);
  void HandleOnAllServicesDisabled();

 private:
  QZMyCenterSupportData _supportData;
  std::string _currentWebViewURL;
  Base::Callback<> _disabledHandler;
  Base::Callback<std::string> _shownHandler, _closedHandler;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  bool _subscribed = false;
  bool _isShowing = false;
};

}  // namespace QZ::MyCenter
