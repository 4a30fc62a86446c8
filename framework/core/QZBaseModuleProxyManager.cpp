/*
 * Runs the module registry from construction to disposal. Construction subscribes to the bus and
 * keeps the proxies whose keys are enabled. Loading marks their keys pending, and each ready
 * report takes one off until none is left and the launch is announced. Screen requests and
 * on-screen reports also arrive over the bus; modules moved aside for another wait in a stack and
 * come back last in, first out. Handlers can run inside a proxy call, so the lists are brought up
 * to date with that in mind.
 */
#include "framework/core/QZBaseModuleProxyManager.h"

#include <algorithm>

#include "framework/core/QZBaseRoot.h"
#include "framework/core/config/QZBaseRuntimeCoreData.h"
#include "framework/core/QZBaseEventAggregator.h"
#include "framework/core/QZBaseGameProxy.h"
#include "framework/core/QZBaseReflectionHelper.h"
#include "framework/core/events/OnModuleInitializedEvent.h"
#include "framework/core/events/OnModuleOnScreenEvent.h"
#include "framework/core/events/OnModuleScreenDeniedEvent.h"
#include "framework/core/events/OnModuleScreenGrantedEvent.h"
#include "framework/core/events/OnModuleScreenRequestEvent.h"
#include "framework/logging/QZLogger.h"

namespace QZ::Base {

using namespace EventAggregator;

QZBaseModuleProxyManager::QZBaseModuleProxyManager()
    : QZBaseModuleProxyManager(QZBaseRoot::RuntimeCoreData()) {}

QZBaseModuleProxyManager::QZBaseModuleProxyManager(const QZBaseRuntimeCoreData& configuration) {
  Subscribe();
  InstantiateEnabledModuleProxies(configuration);
}

QZBaseModuleProxyManager::~QZBaseModuleProxyManager() { Dispose(); }

// Dispose has to unsubscribe the same three object and method pairs, since the bus finds a
// subscriber by equality. The callbacks hold a bare `this`, so they must be gone before the
// registry is.
void QZBaseModuleProxyManager::Subscribe() {
  QZBaseEventAggregator::GetEvent<OnModuleInitializedEvent>().Subscribe(
      {this, &QZBaseModuleProxyManager::HandleOnModuleInitialized});
  QZBaseEventAggregator::GetEvent<OnModuleScreenRequestEvent>().Subscribe(
      {this, &QZBaseModuleProxyManager::HandleOnModuleScreenRequest});
  QZBaseEventAggregator::GetEvent<OnModuleOnScreenEvent>().Subscribe(
      {this, &QZBaseModuleProxyManager::HandleOnModuleOnScreenEvent});
  subscribed = true;
}

void QZBaseModuleProxyManager::Dispose() {
  if (!subscribed) return;
  // Cleared first, so the destructor does nothing more after an explicit Dispose.
  subscribed = false;
  // The bus belongs to the world; a registry outliving its world has nothing left to leave.
  if (!engine::World::TryCurrent()) return;
  QZBaseEventAggregator::GetEvent<OnModuleInitializedEvent>().Unsubscribe(
      {this, &QZBaseModuleProxyManager::HandleOnModuleInitialized});
  QZBaseEventAggregator::GetEvent<OnModuleScreenRequestEvent>().Unsubscribe(
      {this, &QZBaseModuleProxyManager::HandleOnModuleScreenRequest});
  QZBaseEventAggregator::GetEvent<OnModuleOnScreenEvent>().Unsubscribe(
      {this, &QZBaseModuleProxyManager::HandleOnModuleOnScreenEvent});
}

std::vector<std::string> QZBaseModuleProxyManager::GetEnabledModulesKeys(const QZBaseRuntimeCoreData& configuration) {
  std::vector<std::string> keys;
  for (const ModuleInformationData* record : configuration.GetModuleInformationData()) {
    if (!record->enabled) continue;
    const std::string key = record->ModuleKey();
    // Each key is listed once, because the matching of proxies uses up one entry per proxy; a
    // second entry would let two proxies share a key.
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
  }
  return keys;
}

void QZBaseModuleProxyManager::InstantiateEnabledModuleProxies(const QZBaseRuntimeCoreData& configuration) {
  std::vector<std::string> keys = GetEnabledModulesKeys(configuration);
  // The game's proxy needs no record in the configuration.
  keys.push_back(QZBaseGameProxy::ModuleKey);
  std::vector<ProxyPtr> proxies = QZBaseReflectionHelper::CreateInstance<IQZBaseModuleProxy>();
  // From the last declared to the first, so of two proxies with one key the later one stays.
  for (size_t i = proxies.size(); i-- > 0;) {
    const std::string key = proxies[i]->GetModuleKey();
    auto found = std::find(keys.begin(), keys.end(), key);
    if (found != keys.end()) {
      // Taking the key out is what rejects duplicates. With keys k1, k2 and proxies X(k1), Y(k2),
      // Z(k1), the walk keeps Z, then Y, and drops X because k1 is gone, leaving Y, Z. Going
      // backwards also means an erase shifts only proxies already checked.
      keys.erase(found);
      LogMessage("Module proxy " + key + " instantiated properly.");
      continue;
    }
    proxies.erase(proxies.begin() + static_cast<std::ptrdiff_t>(i));
    LogMessage("Removing module proxy for " + key + ". Module is disabled or its key duplicated.");
  }
  moduleProxies = std::move(proxies);
  moduleProxiesInBackground.clear();
  pendingModulesKeys.clear();
}

void QZBaseModuleProxyManager::LoadAndInitializeEnabledModules() {
  pendingModulesKeys.clear();
  if (moduleProxies.empty()) {
    LogMessage("Could not find any enabled modules to initialize. Skipping the step. ");
    // With nothing to load no ready report would follow, so the listeners are told directly. They
    // must be attached before this call.
    OnAllModulesInitialized.Invoke();
    return;
  }
  MoveMyCenterToFront();
  // Every key is pending before the first load, so a module that reports ready inside its own load
  // cannot end the wait while later modules have not been loaded.
  for (const ProxyPtr& proxy : moduleProxies) pendingModulesKeys.push_back(proxy->GetModuleKey());
  // A copy: a module's load may reach back into the registry.
  const std::vector<ProxyPtr> proxies = moduleProxies;
  for (const ProxyPtr& proxy : proxies) {
    LogMessage("Loading a module with key " + proxy->GetModuleKey());
    proxy->LoadAndInitializeModule();
  }
}

void QZBaseModuleProxyManager::MoveMyCenterToFront() {
  auto myCenter = std::find_if(moduleProxies.begin(), moduleProxies.end(),
                               [](const ProxyPtr& proxy) { return proxy->GetModuleKey() == MyCenterModuleKey; });
  // The rotation moves only the centre and keeps the others in order: A, B, Centre, D becomes
  // Centre, A, B, D. Lookups run from the back, so it is then also the last one asked.
  if (myCenter != moduleProxies.end()) std::rotate(moduleProxies.begin(), myCenter, myCenter + 1);
}

bool QZBaseModuleProxyManager::IsAnyModuleOnScreen() {
  ProxyPtr proxy;
  return GetModuleOnScreen(proxy);
}

// The out parameter is null whenever the answer is false.
bool QZBaseModuleProxyManager::GetModuleOnScreen(ProxyPtr& proxy) {
  for (auto it = moduleProxies.rbegin(); it != moduleProxies.rend(); ++it) {
    if (!(*it)->IsModuleOnScreen()) continue;
    proxy = *it;
    LogMessage("Module with key " + proxy->GetModuleKey() + " is on screen.");
    return true;
  }
  proxy = nullptr;
  return false;
}

bool QZBaseModuleProxyManager::GetModuleByKey(const std::string& key, ProxyPtr& proxy) {
  for (auto it = moduleProxies.rbegin(); it != moduleProxies.rend(); ++it) {
    if ((*it)->GetModuleKey() != key) continue;
    proxy = *it;
    return true;
  }
  proxy = nullptr;
  return false;
}

void QZBaseModuleProxyManager::HandleOnModuleInitialized(const std::string& key) {
  LogMessage("Loaded and initialized a module with key " + key);
  auto found = std::find(pendingModulesKeys.begin(), pendingModulesKeys.end(), key);
  // A repeated report removes nothing, and while other keys are pending it ends at the next check.
  if (found != pendingModulesKeys.end()) pendingModulesKeys.erase(found);
  if (!pendingModulesKeys.empty()) return;
  LogMessage("There are no more pending modules. All modules are initialized.");
  OnAllModulesInitialized.Invoke();
}

// Whatever covers the screen must agree to leave first. QZBaseGameProxy always refuses, so a
// request made while the game's flag is set is denied.
void QZBaseModuleProxyManager::HandleOnModuleScreenRequest(const std::string& key) {
  ProxyPtr onScreen;
  if (GetModuleOnScreen(onScreen)) {
    if (!onScreen->TryMoveModuleToBackground()) {
      QZBaseEventAggregator::GetEvent<OnModuleScreenDeniedEvent>().Publish(key);
      return;
    }
    // Stacked only after the move succeeded, so a report published during the move cannot restore
    // this same module.
    moduleProxiesInBackground.push_back(onScreen);
  }
  QZBaseEventAggregator::GetEvent<OnModuleScreenGrantedEvent>().Publish(key);
}

void QZBaseModuleProxyManager::HandleOnModuleOnScreenEvent(const std::string& key, bool isOnScreen) {
  if (isOnScreen) {
    OnModuleOnScreen.Invoke(key, true);
    return;
  }
  // The registry moved this one away itself: nothing has changed for the listeners.
  ProxyPtr reporting;
  // This relies on the proxy already answering true to IsModuleInTheBackground when it reports
  // leaving the screen.
  if (GetModuleByKey(key, reporting) && reporting->IsModuleInTheBackground()) return;
  // A module closed by itself uncovers the one it displaced, so listeners hear of that return
  // rather than of an empty screen.
  if (!moduleProxiesInBackground.empty()) {
    RestoreFromBackground();
    return;
  }
  OnModuleOnScreen.Invoke(key, false);
}

// The restored module reports its own return; the ones that refuse are forgotten.
void QZBaseModuleProxyManager::RestoreFromBackground() {
  while (!moduleProxiesInBackground.empty()) {
    ProxyPtr top = moduleProxiesInBackground.back();
    // Popped before the call, as the module may publish from inside it and re-enter these
    // handlers. If A gave way to B and B to C, closing C tries B first and leaves A stacked.
    moduleProxiesInBackground.pop_back();
    if (top->TryMoveModuleToScreen()) return;
  }
}

void QZBaseModuleProxyManager::LogMessage(const std::string& message) { QZLogger::Log(loaderLogTag, message); }

}  // namespace QZ::Base
