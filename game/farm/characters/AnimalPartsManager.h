#pragma once
#include <string>
#include <vector>

#include "engine/assets/ResourceRefs.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "game/farm/characters/AnimalCostume.h"
#include "game/farm/characters/AnimalSVGs.h"

namespace farm {

// The catalogue of every kind's drawings and every costume: the data asset "Animals/AnimalPartManager",
// loaded once per run on first use.
class AnimalPartsManager : public engine::Object {
  ENGINE_TYPE(AnimalPartsManager, engine::Object)

 public:
  static void Reflect(engine::Fields<AnimalPartsManager>& f) {
    f.Add("animalSVGs", &AnimalPartsManager::animalSVGs).Add("costumes", &AnimalPartsManager::costumes);
  }

  static constexpr const char* kCatalogueId = "AnimalPartManager";

  std::vector<engine::DataRef<AnimalSVGs>> animalSVGs;
  std::vector<engine::DataRef<AnimalCostume>> costumes;

  // The run's catalogue; null (with an error) when the asset is missing.
  static const AnimalPartsManager* Instance();
  // Null with the error "You didn't assign Animal SVG of type: <kind>" for a kind the catalogue lacks.
  static const AnimalSVGs* GetSVG(AnimalType animalType);
  // Null, quietly, for a costume the catalogue lacks.
  static const AnimalCostume* GetCostume(AnimalCostumeType costumeType);

  const AnimalSVGs* GetAnimalSVGs(AnimalType animalType) const;
  const AnimalCostume* GetAnimalCostume(AnimalCostumeType costumeType) const;
};

}  // namespace farm
