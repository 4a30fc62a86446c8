/*
 * Takes update data as JSON, checks its two alerts separately and announces each valid one. The
 * core alert waits until ShowAlert hands it to the controller, and the dialog's answer later
 * returns through OnAlertClosed together with the alert that was shown.
 */
#include "modules/updater/QZUpdater.h"

#include "engine/serial/JsonUtility.h"
#include "framework/logging/QZLogger.h"
#include "modules/updater/QZUpdaterDataValidator.h"

namespace QZ::Updater {

void QZUpdater::LogMessage(const std::string& message) { QZLogger::Log(QZUpdaterLogTag, message); }
void QZUpdater::LogWarning(const std::string& message) { QZLogger::LogWarning(QZUpdaterLogTag, message); }

void QZUpdater::OnDataReceived(const std::string& json) {
  if (json.empty()) {
    LogWarning("Data is corrupted.");
    return;
  }
  LogMessage("Processing data.");
  std::optional<QZUpdaterData> parsed = engine::JsonUtility::FromJson<QZUpdaterData>(json);
  if (!parsed) {
    // Returning here leaves the earlier data and its pending alert untouched.
    LogWarning("Data is corrupted.");
    return;
  }
  // New data replaces the old, and with it whatever the old made pending.
  data = std::move(*parsed);
  isAlertPending = false;
  hasGameCustomisableAlert = false;
  if (QZUpdaterDataValidator::ValidateCoreData(data)) {
    // The flag is set before the event, so a listener may call ShowAlert straight away.
    isAlertPending = true;
    OnAlertPending.Invoke();
  }
  if (QZUpdaterDataValidator::ValidateGameCustomisableData(data)) {
    hasGameCustomisableAlert = true;
    OnGameCustomisableAlertReceived.Invoke();
  }
}

void QZUpdater::ShowAlert() {
  if (!isAlertPending) {
    LogWarning("There is no alert pending.");
    return;
  }
  // Each pending alert is shown once; a second call only warns until new valid data arrives.
  isAlertPending = false;
  LogMessage("Showing an alert.");
  shownAlert = data.core.Copy();
  alertController.ShowAlert(shownAlert);
}

void QZUpdater::OnAlertClosed(const std::string& value) { alertController.OnAlertClosed(value, shownAlert); }

std::optional<QZUpdaterData::AlertData> QZUpdater::GameCustomisableAlert() const {
  if (!hasGameCustomisableAlert) return std::nullopt;
  return data.gameCustomisable.Copy();
}

}  // namespace QZ::Updater
