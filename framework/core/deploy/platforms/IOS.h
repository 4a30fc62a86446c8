/*
 * Platform marker for the exact name "IOS", the one kind that DeploymentInfo::IsIOSPlatform()
 * accepts.
 */
#pragma once
#include <string>

#include "framework/core/deploy/platforms/IPlatform.h"

namespace QZ::Base::Runtime::Platforms {

class IOS : public IPlatform {
 public:
  std::string FullName() const override { return "QZ.Base.Runtime.Platforms.IOS"; }
};

}  // namespace QZ::Base::Runtime::Platforms
