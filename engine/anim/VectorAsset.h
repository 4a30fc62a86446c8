#pragma once
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Fields.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

// An imported vector drawing: its size, its bounds in local units and, for a
// frame of a sequence, the frame's own name. The drawing itself is not kept.
//
// Authored as JSON under assets/resources (its name is the file's name):
//   {"size": [2, 1], "bounds": {"x": -1, "y": -0.5, "width": 2, "height": 1}, "frameName": "Bread_03"}
// Bounds default to the size centred on the origin.
class VectorAsset : public Asset {
 public:
  static const AssetType& StaticAssetType();

  VectorAsset() = default;
  VectorAsset(std::string name, Vector2 size);

  Vector2 size;
  Rect bounds;
  std::string frameName;

  // The frame's name when it has one, else the asset's.
  const std::string& FrameName() const { return frameName.empty() ? Name() : frameName; }

  static std::shared_ptr<VectorAsset> FromJson(const Json& json, ReadContext& context);

  static void Reflect(Fields<VectorAsset>& f) {
    f.Add("size", &VectorAsset::size).Add("bounds", &VectorAsset::bounds).Add("frameName", &VectorAsset::frameName);
  }
};

}  // namespace engine
