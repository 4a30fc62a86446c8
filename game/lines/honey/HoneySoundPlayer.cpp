/*
 * Passes the name to the shared player; unqualified, Play would call itself.
 */
#include "game/lines/honey/HoneySoundPlayer.h"

#include "game/foundation/shell/MinigameSoundPlayer.h"

namespace farm {

void HoneySoundPlayer::Play(const std::string& name) { MinigameSoundPlayer::Play(name); }

}  // namespace farm
