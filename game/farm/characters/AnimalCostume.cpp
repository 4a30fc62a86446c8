/*
 * Picks a costume's drawing by body part. Null can mean a part left unset, the head, which also
 * logs an error, or a value outside the enum.
 */
#include "game/farm/characters/AnimalCostume.h"

#include "engine/core/Log.h"

namespace farm {

std::shared_ptr<engine::VectorAsset> AnimalCostume::GetBodyPart(AnimalPartType partType) const {
  switch (partType) {
    case AnimalPartType::Hand: return hand;
    case AnimalPartType::Leg: return leg;
    case AnimalPartType::Body: return body;
    case AnimalPartType::Hat: return hat;
    case AnimalPartType::Head:
      engine::Log::Error("Head is not a part of costume!");
      return nullptr;
  }
  return nullptr;
}

}  // namespace farm
