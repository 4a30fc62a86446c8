#pragma once
#include <vector>

#include "game/lines/honey/HoneyShake.h"

namespace farm {

// The cooker's hint: it shakes while goods wait in its import storages and the cooking picture
// is hidden, and stops once the picture has shown.
class HoneyCookerShake : public HoneyShake {
  ENGINE_TYPE(HoneyCookerShake, HoneyShake)

 public:
  static void Reflect(engine::Fields<HoneyCookerShake>& f) {
    f.Add("honeyCooking", &HoneyCookerShake::honeyCooking).Add("importStorages", &HoneyCookerShake::importStorages);
  }

  engine::Ref<engine::Transform> honeyCooking;
  std::vector<engine::Ref<engine::Transform>> importStorages;
  bool isShaking = false;
  bool isHoneyCookingShowed = false;

  void Play() override;
  void Stop() override;
  void PlayHintAnimation() override;
  void Update() override;

 private:
  bool CookingShown() const;
  bool GoodsWaiting() const;
};

}  // namespace farm
