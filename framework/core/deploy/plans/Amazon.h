/*
 * Plan marker for the name "Amazon", a separate kind from the platform marker Amazon.
 */
#pragma once
#include <string>

#include "framework/core/deploy/plans/IPlan.h"

namespace QZ::Deploy::Plans {

class Amazon : public IPlan {
 public:
  std::string FullName() const override { return "QZ.Deploy.Plans.Amazon"; }
};

}  // namespace QZ::Deploy::Plans
