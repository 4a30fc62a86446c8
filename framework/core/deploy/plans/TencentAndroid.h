/*
 * Plan marker for the name "TencentAndroid", matched in any case by
 * GetPlanFromDifferentStringFormat.
 */
#pragma once
#include <string>

#include "framework/core/deploy/plans/IPlan.h"

namespace QZ::Deploy::Plans {

class TencentAndroid : public IPlan {
 public:
  std::string FullName() const override { return "QZ.Deploy.Plans.TencentAndroid"; }
};

}  // namespace QZ::Deploy::Plans
