/*
 * Slides an object along a camera's right axis to a fraction of the view's width, measured at the
 * object's own depth. Movement along the other axes is left out, so height and depth stay as they
 * were.
 */
#include "toolkit/utilities/ScreenAlign.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace QZCommon {

void ScreenAlign::Start() { SetEnabled(false); }

void ScreenAlign::Align() {
  engine::Camera* camera = cameraToAlignTo.Get();
  if (!camera) return;
  engine::Transform* cameraTransform = camera->GetTransform();
  engine::Transform* transform = GetTransform();
  const engine::Vector3 position = transform->Position();
  const engine::Vector3 forward = cameraTransform->Forward();
  const engine::Vector3 right = cameraTransform->Right();
  // Depth is measured along the camera's forward axis, so the edge points below lie level with the
  // object.
  const float depth = engine::Vector3::Dot(position - cameraTransform->Position(), forward);
  const float width = static_cast<float>(engine::Screen::Width());
  const float height = static_cast<float>(engine::Screen::Height());

  float fraction = distanceFromLeftEdge;
  if (mode == Mode::RelativeToScreenSizeBased) {
    // Half the width, in pixels, of the old aspect at the present height: 1600 x 800 against 1024
    // x 768 gives 800 / (2 / 1.333) = 533.
    const float half = (width / 2.0f) / ((width / height) / (oldScreenWidth / oldScreenHeight));
    const engine::Vector3 oldLeft = camera->ScreenToWorldPoint({width / 2.0f - half, 0.0f, depth});
    const engine::Vector3 oldRight = camera->ScreenToWorldPoint({width / 2.0f + half, 0.0f, depth});
    fraction = 1.0f - engine::Vector3::Dot(oldRight - position, right) / engine::Vector3::Dot(oldRight - oldLeft, right);
  }
  const engine::Vector3 left = camera->ScreenToWorldPoint({0.0f, 0.0f, depth});
  const engine::Vector3 rightEdge = camera->ScreenToWorldPoint({width, 0.0f, depth});
  // With a 10 unit width, fraction 0.5 and the object 2 units from the left, this is 5 - 2 = 3.
  const float move =
      fraction * engine::Vector3::Dot(rightEdge - left, right) - engine::Vector3::Dot(position - left, right);
  transform->SetPosition(position + right * move);
}

}  // namespace QZCommon
