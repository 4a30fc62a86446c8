/*
 * Fills two lookup tables at startup: the registry of component types and the table that tells
 * colour tweens how to read and write a target's colour. RegisterEngineTypes is the one entry
 * point and hands each component class to the shared TypeRegistry as a template argument, which is
 * why every component header is included here. It then gives TweenColorTargets a getter and a
 * setter for each of three classes. The registry type itself is not included directly; it arrives
 * through the component headers.
 */
#include "engine/EngineTypes.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/VectorFrameAnimator.h"
#include "engine/anim/VectorRenderer.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/WebView.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/PathAnimation.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenColorTargets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/EventTrigger.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "engine/ui/widgets/LinkText.h"
#include "engine/ui/widgets/VerticalSnapScroller.h"
#include "engine/ui/widgets/WrapAroundScroller.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

// Has to run before anything looks these types up. A new component that authored data should name
// needs its header above and its own Register line in this list; one without the other is not
// enough.
void RegisterEngineTypes() {
  // Taken by reference, so each call below adds to the one shared registry and not to a local
  // copy.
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
  registry.Register<RectTransform>();
  registry.Register<Canvas>();
  registry.Register<CanvasScaler>();
  registry.Register<CanvasGroup>();
  registry.Register<Image>();
  registry.Register<RawImage>();
  registry.Register<Text>();
  registry.Register<Mask>();
  registry.Register<RectMask2D>();
  registry.Register<Selectable>();
  registry.Register<Button>();
  registry.Register<Toggle>();
  registry.Register<ToggleGroup>();
  registry.Register<Slider>();
  registry.Register<InputField>();
  registry.Register<ScrollRect>();
  registry.Register<EventSystem>();
  registry.Register<EventTrigger>();
  registry.Register<VerticalSnapScroller>();
  registry.Register<WrapAroundScroller>();
  registry.Register<LinkText>();
  registry.Register<HorizontalLayoutGroup>();
  registry.Register<VerticalLayoutGroup>();
  registry.Register<LayoutElement>();
  registry.Register<ContentSizeFitter>();

  // Colour and fade tweens reach renderers through their own material, vector art and UI graphics
  // through their tint.
  TweenColorTargets::Register<Renderer>(
      [](Renderer& r) { auto m = r.GetMaterial(); return m ? m->GetColor() : Color::White(); },
      [](Renderer& r, const Color& c) {
        // The material is fetched anew on every read and write, so a material swapped during a
        // tween is picked up at the next step. With no material the getter answers white and this
        // write is dropped: a fade on such a renderer still runs through its values but changes
        // nothing.
        if (auto m = r.GetMaterial()) m->SetColor(c);
      });
  // Vector art holds its colour in a plain field, so there is no missing case to handle; a write
  // replaces the whole colour, alpha included.
  TweenColorTargets::Register<VectorRenderer>([](VectorRenderer& v) { return v.color; },
                                              [](VectorRenderer& v, const Color& c) { v.color = c; });
  // Graphic is registered here for tweens only and is not in the type list above, unlike Renderer
  // and VectorRenderer, which are in both.
  TweenColorTargets::Register<Graphic>([](Graphic& g) { return g.color; },
                                       [](Graphic& g, const Color& c) { g.color = c; });
}

}  // namespace engine
