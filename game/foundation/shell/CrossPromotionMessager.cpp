/*
 * Passes static calls on to events held in a world service, so listeners can subscribe whether or
 * not a relay component exists at the time. The raising calls go through RaiseWhileRelaying, which
 * drops them unless Awake has registered a component. The loaded report is also kept as a flag for
 * those who ask later.
 */
#include "game/foundation/shell/CrossPromotionMessager.h"

namespace farm {

CrossPromotionMessager::Shared& CrossPromotionMessager::Current() {
  return engine::World::Current().Service<Shared>();
}

CrossPromotionMessager::Shared* CrossPromotionMessager::Find() {
  engine::World* world = engine::World::TryCurrent();
  return world ? world->FindService<Shared>() : nullptr;
}

CrossPromotionMessager* CrossPromotionMessager::Instance() {
  Shared* shared = Find();
  return shared ? shared->instance.Get() : nullptr;
}

void CrossPromotionMessager::Awake() {
  // The first component holds the post; another that wakes while it is held changes nothing.
  if (!Instance()) Current().instance = this;
}

CrossPromotionMessager::Handler& CrossPromotionMessager::OnFrameworkLoaded() { return Current().onFrameworkLoaded; }
CrossPromotionMessager::Handler& CrossPromotionMessager::OnCPAnimIn() { return Current().onCPAnimIn; }
CrossPromotionMessager::Handler& CrossPromotionMessager::OnCPAnimOut() { return Current().onCPAnimOut; }
CrossPromotionMessager::Handler& CrossPromotionMessager::OnCPInstantIn() { return Current().onCPInstantIn; }
CrossPromotionMessager::Handler& CrossPromotionMessager::OnCPInstantOut() { return Current().onCPInstantOut; }

void CrossPromotionMessager::RaiseWhileRelaying(Handler& handler) {
  if (Instance()) handler.Raise();
}

void CrossPromotionMessager::FrameworkLoaded() {
  // Noted outside the relay test: without a component the event is dropped, yet HasFrameworkLoaded
  // answers true from here on.
  Current().frameworkLoaded = true;
  RaiseWhileRelaying(OnFrameworkLoaded());
}

bool CrossPromotionMessager::HasFrameworkLoaded() {
  Shared* shared = Find();
  return shared && shared->frameworkLoaded;
}
void CrossPromotionMessager::CPAnimIn() { RaiseWhileRelaying(OnCPAnimIn()); }
void CrossPromotionMessager::CPAnimOut() { RaiseWhileRelaying(OnCPAnimOut()); }
void CrossPromotionMessager::CPInstantIn() { RaiseWhileRelaying(OnCPInstantIn()); }

}  // namespace farm
