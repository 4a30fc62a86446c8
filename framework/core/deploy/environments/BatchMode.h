/*
 * Stateless build environment marker that GetBuildEnvironment creates for the exact name
 * "BatchMode".
 */
#pragma once
#include <string>

#include "framework/core/deploy/environments/IBuildEnvironment.h"

namespace QZ::Deploy::BuildEnvironment {

class BatchMode : public IBuildEnvironment {
 public:
  std::string FullName() const override { return "QZ.Deploy.BuildEnvironment.BatchMode"; }
};

}  // namespace QZ::Deploy::BuildEnvironment
