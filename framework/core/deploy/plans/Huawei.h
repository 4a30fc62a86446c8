/*
 * Plan marker for the name "Huawei", a separate kind from the platform marker Huawei.
 */
#pragma once
#include <string>

#include "framework/core/deploy/plans/IPlan.h"

namespace QZ::Deploy::Plans {

class Huawei : public IPlan {
 public:
  std::string FullName() const override { return "QZ.Deploy.Plans.Huawei"; }
};

}  // namespace QZ::Deploy::Plans
