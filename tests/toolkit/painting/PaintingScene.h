#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color32.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "toolkit/painting/TextureDrawer.h"

namespace painting_test {

// A texture whose every pixel comes from `pixel(x, y)`; rows bottom up.
inline std::shared_ptr<engine::Texture2D> MakeTexture(int width, int height,
                                                      const std::function<engine::Color32(int, int)>& pixel) {
  auto texture = std::make_shared<engine::Texture2D>(width, height);
  std::vector<engine::Color32> colors;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) colors.push_back(pixel(x, y));
  }
  texture->SetPixels32(colors);
  texture->Apply();
  return texture;
}

inline std::shared_ptr<engine::Texture2D> Filled(int width, int height, engine::Color32 color) {
  return MakeTexture(width, height, [color](int, int) { return color; });
}

// The painting's bytes at (x, y).
inline engine::Color32 PixelAt(const std::vector<uint8_t>& rgba, int width, int x, int y) {
  const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

// A square one unit across in the x-y plane, facing a camera that looks along +z; uv (0, 0) at
// its bottom-left corner.
inline std::shared_ptr<engine::Mesh> UnitQuad() {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->vertices = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
  mesh->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  mesh->RecalculateBounds();
  return mesh;
}

// An object with a mesh, a renderer with a material and a mesh collider, ready for a drawer.
inline engine::SceneObject* MakePaintable(const std::string& name, engine::Vector3 position, float size,
                                          bool withCollider = true) {
  engine::SceneObject* object = engine::SceneObject::Create(name);
  object->GetTransform()->SetPosition(position);
  object->GetTransform()->SetLocalScale({size, size, 1});
  object->AddComponent<engine::MeshFilter>()->sharedMesh = UnitQuad();
  object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<engine::Material>());
  if (withCollider) object->AddComponent<engine::MeshCollider>();
  return object;
}

}  // namespace painting_test
