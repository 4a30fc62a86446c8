/*
 * Builds the particle effect when it is first needed and drives its systems. Play and Effect both
 * go through CreateEffectInstance, which copies the template's particle set into fx and sets
 * hasSet_; until that flag is set, starting and stopping do nothing.
 */
#include "game/foundation/effects/EffectController.h"

#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "game/foundation/effects/EffectData.h"

namespace farm {

void EffectController::Start() {
  if (playOnAwake) Play(0.0f);
}

const FX* EffectController::Effect() {
  if (!newEffectInstance) CreateEffectInstance();
  return hasSet_ ? &fx : nullptr;
}

void EffectController::CreateEffectInstance() {
  if (newEffectInstance) return;
  engine::SceneObject* prototype = effectTemplate.Prototype();
  if (!prototype) return;
  engine::SceneObject* instance = engine::Instantiate(prototype, attachFXpoint.Get());
  if (!instance) return;
  engine::Transform* placed = instance->GetTransform();
  // Resetting the local values puts the effect exactly on the attach point, whatever offset the
  // template carried.
  placed->SetLocalPosition(engine::Vector3::Zero());
  placed->SetLocalRotation(engine::Quaternion::Identity());
  placed->SetLocalScale(engine::Vector3::One());
  // Stored before EffectData is looked for, so a template without one is not instantiated again by
  // the next call.
  newEffectInstance = engine::Ref<engine::SceneObject>(instance);
  if (auto* data = instance->GetComponent<EffectData>()) {
    fx = data->GetFxData();
    hasSet_ = true;
  } else {
    engine::Log::Warning("Effect template " + effectTemplate.Path() + " has no EffectData.");
  }
}

void EffectController::Play(float delay) {
  CreateEffectInstance();
  Helper::CancelInvoke(startInvoke_);
  startInvoke_ = Helper::Invoke(this, [this] { StartParticles(); }, delay);
}

void EffectController::StartParticles() {
  // The delayed call has now run, so the next Play has no old handle to cancel.
  startInvoke_ = {};
  if (!hasSet_) return;
  for (const engine::Ref<engine::ParticleSystem>& particles : fx.particles) {
    if (particles) particles->Play();
  }
}

void EffectController::Stop() {
  if (!hasSet_) return;
  for (const engine::Ref<engine::ParticleSystem>& particles : fx.particles) {
    if (particles) particles->Stop();
  }
}

}  // namespace farm
