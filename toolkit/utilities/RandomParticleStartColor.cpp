/*
 * Each update draws a hue from the world's random generator and sets an opaque start colour,
 * taking saturation and brightness unchanged from the component's fields.
 */
#include "toolkit/utilities/RandomParticleStartColor.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/loop/World.h"
#include "toolkit/utilities/HSBColorModel.h"

namespace QZCommon {

void RandomParticleStartColor::Update() {
  auto* particles = GetComponent<engine::ParticleSystem>();
  if (!particles) return;
  const float hue = engine::World::Current().GetRandom().Range(0.0f, 360.0f);
  particles->main.startColor = HSBColorModel::FromAhsb(255, hue, saturation, brightness);
}

}  // namespace QZCommon
