/*
 * Plan marker for the name "SamsungKids", matched in any case by GetPlanFromDifferentStringFormat.
 */
#pragma once
#include <string>

#include "framework/core/deploy/plans/IPlan.h"

namespace QZ::Deploy::Plans {

class SamsungKids : public IPlan {
 public:
  std::string FullName() const override { return "QZ.Deploy.Plans.SamsungKids"; }
};

}  // namespace QZ::Deploy::Plans
