#pragma once
#include "game/foundation/economy/GoodTypes.h"
#include "game/foundation/economy/MinigameTypes.h"

namespace farm {

// The saved progress: which minigames are open and how many coins the child has, in the stored
// settings. Read once per run and cached; every change is stored at once.
class GameProgress {
 public:
  static constexpr const char* ProgressKey = "PROGRESS";
  static constexpr const char* MoneyKey = "MONEY";
  static constexpr const char* VersionControlKey = "GIT";
  static constexpr int versionNumber = 1;

  // Bit n is open when GoodTypes value n is.
  static int UnlockedMinigames();
  static void SetUnlockedMinigames(int value);
  // Bread and Jam.
  static int GetDefaultUnlockedGames() { return 3; }
  // May go below 0.
  static int AvailableMoney();
  static void SetAvailableMoney(int value);
  static int GetMoney() { return AvailableMoney(); }

  static void Pay(int value);
  static void AddMoney(int value);

  static bool IsMinigameUnlocked(GoodTypes type);
  static bool IsMinigameUnlocked(MinigameTypes minigameType);
  // FarmScreen, Bread and anything unknown answer Bread.
  static GoodTypes GetGoodType(MinigameTypes minigame);
  static void UnlockMinigame(MinigameTypes minigameType);
  static void UnlockMinigame(GoodTypes type);

  // Open minigames among the six; other bits do not count.
  static int GetNumberOfMinigamesUnlocked();
  static bool IsEveryMinigameUnlocked();
  // 5 coins times the number already open.
  static int GetPriceToUnlockMinigame();

  // The stored data is of the current version.
  static bool IsSavingUpToDate();
  // Forgets progress and coins and stamps the current version, written to disk at once.
  static void GenerateNewSaveData();
  // Forgets the cached values and deletes the stored progress and coins.
  static void CleanUp();
};

}  // namespace farm
