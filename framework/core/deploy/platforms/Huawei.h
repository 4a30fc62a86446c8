/*
 * Platform marker for the exact name "Huawei"; IsAndroidPlatform counts it as Android.
 */
#pragma once
#include <string>

#include "framework/core/deploy/platforms/IPlatform.h"

namespace QZ::Base::Runtime::Platforms {

class Huawei : public IPlatform {
 public:
  std::string FullName() const override { return "QZ.Base.Runtime.Platforms.Huawei"; }
};

}  // namespace QZ::Base::Runtime::Platforms
