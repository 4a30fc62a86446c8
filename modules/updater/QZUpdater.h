#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "framework/core/Action.h"
#include "modules/updater/QZUpdaterAlertController.h"
#include "modules/updater/QZUpdaterData.h"

namespace QZ::Updater {

// The update-alert module: takes the fetched update data, keeps a valid core alert pending until it
// is shown, and passes the native dialog's answer to its controller.
class QZUpdater : public engine::Component {
  ENGINE_TYPE(QZUpdater, engine::Component)

 public:
  inline static const std::string QZUpdaterLogTag = "<color=magenta>QZUpdater</color>";

  QZUpdaterData data;
  QZUpdaterAlertController alertController;

  static void Reflect(engine::Fields<QZUpdater>& fields) {
    fields.Method("OnDataReceived", &QZUpdater::OnDataReceived).Method("OnAlertClosed", &QZUpdater::OnAlertClosed);
  }
  bool IsBehaviour() const override { return false; }

  void OnDataReceived(const std::string& json);
  void ShowAlert();
  // The native dialog closed; `value` is the pressed button's number as text.
  void OnAlertClosed(const std::string& value);

  bool IsAlertPending() const { return isAlertPending; }
  bool HasGameCustomisableAlert() const { return hasGameCustomisableAlert; }
  std::optional<QZUpdaterData::AlertData> GameCustomisableAlert() const;

  QZ::Base::Action<> OnAlertPending;
  QZ::Base::Action<> OnGameCustomisableAlertReceived;

  static void LogMessage(const std::string& message);
  static void LogWarning(const std::string& message);

 private:
  bool isAlertPending = false;
  bool hasGameCustomisableAlert = false;
  // The alert on screen: data arriving meanwhile must not change what its buttons do.
  QZUpdaterData::AlertData shownAlert;
};

}  // namespace QZ::Updater
