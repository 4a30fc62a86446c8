#pragma once
#include <string>
#include <typeindex>
#include <vector>

#include "framework/core/QZBaseImplementer.h"

namespace QZ::Base {

// Where a module's version is written down: the module record it belongs to and its change log.
class IModuleVersionInformation {
 public:
  virtual ~IModuleVersionInformation() = default;

  // The runtime-configuration record type of the module, such as BaseInformationData.
  virtual std::type_index TargetModuleInformationType() const = 0;
  // Relative to the project folder, so on a device the file is absent.
  virtual std::string ChangelogPath() const = 0;

  // The descriptors in declaration order.
  static std::vector<QZBaseImplementer<IModuleVersionInformation>> DeclaredImplementers();
};

}  // namespace QZ::Base
