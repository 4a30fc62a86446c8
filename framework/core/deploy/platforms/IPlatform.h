#pragma once
#include "framework/core/deploy/DeployMarker.h"

namespace QZ::Base::Runtime::Platforms {

// A store platform a build targets.
class IPlatform : public QZ::Deploy::DeployMarker {};

}  // namespace QZ::Base::Runtime::Platforms
