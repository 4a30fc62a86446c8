#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/World.h"
#include "engine/scene/ObjectFinder.h"
#include "engine/testing/HeadlessHost.h"
#include "game/farm/FarmTypes.h"
#include "game/farm/yard/FarmScreen.h"
#include "game/farm/yard/FarmScreenAnimalManager.h"
#include "game/farm/yard/FarmScreenQuazo.h"
#include "game/farm/yard/FarmStall.h"
#include "game/farm/yard/FarmStallItem.h"
#include "game/foundation/FoundationTypes.h"
#include "game/foundation/economy/GoodRecordRegistry.h"
#include "game/foundation/economy/InventoryData.h"
#include "game/foundation/economy/InventoryManager.h"
#include "game/foundation/shell/MinigameSoundPlayer.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "toolkit/ToolkitTypes.h"

namespace farm::test_support {

// Goods of two lines of the test's own, shown by the plain bread view.
class YardBread : public GoodData {
 public:
  YardBread() : GoodData(GoodTypes::Bread) {}
};
class YardJam : public GoodData {
 public:
  YardJam() : GoodData(GoodTypes::Jam) {}
};

// The shipped farm yard on 50 frames a second with a data folder of its own, stocked before it
// opens, and the yard's sounds heard frame by frame.
class Yard : public ::testing::Test {
 protected:
  using GoodList = std::vector<std::shared_ptr<GoodData>>;

  Yard() : host(InFolder(dir), 50.0) {
    GoodRecordRegistry::Register<YardBread>("YardBread", "BreadVisualizer");
    GoodRecordRegistry::Register<YardJam>("YardJam", "BreadVisualizer");
  }
  ~Yard() override {
    GoodRecordRegistry::Unregister("YardBread");
    GoodRecordRegistry::Unregister("YardJam");
  }

  static engine::WorldConfig InFolder(const test::TempDir& folder) {
    engine::RegisterEngineTypes();
    QZCommon::RegisterToolkitTypes();
    RegisterFoundationTypes();
    RegisterFarmTypes();
    engine::WorldConfig config;
    config.dataDir = folder.Path();
    return config;
  }

  static std::shared_ptr<GoodData> Make(GoodTypes type) {
    if (type == GoodTypes::Jam) return std::make_shared<YardJam>();
    return std::make_shared<YardBread>();
  }
  // Goods already in stock.
  GoodList Stock(GoodTypes type, int count) {
    GoodList goods;
    for (int i = 0; i < count; ++i) {
      goods.push_back(Make(type));
      InventoryManager::GetInventory()->AddGood(goods.back());
    }
    return goods;
  }
  // Goods made in the minigame just left: in stock and new.
  GoodList Fresh(GoodTypes type, int count) {
    GoodList goods = Stock(type, count);
    for (const auto& good : goods) InventoryManager::NewGoods()->push_back(good);
    return goods;
  }

  // Boots the yard; it opens in its first frame, as no page is turning.
  void Open() {
    ASSERT_TRUE(host.GetWorld().Boot("FarmScreen"));
    Step(host.FrameTime());
    screen = engine::ObjectFinder::Find("FarmScreen")->GetComponent<FarmScreen>();
    quazo = engine::ObjectFinder::Find("Quazo")->GetComponent<FarmScreenQuazo>();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(quazo, nullptr);
    clip = screen->farmPopUpAnimation->GetState(FarmScreen::popUpAnimationName)->Length();
  }

  // Takes the customers out of the yard, for cases about the yard alone.
  void SendCustomersAway() {
    engine::SceneObject* object = engine::ObjectFinder::Find("FarmScreenAnimalManager");
    if (!object) return;
    for (const auto& customer : object->GetComponent<FarmScreenAnimalManager>()->animals) {
      if (customer) engine::Object::Destroy(customer->GetSceneObject());
    }
    engine::Object::Destroy(object);
    host.StepFrames(1);
  }

  FarmStall* Stall(GoodTypes type) const { return screen->stalls[static_cast<size_t>(type)].Get(); }
  FarmStallItem* Slot(GoodTypes type, size_t index) const { return Stall(type)->stallItems[index].Get(); }
  // The draggable slots of a stall, by index.
  std::vector<int> Draggable(GoodTypes type) const {
    std::vector<int> indices;
    const auto& items = Stall(type)->stallItems;
    for (size_t i = 0; i < items.size(); ++i) {
      if (items[i]->ColliderEnabled()) indices.push_back(static_cast<int>(i));
    }
    return indices;
  }
  GoodList Shown(GoodTypes type) const {
    GoodList goods;
    for (const auto& item : Stall(type)->stallItems) {
      if (item->Initalized()) goods.push_back(item->Data());
    }
    return goods;
  }
  static engine::Vector3 At(const std::string& path) { return engine::ObjectFinder::Find(path)->GetTransform()->Position(); }
  engine::Vector3 QuazoAt() const { return quazo->GetTransform()->Position(); }

  // Steps frame by frame, noting every yard sound that starts.
  void Step(double seconds) {
    static const std::vector<std::string> names = {"ItemStacking0", "ItemStacking1", "ItemStacking2",
                                                    "ItemStacking3", "ItemStacking4", "GenericPickUp"};
    const int frames = static_cast<int>(seconds / host.FrameTime() + 0.5);
    for (int i = 0; i < frames; ++i) {
      host.StepFrames(1);
      for (const std::string& name : names) {
        const bool playing = MinigameSoundPlayer::IsSoundPlaying(name);
        if (playing && !playingBefore[name]) sounds.push_back(name);
        playingBefore[name] = playing;
      }
    }
  }
  int Said(const std::string& line) const { return log.CountContaining(line); }

  test::TempDir dir;
  engine::HeadlessHost host;
  test::LogCapture log;
  FarmScreen* screen = nullptr;
  FarmScreenQuazo* quazo = nullptr;
  float clip = 0.0f;
  std::vector<std::string> sounds;
  std::map<std::string, bool> playingBefore;
};

}  // namespace farm::test_support
