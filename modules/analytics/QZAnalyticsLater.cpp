#include "modules/analytics/QZAnalyticsLater.h"

#include <memory>
#include <utility>

#include "engine/loop/World.h"

namespace QZ::Analytics {

void QZAnalyticsLater::NextFrame(std::function<void()> call) {
  engine::World& world = engine::World::Current();
  const int64_t frame = world.GetClock().frameCount;
  auto token = std::make_shared<int>(0);
  *token = world.AddFrameHook(engine::FramePhase::PostFrame, 0, [token, frame, call = std::move(call)] {
    engine::World& current = engine::World::Current();
    // A hook added early in a frame would otherwise run in that same frame.
    if (current.GetClock().frameCount <= frame) return;
    current.RemoveFrameHook(*token);
    call();
  });
}

}  // namespace QZ::Analytics
