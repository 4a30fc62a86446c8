/*
 * Pairs the information type MyCenterInformationData with a changelog path and hands both out
 * through IModuleVersionInformation. Both members are const, so an instance can be copied but not
 * assigned to.
 */
#pragma once
#include <string>
#include <typeindex>

#include "framework/core/IModuleVersionInformation.h"
#include "framework/core/config/MyCenterInformationData.h"

namespace QZ::MyCenter {

class QZMyCenterModuleVersion : public QZ::Base::IModuleVersionInformation {
 public:
  std::type_index TargetModuleInformationType() const override { return targetType_; }
  std::string ChangelogPath() const override { return changelogPath_; }

 private:
  const std::type_index targetType_ = typeid(QZ::Base::MyCenterInformationData);
  const std::string changelogPath_ = "Assets/QZMyCenter/changelog.txt";
};

}  // namespace QZ::MyCenter
