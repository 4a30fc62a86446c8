#pragma once
#include "game/lines/honey/HoneyShake.h"

namespace farm {

// A storage's hint: shakes while the storage holds goods under it.
class HoneyStorageShake : public HoneyShake {
  ENGINE_TYPE(HoneyStorageShake, HoneyShake)

 public:
  void Awake() override;

 private:
  void OnStorageChanged();
};

}  // namespace farm
