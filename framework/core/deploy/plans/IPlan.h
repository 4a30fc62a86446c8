#pragma once
#include "framework/core/deploy/DeployMarker.h"

namespace QZ::Deploy::Plans {

// A distribution plan.
class IPlan : public QZ::Deploy::DeployMarker {};

}  // namespace QZ::Deploy::Plans
