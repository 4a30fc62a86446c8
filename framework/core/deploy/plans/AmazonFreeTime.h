/*
 * Plan marker for "AmazonFreeTime"; it derives from IPlan, so it is not an Amazon plan to Is.
 */
#pragma once
#include <string>

#include "framework/core/deploy/plans/IPlan.h"

namespace QZ::Deploy::Plans {

class AmazonFreeTime : public IPlan {
 public:
  std::string FullName() const override { return "QZ.Deploy.Plans.AmazonFreeTime"; }
};

}  // namespace QZ::Deploy::Plans
