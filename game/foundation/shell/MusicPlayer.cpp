/*
 * Creates the music component when it is first asked for, keeps it across scene loads and switches
 * the playing music through it. PlayMusic goes through Instance to Play, which takes the sound
 * player from Player, stops the old music and starts the new. A world service holds the live
 * component and the playing event id, while the component itself remembers the music type and
 * whether the ambient sound has started.
 */
#include "game/foundation/shell/MusicPlayer.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/World.h"
#include "engine/scene/Instantiate.h"

namespace farm {

namespace {

struct MusicPlayerState : engine::WorldService {
  engine::Ref<MusicPlayer> instance;
  int currentMusic = -1;
};

MusicPlayerState& State() { return engine::World::Current().Service<MusicPlayerState>(); }

}  // namespace

MusicPlayer* MusicPlayer::Instance() {
  auto& state = State();
  if (MusicPlayer* live = state.instance.Get()) return live;
  engine::SceneObject* object = engine::SceneObject::Create(playerName);
  engine::World::Current().DontDestroyOnLoad(object);
  // Start accepts only the component stored here; one that reaches a scene by another way destroys
  // itself.
  state.instance = object->AddComponent<MusicPlayer>();
  return state.instance.Get();
}

QZCommon::SoundPlayer* MusicPlayer::Player() {
  // A failed load is not remembered, so a later call tries the template again.
  if (QZCommon::SoundPlayer* live = musicPlayer.Get()) return live;
  const std::string path = std::string(musicPath) + "BGM";
  std::string error;
  engine::SceneObject* prototype = engine::Resources::Get().LoadTemplate(path, error);
  if (!prototype) {
    engine::Log::Warning(path + " could not be loaded, no music plays: " + error + " (MusicPlayer)");
    return nullptr;
  }
  engine::SceneObject* copy = engine::Instantiate(prototype, GetTransform());
  if (!copy) return nullptr;
  copy->GetTransform()->SetLocalPosition(engine::Vector3::Zero());
  auto* player = copy->GetComponent<QZCommon::SoundPlayer>();
  if (!player) {
    engine::Log::Warning(path + " has no SoundPlayer, no music plays. (MusicPlayer)");
    // Without this the unusable copy would stay under this object, and each retry would add
    // another.
    engine::Object::DestroyImmediate(copy);
    return nullptr;
  }
  musicPlayer = player;
  return player;
}

void MusicPlayer::PlayMusic(MusicType musicType) {
  if (MusicPlayer* player = Instance()) player->Play(musicType);
}

void MusicPlayer::Play(MusicType musicType) {
  QZCommon::SoundPlayer* player = Player();
  // Leaves before the type and the flag change, so a later call with the same type still starts
  // the music.
  if (!player) return;
  auto& state = State();
  if (musicType != currentMusicType) {
    // The old event must be stopped before its id is overwritten; afterwards nothing could address
    // it.
    if (state.currentMusic != -1) player->Stop(state.currentMusic, -1.0f);
    state.currentMusic = player->Play(std::string(MusicTypeName(musicType)));
    currentMusicType = musicType;
  }
  if (!isAmbientPlaying) {
    player->Play("Ambient");
    isAmbientPlaying = true;
  }
}

void MusicPlayer::SetVolume(float volume) {
  auto& state = State();
  if (state.currentMusic == -1) return;
  MusicPlayer* instance = state.instance.Get();
  // Reads the field rather than calling Player, so a volume change never loads the template.
  QZCommon::SoundPlayer* player = instance ? instance->musicPlayer.Get() : nullptr;
  if (player) player->SetVolume(state.currentMusic, volume, false);
}

int MusicPlayer::CurrentMusic() { return State().currentMusic; }

void MusicPlayer::Start() {
  if (State().instance == this) return;
  engine::Log::Error("A MusicPlayer already exists; this one destroys itself. (MusicPlayer)");
  engine::Object::Destroy(GetSceneObject());
}

void MusicPlayer::OnDestroy() {
  // The world may be tearing down its services already.
  engine::World* world = engine::World::TryCurrent();
  MusicPlayerState* state = world ? world->FindService<MusicPlayerState>() : nullptr;
  // A duplicate that destroys itself must not clear the reference to the registered player.
  if (state && state->instance == this) state->instance = nullptr;
}

}  // namespace farm
