#pragma once
#include <memory>
#include <string>

#include "framework/core/deploy/environments/IBuildEnvironment.h"
#include "framework/core/deploy/plans/IPlan.h"
#include "framework/core/deploy/platforms/IPlatform.h"

namespace QZ::Deploy {

// Marker lookups by name. The exact lookups compare the marker's class name, case included.
class QZDeployRuntimeUtils {
 public:
  // The platform of that class name; Unknown for any other name.
  static std::shared_ptr<QZ::Base::Runtime::Platforms::IPlatform> GetPlatform(const std::string& name);
  static std::shared_ptr<Plans::IPlan> GetPlan(const std::string& name);
  static std::shared_ptr<BuildEnvironment::IBuildEnvironment> GetBuildEnvironment(const std::string& name);
  // The first plan, in declaration order, whose class name equals the name in any case ("amazonfreetime").
  static std::shared_ptr<Plans::IPlan> GetPlanFromDifferentStringFormat(const std::string& name);
  // The store platforms that ship Android builds; false for none.
  static bool IsAndroidPlatform(const QZ::Base::Runtime::Platforms::IPlatform* platform);

  // The platform of that class name, or none: for readers that must tell an unknown name from Unknown.
  static std::shared_ptr<QZ::Base::Runtime::Platforms::IPlatform> FindPlatform(const std::string& name);
};

}  // namespace QZ::Deploy
