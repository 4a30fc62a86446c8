/*
 * Converts points between world, viewport and screen pixels, and enters enabled cameras in the
 * CameraService. World points pass through the view and projection matrices to the viewport, and
 * PixelRect then scales them to pixels; the way back goes through ViewPoint and the
 * camera-to-world matrix. Nothing is cached: each call works from the current transform, fields
 * and target size. Throughout, z carries the distance in front of the camera.
 */
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/CameraService.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

CameraService& Service() { return World::Current().Service<CameraService>(); }

}  // namespace

void Camera::OnEnable() { Service().Add(this); }

void Camera::OnDisable() {
  // FindService may give null, and then there is no list to leave.
  if (auto* service = World::Current().FindService<CameraService>()) service->Remove(this);
}

Vector2 Camera::TargetSize() const {
  if (targetTexture) return {static_cast<float>(targetTexture->Width()), static_cast<float>(targetTexture->Height())};
  return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

Rect Camera::PixelRect() const {
  const Vector2 size = TargetSize();
  // The edges are clamped, not the width, so a rectangle hanging over the side loses just the part
  // outside: x = -0.25 with width 0.5 gives edges 0 and 0.25, a quarter of the target.
  const float x0 = Mathf::Clamp01(rect.x), x1 = Mathf::Clamp01(rect.x + rect.width);
  const float y0 = Mathf::Clamp01(rect.y), y1 = Mathf::Clamp01(rect.y + rect.height);
  return {x0 * size.x, y0 * size.y, std::max(0.0f, x1 - x0) * size.x, std::max(0.0f, y1 - y0) * size.y};
}

void Camera::SetPixelRect(const Rect& pixels) {
  const Vector2 size = TargetSize();
  // A target without area would mean dividing by zero, so rect keeps its old value.
  if (size.x <= 0.0f || size.y <= 0.0f) return;
  rect = {pixels.x / size.x, pixels.y / size.y, pixels.width / size.x, pixels.height / size.y};
}

int Camera::PixelWidth() const { return static_cast<int>(std::lround(PixelRect().width)); }
int Camera::PixelHeight() const { return static_cast<int>(std::lround(PixelRect().height)); }

float Camera::Aspect() const {
  // Zero means not set. SetAspect ignores zero and negative values, so ResetAspect is the way back
  // to the computed ratio.
  if (aspect_ > 0.0f) return aspect_;
  const Rect pixels = PixelRect();
  return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

void Camera::SetAspect(float aspect) {
  if (aspect > 0.0f) aspect_ = aspect;
}

Matrix4x4 Camera::CameraToWorldMatrix() const {
  const Transform* t = GetTransform();
  // The unit scale keeps the object's own scale out of the view. The z flip is needed because the
  // transform looks along +z and view space along -z.
  return Matrix4x4::TRS(t->Position(), t->Rotation(), Vector3::One()) * Matrix4x4::Scale({1, 1, -1});
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
  const Transform* t = GetTransform();
  // The inverse of CameraToWorldMatrix: the flip undoes itself, so it moves to the front. Change
  // both together.
  return Matrix4x4::Scale({1, 1, -1}) * Matrix4x4::TRS(t->Position(), t->Rotation(), Vector3::One()).Inverse();
}

Matrix4x4 Camera::ProjectionMatrix() const {
  const float aspect = Aspect();
  if (orthographic) {
    // With orthographicSize 5 and aspect 2 the view spans -10..10 across and -5..5 up.
    const float h = orthographicSize, w = orthographicSize * aspect;
    return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
  }
  return Matrix4x4::Perspective(fieldOfView, aspect, nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::WorldToClipMatrix() const { return ProjectionMatrix() * WorldToCameraMatrix(); }

Vector3 Camera::WorldToViewportPoint(Vector3 position) const {
  const Vector3 view = WorldToCameraMatrix().MultiplyPoint3x4(position);
  const Vector4 clip = ProjectionMatrix() * Vector4(view.x, view.y, view.z, 1.0f);
  // In perspective, w is 0 for a point level with the camera. The tiny divisor avoids 0/0, so a
  // centred x still gives 0.5.
  const float w = clip.w != 0.0f ? clip.w : 1e-30f;
  return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, -view.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 position) const {
  const Rect pixels = PixelRect();
  return {pixels.x + position.x * pixels.width, pixels.y + position.y * pixels.height, position.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 position) const {
  const Rect pixels = PixelRect();
  // An empty rectangle divides by 1 instead of 0.
  const float w = pixels.width > 0.0f ? pixels.width : 1.0f;
  const float h = pixels.height > 0.0f ? pixels.height : 1.0f;
  return {(position.x - pixels.x) / w, (position.y - pixels.y) / h, position.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const { return ViewportToScreenPoint(WorldToViewportPoint(position)); }

Vector3 Camera::ViewPoint(float ndcX, float ndcY, float distance) const {
  const float aspect = Aspect();
  if (orthographic) return {ndcX * orthographicSize * aspect, ndcY * orthographicSize, -distance};
  // Half the view height at a distance is distance * t: with 90 degrees and distance 10, t is 1
  // and the top edge lies at y = 10.
  const float t = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
  return {ndcX * distance * t * aspect, ndcY * distance * t, -distance};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 position) const {
  const Vector3 view = ViewPoint(position.x * 2.0f - 1.0f, position.y * 2.0f - 1.0f, position.z);
  return CameraToWorldMatrix().MultiplyPoint3x4(view);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 position) const { return ViewportToWorldPoint(ScreenToViewportPoint(position)); }

Ray Camera::ViewportPointToRay(Vector3 position) const {
  // The near plane distance replaces the caller's z. Orthographic rays all run along the camera's
  // forward direction; perspective rays fan out from its position.
  const Vector3 origin = ViewportToWorldPoint({position.x, position.y, nearClipPlane});
  if (orthographic) return Ray(origin, GetTransform()->Forward());
  return Ray(origin, origin - GetTransform()->Position());
}

Ray Camera::ScreenPointToRay(Vector3 position) const { return ViewportPointToRay(ScreenToViewportPoint(position)); }

void Camera::Render() {
  if (!GetSceneObject()) return;
  Service().RenderCamera(*this);
}

Camera* Camera::Main() {
  for (Camera* camera : AllCameras()) {
    // The list is sorted by depth, so among several tagged cameras the lowest depth wins.
    if (camera->GetSceneObject()->CompareTag(kMainCameraTag)) return camera;
  }
  return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
  World* world = World::TryCurrent();
  if (!world) return {};
  return world->Service<CameraService>().ByDepth();
}

int Camera::AllCamerasCount() { return static_cast<int>(AllCameras().size()); }

}  // namespace engine
