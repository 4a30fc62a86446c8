#pragma once
#include <set>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/loop/World.h"

namespace engine {

class VideoClip;
class VideoPlayer;

// Advances every video player once per frame in the animation phase, and holds the host's
// switch for clips that fail to prepare.
class VideoService : public WorldService {
 public:
  // Reads the host setting "videoFail": "all", or clip names separated by commas.
  VideoService();

  bool ClipFails(const VideoClip& clip) const;
  void SetClipFails(const std::string& clipName, bool fails);
  void SetAllClipsFail(bool fail) { allFail_ = fail; }

  void Register(VideoPlayer* player);

 private:
  void Advance();

  bool allFail_ = false;
  std::set<std::string> failing_;
  std::vector<ObjectHandle> players_;
};

}  // namespace engine
