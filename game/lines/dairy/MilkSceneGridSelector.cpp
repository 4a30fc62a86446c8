/*
 * Activates one of two path grids by the screen's aspect and passes its plane to the listed
 * agents.
 */
#include "game/lines/dairy/MilkSceneGridSelector.h"

#include "engine/render/Screen.h"

namespace farm {

void MilkSceneGridSelector::Start() {
  if (bigGrid) bigPlane = engine::Ref<AStarPlane>(bigGrid->GetComponent<AStarPlane>());
  if (smallGrid) smallPlane = engine::Ref<AStarPlane>(smallGrid->GetComponent<AStarPlane>());
  const float aspect = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
  // 1024 by 768 gives about 1.33 and takes the small grid; 1920 by 1080 gives about 1.78 and takes
  // the big one.
  const bool small = aspect <= _roughly4by3;
  if (smallGrid) smallGrid->SetActive(small);
  if (bigGrid) bigGrid->SetActive(!small);
  activePlane = small ? smallPlane : bigPlane;
  for (auto& agent : pathfindingAgents) {
    if (agent) agent->SetNewAStarPlane(activePlane.Get());
  }
}

}  // namespace farm
