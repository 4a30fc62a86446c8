/*
 * Stateless build environment marker that GetBuildEnvironment creates for the exact name "Cloud".
 */
#pragma once
#include <string>

#include "framework/core/deploy/environments/IBuildEnvironment.h"

namespace QZ::Deploy::BuildEnvironment {

class Cloud : public IBuildEnvironment {
 public:
  std::string FullName() const override { return "QZ.Deploy.BuildEnvironment.Cloud"; }
};

}  // namespace QZ::Deploy::BuildEnvironment
