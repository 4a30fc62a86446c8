#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/foundation/effects/EffectController.h"
#include "toolkit/input/QZRaycastReceiver.h"

namespace farm {

// A tappable radio: a tap plays its song over lowered music, bounces it and starts its
// particles; the next tap stops all of that. It does not watch the song: it stays on until tapped.
class Radio : public engine::Component {
  ENGINE_TYPE(Radio, engine::Component)

 public:
  static void Reflect(engine::Fields<Radio>& f) {
    f.Add("raycastReceiver", &Radio::raycastReceiver).Add("soundEffect", &Radio::soundEffect);
  }

  static constexpr const char* soundName = "Radio";
  static constexpr float loweredMusicVolume = 0.05f;
  static constexpr float musicVolume = 0.4f;
  static constexpr float bounceTime = 0.5f;
  static constexpr float settleTime = 0.2f;

  engine::Ref<QZCommon::QZRaycastReceiver> raycastReceiver;
  // The radio's particles.
  engine::Ref<EffectController> soundEffect;
  engine::Vector3 originalScale = engine::Vector3::One();
  // The playing song's id; -1 while off.
  int soundInfo = -1;

  bool IsOn() const { return soundInfo >= 0; }

  void Awake() override;
  void OnDestroy() override;
  bool IsBehaviour() const override { return false; }

  void OnTouch();

 private:
  void StartBouncing();
  void Bounce();
  void StopBouncing();
};

}  // namespace farm
