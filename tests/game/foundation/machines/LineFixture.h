/*
 * Builds a small headless world for tests of machines, storages and hints. Construction registers
 * the types, writes a bread view to a temporary folder, starts the host on it and adds the camera
 * and the minigame objects. The static helpers then create wired objects in that world, so a
 * LineWorld must be alive before they are called. Each builder keeps its object inactive until the
 * components and references are in place, then activates it.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/testing/HeadlessHost.h"
#include "game/foundation/FoundationTypes.h"
#include "game/foundation/economy/GoodData.h"
#include "game/foundation/economy/GoodRecordRegistry.h"
#include "game/foundation/economy/GoodsManager.h"
#include "engine/loop/Clock.h"
#include "game/foundation/machines/GoodsMachine.h"
#include "game/foundation/machines/InputConnector.h"
#include "game/foundation/machines/MachineGoodsStorage.h"
#include "game/foundation/machines/TapInput.h"
#include "game/foundation/minigame/Minigame.h"
#include "game/foundation/minigame/MinigameMessenger.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "toolkit/ToolkitTypes.h"
#include "toolkit/input/QZRaycastReceiver.h"

namespace farm::test_support {

// The bread of a line that exists only in these tests.
class TestBreadData : public GoodData {
 public:
  // Ties the record to the Bread type; the registry entry made in LineWorld pairs it with its
  // view.
  TestBreadData() : GoodData(GoodTypes::Bread) {}
  int GetMaxLevel() const override { return 3; }
};

// A world on 1/64 s frames with a bread line's record and view, a camera, a minigame and its
// messenger; helpers build machines and storages in code.
class LineWorld {
 public:
  // Config() runs while the host is still being built. It may use just the members declared above
  // the host, which are the two folders.
  LineWorld() : host(Config(), 64.0) {
    GoodRecordRegistry::Register<TestBreadData>("BreadData", "BreadVisualizer");
    auto* camera = engine::SceneObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    camera->GetTransform()->SetPosition({0, 0, -10});
    auto* shell = engine::SceneObject::Create("Minigame");
    minigame = shell->AddComponent<Minigame>();
    messenger = shell->AddComponent<MinigameMessenger>();
  }

  // The registry is reached through static calls and is not part of the world, so the entry is
  // taken out here for the next test to register it anew.
  ~LineWorld() { GoodRecordRegistry::Unregister("BreadData"); }

  // Registers the types and writes the view file before handing over the settings, so both are
  // there when the host starts up with them.
  engine::WorldConfig Config() {
    engine::RegisterEngineTypes();
    QZCommon::RegisterToolkitTypes();
    RegisterFoundationTypes();
    dir.Write("Goods/BreadVisualizer.json",
              R"({"template": {"name": "BreadVisualizer", "components": [{"type": "PlainGoodVisualizer"}]}})");
    engine::WorldConfig config;
    // Lays the temporary folder over the resources, which is how the bread view written above is
    // found.
    config.resourcesOverlay = dir.Path();
    config.dataDir = data.Path();
    return config;
  }

  static engine::Transform* Point(const std::string& name, engine::Vector3 position, engine::Transform* parent = nullptr) {
    auto* object = engine::SceneObject::Create(name);
    if (parent) object->GetTransform()->SetParent(parent, false);
    // Set after parenting, so the position is in world space whatever the parent's own position
    // is.
    object->GetTransform()->SetPosition(position);
    return object->GetTransform();
  }

  // Points are made before the storage, so its slot list matches them from its creation.
  static MachineGoodsStorage* Storage(const std::string& name, engine::Vector3 position, int points,
                                      bool tapTarget = false) {
    auto* object = engine::SceneObject::Create(name);
    object->GetTransform()->SetPosition(position);
    // Stays inactive until the points below are in the list; activating earlier would wake the
    // storage with no points.
    object->SetActive(false);
    InputConnector* connector = nullptr;
    if (tapTarget) {
      // Just a storage made as a tap target gets a collider, a receiver and a connector. Without
      // them, Tap has nothing to call on it.
      object->AddComponent<engine::BoxCollider>()->size = {2, 1, 1};
      object->AddComponent<QZCommon::QZRaycastReceiver>();
      connector = object->AddComponent<InputConnector>();
      connector->inputSystems.push_back(engine::Ref<BaseInput>(object->AddComponent<TapInput>()));
    }
    auto* storage = object->AddComponent<MachineGoodsStorage>();
    for (int i = 0; i < points; ++i) {
      // Points run along x, one unit apart from the storage's position: at {0, -2, 0} with four
      // points they lie at x = 0, 1, 2 and 3, all at y = -2.
      storage->storagePoints.push_back(
          engine::Ref<engine::Transform>(Point(name + " point " + std::to_string(i), position + engine::Vector3(i * 1.0f, 0, 0),
                                               object->GetTransform())));
    }
    object->SetActive(true);
    return storage;
  }

  // A machine worked by one TapInput on its own collider.
  static GoodsMachine* Machine(const std::string& name, engine::Vector3 position, bool start, MachineGoodsStorage* import,
                               MachineGoodsStorage* exportTo, int taps = 1) {
    auto* object = engine::SceneObject::Create(name);
    object->GetTransform()->SetPosition(position);
    object->SetActive(false);
    object->AddComponent<engine::BoxCollider>()->size = {1, 1, 1};
    object->AddComponent<QZCommon::QZRaycastReceiver>();
    auto* tap = object->AddComponent<TapInput>();
    // Set before the object is activated, so the input starts with the right number of taps.
    tap->noOfTapsToComplete = taps;
    auto* connector = object->AddComponent<InputConnector>();
    connector->inputSystems.push_back(engine::Ref<BaseInput>(tap));
    auto* machine = object->AddComponent<GoodsMachine>();
    machine->isStartMachine = start;
    // Either storage may be null, which leaves the reference empty; the hint tests build their
    // machines that way.
    machine->importStorage = engine::Ref<MachineGoodsStorage>(import);
    machine->exportStorage = engine::Ref<MachineGoodsStorage>(exportTo);
    // Goods enter half a unit above the machine's position and leave half a unit along x. Both
    // points are children, so they move with the machine.
    machine->entryPoint = engine::Ref<engine::Transform>(Point(name + " entry", position + engine::Vector3(0, 0.5f, 0), object->GetTransform()));
    machine->exitPoint = engine::Ref<engine::Transform>(Point(name + " exit", position + engine::Vector3(0.5f, 0, 0), object->GetTransform()));
    object->SetActive(true);
    return machine;
  }

  // Takes any component and looks for the receiver on its object. The target must have one:
  // Machine adds it on its own, Storage only with tapTarget set.
  static void Tap(engine::Component* target) {
    target->GetComponent<QZCommon::QZRaycastReceiver>()->OnReceiverTouch({});
  }

  // The order of these members matters. Both folders are declared before the host, so they exist
  // when Config() uses them and are removed only after the host has gone.
  test::TempDir dir;
  test::TempDir data;
  engine::HeadlessHost host;
  test::LogCapture log;
  // Plain pointers to components that belong to the world; the constructor fills them in and
  // nothing here deletes them.
  Minigame* minigame = nullptr;
  MinigameMessenger* messenger = nullptr;
};

}  // namespace farm::test_support
