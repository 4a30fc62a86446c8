/*
 * Loads sprites from image files or JSON descriptions. LoadSprite chooses by extension, and both
 * routes end in Sprite::Create, which fills in the object. A loader that fails returns null and
 * leaves the reason in the error string.
 */
#include "engine/ui/Sprite.h"

#include "engine/assets/Resources.h"
#include "engine/core/FieldCodec.h"
#include "engine/render/Texture2D.h"
#include "engine/serial/Json.h"

namespace engine {
namespace {

std::shared_ptr<Asset> LoadDescription(const ResourceFile& file, std::string& error) {
  Json json = ParseJsonOrDiscarded(file.bytes);
  // The tests run in this order so that a key is looked up only on a parsed object, and read as a
  // string only once it is known to be one.
  if (json.is_discarded() || !json.is_object() || !json.contains("texture") || !json["texture"].is_string()) {
    error = "a sprite description needs {\"texture\": path}";
    return nullptr;
  }
  auto texture = Resources::Get().Load<Texture2D>(json["texture"].get<std::string>());
  if (!texture) {
    error = "the sprite's texture '" + json["texture"].get<std::string>() + "' is missing";
    return nullptr;
  }
  ReadContext context(file.resourcePath);
  context.SetQuiet(true);
  // Defaults for keys the description leaves out: a 64 by 32 texture without "rect" gives a sprite
  // of 0, 0, 64, 32.
  Rect rect{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100.0f;
  Vector4 border;
  if (json.contains("rect")) FieldCodec<Rect>::Read(json["rect"], rect, context);
  if (json.contains("pivot")) FieldCodec<Vector2>::Read(json["pivot"], pivot, context);
  if (json.contains("pixelsPerUnit")) FieldCodec<float>::Read(json["pixelsPerUnit"], pixelsPerUnit, context);
  if (json.contains("border")) FieldCodec<Vector4>::Read(json["border"], border, context);
  // One unreadable field rejects the whole sprite; only the first error is reported.
  if (context.ErrorCount() > 0) {
    error = context.Errors().front();
    return nullptr;
  }
  return Sprite::Create(texture, rect, pivot, pixelsPerUnit, border);
}

std::shared_ptr<Asset> LoadSprite(const ResourceFile& file, std::string& error) {
  if (file.extension == ".json") return LoadDescription(file, error);
  // Calls the texture type's loader on this same file rather than asking Resources for it, and the
  // loader writes any error itself.
  std::shared_ptr<Asset> loaded = Texture2D::StaticAssetType().load(file, error);
  auto texture = std::static_pointer_cast<Texture2D>(loaded);
  // The cast keeps a null pointer null, so this catches a failed load.
  if (!texture) return nullptr;
  return Sprite::Create(texture, {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())});
}

}  // namespace

const AssetType& Sprite::StaticAssetType() {
  // Built once, on the first call, so the returned reference stays valid for later callers.
  static const AssetType type{"Sprite", {".png", ".jpg", ".jpeg", ".json"}, LoadSprite};
  return type;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
  auto sprite = std::make_shared<Sprite>();
  sprite->texture_ = std::move(texture);
  sprite->rect_ = rect;
  sprite->pivot_ = pivot;
  // Zero, negative and NaN values all fail this comparison and fall back to 100.
  sprite->pixelsPerUnit_ = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
  sprite->border_ = border;
  return sprite;
}

}  // namespace engine
