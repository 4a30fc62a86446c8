/*
 * Binds a view to its shared record and routes level changes through the virtual ChangeLevel. The
 * base only stores the number, so drawing is left to the subclasses.
 */
#include "game/foundation/economy/GoodVisualizer.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace farm {

void GoodVisualizer::Awake() { localTransform = GetTransform(); }

void GoodVisualizer::OnDestroy() {
  // A good flying between storages must not move on after its view is gone.
  if (engine::Transform* transform = localTransform.Get()) engine::Tweens::Kill(transform);
}

void GoodVisualizer::Initialize(std::shared_ptr<GoodData> data) {
  goodData = std::move(data);
  if (!goodData) {
    engine::Log::Warning("A good view was given no record: " + Name() + " (GoodVisualizer)");
    return;
  }
  // Writes back the same level on purpose: the call reaches the subclass's override, which draws
  // it.
  ChangeLevel(goodData->level);
}

void GoodVisualizer::ChangeLevel(int newLevel) {
  if (!goodData) {
    engine::Log::Warning("A good view without a record cannot change its level: " + Name() + " (GoodVisualizer)");
    return;
  }
  goodData->level = newLevel;
}

// Without a record Level answers 0, and ChangeLevel then only logs.
void GoodVisualizer::IncrementLevel() { ChangeLevel(Level() + 1); }

void GoodVisualizer::ResetLevel() { ChangeLevel(0); }

}  // namespace farm
