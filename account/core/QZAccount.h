#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/core/QZAccountDataManager.h"
#include "account/core/QZAccountEventMessenger.h"
#include "account/core/QZAccountGameDataManager.h"
#include "account/core/QZAccountManager.h"
#include "engine/core/Component.h"
#include "framework/core/Action.h"

namespace QZ::Account {

// The account module's root, on one persistent object "QZAccount": it owns the account manager, the
// configuration data manager, the module's messenger and the game-data manager for the whole run.
class QZAccount : public engine::Component {
  ENGINE_TYPE(QZAccount, engine::Component)

 public:
  inline static const std::string AccountObjectName = "QZAccount";
  inline static const std::string ModuleKey = "QZAccount";
  inline static const std::string APIVersion = "1";

  static void Reflect(engine::Fields<QZAccount>& fields) {
    fields.Method("OpenAccountModule", &QZAccount::OpenAccountModule).Method("Launch", &QZAccount::Launch);
  }
  bool IsBehaviour() const override { return false; }

  // The run's initialised root, or none.
  static QZAccount* Instance();
  static bool IsInitialized();
  static bool IsOnScreen();

  void Initialize(std::function<void()> onComplete);
  // The flows start here once they exist; the root itself has nothing to launch.
  void Launch();
  void OpenAccountModule();
  void UploadGameData(const std::string& data, const QZAccountGameDataManager::Callback& callback);
  void DownloadGameData(const std::string& data, const QZAccountGameDataManager::Callback& callback);
  static bool IsLocationInChina();

  QZAccountManager& AccountManager() { return *accountManager; }
  QZAccountDataManager& DataManager() { return *dataManager; }
  QZAccountEventMessenger& EventManager() { return *eventManager; }
  QZAccountGameDataManager& GameDataManager() { return *gameDataManager; }

  bool IsInitialModuleOutOffScreen = false;

  Base::Action<> OnAccountRegistered;
  Base::Action<> OnAccountLogin;
  Base::Action<> OnNonSkippableFlowActivateGameRewards;
  Base::Action<> OnInitialModuleIsOutOffScreen;

  // The flows report their screen here.
  void FlowManagerOnScreen(bool isOnScreen);

 private:
  void EventManagerOnInitialAccountModuleIsOutOffScreen();
  void AccountManager_OnAccountDataFetched(int errorCode);
  void AccountManager_OnRegistrationComplete();
  void AccountManager_OnLoginComplete();
  void CompleteInitialization(const std::function<void()>& onComplete);

  bool isInitialized = false;
  bool isInitializing = false;
  // Completions of loads asked for while the language table was still loading.
  std::vector<std::function<void()>> pendingCompletions;
  bool isOnScreen = false;
  std::unique_ptr<QZAccountManager> accountManager;
  std::unique_ptr<QZAccountDataManager> dataManager;
  std::unique_ptr<QZAccountEventMessenger> eventManager;
  std::unique_ptr<QZAccountGameDataManager> gameDataManager;
};

}  // namespace QZ::Account
