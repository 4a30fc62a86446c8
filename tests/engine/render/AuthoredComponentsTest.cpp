/*
 * Writes a scene and the assets it names as JSON into a temporary directory, loads that scene in a
 * headless host and reads the fields back from the built components. The files and the assets
 * directory setting come first, then the host, then the load. Every later check works on the
 * single object found by name.
 */
#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ObjectFinder.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/video/VideoPlayer.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Scenes name these components and their fields by the names the game uses.
TEST(AuthoredComponents, ScenesBuildRenderAudioAndVideoComponents) {
  RegisterEngineTypes();
  test::TempDir dir;
  dir.Write("resources/Sounds/laugh.json", R"({"length": 0.5})");
  dir.Write("resources/Intro/IntroEnglish.json", R"({"length": 12})");
  dir.Write("resources/Materials/Belt.json", R"({"color": [0, 1, 0, 1]})");
  // Asset names are given relative to the resources directory and without their extension.
  dir.Write("scenes/Intro.json", R"({"objects": [
    {"name": "Stage", "components": [
      {"type": "MeshFilter"},
      {"type": "MeshRenderer", "sharedMaterials": ["Materials/Belt"], "sortingOrder": 3},
      {"type": "Light", "lightType": 2, "shadowStrength": 5, "color": [1, 0.9, 0.8, 1]},
      {"type": "AudioSource", "clip": "Sounds/laugh", "loop": true, "volume": 0.4},
      {"type": "VideoPlayer", "clip": "Intro/IntroEnglish", "playOnAwake": false, "isLooping": true},
      {"type": "AudioListener"}
    ]}
  ]})");
  WorldConfig config;
  config.assetsDir = dir.Path();
  HeadlessHost host(config);
  // Opened before the load so that errors logged while the components are built are counted below.
  test::LogCapture log;
  ASSERT_TRUE(host.GetWorld().Scenes().LoadScene("Intro"));
  SceneObject* stage = ObjectFinder::Find("Stage");
  ASSERT_NE(stage, nullptr);
  EXPECT_EQ(log.Count(LogType::Error), 0);

  auto* renderer = stage->GetComponent<MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer->sortingOrder, 3);
  ASSERT_TRUE(renderer->SharedMaterial());
  EXPECT_EQ(renderer->SharedMaterial()->GetColor(), Color::Green());

  auto* light = stage->GetComponent<Light>();
  ASSERT_NE(light, nullptr);
  EXPECT_EQ(light->type, LightType::Point);
  // The authored 5 comes through unchanged, so the value is not clamped to 1.
  EXPECT_EQ(light->shadowStrength, 5.0f);

  auto* source = stage->GetComponent<AudioSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_TRUE(source->IsPlaying()) << "play on awake with an authored clip";
  EXPECT_FLOAT_EQ(source->volume, 0.4f);
  // The clip is 0.5 s long, so 2 s is four lengths and only a looping source is still playing.
  host.StepSeconds(2.0);
  EXPECT_TRUE(source->IsPlaying()) << "looping";

  auto* video = stage->GetComponent<VideoPlayer>();
  ASSERT_NE(video, nullptr);
  EXPECT_TRUE(video->isLooping);
  EXPECT_FALSE(video->IsPlaying());
  // The length comes from the clip's JSON and is known although the video has not been started.
  EXPECT_DOUBLE_EQ(video->Length(), 12.0);
}

}  // namespace
