/*
 * Tells the framework's version listing which information type this module belongs to and where
 * its change log lies; both values are fixed at construction and const, so an instance cannot be
 * assigned to.
 */
#pragma once
#include <string>
#include <typeindex>

#include "framework/core/IModuleVersionInformation.h"
#include "framework/core/config/UpdaterInformationData.h"

namespace QZ::Updater {

class QZUpdaterModuleVersionInformation : public QZ::Base::IModuleVersionInformation {
 public:
  std::type_index TargetModuleInformationType() const override { return targetType_; }
  std::string ChangelogPath() const override { return changelogPath_; }

 private:
  const std::type_index targetType_ = typeid(QZ::Base::UpdaterInformationData);
  const std::string changelogPath_ = "Assets/QZUpdater/ChangeLog.txt";
};

}  // namespace QZ::Updater
