/*
 * Plan marker for "TencentIOS"; it derives from IPlan, so it is not an IOS plan to Is.
 */
#pragma once
#include <string>

#include "framework/core/deploy/plans/IPlan.h"

namespace QZ::Deploy::Plans {

class TencentIOS : public IPlan {
 public:
  std::string FullName() const override { return "QZ.Deploy.Plans.TencentIOS"; }
};

}  // namespace QZ::Deploy::Plans
