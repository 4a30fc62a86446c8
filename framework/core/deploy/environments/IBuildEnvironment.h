#pragma once
#include "framework/core/deploy/DeployMarker.h"

namespace QZ::Deploy::BuildEnvironment {

// Where a build was made.
class IBuildEnvironment : public QZ::Deploy::DeployMarker {};

}  // namespace QZ::Deploy::BuildEnvironment
