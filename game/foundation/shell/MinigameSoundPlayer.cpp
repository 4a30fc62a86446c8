/*
 * Forwards sound requests from game code to the sound player of the live scene. Each static call
 * looks up the registered component and then its player, and gives up quietly if either is
 * missing, so callers need no checks of their own. Awake registers a component and OnDestroy takes
 * it out again.
 */
#include "game/foundation/shell/MinigameSoundPlayer.h"

#include "engine/loop/World.h"

namespace farm {

namespace {

struct MinigameSoundPlayerState : engine::WorldService {
  engine::Ref<MinigameSoundPlayer> instance;
};

// Sound calls can come when no world is current, so this answers null instead of assuming there is
// one.
MinigameSoundPlayerState* State() {
  engine::World* world = engine::World::TryCurrent();
  return world ? &world->Service<MinigameSoundPlayerState>() : nullptr;
}

}  // namespace

MinigameSoundPlayer* MinigameSoundPlayer::Instance() {
  MinigameSoundPlayerState* state = State();
  return state ? state->instance.Get() : nullptr;
}

// Null has three causes: no world, no registered service, or a service whose player reference is
// empty.
QZCommon::SoundPlayer* MinigameSoundPlayer::LivePlayer() {
  MinigameSoundPlayer* instance = Instance();
  return instance ? instance->soundsPlayer.Get() : nullptr;
}

int MinigameSoundPlayer::Play(const std::string& name) {
  QZCommon::SoundPlayer* player = LivePlayer();
  // Callers that keep the returned id must expect -1, which here means that no player was there to
  // take the request.
  return player ? player->Play(name) : -1;
}

void MinigameSoundPlayer::Stop(int soundEventID, float fadeout) {
  if (QZCommon::SoundPlayer* player = LivePlayer()) player->Stop(soundEventID, fadeout);
}

void MinigameSoundPlayer::Stop(const std::string& name, float fadeout) {
  if (QZCommon::SoundPlayer* player = LivePlayer()) player->Stop(name, fadeout);
}

bool MinigameSoundPlayer::IsSoundPlaying(int soundEventID) {
  QZCommon::SoundPlayer* player = LivePlayer();
  return player && player->IsSoundPlaying(soundEventID);
}

bool MinigameSoundPlayer::IsSoundPlaying(const std::string& name) {
  QZCommon::SoundPlayer* player = LivePlayer();
  return player && player->IsSoundPlaying(name);
}

void MinigameSoundPlayer::SetVolume(int soundEventID, float volume, bool stopFade) {
  if (QZCommon::SoundPlayer* player = LivePlayer()) player->SetVolume(soundEventID, volume, stopFade);
}

void MinigameSoundPlayer::SetPitch(int soundEventID, float pitch) {
  if (QZCommon::SoundPlayer* player = LivePlayer()) player->SetPitch(soundEventID, pitch);
}

void MinigameSoundPlayer::OnLoadAnimationInComplete() {
  // Uses this component's own player, not the registered one, so a newer service's sounds are left
  // alone.
  if (QZCommon::SoundPlayer* player = soundsPlayer.Get()) player->StopAll();
}

void MinigameSoundPlayer::Awake() {
  // Replaces whichever service was registered before, without stopping its sounds.
  if (MinigameSoundPlayerState* state = State()) state->instance = this;
}

void MinigameSoundPlayer::OnDestroy() {
  engine::World* world = engine::World::TryCurrent();
  // During shutdown the world or its state may already be missing, and then there is nothing to
  // unregister.
  MinigameSoundPlayerState* state = world ? world->FindService<MinigameSoundPlayerState>() : nullptr;
  // A newer scene's service may already have taken over.
  if (state && state->instance == this) state->instance = nullptr;
}

}  // namespace farm
