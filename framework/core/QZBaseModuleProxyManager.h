#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/core/Action.h"
#include "framework/core/IQZBaseModuleProxy.h"
#include "framework/core/config/QZBaseRuntimeCoreData.h"

namespace QZ::Base {

// The module registry: keeps one proxy of every enabled module, loads them (the parent centre first),
// says when all have reported ready, and decides which module may cover the screen. It talks to the
// modules only through the bus and the proxy interface. Main thread only.
class QZBaseModuleProxyManager {
 public:
  using ProxyPtr = std::shared_ptr<IQZBaseModuleProxy>;

  inline static const std::string loaderLogTag = "<color=orange>QZBaseModuleProxyManager</color>";
  inline static const std::string MyCenterModuleKey = "QZMyCenter";

  // Reads the enabled modules from the root's configuration.
  QZBaseModuleProxyManager();
  // Reads the enabled modules from `configuration` (the root passes its own while it initialises).
  explicit QZBaseModuleProxyManager(const QZBaseRuntimeCoreData& configuration);
  ~QZBaseModuleProxyManager();
  QZBaseModuleProxyManager(const QZBaseModuleProxyManager&) = delete;
  QZBaseModuleProxyManager& operator=(const QZBaseModuleProxyManager&) = delete;

  // Starts a launch: every module is pending again, then each one is loaded in order.
  void LoadAndInitializeEnabledModules();

  // Ends the wait for modules that never reported ready, as if they had: the launch must not hang on
  // one module. Their late reports then change nothing. Answers the keys given up on.
  std::vector<std::string> GiveUpOnPendingModules();

  bool IsAnyModuleOnScreen();
  // The last registered module that says it covers the screen.
  bool GetModuleOnScreen(ProxyPtr& proxy);
  bool GetModuleByKey(const std::string& key, ProxyPtr& proxy);

  // Takes the registry's handlers off the bus; safe to call more than once.
  void Dispose();

  const std::vector<ProxyPtr>& ModuleProxies() const { return moduleProxies; }
  const std::vector<ProxyPtr>& ModuleProxiesInBackground() const { return moduleProxiesInBackground; }
  const std::vector<std::string>& PendingModulesKeys() const { return pendingModulesKeys; }

  // Raised when no module is pending any more.
  Action<> OnAllModulesInitialized;
  // Raised with a module's key and whether it is on screen, for the changes the registry passes on.
  Action<std::string, bool> OnModuleOnScreen;

 private:
  void Subscribe();
  void InstantiateEnabledModuleProxies(const QZBaseRuntimeCoreData& configuration);
  static std::vector<std::string> GetEnabledModulesKeys(const QZBaseRuntimeCoreData& configuration);
  void MoveMyCenterToFront();

  void HandleOnModuleInitialized(const std::string& key);
  void HandleOnModuleScreenRequest(const std::string& key);
  void HandleOnModuleOnScreenEvent(const std::string& key, bool isOnScreen);
  void RestoreFromBackground();

  static void LogMessage(const std::string& message);

  std::vector<ProxyPtr> moduleProxies;
  std::vector<ProxyPtr> moduleProxiesInBackground;
  std::vector<std::string> pendingModulesKeys;
  std::vector<std::string> givenUpModulesKeys;
  bool subscribed = false;
};

}  // namespace QZ::Base
