#include "engine/assets/EngineTypes.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/VectorFrameAnimator.h"
#include "engine/anim/VectorRenderer.h"
#include "engine/core/Transform.h"

namespace engine {

void RegisterEngineTypes() {
  auto& registry = TypeRegistry::Instance();
  registry.Register<Transform>();
  registry.Register<Animation>();
  registry.Register<Animator>();
  registry.Register<ParticleSystem>();
  registry.Register<PlayableDirector>();
  registry.Register<VectorRenderer>();
  registry.Register<VectorFrameAnimator>();
}

}  // namespace engine
