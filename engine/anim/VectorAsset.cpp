/*
 * Builds vector assets in code or from resource files. The load function of the asset type parses
 * the file's bytes and turns away anything but a JSON object, then passes the object to FromJson,
 * which reads the reflected fields and settles size and bounds.
 */
#include "engine/anim/VectorAsset.h"
#include "engine/serial/Json.h"

namespace engine {
namespace {

Rect Centred(Vector2 size) { return Rect(-size.x / 2.0f, -size.y / 2.0f, size.x, size.y); }

}  // namespace

VectorAsset::VectorAsset(std::string name, Vector2 size_) : size(size_), bounds(Centred(size_)) {
  SetName(std::move(name));
}

std::shared_ptr<VectorAsset> VectorAsset::FromJson(const Json& json, ReadContext& context) {
  if (!json.is_object()) {
    context.Error("expected a vector asset object");
    return nullptr;
  }
  auto asset = std::make_shared<VectorAsset>();
  FieldCodec<VectorAsset>::Read(json, *asset, context);
  if (asset->size.x < 0 || asset->size.y < 0) {
    ReadScope scope(context, "size");
    context.Error("a size cannot be negative");
    asset->size = Vector2(0, 0);
  }
  // Runs after the size check, so a refused size such as (-2, 1) gives empty bounds at the origin.
  // Bounds given in the JSON are kept even when the size was refused.
  if (!json.contains("bounds")) asset->bounds = Centred(asset->size);
  return asset;
}

const AssetType& VectorAsset::StaticAssetType() {
  static const AssetType type{"VectorAsset", {".json"}, [](const ResourceFile& file, std::string& error) {
                                Json json = ParseJsonOrDiscarded(file.bytes);
                                if (json.is_discarded() || !json.is_object()) {
                                  error = "a vector asset must be a JSON object";
                                  return std::shared_ptr<Asset>();
                                }
                                ReadContext context(file.filePath);
                                return std::shared_ptr<Asset>(FromJson(json, context));
                              }};
  return type;
}

}  // namespace engine
