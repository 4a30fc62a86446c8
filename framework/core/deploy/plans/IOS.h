/*
 * Plan marker for the name "IOS"; DeploymentInfo::IsIOSPlatform() looks at the platform, not at
 * this.
 */
#pragma once
#include <string>

#include "framework/core/deploy/plans/IPlan.h"

namespace QZ::Deploy::Plans {

class IOS : public IPlan {
 public:
  std::string FullName() const override { return "QZ.Deploy.Plans.IOS"; }
};

}  // namespace QZ::Deploy::Plans
