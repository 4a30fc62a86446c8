/*
 * Manages material slots that may be shared between renderers, and derives the world box used for
 * visibility tests. Reading through GetMaterial or GetMaterials replaces a shared slot with a
 * private copy, while SharedMaterial leaves it alone. Weak references remember which materials are
 * this renderer's own, so a later read returns the same copy.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/GeometryUtility.h"

namespace engine {

std::shared_ptr<Material> Renderer::SharedMaterial() const {
  return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (sharedMaterials.empty()) sharedMaterials.resize(1);
  sharedMaterials.front() = std::move(material);
}

std::shared_ptr<Material> Renderer::OwnCopy(size_t slot) {
  std::shared_ptr<Material>& material = sharedMaterials[slot];
  // Must come before IsOwn: an expired own entry locks to null and would match an empty slot.
  if (!material) return nullptr;
  if (IsOwn(material)) return material;
  auto copy = std::make_shared<Material>(*material);
  copy->SetName(material->Name() + " (Instance)");
  // `material` refers to the slot itself, so this swaps the copy in; the source's name had to be
  // read first.
  material = copy;
  ownMaterials_.push_back(copy);
  return copy;
}

bool Renderer::IsOwn(const std::shared_ptr<Material>& material) const {
  return std::any_of(ownMaterials_.begin(), ownMaterials_.end(),
                     [&](const std::weak_ptr<Material>& own) { return own.lock() == material; });
}

std::shared_ptr<Material> Renderer::GetMaterial() { return sharedMaterials.empty() ? nullptr : OwnCopy(0); }

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
  // Recorded before the move below, which leaves `material` empty.
  if (material) ownMaterials_.push_back(material);
  SetSharedMaterial(std::move(material));
}

std::vector<std::shared_ptr<Material>> Renderer::GetMaterials() {
  std::vector<std::shared_ptr<Material>> materials;
  for (size_t i = 0; i < sharedMaterials.size(); ++i) materials.push_back(OwnCopy(i));
  return materials;
}

Bounds Renderer::GetBounds() const {
  const Bounds local = LocalBounds();
  Transform* transform = GetTransform();
  if (!transform) return local;
  const Matrix4x4 m = transform->LocalToWorldMatrix();
  // Each world extent is the local extents along the absolute matrix row.
  Vector3 extents;
  for (int row = 0; row < 3; ++row) {
    // Turning local extents (2, 1, 0) by 90 degrees about z makes row 0 (0, -1, 0), so x becomes
    // 1. Without the absolute value it would be -1.
    extents[row] = std::fabs(m(row, 0)) * local.extents.x + std::fabs(m(row, 1)) * local.extents.y +
                   std::fabs(m(row, 2)) * local.extents.z;
  }
  Bounds world;
  world.center = m.MultiplyPoint3x4(local.center);
  world.extents = extents;
  return world;
}

bool Renderer::IsVisibleFrom(const Matrix4x4& worldToClip) const {
  if (!IsActiveAndEnabled()) return false;
  return GeometryUtility::IsVisible(worldToClip, GetBounds());
}

bool Renderer::IsVisibleFrom(const Camera& camera) const {
  if (!camera.IsActiveAndEnabled()) return false;
  // Layers are bit positions: an object on layer 3 needs bit value 8 in the mask.
  if ((camera.cullingMask & (1 << GetSceneObject()->Layer())) == 0) return false;
  return IsVisibleFrom(camera.WorldToClipMatrix());
}

}  // namespace engine
