/*
 * Picks the board's picture and cross from the good it is given, and scales the board to full size
 * on request.
 */
#include "game/foundation/minigame/WoodenBoard.h"

#include "engine/tween/Tweens.h"
#include "game/foundation/economy/GameProgress.h"

namespace farm {

void WoodenBoard::Initialize(engine::Component* stall, GoodTypes newType) {
  farmStall = engine::Ref<engine::Component>(stall);
  goodType = newType;
  Redraw();
}

void WoodenBoard::Show() { engine::Tweens::Scale(GetTransform(), 1.0f, showTime); }

void WoodenBoard::Redraw() {
  const auto index = static_cast<size_t>(goodType);
  // A good with no picture in the list leaves the current one in place.
  if (svgRenderer && index < svgs.size()) svgRenderer->SetAsset(svgs[index]);
  if (cross) cross->SetEnabled(!GameProgress::IsMinigameUnlocked(goodType));
}

}  // namespace farm
