/*
 * Builds small WAV files in memory and checks the length, channels and errors that AudioClip reads
 * from them, from JSON descriptions and through Resources. FormatChunk and Chunk make the parts
 * and Riff wraps them, so a case can leave out, reorder, shorten or misdeclare a part. The sample
 * bytes are silence, since the checks concern headers and sizes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/testing/HeadlessHost.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// WAV numbers are little-endian whatever the machine, so the low byte goes first: 0x12345678
// becomes 78 56 34 12.
void PutU32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void PutU16(std::string& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}

// Writes a 16-byte PCM format body after its id and size, 24 bytes in all. Stereo 16-bit at 22050
// gives 88200 bytes a second and 4 bytes per sample frame.
std::string FormatChunk(uint16_t channels, uint32_t rate, uint16_t bits) {
  std::string chunk = "fmt ";
  PutU32(chunk, 16);
  PutU16(chunk, 1);
  PutU16(chunk, channels);
  PutU32(chunk, rate);
  PutU32(chunk, rate * channels * bits / 8);
  PutU16(chunk, static_cast<uint16_t>(channels * bits / 8));
  PutU16(chunk, bits);
  return chunk;
}

// The declared size is separate from the body so that a case can make them disagree. No padding is
// added; a caller with an odd size appends the byte itself.
std::string Chunk(const std::string& id, const std::string& body, uint32_t declared) {
  std::string chunk = id;
  PutU32(chunk, declared);
  return chunk + body;
}

std::string Riff(const std::string& chunks) {
  std::string out = "RIFF";
  // The RIFF size counts the 4 bytes of "WAVE" plus the chunks, but not its own 8-byte header.
  PutU32(out, static_cast<uint32_t>(4 + chunks.size()));
  return out + "WAVE" + chunks;
}

TEST(AudioClip, LengthComesFromTheWavHeader) {
  struct Case {
    const char* name;
    std::string file;
    double length;
    int channels;
  };
  // 132300 bytes, which at 88200 bytes a second last 1.5 seconds.
  const std::string oneAndAHalfSeconds(22050 * 4 * 3 / 2, '\0');
  // The LIST chunk declares 3 bytes but takes up 4, so a reader must skip the pad byte to find the
  // data. In the last case the 500 bytes present count, not the 2000 declared: at 2000 bytes a
  // second they give 0.25 s instead of 1 s.
  const std::vector<Case> cases = {
      {"stereo 16-bit", Riff(FormatChunk(2, 22050, 16) + Chunk("data", oneAndAHalfSeconds, 22050 * 6)), 1.5, 2},
      {"an odd-sized chunk before the data",
       Riff(FormatChunk(1, 8000, 8) + Chunk("LIST", std::string(3, 'x') + '\0', 3) +
            Chunk("data", std::string(4000, '\0'), 4000)),
       0.5, 1},
      {"data shorter than declared", Riff(FormatChunk(1, 1000, 16) + Chunk("data", std::string(500, '\0'), 2000)),
       0.25, 1},
  };
  for (const Case& c : cases) {
    std::string error;
    auto clip = AudioClip::FromWav(c.file, error);
    ASSERT_TRUE(clip) << c.name << ": " << error;
    EXPECT_DOUBLE_EQ(clip->LengthSeconds(), c.length) << c.name;
    EXPECT_EQ(clip->Channels(), c.channels) << c.name;
  }
}

TEST(AudioClip, BadWavFilesAreRefusedWithAReason) {
  const std::string data = Chunk("data", std::string(8, '\0'), 8);
  // The cut format chunk keeps its 8-byte header and 6 bytes of body while still declaring 16, so
  // it ends in the middle of the sample rate.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"empty", ""},
      {"not RIFF", "OggS" + std::string(40, '\0')},
      {"no format", Riff(data)},
      {"data first", Riff(data + FormatChunk(1, 8000, 16))},
      {"no channels", Riff(FormatChunk(0, 8000, 16) + data)},
      {"format cut short", Riff(FormatChunk(1, 8000, 16).substr(0, 14))},
      {"no data", Riff(FormatChunk(1, 8000, 16))},
  };
  for (const auto& [name, file] : cases) {
    // Fresh for each case, so a reason left by an earlier one can't satisfy the check.
    std::string error;
    EXPECT_FALSE(AudioClip::FromWav(file, error)) << name;
    EXPECT_FALSE(error.empty()) << name;
  }
}

TEST(AudioClip, JsonDescriptions) {
  std::string error;
  auto clip = AudioClip::FromJson(R"({"length": 2.5, "frequency": 48000, "channels": 2})", error);
  ASSERT_TRUE(clip) << error;
  EXPECT_FLOAT_EQ(clip->Length(), 2.5f);
  // 2.5 s at 48000 samples a second; the count is per channel, so stereo doesn't double it.
  EXPECT_EQ(clip->Samples(), 120000);
  EXPECT_EQ(clip->Channels(), 2);
  for (const char* bad : {"[]", "{}", R"({"length": -1})", R"({"length": "long"})",
                          R"({"length": 1, "frequency": "high"})", R"({"length": 1, "channels": 0})", "{"}) {
    EXPECT_FALSE(AudioClip::FromJson(bad, error)) << bad;
  }
  auto made = AudioClip::Create("beep", 44100, 1, 44100);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->Name(), "beep");
  EXPECT_DOUBLE_EQ(made->LengthSeconds(), 1.0);
}

TEST(AudioClip, LoadsFromResources) {
  test::TempDir dir;
  dir.Write("resources/Sounds/water.wav", Riff(FormatChunk(1, 1000, 8) + Chunk("data", std::string(750, '\0'), 750)));
  // Gives neither frequency nor channels, so both must be optional.
  dir.Write("resources/Sounds/laugh.json", R"({"length": 1.25})");
  dir.Write("resources/Sounds/broken.json", R"({"length": "x"})");
  WorldConfig config;
  config.assetsDir = dir.Path();
  HeadlessHost host(config);
  auto water = Resources::Get().Load<AudioClip>("Sounds/water");
  auto laugh = Resources::Get().Load<AudioClip>("Sounds/laugh");
  ASSERT_TRUE(water);
  ASSERT_TRUE(laugh);
  EXPECT_EQ(water->Name(), "water");
  EXPECT_DOUBLE_EQ(water->LengthSeconds(), 0.75);
  EXPECT_DOUBLE_EQ(laugh->LengthSeconds(), 1.25);
  // Capturing starts after the two good loads, so the message naming the field comes from the
  // broken description.
  test::LogCapture log;
  EXPECT_FALSE(Resources::Get().Load<AudioClip>("Sounds/broken"));
  EXPECT_TRUE(log.Contains("\"length\""));
}

}  // namespace
