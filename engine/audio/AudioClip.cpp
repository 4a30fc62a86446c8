/*
 * Turns the bytes of a .wav file or the text of a JSON description into a clip that holds just a
 * length, a rate and a channel count. The asset type's loader picks the parser by file extension,
 * and both parsers return null with a reason in `error` when the input is bad. Create builds a
 * clip from sample counts instead and signals bad arguments by null alone. Length is stored in
 * seconds as a double, and the sample count is worked back from it.
 */
#include "engine/audio/AudioClip.h"
#include "engine/serial/Json.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Joins the bytes low byte first, whatever the host's byte order or the data's alignment. Callers
// must make sure that four bytes exist at `at`. The bytes 44 AC 00 00 give 0xAC44, which is 44100.
uint32_t ReadU32(std::string_view bytes, size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

uint16_t ReadU16(std::string_view bytes, size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
  return static_cast<uint16_t>(p[0] | p[1] << 8);
}

// A missing key gives the fallback; anything but a whole number gives 0, which callers reject.
int64_t IntOr(const nlohmann::json& json, const char* key, int64_t fallback) {
  auto it = json.find(key);
  if (it == json.end()) return fallback;
  return it->is_number_integer() ? it->get<int64_t>() : 0;
}

struct WavFormat {
  uint16_t channels = 0;
  uint32_t sampleRate = 0;
  uint16_t blockAlign = 0;
};

}  // namespace

const AssetType& AudioClip::StaticAssetType() {
  static const AssetType type{"AudioClip", {".wav", ".json"},
                              [](const ResourceFile& file, std::string& error) -> std::shared_ptr<Asset> {
                                if (file.extension == ".json") return FromJson(file.bytes, error);
                                return FromWav(file.bytes, error);
                              }};
  return type;
}

AudioClip::AudioClip(double lengthSeconds, int frequency, int channels)
    : length_(lengthSeconds), frequency_(frequency), channels_(channels) {}

// Rounds because a length made by dividing samples by frequency may come back a hair under the
// whole count, and truncation would then lose a sample.
int AudioClip::Samples() const { return static_cast<int>(std::llround(length_ * frequency_)); }

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
  // Zero samples is allowed and gives a clip of length 0. The frequency check also keeps the
  // division below from dividing by zero.
  if (lengthSamples < 0 || channels < 1 || frequency < 1) return nullptr;
  auto clip = std::make_shared<AudioClip>(static_cast<double>(lengthSamples) / frequency, frequency, channels);
  clip->SetName(std::move(name));
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string_view bytes, std::string& error) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
    error = "not a RIFF/WAVE file";
    return nullptr;
  }
  WavFormat format;
  bool haveFormat = false;
  size_t at = 12;
  // Each pass needs a whole 8-byte chunk header, so `body` never passes the end and `available`
  // can't wrap below zero. Chunks with other ids are skipped.
  while (at + 8 <= bytes.size()) {
    const std::string_view id = bytes.substr(at, 4);
    const uint32_t size = ReadU32(bytes, at + 4);
    const size_t body = at + 8;
    const size_t available = bytes.size() - body;
    if (id == "fmt ") {
      // Both the declared size and the bytes present are checked, since the reads below reach 14
      // bytes into the chunk.
      if (size < 16 || available < 16) {
        error = "the format chunk is too short";
        return nullptr;
      }
      format.channels = ReadU16(bytes, body + 2);
      format.sampleRate = ReadU32(bytes, body + 4);
      format.blockAlign = ReadU16(bytes, body + 12);
      if (format.channels == 0 || format.sampleRate == 0 || format.blockAlign == 0) {
        error = "the format chunk has no channels, rate or frame size";
        return nullptr;
      }
      haveFormat = true;
    } else if (id == "data") {
      if (!haveFormat) {
        error = "the data chunk comes before the format chunk";
        return nullptr;
      }
      // Writers that stream leave the size open; a short file plays what it holds.
      const size_t dataBytes = std::min<size_t>(size, available);
      // The integer division drops a trailing partial frame: 10 bytes at 4 bytes per frame count
      // as 2 frames. With 176400 bytes, 4 per frame and 44100 hertz, the clip lasts 1 second.
      const double frames = static_cast<double>(dataBytes / format.blockAlign);
      return std::make_shared<AudioClip>(frames / format.sampleRate, static_cast<int>(format.sampleRate),
                                         static_cast<int>(format.channels));
    }
    // A chunk reaching past the end of the file leaves no further header to read, so the search
    // stops and the error names the chunk still missing.
    if (size > available) break;
    at = body + size + (size & 1);  // chunks are padded to even sizes
  }
  error = haveFormat ? "the file has no data chunk" : "the file has no format chunk";
  return nullptr;
}

std::shared_ptr<AudioClip> AudioClip::FromJson(std::string_view text, std::string& error) {
  const auto json = ParseJsonOrDiscarded(text);
  if (json.is_discarded() || !json.is_object()) {
    error = "an audio clip description must be a JSON object";
    return nullptr;
  }
  auto length = json.find("length");
  if (length == json.end() || !length->is_number() || !std::isfinite(length->get<double>()) ||
      length->get<double>() < 0) {
    error = "\"length\" must be a number of seconds, 0 or more";
    return nullptr;
  }
  const int64_t frequency = IntOr(json, "frequency", 44100);
  const int64_t channels = IntOr(json, "channels", 1);
  // The values stay 64-bit until this check, so the casts to int below lose nothing. A frequency
  // of 1.5 arrives here as 0 and is refused.
  if (frequency < 1 || channels < 1 || frequency > 1000000 || channels > 64) {
    error = "\"frequency\" (1..1000000) and \"channels\" (1..64) must be whole numbers";
    return nullptr;
  }
  return std::make_shared<AudioClip>(length->get<double>(), static_cast<int>(frequency), static_cast<int>(channels));
}

}  // namespace engine
