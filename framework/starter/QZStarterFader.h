#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace QZ::Starter {

// Fades one splash image in or out.
class QZStarterFader : public engine::Component {
  ENGINE_TYPE(QZStarterFader, engine::Component)

 public:
  static void Reflect(engine::Fields<QZStarterFader>& f) { f.Add("image", &QZStarterFader::image); }
  bool IsBehaviour() const override { return false; }

  engine::Ref<engine::Image> image;

  void Show();
  void Hide();
  void FadeIn(float time, std::function<void()> callback = {});
  void FadeOut(float time, std::function<void()> callback = {});
  // The callback follows the time, not the cross-fade, so it comes even if the fade was cut short.
  void Fade(bool isFadeIn, float time, std::function<void()> callback);

 private:
  engine::Routine WaitAndCall(float time, std::function<void()> callback);
};

}  // namespace QZ::Starter
