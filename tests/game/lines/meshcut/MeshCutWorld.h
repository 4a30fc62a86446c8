#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/core/ObjectLifecycle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/ObjectFinder.h"
#include "engine/testing/HeadlessHost.h"
#include "game/foundation/FoundationTypes.h"
#include "game/lines/LineTypes.h"
#include "game/lines/meshcut/MeshCutterExternal.h"
#include "game/lines/meshcut/MeshCutterInternal.h"
#include "support/TempDir.h"
#include "toolkit/ToolkitTypes.h"

namespace test {

// A world whose resources hold the cut pieces' templates: "Cut/Piece" (filter, renderer and an
// outer cutter on its own root), "Cut/Plain" (filter only) and "Cut/Click" (as Piece, plus a
// receiver and a click cutter).
class MeshCutWorld {
 public:
  MeshCutWorld() : host_(Config()) {
    engine::RegisterEngineTypes();
    QZCommon::RegisterToolkitTypes();
    farm::RegisterFoundationTypes();
    farm::RegisterLineTypes();
  }

  engine::HeadlessHost& Host() { return host_; }
  engine::World& World() { return host_.GetWorld(); }

  // An object showing `mesh`, cut by a cutter of type C whose pieces come from `prefab`.
  template <class C>
  C* MakeCuttable(const std::string& name, std::shared_ptr<engine::Mesh> mesh, const std::string& prefab = "Cut/Piece") {
    engine::BuildBracket build;
    auto* object = engine::SceneObject::Create(name);
    object->AddComponent<engine::MeshFilter>()->SetMesh(std::move(mesh));
    auto* cutter = object->AddComponent<C>();
    cutter->originalTransform = object->GetTransform();
    cutter->generatedObjectPrefab = engine::TemplateRef(prefab);
    build.End();
    return cutter;
  }

  static std::vector<engine::Vector3> WorldVertices(const engine::Transform* t) {
    std::vector<engine::Vector3> out;
    auto* filter = t->GetComponent<engine::MeshFilter>();
    for (const auto& v : filter->sharedMesh->vertices) out.push_back(t->TransformPoint(v));
    return out;
  }
  static engine::Mesh& MeshOf(const engine::Transform* t) { return *t->GetComponent<engine::MeshFilter>()->sharedMesh; }

 private:
  engine::WorldConfig Config() {
    dir_.Write("Cut/Piece.json", R"({"template": {"name": "Piece", "components": [
        {"type": "MeshFilter"}, {"type": "MeshRenderer"},
        {"type": "MeshCutterExternal", "originalTransform": "Piece", "generatedObjectPrefab": "Cut/Piece"}]}})");
    dir_.Write("Cut/Plain.json", R"({"template": {"name": "Plain", "components": [{"type": "MeshFilter"}]}})");
    dir_.Write("Cut/Click.json", R"({"template": {"name": "Click", "components": [
        {"type": "MeshFilter"}, {"type": "MeshRenderer"},
        {"type": "MeshCutterExternal", "originalTransform": "Click", "generatedObjectPrefab": "Cut/Click"},
        {"type": "QZRaycastReceiver"},
        {"type": "ClickCutter", "cutter": "Click", "raycastReceiver": "Click", "cutMeshesSpreadMultiplier": 0.1,
         "recutableVisibleObjectPrefab": "Cut/Click"}]}})");
    engine::WorldConfig config;
    config.resourcesOverlay = dir_.Path();
    config.seed = 5;
    return config;
  }

  TempDir dir_;  // before the host, which reads it
  engine::HeadlessHost host_;
};

// A mesh with a colour per vertex: red, green, blue in turn.
inline std::shared_ptr<engine::Mesh> Coloured(std::vector<engine::Vector3> vertices, std::vector<int> indices) {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->vertices = std::move(vertices);
  const engine::Color cycle[3] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
  for (size_t i = 0; i < mesh->vertices.size(); ++i) mesh->colors.push_back(cycle[i % 3]);
  mesh->SetTriangles(std::move(indices), 0);
  return mesh;
}

}  // namespace test
