#pragma once
#include "engine/assets/ResourceRefs.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/foundation/effects/FX.h"
#include "game/foundation/shell/Helper.h"

namespace farm {

// Makes a particle effect from its template, at the attach point, the first time it is needed,
// and starts it after a delay. A later Play before the start replaces the pending one.
class EffectController : public engine::Component {
  ENGINE_TYPE(EffectController, engine::Component)

 public:
  static void Reflect(engine::Fields<EffectController>& f) {
    f.Add("effectTemplate", &EffectController::effectTemplate)
        .Add("attachFXpoint", &EffectController::attachFXpoint)
        .Add("playOnAwake", &EffectController::playOnAwake)
        .Method("Play", static_cast<void (EffectController::*)(float)>(&EffectController::Play))
        .Method("Stop", &EffectController::Stop);
  }

  // A template by resource path whose root holds an EffectData.
  engine::TemplateRef effectTemplate;
  engine::Ref<engine::Transform> attachFXpoint;
  bool playOnAwake = false;
  FX fx;
  engine::Ref<engine::SceneObject> newEffectInstance;

  // The particle set, made on first use; null without a template.
  const FX* Effect();
  void CreateEffectInstance();
  void Play(float delay);
  void Stop();

  void Start() override;

 private:
  void StartParticles();

  bool hasSet_ = false;
  Helper::InvokeHandle startInvoke_;
};

}  // namespace farm
