#include "game/foundation/minigame/Minigame.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/loop/Clock.h"
#include "engine/loop/World.h"
#include "game/foundation/economy/CollectionDataManager.h"
#include "game/foundation/economy/InventoryManager.h"
#include "game/foundation/minigame/MinigameLoader.h"
#include "game/foundation/shell/HomeButton.h"

namespace farm {

namespace {

struct MinigameInstance : engine::WorldService {
  engine::Ref<Minigame> instance;
};

engine::Ref<Minigame>& TheInstance() { return engine::World::Current().Service<MinigameInstance>().instance; }

}  // namespace

Minigame* Minigame::Instance() { return TheInstance().Get(); }

void Minigame::Awake() {
  TheInstance() = engine::Ref<Minigame>(this);
  InventoryManager::CleanNewGoods();
}

void Minigame::Start() {
  Listen(MinigameLoader::OnLoadAnimationOutComplete(), [this] { OnAnimatedOut(); });
  Listen(HomeButton::OnHomeButtonTapped(), [this] { OnHomeButtonTapped(); });
}

void Minigame::OnDestroy() {
  if (TheInstance().Get() == this) TheInstance() = {};
}

void Minigame::OnAnimatedOut() {
  engine::Log::Info("On Animated Out " + std::to_string(engine::Time::time()));
  HomeButton::Show();
}

void Minigame::SaveAndHide() {
  HomeButton::Hide();
  InventoryManager::SaveInventory();
  CollectionDataManager::SaveCollection();
}

void Minigame::OnHomeButtonTapped() {
  SaveAndHide();
  MinigameLoader::LoadMapScreen();
}

void Minigame::OnGoToNextScene() {
  SaveAndHide();
  MinigameLoader::LoadFarmScreen();
}

}  // namespace farm
