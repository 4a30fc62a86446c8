/*
 * Fallback build environment marker, used by GetBuildEnvironment for unmatched names and by
 * DeploymentInfo::Default().
 */
#pragma once
#include <string>

#include "framework/core/deploy/environments/IBuildEnvironment.h"

namespace QZ::Deploy::BuildEnvironment {

class Unknown : public IBuildEnvironment {
 public:
  std::string FullName() const override { return "QZ.Deploy.BuildEnvironment.Unknown"; }
};

}  // namespace QZ::Deploy::BuildEnvironment
