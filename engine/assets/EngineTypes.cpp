#include "engine/assets/EngineTypes.h"

#include "engine/render/Material.h"
#include "engine/tween/TweenColorTargets.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/VectorFrameAnimator.h"
#include "engine/anim/VectorRenderer.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/video/VideoPlayer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/platform/WebView.h"
#include "engine/tween/PathAnimation.h"
#include "engine/tween/TweenAnimation.h"

namespace engine {

void RegisterEngineTypes() {
  auto& registry = TypeRegistry::Instance();
  registry.Register<Transform>();
  registry.Register<Renderer>();
  registry.Register<MeshFilter>();
  registry.Register<MeshRenderer>();
  registry.Register<SkinnedMeshRenderer>();
  registry.Register<Light>();
  registry.Register<AudioSource>();
  registry.Register<AudioListener>();
  registry.Register<VideoPlayer>();
  registry.Register<Animation>();
  registry.Register<Animator>();
  registry.Register<ParticleSystem>();
  registry.Register<PlayableDirector>();
  registry.Register<VectorRenderer>();
  registry.Register<VectorFrameAnimator>();
  registry.Register<BoxCollider>();
  registry.Register<SphereCollider>();
  registry.Register<CapsuleCollider>();
  registry.Register<MeshCollider>();
  registry.Register<Rigidbody>();
  registry.Register<Camera>();
  registry.Register<WebView>();
  registry.Register<PathAnimation>();
  registry.Register<TweenAnimation>();

  // Colour and fade tweens reach renderers through their own material and vector art through its tint.
  TweenColorTargets::Register<Renderer>(
      [](Renderer& r) { auto m = r.GetMaterial(); return m ? m->GetColor() : Color::White(); },
      [](Renderer& r, const Color& c) {
        if (auto m = r.GetMaterial()) m->SetColor(c);
      });
  TweenColorTargets::Register<VectorRenderer>([](VectorRenderer& v) { return v.color; },
                                              [](VectorRenderer& v, const Color& c) { v.color = c; });
}

}  // namespace engine
