/*
 * Answers which platform the build targets from values kept in a service of the current World.
 * Both getters go through ReadOnce, so whichever is called first fills the platform text and
 * marker together.
 */
#include "framework/core/deploy/QZBaseRuntimePlatformHelper.h"

#include "engine/loop/World.h"
#include "framework/core/config/QZBaseData.h"
#include "framework/core/deploy/QZDeployRuntimeUtils.h"

namespace QZ::Base::Runtime {
namespace {

struct Target : engine::WorldService {
  bool read = false;
  QZBaseData _baseData;
  std::string _targetPlatformString;
  std::shared_ptr<Platforms::IPlatform> _targetIPlatform;
};

Target& ReadOnce() {
  Target& target = engine::World::Current().Service<Target>();
  if (target.read) return target;
  // Set before the lookup, so a name that matches no platform leaves a null marker and is not
  // looked up again.
  target.read = true;
  target._targetPlatformString = target._baseData.GetRuntimeCoreData()->buildInformationData.platform;
  target._targetIPlatform = QZ::Deploy::QZDeployRuntimeUtils::FindPlatform(target._targetPlatformString);
  return target;
}

}  // namespace

std::shared_ptr<Platforms::IPlatform> QZBaseRuntimePlatformHelper::GetTargetPlatform() {
  return ReadOnce()._targetIPlatform;
}

std::string QZBaseRuntimePlatformHelper::GetTargetPlatformString() { return ReadOnce()._targetPlatformString; }

}  // namespace QZ::Base::Runtime
