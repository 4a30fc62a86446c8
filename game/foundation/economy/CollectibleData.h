#pragma once
#include "game/foundation/economy/CollectibleType.h"

namespace farm {

// The saved state of one farm decoration.
class CollectibleData {
 public:
  static constexpr const char* ClassName = "CollectibleData";
  static constexpr const char* TypeName = "CollectibleType";

  CollectibleData() = default;
  explicit CollectibleData(CollectibleType type) : collectibleType(type) {}

  CollectibleType GetCollectibleType() const { return collectibleType; }
  void SetCollectibleType(CollectibleType value) { collectibleType = value; }
  bool ExposedInFarm() const { return exposedInFarm; }
  void SetExposedInFarm(bool value) { exposedInFarm = value; }
  bool Collected() const { return collected; }
  void SetCollected(bool value) { collected = value; }

  CollectibleType collectibleType = CollectibleType::FarmSign;
  // Installed in the farm yard.
  bool exposedInFarm = false;
  // Found and carried away.
  bool collected = false;
};

}  // namespace farm
