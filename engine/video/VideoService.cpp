/*
 * Reads the failure setting when the service is built, hooks itself into the world's frame loop,
 * and from there moves the registered players on with the clock's unscaled time. Players are held
 * by handle, so a destroyed one is skipped and then dropped.
 */
#include "engine/video/VideoService.h"

#include <algorithm>
#include <sstream>

#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

VideoService::VideoService() {
  World* world = World::TryCurrent();
  if (!world) return;
  world->AddFrameHook(FrameHook::Video, [this] { Advance(); });
  const std::string setting = world->Setting("videoFail");
  if (setting == "all") {
    allFail_ = true;
    return;
  }
  std::stringstream names(setting);
  std::string name;
  while (std::getline(names, name, ',')) {
    // "a,,b" gives two names; spaces are kept, so "a, b" stores " b".
    if (!name.empty()) failing_.insert(name);
  }
}

bool VideoService::ClipFails(const VideoClip& clip) const { return allFail_ || failing_.contains(clip.Name()); }

void VideoService::SetClipFails(const std::string& clipName, bool fails) {
  if (fails) failing_.insert(clipName);
  else failing_.erase(clipName);
}

void VideoService::Register(VideoPlayer* player) {
  if (!player) return;
  if (std::find(players_.begin(), players_.end(), player->Handle()) != players_.end()) return;
  players_.push_back(player->Handle());
}

void VideoService::Advance() {
  World& world = World::Current();
  const double seconds = world.GetClock().unscaledDeltaTime;
  const int64_t frame = world.GetClock().frameCount;
  // Taken before the loop, so a player registered during a pass waits for the next one; indexing
  // stays valid if the vector grows.
  const size_t count = players_.size();
  for (size_t i = 0; i < count; ++i) {
    if (auto* player = static_cast<VideoPlayer*>(Object::Resolve(players_[i]))) player->Advance(seconds, frame);
  }
  std::erase_if(players_, [](ObjectHandle handle) { return Object::Resolve(handle) == nullptr; });
}

}  // namespace engine
