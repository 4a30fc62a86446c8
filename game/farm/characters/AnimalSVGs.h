#pragma once
#include <memory>
#include <vector>

#include "engine/anim/VectorAsset.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "game/farm/characters/AnimalPartType.h"
#include "game/foundation/animation/AnimalAnimationType.h"
#include "game/foundation/economy/AnimalType.h"

namespace farm {

// The faces of one kind, indexed by AnimalFaceType.
struct AnimalFace {
  std::vector<std::shared_ptr<engine::VectorAsset>> faceSVGs;

  static void Reflect(engine::Fields<AnimalFace>& f) { f.Add("faceSVGs", &AnimalFace::faceSVGs); }
};

// The drawings of one kind of character; a data asset, read-only while the game runs.
class AnimalSVGs : public engine::Object {
  ENGINE_TYPE(AnimalSVGs, engine::Object)

 public:
  static void Reflect(engine::Fields<AnimalSVGs>& f) {
    f.Add("animalType", &AnimalSVGs::animalType)
        .Add("face", &AnimalSVGs::face)
        .Add("head", &AnimalSVGs::head)
        .Add("hand", &AnimalSVGs::hand)
        .Add("leg", &AnimalSVGs::leg)
        .Add("body", &AnimalSVGs::body)
        .Add("hat", &AnimalSVGs::hat)
        .Add("isChild", &AnimalSVGs::isChild)
        .Add("hatOffset", &AnimalSVGs::hatOffset)
        .Add("faceOffset", &AnimalSVGs::faceOffset);
  }

  AnimalType animalType = AnimalType::Quazo;
  AnimalFace face;
  std::shared_ptr<engine::VectorAsset> head;
  std::shared_ptr<engine::VectorAsset> hand;
  std::shared_ptr<engine::VectorAsset> leg;
  std::shared_ptr<engine::VectorAsset> body;
  // May be empty: the kind wears no hat of its own.
  std::shared_ptr<engine::VectorAsset> hat;
  bool isChild = false;
  float hatOffset = 0.0f;
  float faceOffset = 0.0f;

  // None for a face the asset does not hold.
  std::shared_ptr<engine::VectorAsset> GetFace(AnimalFaceType faceType) const;
  // None for Head's neighbours outside the enumeration.
  std::shared_ptr<engine::VectorAsset> GetBodyPart(AnimalPartType partType) const;

  AnimalType GetAnimalType() const { return animalType; }
  bool IsChild() const { return isChild; }
  float HatOffset() const { return hatOffset; }
  float FaceOffset() const { return faceOffset; }
};

}  // namespace farm
