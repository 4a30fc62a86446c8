/*
 * Keeps the enabled cameras and renders them from a frame hook, lowest depth first. Callbacks may
 * destroy or disable objects, so both loops collect handles first and resolve each one just before
 * its use.
 */
#include "engine/render/CameraService.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace engine {

CameraService::CameraService() : world_(&World::Current()) {
  hook_ = world_->AddFrameHook(FrameHook::Cameras, [this] { RenderAll(); });
}

CameraService::~CameraService() { world_->RemoveFrameHook(hook_); }

void CameraService::Add(Camera* camera) {
  // A camera listed twice would render twice in a pass.
  if (std::find(cameras_.begin(), cameras_.end(), camera) == cameras_.end()) cameras_.push_back(camera);
}

void CameraService::Remove(Camera* camera) { std::erase(cameras_, camera); }

std::vector<Camera*> CameraService::ByDepth() const {
  std::vector<Camera*> sorted = cameras_;
  // The stable sort works on a copy, so equal depths stay in enabling order and cameras_ itself is
  // not reordered.
  std::stable_sort(sorted.begin(), sorted.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return sorted;
}

void CameraService::RenderCamera(Camera& camera) {
  const ObjectHandle cameraHandle = camera.Handle();
  std::vector<ObjectHandle> targets;
  for (Component* c : camera.GetSceneObject()->Components()) targets.push_back(c->Handle());
  for (ObjectHandle h : targets) {
    auto* c = static_cast<Component*>(Object::Resolve(h));
    if (!c || !c->IsActiveAndEnabled()) continue;
    world_->Guard(c, "OnPostRender", [c] { c->OnPostRender(); });
  }
  // A callback above may have destroyed the camera; its address is then compared but not read, and
  // no event is raised.
  if (Object::Resolve(cameraHandle) == &camera) OnCameraRendered.Raise(&camera);
}

void CameraService::RenderAll() {
  std::vector<ObjectHandle> order;
  // The order is fixed here, so a camera enabled during the pass waits for the next one.
  for (Camera* camera : ByDepth()) order.push_back(camera->Handle());
  for (ObjectHandle h : order) {
    auto* camera = static_cast<Camera*>(Object::Resolve(h));
    if (!camera || !camera->IsActiveAndEnabled()) continue;
    RenderCamera(*camera);
  }
}

}  // namespace engine
