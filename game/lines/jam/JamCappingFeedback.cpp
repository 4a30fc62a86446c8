/*
 * Shows the jar and cap, filled in the fruit's colour, when a good arrives, and hides them when
 * the capped good is done. Base handlers run first, and each scene reference is optional.
 */
#include "game/lines/jam/JamCappingFeedback.h"

#include "game/foundation/shell/MinigameSoundPlayer.h"
#include "game/lines/jam/JamData.h"
#include "game/lines/jam/JamVisualizer.h"

namespace farm {

void JamCappingFeedback::ToggleJar(bool show) {
  if (emptyJar) emptyJar->SetActive(show);
  if (jarCap) jarCap->SetActive(show);
}

void JamCappingFeedback::OnAddingGoodsIntoMachine(std::shared_ptr<GoodData> good, int itemsAddedToMachine) {
  MachineFeedback::OnAddingGoodsIntoMachine(good, itemsAddedToMachine);
  if (!good) return;
  ToggleJar(true);
  const auto jam = std::dynamic_pointer_cast<JamData>(good);
  // A good that is not jam still gets a filling, in the apple colour.
  if (jarFilling) jarFilling->color = JamVisualizer::GetFruitColor(jam ? jam->FruitType() : JamFruitTypes::Apple);
}

void JamCappingFeedback::OnGoodDone(GoodVisualizer* goodVisualizer) {
  MachineFeedback::OnGoodDone(goodVisualizer);
  ToggleJar(false);
  MinigameSoundPlayer::Play("JamGlassCap");
  if (cappingEffect) cappingEffect->Play(0.0f);
}

}  // namespace farm
