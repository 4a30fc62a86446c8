/*
 * Turns a JSON description into a VideoClip, checking each value before the object is built. A
 * failure yields a null pointer with the reason in error, so no partly filled clip is returned.
 */
#include "engine/video/VideoClip.h"
#include "engine/serial/Json.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Leaves out untouched when an optional key is absent, which is how the caller's defaults survive.
// A key that is present with a wrong type fails even if it is optional.
bool ReadNumber(const nlohmann::json& json, const char* key, double& out, bool required, std::string& error) {
  auto it = json.find(key);
  if (it == json.end()) {
    if (required) error = std::string("\"") + key + "\" is missing";
    return !required;
  }
  if (!it->is_number() || !std::isfinite(it->get<double>())) {
    error = std::string("\"") + key + "\" must be a number";
    return false;
  }
  out = it->get<double>();
  return true;
}

}  // namespace

const AssetType& VideoClip::StaticAssetType() {
  static const AssetType type{"VideoClip", {".json"}, [](const ResourceFile& file, std::string& error) {
                                return std::static_pointer_cast<Asset>(FromJson(file.bytes, error));
                              }};
  return type;
}

VideoClip::VideoClip(double lengthSeconds, double frameRate, int width, int height, int audioTracks)
    : length_(lengthSeconds), frameRate_(frameRate), width_(width), height_(height), audioTracks_(audioTracks) {}

uint64_t VideoClip::FrameCount() const {
  // Rounded so that 10 s at 30 fps is 300 frames despite floating-point error.
  return static_cast<uint64_t>(std::floor(length_ * frameRate_ + 1e-6));
}

std::shared_ptr<VideoClip> VideoClip::FromJson(std::string_view text, std::string& error) {
  const auto json = ParseJsonOrDiscarded(text);
  if (json.is_discarded() || !json.is_object()) {
    error = "a video clip description must be a JSON object";
    return nullptr;
  }
  double length = 0, frameRate = 30, width = 1920, height = 1080, tracks = 1;
  // Evaluation stops at the first failure, so error names the first bad key in this order.
  if (!ReadNumber(json, "length", length, true, error) || !ReadNumber(json, "frameRate", frameRate, false, error) ||
      !ReadNumber(json, "width", width, false, error) || !ReadNumber(json, "height", height, false, error) ||
      !ReadNumber(json, "audioTracks", tracks, false, error)) {
    return nullptr;
  }
  // The limits are checked on the doubles because converting one that does not fit an int is
  // undefined. Fractions are cut off afterwards: a width of 640.9 becomes 640. A length of 0 is
  // allowed and gives 0 frames.
  if (length < 0 || frameRate <= 0 || frameRate > 1000 || width < 1 || height < 1 || width > 16384 ||
      height > 16384 || tracks < 0 || tracks > 64) {
    error = "\"length\" must be 0 or more, \"frameRate\" in 0..1000, the size in 1..16384 and \"audioTracks\" in 0..64";
    return nullptr;
  }
  return std::make_shared<VideoClip>(length, frameRate, static_cast<int>(width), static_cast<int>(height),
                                     static_cast<int>(tracks));
}

}  // namespace engine
