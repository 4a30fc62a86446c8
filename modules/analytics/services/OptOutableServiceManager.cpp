/*
 * Turns an opt-out into a stored flag and one of two events. OptOut goes through the handler that
 * SetupOptOutHandler built, and a result that is ready before OptOut returns is put off to the
 * next frame, so listeners are not called from inside OptOut. The manager must be owned by a
 * shared_ptr, as answers find it through a weak pointer.
 */
#include "modules/analytics/services/OptOutableServiceManager.h"

#include <utility>

#include "engine/platform/StoredSettings.h"
#include "modules/analytics/QZAnalyticsLater.h"
#include "modules/analytics/QZAnalyticsLogger.h"
#include "modules/common/QZAddressCheck.h"

namespace QZ::Analytics {

OptOutableServiceManager::OptOutableServiceManager(std::string className, std::string serviceName,
                                                   std::string optOutKey)
    : className(std::move(className)), serviceName(std::move(serviceName)), optOutKey(std::move(optOutKey)) {}

OptOutableServiceManager::~OptOutableServiceManager() {
  // GetOptOutHandler shares ownership, so the handler may outlive the manager; its callbacks are
  // dropped here.
  if (optOutHandler) optOutHandler->TryCleanOptOutHandler();
}

void OptOutableServiceManager::Log(const std::string& message) const { QZAnalyticsLogger::Log(className, message); }

// Only a stored 1 means opted out; a key never written reads as 0.
void OptOutableServiceManager::ReadOptedOutFlag() { isOptedOut = engine::StoredSettings::GetInt(optOutKey, 0) == 1; }

void OptOutableServiceManager::SetupOptOutHandler(bool settingsComplete, const std::string& host,
                                                  const std::function<std::shared_ptr<OptOutHandler>()>& makeHandler) {
  // The old handler goes first, so a failed setup leaves none and OptOut then fails instead of
  // using outdated settings.
  optOutHandler.reset();
  if (!settingsComplete) {
    QZAnalyticsLogger::LogError(className, serviceName + " opt out is not set up: its settings are incomplete.");
    return;
  }
  if (!Modules::QZAddressCheck::IsRequestAllowed(host)) {
    QZAnalyticsLogger::LogError(className, serviceName + " opt out is not set up: its host is refused.");
    return;
  }
  optOutHandler = makeHandler();
}

void OptOutableServiceManager::OptOut() {
  std::weak_ptr<OptOutableServiceManager> self = weak_from_this();
  if (!optOutHandler) {
    QZAnalyticsLater::NextFrame([self] {
      if (auto manager = self.lock()) manager->HandleOptOutAnswer(false);
    });
    return;
  }
  insideOptOut = true;
  optOutHandler->OptOut([self](bool success) {
    auto manager = self.lock();
    if (!manager) return;
    // The flag is false once OptOut has returned, as when the web request completes later; the
    // answer is then handled directly.
    if (!manager->insideOptOut) {
      manager->HandleOptOutAnswer(success);
      return;
    }
    QZAnalyticsLater::NextFrame([self, success] {
      if (auto later = self.lock()) later->HandleOptOutAnswer(success);
    });
  });
  insideOptOut = false;
}

void OptOutableServiceManager::HandleOptOutAnswer(bool success) {
  if (!success) {
    Log(serviceName + " opt out failed.");
    onOptOutFailed.Invoke(this);
    return;
  }
  // Flag and disk are both updated before listeners are told, so a listener that asks IsOptedOut
  // gets true.
  engine::StoredSettings::SetInt(optOutKey, 1);
  engine::StoredSettings::Save();
  isOptedOut = true;
  Log(serviceName + " opted out.");
  onOptOutSucceed.Invoke(this);
}

}  // namespace QZ::Analytics
