#include "modules/analytics/QZAnalyticsLoadingCircle.h"

#include "engine/loop/Clock.h"

namespace QZ::Analytics {

void QZAnalyticsLoadingCircle::OnEnable() {
  running = true;
  elapsed = 0.0f;
}

void QZAnalyticsLoadingCircle::Update() {
  if (!running || Framerate <= 0.0f) return;
  // The spinner shows the wait for the services, which runs on in a paused game too.
  elapsed += engine::Time::unscaledDeltaTime();
  while (running && elapsed >= Framerate) {
    elapsed -= Framerate;
    Step();
  }
}

void QZAnalyticsLoadingCircle::Step() {
  std::vector<engine::Image*> ring;
  for (const auto& ref : images) {
    if (engine::Image* image = ref.Get()) ring.push_back(image);
  }
  if (ring.empty()) return;
  for (engine::Image* image : ring) image->color = engine::Color(Color.r, Color.g, Color.b, image->color.a);
  const engine::Color last = ring.back()->color;
  for (size_t i = ring.size() - 1; i > 0; --i) ring[i]->color = ring[i - 1]->color;
  ring.front()->color = last;
}

}  // namespace QZ::Analytics
