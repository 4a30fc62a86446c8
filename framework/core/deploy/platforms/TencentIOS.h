/*
 * Platform marker for the exact name "TencentIOS"; neither IsAndroidPlatform nor
 * DeploymentInfo::IsIOSPlatform() accepts it.
 */
#pragma once
#include <string>

#include "framework/core/deploy/platforms/IPlatform.h"

namespace QZ::Base::Runtime::Platforms {

class TencentIOS : public IPlatform {
 public:
  std::string FullName() const override { return "QZ.Base.Runtime.Platforms.TencentIOS"; }
};

}  // namespace QZ::Base::Runtime::Platforms
