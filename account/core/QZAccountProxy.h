#pragma once
#include <memory>
#include <string>

#include "account/core/QZAccountDataManager.h"
#include "framework/core/Callback.h"
#include "framework/core/IQZBaseModuleProxy.h"

namespace engine {
class RectTransform;
}

namespace QZ::Account {

// The account module's entry in the module registry. Loading creates the persistent root from the
// template "QZAccount"; once the account data has arrived in China the proxy puts the account button
// into the parent centre, whose tap asks the registry for the screen and opens the module on the grant.
class QZAccountProxy : public Base::IQZBaseModuleProxy {
 public:
  inline static const std::string accountServiceID = "QZAccount";
  inline static const std::string accountButtonPrefabPath = "MyCenterMenuItem/QZAccountButtonContent";
  static constexpr int accountOrder = 30;
  inline static const std::string AccountObjectName = "QZAccount";

  QZAccountProxy();
  ~QZAccountProxy() override;

  void LoadAndInitializeModule() override;
  std::string GetModuleKey() override { return accountServiceID; }
  bool IsModuleOnScreen() override;
  bool IsModuleInTheBackground() override { return isInBackground; }
  bool TryMoveModuleToScreen() override;
  bool TryMoveModuleToBackground() override;

  void HandleOnOpenModuleButtonTapped();
  void HandleOnModuleScreenGrantedEvent(const std::string& moduleKey);
  void HandleOnModuleScreenDeniedEvent(const std::string& moduleKey);
  void HandleOnAllServicesDisabled();

  bool IsRegisteredInMyCenter() const { return registeredInMyCenter; }

 private:
  void OnModuleInitialized();
  void DataManager_OnDataStatusChanged(DataStatusType status);
  void SubscribeServiceEvents();

  bool isInitialized = false;
  bool isInBackground = false;
  bool registeredInMyCenter = false;
  bool subscribedToServiceEvents = false;
  engine::RectTransform* accountButtonForMyCenterRect = nullptr;
  Base::Callback<DataStatusType> statusHandler;
  Base::Callback<std::string> grantedHandler, deniedHandler;
  Base::Callback<> disabledHandler;
  std::shared_ptr<int> alive = std::make_shared<int>(0);
};

}  // namespace QZ::Account
