/*
 * Stateless build environment marker that GetBuildEnvironment creates for the exact name "Editor".
 */
#pragma once
#include <string>

#include "framework/core/deploy/environments/IBuildEnvironment.h"

namespace QZ::Deploy::BuildEnvironment {

class Editor : public IBuildEnvironment {
 public:
  std::string FullName() const override { return "QZ.Deploy.BuildEnvironment.Editor"; }
};

}  // namespace QZ::Deploy::BuildEnvironment
