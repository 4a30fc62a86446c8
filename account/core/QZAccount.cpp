/*
 * Ties the account module together: it creates the managers, passes their results on as the
 * module's own events and forwards game data calls with the current user's id, kid and token.
 * Initialize makes the object the world's instance, wires the managers and ends only when the
 * module's language has loaded, in CompleteInitialization. Until then game data calls fail at once
 * and Launch does nothing.
 */
#include "account/core/QZAccount.h"

#include "account/core/QZAccountLogger.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/World.h"
#include "framework/core/QZBaseEventAggregator.h"
#include "framework/core/QZBaseRoot.h"
#include "framework/core/config/QZBaseRuntimeCoreData.h"
#include "framework/core/events/OnModuleOnScreenEvent.h"
#include "framework/language/QZBaseLanguageManager.h"

namespace QZ::Account {
namespace {

// Held per world, so the static queries below answer for the current world's instance, and with
// false where there is none.
struct Root : engine::WorldService {
  engine::Ref<QZAccount> instance;
};

}  // namespace

QZAccount* QZAccount::Instance() { return engine::World::Current().Service<Root>().instance.Get(); }

bool QZAccount::IsInitialized() {
  QZAccount* root = Instance();
  return root && root->isInitialized;
}

bool QZAccount::IsOnScreen() {
  QZAccount* root = Instance();
  return root && root->isOnScreen;
}

bool QZAccount::IsLocationInChina() {
  return Base::QZBaseRoot::RuntimeCoreData().gameInformationData.countryCode == Base::QZBaseCountryCode::CN;
}

void QZAccount::Initialize(std::function<void()> onComplete) {
  QZAccountLogger::Log(AccountObjectName, "Trying to initialize");
  // A call made while the first one is still running only adds its completion to the list. Empty
  // ones are not stored, which lets CompleteInitialization call the list without checking.
  if (isInitializing) {
    if (onComplete) pendingCompletions.push_back(std::move(onComplete));
    return;
  }
  if (isInitialized) {
    QZAccountLogger::Log(AccountObjectName, "Already initialized. Skipping.");
    if (onComplete) onComplete();
    return;
  }
  isInitializing = true;
  engine::World::Current().Service<Root>().instance = this;
  Base::QZBaseRoot::RuntimeCoreData().accountInformationData.apiVersion = APIVersion;
  GetSceneObject()->SetName(AccountObjectName);

  accountManager = std::make_unique<QZAccountManager>();
  // The handlers are attached before the manager is initialized, so a result raised during its
  // Initialize is not missed.
  accountManager->OnAccountDataRefreshCompleted.Add({this, &QZAccount::AccountManager_OnAccountDataFetched});
  accountManager->OnRegistrationComplete.Add({this, &QZAccount::AccountManager_OnRegistrationComplete});
  accountManager->OnLoginComplete.Add({this, &QZAccount::AccountManager_OnLoginComplete});
  accountManager->Initialize();

  dataManager = std::make_unique<QZAccountDataManager>();
  dataManager->Initialize();

  eventManager = std::make_unique<QZAccountEventMessenger>();
  eventManager->OnInitialAccountModuleIsOutOffScreen.Add(
      {this, &QZAccount::EventManagerOnInitialAccountModuleIsOutOffScreen});

  gameDataManager = std::make_unique<QZAccountGameDataManager>();
  gameDataManager->Initialize();

  // The language may finish loading after this object is gone; the Ref then gives null and the
  // completion is skipped.
  engine::Ref<QZAccount> self = this;
  Base::Language::QZBaseLanguageManager::Instance().LoadModuleLanguage(ModuleKey, [self, onComplete] {
    if (QZAccount* root = self.Get()) root->CompleteInitialization(onComplete);
  });
}

void QZAccount::CompleteInitialization(const std::function<void()>& onComplete) {
  // A second completion from the language load changes nothing and calls nobody twice.
  if (isInitialized) return;
  isOnScreen = false;
  // Set before the callbacks run, so one that calls Initialize again is answered at once instead
  // of being queued.
  isInitialized = true;
  isInitializing = false;
  QZAccountLogger::Log(AccountObjectName, "Initialized.");
  if (onComplete) onComplete();
  // The first caller is told first, then the others in the order they asked. The swap empties the
  // member before the loop, so a callback cannot change the list being walked.
  std::vector<std::function<void()>> waiting;
  waiting.swap(pendingCompletions);
  for (const auto& completion : waiting) completion();
}

void QZAccount::Launch() {
  if (!isInitialized) return;
  QZAccountLogger::Log(AccountObjectName, "Launch");
}

void QZAccount::OpenAccountModule() {
  // Depends on the messenger, not on isInitialized: it works as soon as Initialize has created the
  // messenger and does nothing before.
  if (eventManager) eventManager->SendOnOpenAccountModuleEvent();
}

void QZAccount::UploadGameData(const std::string& data, const QZAccountGameDataManager::Callback& callback) {
  if (!isInitialized) {
    if (callback) callback(false, "");
    return;
  }
  // The managers are created before isInitialized is set, so they need no null check past the test
  // above.
  const QZAccountUserData& user = accountManager->AccountUserData;
  gameDataManager->UploadGameData(user.data.id, accountManager->GetCurrentKidID(), user.AuthorizationToken, data,
                                  callback);
}

void QZAccount::DownloadGameData(const std::string& data, const QZAccountGameDataManager::Callback& callback) {
  if (!isInitialized) {
    if (callback) callback(false, "");
    return;
  }
  const QZAccountUserData& user = accountManager->AccountUserData;
  gameDataManager->DownloadGameData(user.data.id, accountManager->GetCurrentKidID(), user.AuthorizationToken, data,
                                    callback);
}

void QZAccount::FlowManagerOnScreen(bool onScreen) {
  // Stored before publishing, so a subscriber that asks IsOnScreen already gets the new value.
  isOnScreen = onScreen;
  Base::EventAggregator::QZBaseEventAggregator::GetEvent<Base::EventAggregator::OnModuleOnScreenEvent>().Publish(
      ModuleKey, onScreen);
}

void QZAccount::EventManagerOnInitialAccountModuleIsOutOffScreen() {
  if (IsInitialModuleOutOffScreen) return;
  // Set before the event is raised, so the event goes out once, even if a listener leads back
  // here.
  IsInitialModuleOutOffScreen = true;
  OnInitialModuleIsOutOffScreen.Invoke();
}

void QZAccount::AccountManager_OnAccountDataFetched(int errorCode) {
  // Only a refresh with code 0 activates rewards; other codes, such as -1 for no readable answer,
  // raise nothing here.
  if (errorCode == 0) OnNonSkippableFlowActivateGameRewards.Invoke();
}

void QZAccount::AccountManager_OnRegistrationComplete() {
  // A registration raises two events, the registration first and then the rewards, while a login
  // raises only its own.
  OnAccountRegistered.Invoke();
  OnNonSkippableFlowActivateGameRewards.Invoke();
}

void QZAccount::AccountManager_OnLoginComplete() { OnAccountLogin.Invoke(); }

}  // namespace QZ::Account
