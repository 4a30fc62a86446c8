/*
 * Turns a touch and a release into one straight cut through a mesh. OnTouch stores the first
 * point, OnRelease the second; the plane between them goes to the cutter, which returns the new
 * pieces. Only a cut into exactly two replaces the original.
 */
#include "game/lines/meshcut/ClickCutter.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "game/lines/meshcut/CuttingPlanes.h"
#include "game/lines/meshcut/MeshCutterExternal.h"

namespace farm {

void ClickCutter::Start() {
  QZCommon::QZRaycastReceiver* receiver = raycastReceiver.Get();
  if (!receiver) return;
  Listen(receiver->OnTouch, [this](const QZCommon::QZRaycastHit& hit) { OnTouch(hit); });
  Listen(receiver->OnRelease, [this](const QZCommon::QZRaycastHit& hit) { OnRelease(hit); });
}

void ClickCutter::OnTouch(const QZCommon::QZRaycastHit& hit) { touchPositionWorld = hit.worldPosition; }

void ClickCutter::OnRelease(const QZCommon::QZRaycastHit& hit) {
  releasePositionWorld = hit.worldPosition;
  MeshCutterExternal* meshCutter = cutter.Get();
  if (!meshCutter) return;
  const auto plane = CuttingPlanes::FromStroke(touchPositionWorld, releasePositionWorld);
  std::vector<engine::Transform*> pieces = meshCutter->SplitMeshWithSinglePlane(plane.point, plane.normal);
  // A stroke that misses the mesh yields a single piece, a copy of the whole. It is destroyed and
  // the original stays visible.
  if (pieces.size() != 2) {
    for (engine::Transform* piece : pieces) engine::Object::Destroy(piece->GetSceneObject());
    return;
  }
  // The original stays in the scene, hidden, so a scene can still find it.
  if (engine::Transform* original = meshCutter->originalTransform.Get()) original->GetSceneObject()->SetActive(false);
  // The piece on the side the plane normal points to comes first.
  CuttingPlanes::SpreadApart(*pieces[0], *pieces[1], cutMeshesSpreadMultiplier);
  for (engine::Transform* piece : pieces) {
    engine::SceneObject* object = piece->GetSceneObject();
    object->AddComponent<engine::MeshCollider>();
    if (auto* pieceCutter = object->GetComponent<MeshCutterExternal>()) {
      // Handing the prefab on lets the halves of this half be cut again.
      pieceCutter->generatedObjectPrefab = recutableVisibleObjectPrefab;
    }
    if (auto* pieceClicker = object->GetComponent<ClickCutter>()) {
      pieceClicker->recutableVisibleObjectPrefab = recutableVisibleObjectPrefab;
    }
  }
}

}  // namespace farm
