#pragma once
#include <memory>
#include <string>

#include "framework/core/deploy/platforms/IPlatform.h"

namespace QZ::Base::Runtime {

// Names the target store platform from the runtime configuration's build record, read once per run
// from a copy of its own.
class QZBaseRuntimePlatformHelper {
 public:
  // The platform marker named by the build record; none when the name is no platform (not Unknown).
  static std::shared_ptr<Platforms::IPlatform> GetTargetPlatform();
  // The build record's platform text as written.
  static std::string GetTargetPlatformString();
};

}  // namespace QZ::Base::Runtime
