#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/loop/World.h"

namespace engine {

class Camera;

// The cameras of a run and their render step (a Render frame hook): each enabled camera, by
// depth, calls OnPostRender on the enabled components of its object, then OnCameraRendered is
// raised for it (render-texture and capture code listen there).
class CameraService : public WorldService {
 public:
  CameraService();
  ~CameraService() override;

  void Add(Camera* camera);
  void Remove(Camera* camera);
  std::vector<Camera*> ByDepth() const;
  void RenderCamera(Camera& camera);
  void RenderAll();

  Event<Camera*> OnCameraRendered;

 private:
  World* world_ = nullptr;
  int hook_ = 0;
  std::vector<Camera*> cameras_;  // in enabling order
};

}  // namespace engine
