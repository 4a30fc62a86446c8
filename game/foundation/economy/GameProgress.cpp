/*
 * Serves the unlock set and the coins from a per-world cache in front of the stored settings.
 * Reads pass through Cached, which fills an empty slot on first use; writes pass through Keep,
 * which changes slot and setting together. The unlock, price and money methods build on those
 * accessors, while CleanUp empties the slots and deletes the keys directly.
 */
#include "game/foundation/economy/GameProgress.h"

#include <bit>
#include <optional>

#include "engine/core/Log.h"
#include "engine/loop/World.h"
#include "engine/platform/StoredSettings.h"

namespace farm {

namespace {

struct ProgressState : engine::WorldService {
  std::optional<int> unlockedMinigames;
  std::optional<int> availableMoney;
};

ProgressState& State() { return engine::World::Current().Service<ProgressState>(); }

int Cached(std::optional<int>& cache, const char* key, int defaultValue) {
  // A default taken for a missing key is cached but not stored, so the key stays missing until the
  // first set.
  if (!cache) cache = engine::StoredSettings::HasKey(key) ? engine::StoredSettings::GetInt(key) : defaultValue;
  return *cache;
}

void Keep(std::optional<int>& cache, const char* key, int value) {
  cache = value;
  engine::StoredSettings::SetInt(key, value);
}

// Six kinds give (1 << 6) - 1 = 63, which is bits 0 to 5.
constexpr unsigned kEveryGoodBit = (1u << GoodTypesCount) - 1u;

}  // namespace

int GameProgress::UnlockedMinigames() {
  return Cached(State().unlockedMinigames, ProgressKey, GetDefaultUnlockedGames());
}
void GameProgress::SetUnlockedMinigames(int value) { Keep(State().unlockedMinigames, ProgressKey, value); }
int GameProgress::AvailableMoney() { return Cached(State().availableMoney, MoneyKey, 0); }
void GameProgress::SetAvailableMoney(int value) { Keep(State().availableMoney, MoneyKey, value); }

void GameProgress::Pay(int value) { SetAvailableMoney(AvailableMoney() - value); }
void GameProgress::AddMoney(int value) { SetAvailableMoney(AvailableMoney() + value); }

bool GameProgress::IsMinigameUnlocked(GoodTypes type) {
  const int bit = static_cast<int>(type);
  // Keeps the shift inside the int's width and off bit 31, its sign bit.
  if (bit < 0 || bit >= 31) return false;
  // The shift binds tighter than the &: with the default set 3, Jam gives 3 >> 1 = 1, open, and
  // Honey gives 3 >> 2 = 0, closed.
  return (static_cast<unsigned>(UnlockedMinigames()) >> bit & 1u) != 0;
}

bool GameProgress::IsMinigameUnlocked(MinigameTypes minigameType) {
  return IsMinigameUnlocked(GetGoodType(minigameType));
}

GoodTypes GameProgress::GetGoodType(MinigameTypes minigame) {
  switch (minigame) {
    case MinigameTypes::Jam:
      return GoodTypes::Jam;
    case MinigameTypes::Honey:
      return GoodTypes::Honey;
    case MinigameTypes::Eggs:
      return GoodTypes::Eggs;
    case MinigameTypes::Salad:
      return GoodTypes::Salad;
    case MinigameTypes::Milk:
      return GoodTypes::Milk;
    default:
      return GoodTypes::Bread;
  }
}

void GameProgress::UnlockMinigame(MinigameTypes minigameType) { UnlockMinigame(GetGoodType(minigameType)); }

void GameProgress::UnlockMinigame(GoodTypes type) {
  const int bit = static_cast<int>(type);
  if (bit < 0 || bit >= 31) return;
  // Opening Honey on set 3 stores 3 | 4 = 7; opening it again stores 7 once more.
  SetUnlockedMinigames(static_cast<int>(static_cast<unsigned>(UnlockedMinigames()) | 1u << bit));
}

int GameProgress::GetNumberOfMinigamesUnlocked() {
  return std::popcount(static_cast<unsigned>(UnlockedMinigames()) & kEveryGoodBit);
}

bool GameProgress::IsEveryMinigameUnlocked() { return GetNumberOfMinigamesUnlocked() == GoodTypesCount; }

// With the default set two are open, so the next costs 10; with all six open it still answers 30.
int GameProgress::GetPriceToUnlockMinigame() { return 5 * GetNumberOfMinigamesUnlocked(); }

bool GameProgress::IsSavingUpToDate() {
  return engine::StoredSettings::HasKey(VersionControlKey) &&
         engine::StoredSettings::GetInt(VersionControlKey) == versionNumber;
}

void GameProgress::GenerateNewSaveData() {
  CleanUp();
  engine::StoredSettings::SetInt(VersionControlKey, versionNumber);
  engine::Log::Info("GENERATED NEW VERSION CONTROL NUMBER");
  // CleanUp leaves the version key alone; this one Save covers both its deletions and the new
  // stamp.
  engine::StoredSettings::Save();
}

void GameProgress::CleanUp() {
  auto& state = State();
  // The slots must go along with the keys, or reads would go on answering the old values.
  state.unlockedMinigames.reset();
  state.availableMoney.reset();
  engine::StoredSettings::DeleteKey(ProgressKey);
  engine::StoredSettings::DeleteKey(MoneyKey);
}

}  // namespace farm
