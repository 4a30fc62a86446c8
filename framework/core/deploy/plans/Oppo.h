/*
 * Plan marker for the name "Oppo", a separate kind from the platform marker Oppo.
 */
#pragma once
#include <string>

#include "framework/core/deploy/plans/IPlan.h"

namespace QZ::Deploy::Plans {

class Oppo : public IPlan {
 public:
  std::string FullName() const override { return "QZ.Deploy.Plans.Oppo"; }
};

}  // namespace QZ::Deploy::Plans
