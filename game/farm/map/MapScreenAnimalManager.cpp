/*
 * Decides where the map's two characters go. Awake puts quazo at the place that matches the last
 * scene, and StartMap, held back until any page turn is over, walks him to the gate and lets mumbo
 * come in or leave. After that, taps arrive through OnMinigameSelected, which loads a scene, sends
 * a walker, builds a hut or hints at missing coins. The two selected values record each walker's
 * goal from the moment he sets off, and tell a second tap from a first.
 */
#include "game/farm/map/MapScreenAnimalManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/farm/map/MapScreenSounds.h"
#include "game/foundation/economy/CurrencyCounter.h"
#include "game/foundation/economy/GameProgress.h"
#include "game/foundation/economy/GoodTypes.h"
#include "game/foundation/economy/MapScreenMessenger.h"
#include "game/foundation/shell/FarmLoader.h"
#include "game/foundation/shell/Helper.h"
#include "game/foundation/shell/MinigameSoundPlayer.h"
#include "game/foundation/shell/Settings.h"

namespace farm {

MinigameTypes MapScreenAnimalManager::MinigameOfScene(const std::string& sceneName) {
  if (sceneName == Settings::BreadLevel) return MinigameTypes::Bread;
  if (sceneName == Settings::EggLevel) return MinigameTypes::Eggs;
  if (sceneName == Settings::HoneyLevel) return MinigameTypes::Honey;
  if (sceneName == Settings::JamLevel) return MinigameTypes::Jam;
  if (sceneName == Settings::MilkLevel) return MinigameTypes::Milk;
  if (sceneName == Settings::SaladLevel) return MinigameTypes::Salad;
  return MinigameTypes::FarmScreen;
}

std::optional<engine::Vector3> MapScreenAnimalManager::GetMinigamePosition(MinigameTypes minigameType) const {
  // The first entry with this type and a set position wins; entries without a position are passed
  // over.
  for (const MinigamePosition& hut : minigamePositions) {
    if (hut.minigameType == minigameType && hut.position) return hut.position->Position();
  }
  return std::nullopt;
}

std::optional<MapScreenAnimalManager::WorldPath> MapScreenAnimalManager::GetPathToMinigame(
    const engine::Transform* walker, engine::Vector3 target) const {
  if (!walker || !aStar) return std::nullopt;
  AStarPlane* plane = aStar.Get();
  std::optional<Korvo::NodeList> nodes =
      plane->GetPath(plane->GetClosestNodeToWorldPosition(walker->Position()), plane->GetClosestNodeToWorldPosition(target));
  if (!nodes || nodes->empty()) return std::nullopt;
  WorldPath path;
  // The distance includes the leg from the walker to the first node. From (0,0,0) through nodes at
  // (3,0,0) and (3,4,0) it is 3 + 4 = 7. The path ends at the node closest to the target, not at
  // the target itself.
  engine::Vector3 from = walker->Position();
  for (const Korvo::Node* node : *nodes) {
    const engine::Vector3 point = plane->GetNodeToWorldPosition(*node);
    path.distance += engine::Vector3::Distance(from, point);
    path.points.push_back(point);
    from = point;
  }
  return path;
}

// Done in Awake, before StartMap reads the place chosen here and walks him on from it.
void MapScreenAnimalManager::Awake() { PlaceQuazo(); }

void MapScreenAnimalManager::PlaceQuazo() {
  quazoMinigameSelected = MinigameOfScene(FarmLoader::LastScene());
  if (!quazo || !quazo->transformToMove) return;
  std::optional<engine::Vector3> hut = GetMinigamePosition(*quazoMinigameSelected);
  // An unplaced hut falls back to the gate, and the selection follows, so StartMap doesn't walk
  // him there again.
  if (!hut && *quazoMinigameSelected != MinigameTypes::FarmScreen) {
    engine::Log::Warning("MapScreenAnimalManager: no hut position for " + FarmLoader::LastScene() +
                         ", the title character starts at the gate");
    quazoMinigameSelected = MinigameTypes::FarmScreen;
    hut = GetMinigamePosition(MinigameTypes::FarmScreen);
  }
  if (!hut) {
    engine::Log::Warning("MapScreenAnimalManager: no position for the yard's gate");
    return;
  }
  quazo->transformToMove->SetPosition(*hut);
}

void MapScreenAnimalManager::Start() {
  if (MapScreenMessenger* messenger = MapScreenMessenger::Instance()) {
    Listen(messenger->OnMinigameSelected, [this](MinigameTypes type) { OnMinigameSelected(type); });
  }
  // With no page turn under way there is no turn to wait for, so the map starts at once.
  if (!FarmLoader::IsLoading()) {
    StartMap();
    return;
  }
  pageTurnedAway = FarmLoader::OnLoadAnimationOutComplete().Add(this, [this](FarmLoader*) { StartMap(); });
}

// The handler captures this object, so it must not outlive it.
void MapScreenAnimalManager::OnDestroy() { FarmLoader::OnLoadAnimationOutComplete().Remove(pageTurnedAway); }

void MapScreenAnimalManager::StartMap() {
  FarmLoader::OnLoadAnimationOutComplete().Remove(pageTurnedAway);
  pageTurnedAway = {};
  if (quazo && quazoMinigameSelected && *quazoMinigameSelected != MinigameTypes::FarmScreen) {
    if (std::optional<engine::Vector3> gate = GetMinigamePosition(MinigameTypes::FarmScreen)) {
      WalkThere(*quazo, GetPathToMinigame(quazo->transformToMove.Get(), *gate), *gate);
      // Set as he leaves, so a tap on the hut he came from sends him back there instead of loading
      // it.
      quazoMinigameSelected = MinigameTypes::FarmScreen;
    } else {
      engine::Log::Warning("MapScreenAnimalManager: no position for the yard's gate");
    }
  }
  TryToMoveMumbo();
}

void MapScreenAnimalManager::WalkThere(MapScreenAnimal& walker, const std::optional<WorldPath>& path,
                                       engine::Vector3 end, std::function<void()> done) {
  if (path) {
    walker.MoveToMinigame(path->points, path->distance, std::move(done));
  } else {
    // One point with a distance of 0 makes MoveToMinigame place the walker there and run the end
    // action at once.
    walker.MoveToMinigame({end}, 0.0f, std::move(done));
  }
}

// Leaves a walking builder alone. MoveOut keeps him marked as moving, so this doesn't call him
// back once he has gone.
void MapScreenAnimalManager::TryToMoveMumbo() {
  if (!mumbo || mumbo->IsMoving()) return;
  const bool tooFewCoins = GameProgress::GetMoney() < GameProgress::GetPriceToUnlockMinigame();
  const bool everyHutOpen = GameProgress::GetNumberOfMinigamesUnlocked() >= GoodTypesCount;
  // Coins equal to the price are enough: at a price of 50, 49 coins send him out and 50 bring him
  // in.
  if (tooFewCoins || everyHutOpen) {
    MoveMumboOut();
  } else {
    MoveMumboIn();
  }
}

void MapScreenAnimalManager::MoveMumboIn() {
  if (!mumbo || !mumboWaitPoint) return;
  const engine::Vector3 waitPoint = mumboWaitPoint->Position();
  mumboMinigameSelected = MinigameTypes::FarmScreen;
  engine::Ref<MapScreenAnimalManager> self(this);
  WalkThere(*mumbo, GetPathToMinigame(mumbo->transformToMove.Get(), waitPoint), waitPoint, [self] {
    if (self) self->OnMumboArrivedAtWaitPoint();
  });
}

void MapScreenAnimalManager::OnMumboArrivedAtWaitPoint() {
  // Plays after the idle animation that OnPathCompleted starts, so the greeting is the one that
  // stays.
  if (mumbo) mumbo->PlayAnimation(AnimalAnimationType::Hello);
  if (MapScreenMessenger* messenger = MapScreenMessenger::Instance()) messenger->MumboEntered();
}

engine::Vector3 MapScreenAnimalManager::GetMumboPosition() const {
  const bool upper = mumboMinigameSelected == MinigameTypes::Milk || mumboMinigameSelected == MinigameTypes::Honey ||
                     mumboMinigameSelected == MinigameTypes::Salad;
  const engine::Ref<engine::Transform>& exit = upper ? mumboUpStartPoint : mumboDownStartPoint;
  if (exit) return exit->Position();
  // Without an exit point he stays where he is.
  return mumbo && mumbo->transformToMove ? mumbo->transformToMove->Position() : engine::Vector3::Zero();
}

void MapScreenAnimalManager::MoveMumboOut() {
  if (!mumbo) return;
  // Must be read before the selection is cleared, because the choice of exit depends on the hut he
  // stands at.
  const engine::Vector3 exit = GetMumboPosition();
  mumboMinigameSelected = std::nullopt;
  if (std::optional<WorldPath> path = GetPathToMinigame(mumbo->transformToMove.Get(), exit)) {
    mumbo->MoveOut(path->points, path->distance);
  } else {
    mumbo->MoveOut({exit}, 0.0f);
  }
}

// Returns false and leaves the walker as he was when the hut has no position or no path is found.
// Callers change the selection just on true, so it keeps naming his real goal.
bool MapScreenAnimalManager::SendWalker(MapScreenAnimal& walker, MinigameTypes minigameType) {
  std::optional<engine::Vector3> hut = GetMinigamePosition(minigameType);
  if (!hut) return false;
  std::optional<WorldPath> path = GetPathToMinigame(walker.transformToMove.Get(), *hut);
  if (!path) return false;
  walker.MoveToMinigame(path->points, path->distance);
  return true;
}

void MapScreenAnimalManager::OnMinigameSelected(MinigameTypes minigameType) {
  // An unset selection equals no minigame. This doesn't ask whether he has arrived, so a second
  // tap loads the scene even while he is still walking.
  if (quazoMinigameSelected == minigameType) {
    FarmLoader::LoadScene(minigameType);
    return;
  }
  const bool open = GameProgress::IsMinigameUnlocked(minigameType);
  if (open) {
    if (quazo && SendWalker(*quazo, minigameType)) quazoMinigameSelected = minigameType;
    return;
  }
  // Building needs the builder to have arrived; a tap while he is still walking goes on to the
  // coin check and sends him again.
  if (mumbo && !mumbo->IsMoving() && mumboMinigameSelected == minigameType) {
    Build(minigameType);
    return;
  }
  if (GameProgress::GetMoney() < GameProgress::GetPriceToUnlockMinigame()) {
    CurrencyCounter::Hint();
    return;
  }
  if (mumbo && SendWalker(*mumbo, minigameType)) mumboMinigameSelected = minigameType;
}

// Needs mumbo to be set, which the caller has checked.
void MapScreenAnimalManager::Build(MinigameTypes minigameType) {
  mumbo->PlayAnimation(AnimalAnimationType::Build);
  for (float delay : hippoUnlockTimes) {
    Helper::Invoke(this, [] { MinigameSoundPlayer::Play(MapScreenSounds::HippoUnlock); }, delay);
  }
  const int price = GameProgress::GetPriceToUnlockMinigame();
  // The second-tap branch comes before the caller's own coin check, so the coins are checked here
  // before paying.
  if (GameProgress::GetMoney() < price) return;
  GameProgress::Pay(price);
  GameProgress::UnlockMinigame(minigameType);
  MinigameSoundPlayer::Play(MapScreenSounds::UnlockMinigame);
  if (MapScreenMessenger* messenger = MapScreenMessenger::Instance()) messenger->MinigameUnlocked(minigameType);
  engine::Ref<MapScreenAnimalManager> self(this);
  // Waits 1.5 seconds, past the last building sound at 1.2, then uses the coins left after paying
  // to decide whether he returns to the wait point or leaves.
  Helper::Invoke(this, [self] {
    if (self) self->TryToMoveMumbo();
  }, tryToMoveMumboDelay);
}

}  // namespace farm
