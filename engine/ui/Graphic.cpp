/*
 * Keeps a graphic's tint, fades it over time and decides whether a screen point hits it. Setters
 * write the tint directly, while cross-fades run as a routine that rewrites it each frame. Parent
 * objects are searched on demand for the canvas, the groups and the masks, so moving an object
 * needs no update here.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/loop/Clock.h"
#include "engine/loop/RoutineScheduler.h"
#include "engine/loop/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

// Null when the object's transform is not a rectangle; callers here check for that.
RectTransform* Graphic::GetRectTransform() const { return dynamic_cast<RectTransform*>(GetTransform()); }

Canvas* Graphic::GetCanvas() const {
  for (const SceneObject* o = GetSceneObject(); o; o = o->Parent()) {
    for (Canvas* c : o->GetComponents<Canvas>()) {
      if (c->Enabled()) return c;
    }
  }
  return nullptr;
}

void Graphic::SetRendererColor(Color tint) { rendererColor_ = tint; }

void Graphic::SetRendererAlpha(float alpha) { rendererColor_.a = alpha; }

Color Graphic::VisibleColor() const {
  Color c = color * rendererColor_;
  c.a *= CanvasGroup::CombinedAlpha(GetSceneObject());
  return c;
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
  if (!useRGB && !useAlpha) return;
  // Stopped before the goal is worked out, so two fades never write the tint in turn. A fade
  // towards the present tint therefore just freezes it there.
  if (fade_) StopRoutine(fade_);
  fade_ = {};
  Color goal = target;
  // Channels that are not to change take their present value as the goal, so the fade can treat
  // all four alike.
  if (!useRGB) goal = {rendererColor_.r, rendererColor_.g, rendererColor_.b, target.a};
  if (!useAlpha) goal.a = rendererColor_.a;
  if (goal == rendererColor_) return;
  // Without an active object the tint is set directly instead of being left to a routine.
  if (duration <= 0.0f || !IsActiveAndEnabled()) {
    rendererColor_ = goal;
    return;
  }
  fade_ = StartRoutine(Fade(rendererColor_, goal, duration, ignoreTimeScale));
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  CrossFadeColor({rendererColor_.r, rendererColor_.g, rendererColor_.b, alpha}, duration, ignoreTimeScale, true,
                 false);
}

bool Graphic::IsCrossFading() const {
  if (!fade_) return false;
  World* world = World::TryCurrent();
  // The handle is not cleared when a fade runs out, so only the scheduler can tell whether it is
  // still going.
  return world && world->Routines().IsRunning(fade_);
}

Routine Graphic::Fade(Color from, Color to, float duration, bool unscaled) {
  // The first step counts the frame the fade starts in, so a fade of one frame ends at once.
  float elapsed = 0.0f;
  while (elapsed < duration) {
    elapsed += unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
    // With a duration of 0.1 and frames of 0.04 the steps are 0.4, 0.8 and 1; the clamp stops the
    // third at 1 instead of 1.2.
    rendererColor_ = Color::LerpUnclamped(from, to, std::clamp(elapsed / duration, 0.0f, 1.0f));
    co_await NextFrame();
  }
  rendererColor_ = to;
}

// Neither colour nor tint is consulted, so a graphic faded to zero alpha can still be hit.
bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
  const SceneObject* object = GetSceneObject();
  if (!raycastTarget || !object || !object->ActiveInHierarchy() || !Enabled()) return false;
  const RectTransform* rect = GetRectTransform();
  if (!rect) return false;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, eventCamera, local)) return false;
  if (!rect->GetRect().Contains(local) || !HitTestLocal(local)) return false;
  if (!CanvasGroup::AllowsRaycasts(object)) return false;
  // Starts at the graphic's own object, so a mask there limits it too. Every enabled mask on the
  // way up must contain the point.
  for (const SceneObject* o = object; o; o = o->Parent()) {
    for (const Component* c : o->Components()) {
      if (!c->Enabled()) continue;
      if (auto* mask = dynamic_cast<const RectMask2D*>(c); mask && !mask->ContainsScreenPoint(screenPoint, eventCamera)) {
        return false;
      }
      if (auto* mask = dynamic_cast<const Mask*>(c); mask && !mask->ContainsScreenPoint(screenPoint, eventCamera)) {
        return false;
      }
    }
  }
  return true;
}

Vector2 Graphic::PreferredSize() const {
  const RectTransform* rect = GetRectTransform();
  return rect ? rect->GetRect().Size() : Vector2::Zero();
}

void Graphic::SetNativeSize() {
  RectTransform* rect = GetRectTransform();
  if (!rect) return;
  // Read before the anchors move, since the base version returns the current rectangle, which
  // depends on them. With the anchors together, the size delta is the size itself.
  const Vector2 size = PreferredSize();
  rect->SetAnchorMax(rect->AnchorMin());
  rect->SetSizeDelta(size);
}

}  // namespace engine
