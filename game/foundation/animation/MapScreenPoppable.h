#pragma once
#include "engine/core/Event.h"
#include "engine/tween/Sequence.h"
#include "game/foundation/animation/PopableObject.h"

namespace farm {

// A map hut: rises into view by tilting up and growing, and shakes when tapped once it is up.
// Unlike the base pop-up, it counts as up only once its pop-up has ended.
class MapScreenPoppable : public PopableObject {
  ENGINE_TYPE(MapScreenPoppable, PopableObject)

 public:
  static void Reflect(engine::Fields<MapScreenPoppable>& f) {
    f.Add("shakeTime", &MapScreenPoppable::shakeTime)
        .Add("shakeStrength", &MapScreenPoppable::shakeStrength)
        .Add("upRotation", &MapScreenPoppable::upRotation)
        .Add("vibrato", &MapScreenPoppable::vibrato)
        .Add("randomness", &MapScreenPoppable::randomness)
        .Method("ShowFeedback", &MapScreenPoppable::ShowFeedback);
  }

  engine::Event<> OnFeedback;
  engine::Event<> OnFinishedFeedback;
  float shakeTime = 0.7f;
  float shakeStrength = 0.3f;
  // Degrees about the X axis the hut stands at once up.
  float upRotation = 30.0f;
  int vibrato = 8;
  int randomness = 30;
  engine::Sequence shake;

  void PopUp(float popTime) override;
  void OnPopUpComplete() override;
  void ShowFeedback();
  float GetUpRotation() const { return upRotation; }
  bool IsShaking() const { return shake.IsPlaying(); }
};

}  // namespace farm
