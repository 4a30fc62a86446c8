/*
 * Checks one alert of the fetched data, with both public entry points going through
 * ValidateAlertData and differing only in the alert they pick. The store address alone decides the
 * result, and each blank text leaves a warning in the log.
 */
#include "modules/updater/QZUpdaterDataValidator.h"

#include "modules/common/QZAddressCheck.h"
#include "modules/updater/QZUpdater.h"

namespace QZ::Updater {

bool QZUpdaterDataValidator::ValidateCoreData(const QZUpdaterData& data) {
  QZUpdater::LogMessage("Validating core data.");
  return ValidateAlertData(data.core);
}

bool QZUpdaterDataValidator::ValidateGameCustomisableData(const QZUpdaterData& data) {
  QZUpdater::LogMessage("Validating game customisable data.");
  return ValidateAlertData(data.gameCustomisable);
}

bool QZUpdaterDataValidator::ValidateAlertContent(const QZUpdaterData::AlertData& alert) {
  // None of these four checks returns, so one pass logs every blank text.
  if (alert.title.empty()) QZUpdater::LogWarning("Title is not set.");
  if (alert.message.empty()) QZUpdater::LogWarning("Message text is not set.");
  if (alert.buttonOkay.empty()) QZUpdater::LogWarning("Okay button text is not set.");
  if (alert.buttonCancel.empty()) QZUpdater::LogWarning("Cancel button text is not set.");
  if (alert.appStoreUrl.empty()) {
    QZUpdater::LogWarning("App Store URL is missing.");
    return false;
  }
  // Fetched data must never make the device open a script or a local file.
  return Modules::QZAddressCheck::CheckBrowser(alert.appStoreUrl, QZUpdater::QZUpdaterLogTag);
}

bool QZUpdaterDataValidator::ValidateAlertData(const QZUpdaterData::AlertData& alert) {
  // The result is kept until after the log line, so the closing message appears for a refused
  // alert too.
  const bool valid = ValidateAlertContent(alert);
  QZUpdater::LogMessage("Validation complete.");
  return valid;
}

}  // namespace QZ::Updater
