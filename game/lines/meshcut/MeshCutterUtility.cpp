/*
 * Cuts by the preset planes with the object's cutter, or does nothing without one.
 */
#include "game/lines/meshcut/MeshCutterUtility.h"

#include "game/lines/meshcut/MeshRebuilderBase.h"

namespace farm {

void MeshCutterUtility::DoCut() {
  if (auto* cutter = GetComponent<MeshRebuilderBase>()) cutter->SplitMeshWithSetPlanes();
}

}  // namespace farm
