#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/testing/HeadlessHost.h"
#include "toolkit/input/QZRaycastCamera.h"
#include "toolkit/input/QZRaycastReceiver.h"

namespace QZCommon::testing {

// A main camera at (0, 0, -10) looking along +z, registered with the raycaster, and a scripted
// finger device. Objects live around z = 0.
class DragScene : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Input::SetDevice(device);
    engine::SceneObject* object = engine::SceneObject::Create("Main Camera");
    object->SetTag(engine::Camera::kMainCameraTag);
    object->GetTransform()->SetPosition({0, 0, -10});
    camera = object->AddComponent<engine::Camera>();
    object->AddComponent<QZRaycastCamera>();
    Frame();
  }

  // A box of the given size with a receiver.
  engine::SceneObject* MakeTarget(const std::string& name, engine::Vector3 position,
                                  engine::Vector3 size = {1, 1, 1}) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    object->GetTransform()->SetPosition(position);
    object->AddComponent<engine::BoxCollider>()->size = size;
    object->AddComponent<QZRaycastReceiver>();
    return object;
  }

  engine::Vector2 Screen(engine::Vector3 world) const {
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
  }

  // Where the finger's ray at `screen` meets the plane z = `z`.
  engine::Vector3 OnPlaneZ(engine::Vector2 screen, float z) const {
    const engine::Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0});
    const float t = (z - ray.origin.z) / ray.direction.z;
    return ray.GetPoint(t);
  }

  void Frame(int frames = 1) { host.StepFrames(frames); }

  // Declared before the host, so handlers that write here while the world ends still find it.
  std::vector<std::string> lines;
  engine::HeadlessHost host;
  std::shared_ptr<engine::ScriptedInputDevice> device = std::make_shared<engine::ScriptedInputDevice>();
  engine::Camera* camera = nullptr;
};

// Within a small tolerance, with a readable failure.
inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace QZCommon::testing
