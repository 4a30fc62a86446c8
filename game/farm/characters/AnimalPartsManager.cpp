/*
 * Finds the drawings for an animal kind or a costume in one shared catalogue asset. The static
 * calls fetch the catalogue through Instance and hand the search to the const lookups, which walk
 * its lists of references. A missing catalogue or entry comes out as null, so callers must check
 * the result before they use it.
 */
#include "game/farm/characters/AnimalPartsManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "game/farm/characters/AnimalNames.h"
#include "game/foundation/shell/ResourceManager.h"

namespace farm {

const AnimalPartsManager* AnimalPartsManager::Instance() {
  engine::Resources* resources = engine::Resources::TryGet();
  if (!resources) return nullptr;
  const std::string path = ResourceManager::DefaultSearchPath() +
                           std::string(ResourceManager::ResourceTypeName(ResourceManager::ResourceTypes::Animals)) +
                           "/" + kCatalogueId;
  // The world's resources keep the record after the first load, so this is a lookup from then on.
  std::string error;
  // The local handle ends with this call, so the raw pointer returned below relies on the
  // resources still holding the record.
  auto catalogue = resources->LoadDataAsset<AnimalPartsManager>(path, error);
  if (!catalogue) engine::Log::Error("AnimalPartsManager: " + error);
  return catalogue.get();
}

const AnimalSVGs* AnimalPartsManager::GetSVG(AnimalType animalType) {
  const AnimalPartsManager* catalogue = Instance();
  const AnimalSVGs* svgs = catalogue ? catalogue->GetAnimalSVGs(animalType) : nullptr;
  if (!svgs) engine::Log::Error("You didn't assign Animal SVG of type: " + std::string(AnimalTypeName(animalType)));
  return svgs;
}

const AnimalCostume* AnimalPartsManager::GetCostume(AnimalCostumeType costumeType) {
  const AnimalPartsManager* catalogue = Instance();
  return catalogue ? catalogue->GetAnimalCostume(costumeType) : nullptr;
}

// Checks the entries in order, so the first of two records with the same kind wins; references
// that resolve to nothing are passed over.
const AnimalSVGs* AnimalPartsManager::GetAnimalSVGs(AnimalType animalType) const {
  for (const auto& ref : animalSVGs) {
    if (const AnimalSVGs* svgs = ref.Get(); svgs && svgs->GetAnimalType() == animalType) return svgs;
  }
  return nullptr;
}

const AnimalCostume* AnimalPartsManager::GetAnimalCostume(AnimalCostumeType costumeType) const {
  for (const auto& ref : costumes) {
    if (const AnimalCostume* costume = ref.Get(); costume && costume->CostumeType() == costumeType) return costume;
  }
  return nullptr;
}

}  // namespace farm
