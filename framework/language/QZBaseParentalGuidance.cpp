/*
 * Starts the notice through the voice player and keeps its id per world, so that a later stop can
 * tell whether the notice is still the current clip.
 */
#include "framework/language/QZBaseParentalGuidance.h"

#include "engine/loop/World.h"
#include "framework/language/QZBaseSFXPlayer.h"

namespace QZ::Base::ParentalGuidance {

struct QZBaseParentalGuidance::State : engine::WorldService {
  int currentSoundID = 0;
};

void QZBaseParentalGuidance::PlayGuidanceRequiredSFX(bool ignoreGameSFXState) {
  engine::World::Current().Service<State>().currentSoundID =
      SFXPlayer::QZBaseSFXPlayer::Instance()->PlayLocalizedSFX(ParentalGuidanceResourcesSFXFolderName, ignoreGameSFXState);
}

void QZBaseParentalGuidance::StopGuidanceRequiredSFX() {
  int& current = engine::World::Current().Service<State>().currentSoundID;
  SFXPlayer::QZBaseSFXPlayer* player = SFXPlayer::QZBaseSFXPlayer::Instance();
  // Another clip has taken over or the notice has ended; the stored id then stays as it is.
  if (player->CurrentSoundID() != current) return;
  player->StopSFX(current);
  current = 0;
}

int QZBaseParentalGuidance::CurrentSoundID() { return engine::World::Current().Service<State>().currentSoundID; }

}  // namespace QZ::Base::ParentalGuidance
