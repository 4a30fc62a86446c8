/*
 * Builds and queries the record of a build's platform, plan and environment. The record shares
 * ownership of its three markers, and a default-constructed one holds none, so the platform tests
 * check for null before asking the marker for its kind.
 */
#include "framework/core/deploy/DeploymentInfo.h"

#include <utility>

#include "framework/core/deploy/environments/Unknown.h"
#include "framework/core/deploy/plans/Unknown.h"
#include "framework/core/deploy/platforms/Amazon.h"
#include "framework/core/deploy/platforms/Google.h"
#include "framework/core/deploy/platforms/IOS.h"
#include "framework/core/deploy/platforms/Unknown.h"

namespace QZ::Deploy {

namespace Platforms = QZ::Base::Runtime::Platforms;

// The parameter order differs from the member order: plan comes before environment here.
DeploymentInfo::DeploymentInfo(std::shared_ptr<Platforms::IPlatform> platform, std::shared_ptr<Plans::IPlan> plan,
                               std::shared_ptr<BuildEnvironment::IBuildEnvironment> environment)
    : Platform(std::move(platform)), Environment(std::move(environment)), Plan(std::move(plan)) {}

DeploymentInfo DeploymentInfo::Default() {
  return DeploymentInfo(std::make_shared<Platforms::Unknown>(), std::make_shared<Plans::Unknown>(),
                        std::make_shared<BuildEnvironment::Unknown>());
}

bool DeploymentInfo::IsGooglePlatform() const { return Platform && Platform->Is<Platforms::Google>(); }
bool DeploymentInfo::IsAmazonPlatform() const { return Platform && Platform->Is<Platforms::Amazon>(); }
// A TencentIOS platform gives false here, as that class derives from IPlatform and not from IOS.
bool DeploymentInfo::IsIOSPlatform() const { return Platform && Platform->Is<Platforms::IOS>(); }

}  // namespace QZ::Deploy
