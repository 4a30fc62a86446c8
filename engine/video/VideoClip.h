#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"

namespace engine {

// A video by its timing and size; frames are never decoded.
class VideoClip : public Asset {
 public:
  // Loads a .json description {"length": seconds, "frameRate": fps, "width": px,
  // "height": px, "audioTracks": n}; only "length" is required.
  static const AssetType& StaticAssetType();
  static std::shared_ptr<VideoClip> FromJson(std::string_view text, std::string& error);

  VideoClip() = default;
  VideoClip(double lengthSeconds, double frameRate, int width = 1920, int height = 1080, int audioTracks = 1);

  double Length() const { return length_; }
  double FrameRate() const { return frameRate_; }
  // Whole frames in the clip.
  uint64_t FrameCount() const;
  int Width() const { return width_; }
  int Height() const { return height_; }
  int AudioTrackCount() const { return audioTracks_; }

 private:
  double length_ = 0.0;
  double frameRate_ = 30.0;
  int width_ = 1920;
  int height_ = 1080;
  int audioTracks_ = 1;
};

}  // namespace engine
