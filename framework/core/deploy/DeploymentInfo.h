/*
 * Holds a build's platform, environment and plan as shared markers, and offers yes-or-no tests on
 * the platform.
 */
#pragma once
#include <memory>

#include "framework/core/deploy/environments/IBuildEnvironment.h"
#include "framework/core/deploy/plans/IPlan.h"
#include "framework/core/deploy/platforms/IPlatform.h"

namespace QZ::Deploy {

// Where a build goes and how it was made.
struct DeploymentInfo {
  std::shared_ptr<QZ::Base::Runtime::Platforms::IPlatform> Platform;
  std::shared_ptr<BuildEnvironment::IBuildEnvironment> Environment;
  std::shared_ptr<Plans::IPlan> Plan;

  // Leaves all three pointers null, unlike Default(), which fills each with an Unknown marker.
  DeploymentInfo() = default;
  DeploymentInfo(std::shared_ptr<QZ::Base::Runtime::Platforms::IPlatform> platform, std::shared_ptr<Plans::IPlan> plan,
                 std::shared_ptr<BuildEnvironment::IBuildEnvironment> environment);

  // Every part Unknown.
  static DeploymentInfo Default();

  // The three tests give false when Platform is null or of another kind.
  bool IsGooglePlatform() const;
  bool IsAmazonPlatform() const;
  bool IsIOSPlatform() const;
};

}  // namespace QZ::Deploy
