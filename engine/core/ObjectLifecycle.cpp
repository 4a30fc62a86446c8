#include "engine/core/ObjectLifecycle.h"

namespace engine {
namespace {
ObjectLifecycle* g_current = nullptr;
}  // namespace

ObjectLifecycle* ObjectLifecycle::Current() { return g_current; }

void ObjectLifecycle::SetCurrent(ObjectLifecycle* lifecycle) { g_current = lifecycle; }

BuildBracket::BuildBracket() : lifecycle_(ObjectLifecycle::Current()) {
  if (lifecycle_) lifecycle_->BeginBuild();
}

BuildBracket::~BuildBracket() { End(); }

void BuildBracket::End() {
  if (lifecycle_) lifecycle_->EndBuild();
  lifecycle_ = nullptr;
}

}  // namespace engine
