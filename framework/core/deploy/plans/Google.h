/*
 * Plan marker for the name "Google", a separate kind from the platform marker Google.
 */
#pragma once
#include <string>

#include "framework/core/deploy/plans/IPlan.h"

namespace QZ::Deploy::Plans {

class Google : public IPlan {
 public:
  std::string FullName() const override { return "QZ.Deploy.Plans.Google"; }
};

}  // namespace QZ::Deploy::Plans
