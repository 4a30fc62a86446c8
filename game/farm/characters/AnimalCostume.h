#pragma once
#include <memory>

#include "engine/anim/VectorAsset.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "game/farm/characters/AnimalCostumeType.h"
#include "game/farm/characters/AnimalPartType.h"

namespace farm {

// The clothes of one costume, drawn over any kind; the head always stays the kind's own.
class AnimalCostume : public engine::Object {
  ENGINE_TYPE(AnimalCostume, engine::Object)

 public:
  static void Reflect(engine::Fields<AnimalCostume>& f) {
    f.Add("costumeType", &AnimalCostume::costumeType)
        .Add("hat", &AnimalCostume::hat)
        .Add("body", &AnimalCostume::body)
        .Add("leg", &AnimalCostume::leg)
        .Add("hand", &AnimalCostume::hand);
  }

  AnimalCostumeType costumeType = AnimalCostumeType::None;
  std::shared_ptr<engine::VectorAsset> hat;
  std::shared_ptr<engine::VectorAsset> body;
  std::shared_ptr<engine::VectorAsset> leg;
  std::shared_ptr<engine::VectorAsset> hand;

  // Head is an error: a costume has none.
  std::shared_ptr<engine::VectorAsset> GetBodyPart(AnimalPartType partType) const;
  AnimalCostumeType CostumeType() const { return costumeType; }
};

}  // namespace farm
