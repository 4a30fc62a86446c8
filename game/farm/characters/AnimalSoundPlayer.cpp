/*
 * Plays animal voices through a single shared component and drops a request for a sound that is
 * already playing. PlaySound gets the singleton, which creates its inner sound player on first
 * need and then keeps a reference to it. Awake and Start together settle which instance stays when
 * a scene brings one of its own.
 */
#include "game/farm/characters/AnimalSoundPlayer.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/PersistentSingleton.h"

namespace farm {

namespace {

using Singleton = engine::PersistentSingleton<AnimalSoundPlayer>;

}  // namespace

AnimalSoundPlayer* AnimalSoundPlayer::GetInstance() { return Singleton::Instance(playerName); }

void AnimalSoundPlayer::PlaySound(const std::string& soundName) {
  AnimalSoundPlayer* instance = GetInstance();
  QZCommon::SoundPlayer* player = instance ? instance->Player() : nullptr;
  if (!player || player->IsSoundPlaying(soundName)) return;
  if (player->Play(soundName) >= 0) engine::Log::Info(std::string(playerName) + " plays " + soundName + ".");
}

QZCommon::SoundPlayer* AnimalSoundPlayer::Player() {
  if (soundPlayer) return soundPlayer.Get();
  engine::SceneObject* prototype = engine::Resources::Get().LoadTemplate(std::string(path) + playerName);
  if (!prototype) return nullptr;
  engine::SceneObject* clone = engine::Instantiate(prototype, GetTransform());
  clone->GetTransform()->SetLocalPosition(engine::Vector3::Zero());
  soundPlayer = clone->GetComponentInChildren<QZCommon::SoundPlayer>(true);
  return soundPlayer.Get();
}

// An instance the singleton is making itself is not claimed here; only one that came another way
// has to ask, and a refused claim marks it for removal in Start.
void AnimalSoundPlayer::Awake() {
  // One placed in a scene takes the place when none is live; any later one goes at its start.
  duplicate = !Singleton::Creating() && !Singleton::Claim(this);
}

void AnimalSoundPlayer::Start() {
  if (!duplicate) return;
  engine::Log::Error("AnimalSoundPlayer already exists.");
  engine::Object::Destroy(GetSceneObject());
}

void AnimalSoundPlayer::OnDestroy() { Singleton::Forget(this); }

}  // namespace farm
