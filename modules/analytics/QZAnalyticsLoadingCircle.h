#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"

namespace QZ::Analytics {

// The privacy panel's spinner: a ring of images whose alphas turn by one image every step while
// the circle is enabled.
class QZAnalyticsLoadingCircle : public engine::Component {
  ENGINE_TYPE(QZAnalyticsLoadingCircle, engine::Component)

 public:
  // In ring order.
  std::vector<engine::Ref<engine::Image>> images;
  engine::Color Color = engine::Color::White();
  // Seconds per step.
  float Framerate = 0.1f;

  static void Reflect(engine::Fields<QZAnalyticsLoadingCircle>& f) {
    f.Add("images", &QZAnalyticsLoadingCircle::images)
        .Add("Color", &QZAnalyticsLoadingCircle::Color)
        .Add("Framerate", &QZAnalyticsLoadingCircle::Framerate);
  }

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void Update() override;
  // The panel's disposal stops it for good, until it is enabled again.
  void Stop() { running = false; }
  // One turn of the ring.
  void Step();

 private:
  bool running = false;
  float elapsed = 0.0f;
};

}  // namespace QZ::Analytics
