#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/core/ObjectLifecycle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/testing/HeadlessHost.h"
#include "game/farm/FarmTypes.h"
#include "game/foundation/FoundationTypes.h"
#include "game/foundation/shell/MinigameSoundPlayer.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "toolkit/ToolkitTypes.h"
#include "toolkit/sound/SoundAssetRefs.h"
#include "toolkit/sound/SoundList.h"
#include "toolkit/sound/SoundPlayer.h"

namespace farm::test_support {

// A world on 50 frames a second with a camera and a sound service that knows the given short
// sounds, so a test can ask which of them is playing.
class SoundWorld {
 public:
  // `registerMore` adds the types of a layer above this one.
  explicit SoundWorld(std::vector<std::string> soundNames, std::function<void()> registerMore = {})
      : names(std::move(soundNames)), moreTypes(std::move(registerMore)), host(Config(), 50.0) {
    engine::BuildBracket build;
    auto* camera = engine::SceneObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    camera->GetTransform()->SetPosition({0, 0, -10});
    auto* sounds = engine::SceneObject::Create("Sounds");
    auto* player = sounds->AddComponent<QZCommon::SoundPlayer>();
    auto* list = engine::SceneObject::Create("List", sounds->GetTransform())->AddComponent<QZCommon::SoundList>();
    list->standardAudioSource = QZCommon::AudioSourceTemplateRef("Sounds/StandardAudioSource");
    for (const std::string& name : names) list->sounds.push_back(QZCommon::SoundInfoRef("Sounds/" + name));
    player->soundLists = {list};
    sounds->AddComponent<MinigameSoundPlayer>()->soundsPlayer = player;
  }

  engine::WorldConfig Config() {
    engine::RegisterEngineTypes();
    QZCommon::RegisterToolkitTypes();
    RegisterFoundationTypes();
    RegisterFarmTypes();
    if (moreTypes) moreTypes();
    // Shorter than any gap between two steps of a test, so each sound heard is a new one.
    dir.Write("Sounds/Clips/blip.json", R"({"length": 0.05, "frequency": 44100, "channels": 1})");
    for (const std::string& name : names) dir.Write("Sounds/" + name + ".json", R"({"audioClips": ["Sounds/Clips/blip"]})");
    engine::WorldConfig config;
    config.resourcesOverlay = dir.Path();
    config.dataDir = data.Path();
    return config;
  }

  // The known sounds playing now.
  std::vector<std::string> Playing() const {
    std::vector<std::string> playing;
    for (const std::string& name : names) {
      if (MinigameSoundPlayer::IsSoundPlaying(name)) playing.push_back(name);
    }
    return playing;
  }

  static engine::Transform* Point(const std::string& name, engine::Vector3 position, engine::Transform* parent = nullptr) {
    auto* object = engine::SceneObject::Create(name, parent);
    object->GetTransform()->SetPosition(position);
    return object->GetTransform();
  }

  std::vector<std::string> names;
  std::function<void()> moreTypes;
  test::TempDir dir;
  test::TempDir data;
  engine::HeadlessHost host;
  test::LogCapture log;
};

}  // namespace farm::test_support
