/*
 * Turns a sound name into a running event and tracks it under an id until it completes. Play finds
 * the info in the lists, takes a source and an event from their pools and files the event in
 * curPlayingTraceableSounds. Completion only queues the id in soundEventsToStop; LateUpdate then
 * empties that queue, recycles source and event and raises OnSoundComplete. Awake has to run
 * before Play, as it builds the event pool and prepares the lists. Mute flags and relative volume
 * are shared by the players of a world, and mute changes reach a player through its group's event.
 */
#include "toolkit/sound/SoundPlayer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/World.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Instantiate.h"
#include "toolkit/sound/SoundInfo.h"
#include "toolkit/sound/SoundList.h"

namespace QZCommon {
namespace {

// Process-wide in the game; one per world here, so each world starts unmuted at full volume.
struct SoundPlayerStatics : engine::WorldService {
  bool sSoundMute = false;
  bool sMusicdMute = false;
  float relativeVolume = 1.0f;
  SoundPlayerHandler onSoundsMute;
  SoundPlayerHandler onMusicMute;
};

SoundPlayerStatics& Statics() { return engine::World::Current().Service<SoundPlayerStatics>(); }

}  // namespace

void SoundPlayer::ToggleSoundsMute(bool newMute) {
  // Stored before the event is raised, so a handler that asks SoundsMuted gets the new value.
  Statics().sSoundMute = newMute;
  Statics().onSoundsMute.Raise(newMute);
}

void SoundPlayer::ToggleMusicMute(bool newMute) {
  Statics().sMusicdMute = newMute;
  Statics().onMusicMute.Raise(newMute);
}

bool SoundPlayer::SoundsMuted() { return Statics().sSoundMute; }
bool SoundPlayer::MusicMuted() { return Statics().sMusicdMute; }

// Can be asked without a current world and then gives full volume.
float SoundPlayer::RelativeVolume() {
  engine::World* world = engine::World::TryCurrent();
  return world ? world->Service<SoundPlayerStatics>().relativeVolume : 1.0f;
}

void SoundPlayer::SetRelativeVolume(float volume) { Statics().relativeVolume = engine::Mathf::Clamp01(volume); }
SoundPlayerHandler& SoundPlayer::onSoundsMute() { return Statics().onSoundsMute; }
SoundPlayerHandler& SoundPlayer::onMusicMute() { return Statics().onMusicMute; }

void SoundPlayer::Awake() {
  SoundPlayerStatics& statics = Statics();
  // The group event reports only later changes, so the present state is read once here.
  mute = playMusic ? statics.sMusicdMute : statics.sSoundMute;
  SoundPlayerHandler& group = playMusic ? statics.onMusicMute : statics.onSoundsMute;
  muteSubscription_ = group.Add(this, [this](bool newMute) { OnMuteChanged(newMute); });

  soundEventPool = std::make_unique<SoundInternal::SoundEventPool>(soundEventPoolSize);
  engine::Transform* self = GetTransform();
  for (auto& slot : soundLists) {
    SoundList* list = slot.Get();
    if (!list) continue;
    engine::Transform* listTransform = list->GetTransform();
    if (listTransform->Parent() != self) {
      // Lists kept elsewhere get a copy of their own under this player.
      engine::SceneObject* copy =
          engine::Instantiate(list->GetSceneObject(), engine::Vector3::Zero(), engine::Quaternion::Identity());
      copy->GetTransform()->SetParent(self, true);
      // An object can hold several lists, so the copy's counterpart is found by position: if the
      // slot named the second list, index is 1 and copies[1] is taken.
      auto lists = list->GetSceneObject()->GetComponents<SoundList>();
      const size_t index = static_cast<size_t>(std::find(lists.begin(), lists.end(), list) - lists.begin());
      auto copies = copy->GetComponents<SoundList>();
      list = index < copies.size() ? copies[index] : nullptr;
      // The slot now names the copy, so Play searches the list that gets initialized below. It
      // becomes null when the copy has no counterpart.
      slot = list;
      if (!list) continue;
    }
    list->Initialize(soundEventPoolSize);
  }
  // A negative pool size is raised to 0 first, because -1 cast to size_t would ask for an enormous
  // reservation.
  soundEventsToStop.reserve(static_cast<size_t>(std::max(soundEventPoolSize, 0)));
  eventIDGenerator = SoundInternal::SoundEventIDGenerator();
  initialized_ = true;
}

// Picks the event by playMusic just as Awake did, so the flag must not change in between or the
// token goes to the wrong group.
void SoundPlayer::OnDestroy() {
  SoundPlayerStatics& statics = Statics();
  (playMusic ? statics.onMusicMute : statics.onSoundsMute).Remove(muteSubscription_);
  muteSubscription_ = {};
}

int SoundPlayer::Play(const std::string& name) { return Play(name, nullptr, engine::Vector3::Zero()); }
int SoundPlayer::Play(const std::string& name, engine::Transform* parent) {
  return Play(name, parent, engine::Vector3::Zero());
}
int SoundPlayer::Play(const std::string& name, engine::Vector3 position) { return Play(name, nullptr, position); }

int SoundPlayer::Play(const std::string& name, engine::Transform* parent, engine::Vector3 position) {
  if (!initialized_) return -1;
  SoundList* owner = nullptr;
  const SoundInfo* info = nullptr;
  // The slots are searched in order, and the first list that has the name wins.
  for (auto& slot : soundLists) {
    SoundList* list = slot.Get();
    if (!list) continue;
    if ((info = list->GetSoundInfo(name))) {
      owner = list;
      break;
    }
  }
  if (!info) return -1;
  // Tested before GetSound, so that this failure draws no source from the pool.
  if (info->audioClips.empty()) {
    engine::Log::Error("SoundPlayer: the sound '" + name + "' has no audio clips");
    return -1;
  }
  Sound sound = owner->GetSound(name);
  if (!sound.audioSource) return -1;

  const int id = eventIDGenerator.GetID();
  std::unique_ptr<SoundInternal::SoundEvent> soundEvent = soundEventPool->GetInstance();
  // Moving the unique_ptr into the map does not move the event itself, so this pointer stays valid
  // for the Start call.
  SoundInternal::SoundEvent* raw = soundEvent.get();
  raw->completionToken = raw->onComplete.Add(this, [this](SoundInternal::SoundEvent* e) { OnEventComplete(e); });
  // Tracked before it starts: a sound that completes at once must find its id.
  curPlayingTraceableSounds[id] = std::move(soundEvent);
  // The mute state is passed along because OnMuteChanged reaches only events that are already in
  // the map.
  raw->Start(id, std::move(sound), parent, position, mute);
  return id;
}

// Leaves the event in the map and only queues its id, since this can be called while Update walks
// the map and an erase there would break the walk.
void SoundPlayer::OnEventComplete(SoundInternal::SoundEvent* soundEvent) {
  const int id = soundEvent->EventID();
  if (!curPlayingTraceableSounds.contains(id)) return;
  soundEventsToStop.push_back(id);
  // Dropping the handler keeps the id from being queued twice and the recycled event from carrying
  // this subscription into its next use.
  soundEvent->onComplete.Remove(soundEvent->completionToken);
  soundEvent->completionToken = {};
}

bool SoundPlayer::WaitsForCleanUp(int id) const {
  return std::find(soundEventsToStop.begin(), soundEventsToStop.end(), id) != soundEventsToStop.end();
}

void SoundPlayer::Update() {
  // The map never changes here: removals wait for the clean-up.
  for (auto& [id, soundEvent] : curPlayingTraceableSounds) soundEvent->Update();
}

void SoundPlayer::LateUpdate() {
  // Swapped out first: a completion handler may stop another sound, which queues its id for the
  // next clean-up instead of changing this walk.
  std::vector<int> queue;
  queue.swap(soundEventsToStop);
  // The swap left the member with the empty vector's storage, so the old capacity is reserved
  // again.
  soundEventsToStop.reserve(queue.capacity());
  for (int id : queue) {
    auto it = curPlayingTraceableSounds.find(id);
    if (it == curPlayingTraceableSounds.end()) continue;
    std::unique_ptr<SoundInternal::SoundEvent> soundEvent = std::move(it->second);
    curPlayingTraceableSounds.erase(it);
    soundEvent->GetSound().RecycleAudioSource();
    soundEventPool->Recycle(std::move(soundEvent));
    // Raised last: the id is no longer tracked and its source and event are back in their pools,
    // so a handler can start a new sound right away.
    OnSoundComplete.Raise(id);
  }
}

void SoundPlayer::Stop(int soundEventID, float fadeout) {
  auto it = curPlayingTraceableSounds.find(soundEventID);
  // An id in the queue has already completed and needs no second stop.
  if (it == curPlayingTraceableSounds.end() || WaitsForCleanUp(soundEventID)) return;
  it->second->Stop(fadeout);
}

void SoundPlayer::Stop(const std::string& name, float fadeout) {
  // Ids first: a stop that completes at once must not disturb the walk.
  std::vector<int> ids;
  for (const auto& [id, soundEvent] : curPlayingTraceableSounds) {
    if (soundEvent->Name() == name && !WaitsForCleanUp(id)) ids.push_back(id);
  }
  // Stop looks each id up again, so one that completed because of an earlier stop in this loop is
  // skipped.
  for (int id : ids) Stop(id, fadeout);
}

void SoundPlayer::StopAll() {
  std::vector<int> ids;
  for (const auto& [id, soundEvent] : curPlayingTraceableSounds) {
    if (!WaitsForCleanUp(id)) ids.push_back(id);
  }
  for (int id : ids) Stop(id, -1.0f);
}

// A completed sound still counts as playing until LateUpdate removes it from the map.
bool SoundPlayer::IsSoundPlaying(int soundEventID) const { return curPlayingTraceableSounds.contains(soundEventID); }

bool SoundPlayer::IsSoundPlaying(const std::string& name) const {
  return std::any_of(curPlayingTraceableSounds.begin(), curPlayingTraceableSounds.end(),
                     [&name](const auto& entry) { return entry.second->Name() == name; });
}

void SoundPlayer::SetVolume(int soundEventID, float volume, bool stopFade) {
  if (auto* soundEvent = TrackedEvent(soundEventID)) soundEvent->SetVolume(volume, stopFade);
}

void SoundPlayer::SetPitch(int soundEventID, float pitch) {
  if (auto* soundEvent = TrackedEvent(soundEventID)) soundEvent->SetPitch(pitch);
}

// The map keeps ownership, so callers should not hold the pointer past the next clean-up, when the
// event goes back to the pool.
SoundInternal::SoundEvent* SoundPlayer::TrackedEvent(int soundEventID) const {
  auto it = curPlayingTraceableSounds.find(soundEventID);
  return it == curPlayingTraceableSounds.end() ? nullptr : it->second.get();
}

void SoundPlayer::OnMuteChanged(bool newMute) {
  // A repeated value is dropped, so the events are told only of real changes.
  if (newMute == mute) return;
  for (auto& [id, soundEvent] : curPlayingTraceableSounds) soundEvent->ToggleMute(newMute);
  mute = newMute;
}

}  // namespace QZCommon
