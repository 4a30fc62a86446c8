#pragma once
#include <memory>
#include <vector>

#include "engine/anim/VectorAsset.h"
#include "engine/assets/ResourceRefs.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/foundation/economy/GoodTypes.h"

namespace farm {

// The backdrop behind the page: a grid of tiles, centred on the object, each showing the picture
// of the good the loader is heading for.
class FarmLoaderBackground : public engine::Component {
  ENGINE_TYPE(FarmLoaderBackground, engine::Component)

 public:
  static void Reflect(engine::Fields<FarmLoaderBackground>& f) {
    f.Add("goodType", &FarmLoaderBackground::goodType)
        .Add("distance", &FarmLoaderBackground::distance)
        .Add("sizeX", &FarmLoaderBackground::sizeX)
        .Add("sizeY", &FarmLoaderBackground::sizeY)
        .Add("tile", &FarmLoaderBackground::tile)
        .Add("svgs", &FarmLoaderBackground::svgs);
  }

  GoodTypes goodType = GoodTypes::Bread;
  float distance = 1.0f;
  int sizeX = 1;
  int sizeY = 1;
  // One tile, drawn by a vector renderer.
  engine::TemplateRef tile;
  // Indexed by GoodTypes value.
  std::vector<std::shared_ptr<engine::VectorAsset>> svgs;
  // Index i + j * sizeX.
  std::vector<engine::Ref<engine::SceneObject>> tiles;

  void UpdateTiles();
  void UpdateTiles(GoodTypes newGoodType);
  void RemoveOldTiles();
  void SpawnNewTiles();

  bool IsBehaviour() const override { return false; }
};

}  // namespace farm
