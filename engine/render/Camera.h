#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// A viewpoint: the projection and the conversions between world, screen and viewport. The
// camera looks along its transform's forward direction; its scale plays no part.
//
// Screen points are pixels from the bottom left of the screen (or of the target, when a target
// size is set); their z is the distance in front of the camera in world units. Viewport points
// run 0..1 across the camera's own rectangle.
class Camera : public Component {
  ENGINE_TYPE(Camera, Component)

 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  float fieldOfView = 60.0f;  // vertical, degrees
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view height in world units
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0.0f;
  int cullingMask = -1;
  Rect rect{0.0f, 0.0f, 1.0f, 1.0f};  // normalised viewport rectangle
  Color backgroundColor{0.192f, 0.302f, 0.475f, 0.0f};
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  // Where it draws instead of the screen. Whoever assigns a target also gives its pixel size.
  // When set, its size replaces the screen's for this camera's conversions.
  std::shared_ptr<RenderTexture> targetTexture;

  static void Reflect(Fields<Camera>& fields) {
    fields.Add("fieldOfView", &Camera::fieldOfView)
        .Add("orthographic", &Camera::orthographic)
        .Add("orthographicSize", &Camera::orthographicSize)
        .Add("nearClipPlane", &Camera::nearClipPlane)
        .Add("farClipPlane", &Camera::farClipPlane)
        .Add("depth", &Camera::depth)
        .Add("cullingMask", &Camera::cullingMask)
        .Add("rect", &Camera::rect)
        .Add("backgroundColor", &Camera::backgroundColor)
        .Add("clearFlags", &Camera::clearFlags);
  }

  bool IsBehaviour() const override { return false; }

  // The viewport rectangle in pixels, clipped to the screen or target.
  Rect PixelRect() const;
  void SetPixelRect(const Rect& pixels);
  int PixelWidth() const;
  int PixelHeight() const;
  // Width over height of the pixel rectangle unless set.
  float Aspect() const;
  void SetAspect(float aspect);
  void ResetAspect() { aspect_ = 0.0f; }
  bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask & (1u << layer)); }

  // World to the camera's view space, which looks down -z.
  Matrix4x4 WorldToCameraMatrix() const;
  Matrix4x4 CameraToWorldMatrix() const;
  Matrix4x4 ProjectionMatrix() const;
  // Projection times view: world to clip space, for culling.
  Matrix4x4 WorldToClipMatrix() const;

  Vector3 WorldToScreenPoint(Vector3 position) const;
  Vector3 WorldToViewportPoint(Vector3 position) const;
  Vector3 ScreenToWorldPoint(Vector3 position) const;
  Vector3 ViewportToWorldPoint(Vector3 position) const;
  Vector3 ScreenToViewportPoint(Vector3 position) const;
  Vector3 ViewportToScreenPoint(Vector3 position) const;
  // From the near plane through the point (z is ignored).
  Ray ScreenPointToRay(Vector3 position) const;
  Ray ViewportPointToRay(Vector3 position) const;

  // Renders now, outside the frame's render step: runs the post-render callbacks.
  void Render();

  // The first enabled camera tagged "MainCamera", in depth order; null when none.
  static Camera* Main();
  // Enabled cameras on active objects by depth, lowest first (equal depths in enabling order).
  static std::vector<Camera*> AllCameras();
  static int AllCamerasCount();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vector2 TargetSize() const;
  // View-space point for normalised device x, y at `distance` in front.
  Vector3 ViewPoint(float ndcX, float ndcY, float distance) const;

  float aspect_ = 0.0f;
};

}  // namespace engine
