/*
 * Fallback platform marker from GetPlatform; FindPlatform returns it only for the name "Unknown"
 * itself.
 */
#pragma once
#include <string>

#include "framework/core/deploy/platforms/IPlatform.h"

namespace QZ::Base::Runtime::Platforms {

class Unknown : public IPlatform {
 public:
  std::string FullName() const override { return "QZ.Base.Runtime.Platforms.Unknown"; }
};

}  // namespace QZ::Base::Runtime::Platforms
