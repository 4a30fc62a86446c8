#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace farm {

// A squeezer: squashed flat, then back to a share of its first scale that the scene sets.
class HoneyJamComb : public engine::Component {
  ENGINE_TYPE(HoneyJamComb, engine::Component)

 public:
  static void Reflect(engine::Fields<HoneyJamComb>& f) {
    f.Add("duration", &HoneyJamComb::duration)
        .Method("Play", &HoneyJamComb::Play)
        .Method("SetScale", &HoneyJamComb::SetScale)
        .Method("Reset", &HoneyJamComb::Reset);
  }

  float duration = 0.25f;
  engine::Vector3 defaultScale = engine::Vector3::One();
  float newScale = 1.0f;
  bool isPlaying = false;

  void Awake() override;
  void Play();
  void SetScale(float s) { newScale = 1.0f - s; }
  void Reset();
  bool IsBehaviour() const override { return false; }
};

}  // namespace farm
