/*
 * Ties the framework's information record type to its change log path, both fixed at construction
 * and read through the IModuleVersionInformation interface.
 */
#pragma once
#include <string>
#include <typeindex>

#include "framework/core/IModuleVersionInformation.h"
#include "framework/core/config/BaseInformationData.h"

namespace QZ::Base {

// The framework's own version, from its change log.
class QZBaseModuleVersionInformation : public IModuleVersionInformation {
 public:
  std::type_index TargetModuleInformationType() const override { return targetType_; }
  std::string ChangelogPath() const override { return changelogPath_; }

 private:
  // A type_index can be copied and compared, which a bare type_info does not allow.
  const std::type_index targetType_ = typeid(BaseInformationData);
  const std::string changelogPath_ = "Assets/QZBase/ChangeLog.txt";
};

}  // namespace QZ::Base
