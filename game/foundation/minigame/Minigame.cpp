/*
 * Registers the scene's minigame as the current one and handles the way out: whether through the
 * home button or to the next scene, the home button is hidden and inventory and collection are
 * saved before the load is requested.
 */
#include "game/foundation/minigame/Minigame.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/loop/Clock.h"
#include "engine/loop/World.h"
#include "game/foundation/economy/CollectionDataManager.h"
#include "game/foundation/economy/InventoryManager.h"
#include "game/foundation/shell/FarmLoader.h"
#include "game/foundation/shell/HomeButton.h"

namespace farm {

namespace {

// Kept as a world service rather than a plain static, so the instance belongs to the current
// world.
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
  Listen(FarmLoader::OnLoadAnimationOutComplete(), [this](FarmLoader*) { OnAnimatedOut(); });
  Listen(HomeButton::OnHomeButtonTapped(), [this] { OnHomeButtonTapped(); });
}

void Minigame::OnDestroy() {
  // A newer minigame may have registered already, and its entry must not be wiped by the old one's
  // destruction.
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
  FarmLoader::LoadMapScreen();
}

void Minigame::OnGoToNextScene() {
  SaveAndHide();
  FarmLoader::LoadFarmScreen();
}

}  // namespace farm
