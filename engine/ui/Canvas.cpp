/*
 * Fits a root canvas's rectangle to the screen or to its camera's view, and answers which canvas
 * governs scale, render mode, camera and sorting. The root is found by walking up the parents on
 * each query, so enabling or reparenting a canvas shows in the next answer. UpdateRoot does the
 * fitting and runs on enabling, on a parent change and on a new scale factor; nested and
 * world-space canvases leave it early.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIService.h"

namespace engine {

float Canvas::ScaleFactor() const {
  const Canvas* root = RootCanvas();
  return root ? root->scaleFactor_ : scaleFactor_;
}

void Canvas::SetScaleFactor(float factor) {
  // Written as a negated test so that NaN is refused along with zero and negatives; UpdateRoot
  // divides by this factor.
  if (!(factor > 0.0f)) return;
  scaleFactor_ = factor;
  UpdateRoot();
}

bool Canvas::IsRootCanvas() const {
  const SceneObject* object = GetSceneObject();
  for (const SceneObject* o = object ? object->Parent() : nullptr; o; o = o->Parent()) {
    for (Canvas* c : o->GetComponents<Canvas>()) {
      if (c->Enabled()) return false;
    }
  }
  return true;
}

Canvas* Canvas::RootCanvas() const {
  const Canvas* root = this;
  const SceneObject* object = GetSceneObject();
  for (const SceneObject* o = object ? object->Parent() : nullptr; o; o = o->Parent()) {
    for (Canvas* c : o->GetComponents<Canvas>()) {
      // No early exit: the last match is the topmost enabled canvas. With none above, the answer
      // is this canvas, even if disabled.
      if (c->Enabled()) root = c;
    }
  }
  return const_cast<Canvas*>(root);
}

Canvas* Canvas::SortingCanvas() const {
  for (const SceneObject* o = GetSceneObject(); o; o = o->Parent()) {
    for (Canvas* c : o->GetComponents<Canvas>()) {
      // Disabled ancestors are skipped, but this canvas counts even while disabled.
      if (!c->Enabled() && c != this) continue;
      if (c->overrideSorting || c->IsRootCanvas()) return c;
    }
  }
  return const_cast<Canvas*>(this);
}

RectTransform* Canvas::GetRectTransform() const { return dynamic_cast<RectTransform*>(GetTransform()); }

RenderMode Canvas::EffectiveRenderMode() const { return RootCanvas()->renderMode; }

Camera* Canvas::EventCamera() const {
  const Canvas* root = RootCanvas();
  switch (root->renderMode) {
    case RenderMode::ScreenSpaceOverlay:
      return nullptr;
    case RenderMode::ScreenSpaceCamera:
      return root->worldCamera.Get();
    case RenderMode::WorldSpace:
      return root->worldCamera ? root->worldCamera.Get() : Camera::Main();
  }
  return nullptr;
}

void Canvas::UpdateRoot() {
  if (!IsRootCanvas()) return;
  RectTransform* rect = GetRectTransform();
  if (!rect || renderMode == RenderMode::WorldSpace) return;
  if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->Enabled()) {
    // An enabled scaler overrides a factor set by hand; a result of zero or less keeps the
    // previous one.
    const float factor = scaler->ComputeScaleFactor();
    if (factor > 0.0f) scaleFactor_ = factor;
  }
  const float s = scaleFactor_;
  Camera* camera = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.Get() : nullptr;
  if (!camera) {
    const float w = static_cast<float>(Screen::Width());
    const float h = static_cast<float>(Screen::Height());
    // Size times scale gives back the screen: at 1920x1080 with s = 2, the rectangle is 960x540,
    // scaled by 2 and centred on (960, 540).
    rect->Drive({w * 0.5f, h * 0.5f, 0.0f}, Quaternion::Identity(), {s, s, s}, {w / s, h / s});
    return;
  }
  // The canvas plane faces the camera at planeDistance and fills its view.
  const Rect pixels = camera->PixelRect();
  const Vector2 size{pixels.width / s, pixels.height / s};
  const Vector3 center = camera->ViewportToWorldPoint({0.5f, 0.5f, planeDistance});
  const Vector3 top = camera->ViewportToWorldPoint({0.5f, 1.0f, planeDistance});
  const float worldHeight = 2.0f * Vector3::Distance(center, top);
  // Centre to top is half the view, hence the doubling above. A view 10 units high over 1000
  // canvas units gives 0.01; under a parent scaled by 2 that becomes 0.005, so the parent's scale
  // cancels out.
  float worldScale = size.y > 0.0f ? worldHeight / size.y : 1.0f;
  if (Transform* parent = rect->Parent()) {
    const float parentScale = parent->LossyScale().y;
    if (parentScale != 0.0f) worldScale /= parentScale;
  }
  rect->Drive(center, camera->GetTransform()->Rotation(), {worldScale, worldScale, worldScale}, size);
}

void Canvas::ForceUpdateCanvases() {
  if (World* world = World::TryCurrent()) world->Service<UIService>().UpdateCanvases();
}

void Canvas::Awake() {
  // A canvas is a rectangle, whatever it was created with.
  if (!GetRectTransform()) GetSceneObject()->UseTransform<RectTransform>();
}

void Canvas::OnEnable() {
  UIService::Get().AddCanvas(this);
  UpdateRoot();
}

void Canvas::OnDisable() {
  // The world or its service may already be gone when a canvas is disabled, so both are checked.
  if (World* world = World::TryCurrent()) {
    if (auto* service = world->FindService<UIService>()) service->RemoveCanvas(this);
  }
}

void Canvas::OnTransformParentChanged() { UpdateRoot(); }

}  // namespace engine
