#pragma once
#include <string>

#include "engine/EngineTypes.h"
#include "engine/assets/ResourceRefs.h"
#include "engine/core/ObjectLifecycle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/testing/HeadlessHost.h"
#include "game/farm/FarmTypes.h"
#include "game/farm/characters/Animal.h"
#include "game/farm/characters/AnimalVisual.h"
#include "game/foundation/FoundationTypes.h"
#include "support/LogCapture.h"
#include "toolkit/ToolkitTypes.h"

namespace farm::test_support {

// A world on 50 frames a second over the shipped assets, making characters from the shipped
// character template with a kind and a costume set before they wake.
class CharacterWorld {
 public:
  explicit CharacterWorld(engine::WorldConfig config = {}) : host(Registered(std::move(config)), 50.0) {}

  static engine::WorldConfig Registered(engine::WorldConfig config) {
    engine::RegisterEngineTypes();
    QZCommon::RegisterToolkitTypes();
    RegisterFoundationTypes();
    RegisterFarmTypes();
    return config;
  }

  Animal* Spawn(const std::string& name, AnimalType kind, AnimalCostumeType costume = AnimalCostumeType::None) {
    engine::BuildBracket build;
    engine::SceneObject* object = engine::Instantiate(engine::TemplateRef("Animals/AnimalCharacter"));
    if (!object) return nullptr;
    object->SetName(name);
    auto* visual = object->GetComponent<AnimalVisual>();
    visual->animalType = kind;
    visual->costumeType = costume;
    build.End();
    return object->GetComponent<Animal>();
  }

  // The frame name of what a renderer draws; empty when it draws nothing.
  static std::string Drawing(const engine::Ref<engine::VectorRenderer>& renderer) {
    return renderer && renderer->GetAsset() ? renderer->GetAsset()->FrameName() : std::string();
  }

  engine::HeadlessHost host;
  test::LogCapture log;
};

}  // namespace farm::test_support
