#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Material.h"

namespace engine {

class Camera;

// Base of everything that draws: materials, sorting, bounds and visibility. Nothing is
// drawn; what matters is what the game can read back.
class Renderer : public Component {
  ENGINE_TYPE(Renderer, Component)
 public:
  static void Reflect(Fields<Renderer>& f) {
    f.Add("sharedMaterials", &Renderer::sharedMaterials)
        .Add("sortingOrder", &Renderer::sortingOrder)
        .Add("sortingLayerName", &Renderer::sortingLayerName);
  }
  bool IsBehaviour() const override { return false; }

  std::vector<std::shared_ptr<Material>> sharedMaterials;
  int sortingOrder = 0;
  std::string sortingLayerName = "Default";

  std::shared_ptr<Material> SharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own copy of its first material, made on first use; later calls return the
  // same copy. Null without a material.
  std::shared_ptr<Material> GetMaterial();
  // Makes `material` this renderer's own, without copying it.
  void SetMaterial(std::shared_ptr<Material> material);
  // Own copies of every material.
  std::vector<std::shared_ptr<Material>> GetMaterials();

  // The box around what is drawn, in the object's own space.
  virtual Bounds LocalBounds() const { return {}; }
  // LocalBounds through the object's transform, as an axis-aligned world box.
  Bounds GetBounds() const;
  // Enabled, active and with its world box inside the frustum of `worldToClip`.
  bool IsVisibleFrom(const Matrix4x4& worldToClip) const;
  // The same for an enabled camera whose culling mask includes the object's layer.
  bool IsVisibleFrom(const Camera& camera) const;

 private:
  std::shared_ptr<Material> OwnCopy(size_t slot);
  bool IsOwn(const std::shared_ptr<Material>& material) const;
  std::vector<std::weak_ptr<Material>> ownMaterials_;
};

}  // namespace engine
