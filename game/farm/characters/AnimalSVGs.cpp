/*
 * Looks up one drawing of an animal kind, by face or by body part, and gives an empty pointer when
 * there is none.
 */
#include "game/farm/characters/AnimalSVGs.h"

namespace farm {

std::shared_ptr<engine::VectorAsset> AnimalSVGs::GetFace(AnimalFaceType faceType) const {
  // As an unsigned index a negative value becomes huge, so the one size check rejects it too.
  const auto index = static_cast<size_t>(faceType);
  return index < face.faceSVGs.size() ? face.faceSVGs[index] : nullptr;
}

std::shared_ptr<engine::VectorAsset> AnimalSVGs::GetBodyPart(AnimalPartType partType) const {
  switch (partType) {
    case AnimalPartType::Hand: return hand;
    case AnimalPartType::Leg: return leg;
    case AnimalPartType::Body: return body;
    case AnimalPartType::Head: return head;
    case AnimalPartType::Hat: return hat;
  }
  return nullptr;
}

}  // namespace farm
