/*
 * Passes an alert to the native dialog and, once it has closed, turns the text that comes back
 * into a button and follows that button's course. Cancel goes straight to the quit check, while
 * Okay first asks the parental lock and reaches the quit check from inside the lock's answer. The
 * controller keeps nothing of the alert, so the caller hands it in again on closing.
 */
#include "modules/updater/QZUpdaterAlertController.h"

#include <charconv>

#include "engine/platform/Application.h"
#include "modules/common/QZAddressCheck.h"
#include "modules/parentslock/QZParentsLockManager.h"
#include "modules/updater/QZUpdater.h"

namespace QZ::Updater {
namespace {

// A whole number, or 0 for any other text (which then acts as Okay).
int ReadButton(const std::string& value) {
  int number = 0;
  const char* end = value.data() + value.size();
  const auto [rest, error] = std::from_chars(value.data(), end, number);
  // Both conditions are needed: from_chars stops at the first character that is no digit, so "1x"
  // gives 1 with text left over and becomes 0, while "1" is read to its end and means Cancel.
  return error == std::errc() && rest == end ? number : 0;
}

}  // namespace

void QZUpdaterAlertController::Initialize() {
  if (!engine::Application::isEditor() && nativeAlerter) nativeAlerter->Initialize();
}

void QZUpdaterAlertController::ShowAlert(const QZUpdaterData::AlertData& alert) {
  if (engine::Application::isEditor()) {
    ShowAlertInEditor(alert);
    return;
  }
  if (nativeAlerter) nativeAlerter->ShowAlert(alert);
}

void QZUpdaterAlertController::OnAlertClosed(const std::string& value, const QZUpdaterData::AlertData& alert) {
  QZUpdater::LogMessage("Native alert closed with value: " + value);
  switch (ReadButton(value)) {
    case static_cast<int>(AlertButton::Cancel):
      QZUpdater::LogMessage("Cancel button tapped.");
      LogButtonTapEvent(AlertButton::Cancel);
      TryQuitGame(alert.isRequired);
      break;
    case static_cast<int>(AlertButton::Okay):
      QZUpdater::LogMessage("Okay button tapped.");
      LogButtonTapEvent(AlertButton::Okay);
      TryOpenAppStoreUrl(alert.appStoreUrl, alert.isRequired);
      break;
    // A whole number that names no button, such as 7, neither opens the store nor quits.
    default: break;
  }
}

void QZUpdaterAlertController::TryOpenAppStoreUrl(const std::string& address, bool quitRequired) {
  if (address.empty()) {
    QZUpdater::LogWarning("App Store url is empty. Skipping.");
    return;
  }
  // The controller may be gone when the lock answers (its updater destroyed), so the answer
  // carries everything it needs.
  ParentsLock::QZParentsLockManager::Show(
      [address, quitRequired](bool unlocked) {
        // A lock that stays shut or an address that fails the check skips only the opening; the
        // quit check after it still runs.
        if (unlocked && Modules::QZAddressCheck::CheckBrowser(address, QZUpdater::QZUpdaterLogTag)) {
          engine::Application::OpenURL(address);
        }
        // A temporary controller is enough, since TryQuitGame reads no member.
        QZUpdaterAlertController().TryQuitGame(quitRequired);
      },
      false);
}

void QZUpdaterAlertController::TryQuitGame(bool quitRequired) {
  if (!quitRequired) {
    QZUpdater::LogMessage("Update is not mandatory.");
    return;
  }
  QZUpdater::LogMessage("Update is mandatory. Quitting.");
  engine::Application::Quit();
}

}  // namespace QZ::Updater
