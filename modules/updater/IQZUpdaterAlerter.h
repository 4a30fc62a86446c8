#pragma once
#include "modules/updater/QZUpdaterData.h"

namespace QZ::Updater {

// The platform's alert dialog. It reports the pressed button later: 0 for Okay, 1 for Cancel.
class IQZUpdaterAlerter {
 public:
  virtual ~IQZUpdaterAlerter() = default;
  virtual void Initialize() = 0;
  virtual void ShowAlert(const QZUpdaterData::AlertData& alert) = 0;
};

// The iOS dialog's native half is not part of the game.
class QZUpdaterIOSAlerter : public IQZUpdaterAlerter {
 public:
  void Initialize() override {}
  void ShowAlert(const QZUpdaterData::AlertData&) override {}
};

// The engine's native alert, reporting the pressed button's number as text to OnAlertClosed on the
// object of that name.
class QZUpdaterNativeAlerter : public IQZUpdaterAlerter {
 public:
  explicit QZUpdaterNativeAlerter(std::string objectName) : objectName_(std::move(objectName)) {}
  void Initialize() override {}
  void ShowAlert(const QZUpdaterData::AlertData& alert) override;

 private:
  std::string objectName_;
};

}  // namespace QZ::Updater
