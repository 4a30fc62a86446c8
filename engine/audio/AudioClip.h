#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"

namespace engine {

// A sound by its timing: the samples are never decoded, only the length counts.
class AudioClip : public Asset {
 public:
  // Loads a .wav file (the length comes from its header) or a .json description
  // {"length": seconds, "frequency": hertz, "channels": n}; a resource path names either.
  static const AssetType& StaticAssetType();

  // False (and a reason in `error`) for anything but a PCM-style RIFF/WAVE header with a data chunk.
  static std::shared_ptr<AudioClip> FromWav(std::string_view bytes, std::string& error);
  static std::shared_ptr<AudioClip> FromJson(std::string_view text, std::string& error);
  // A clip made in code, as `lengthSamples` samples per channel at `frequency` hertz.
  static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency);

  AudioClip() = default;
  AudioClip(double lengthSeconds, int frequency, int channels);

  float Length() const { return static_cast<float>(length_); }
  double LengthSeconds() const { return length_; }
  int Frequency() const { return frequency_; }
  int Channels() const { return channels_; }
  // Samples per channel.
  int Samples() const;

 private:
  double length_ = 0.0;
  int frequency_ = 44100;
  int channels_ = 1;
};

}  // namespace engine
