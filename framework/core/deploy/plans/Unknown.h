/*
 * Fallback plan marker, returned by both plan lookups when no name matches.
 */
#pragma once
#include <string>

#include "framework/core/deploy/plans/IPlan.h"

namespace QZ::Deploy::Plans {

class Unknown : public IPlan {
 public:
  std::string FullName() const override { return "QZ.Deploy.Plans.Unknown"; }
};

}  // namespace QZ::Deploy::Plans
