/*
 * Stores a material's values in maps keyed by property id and builds materials from JSON files.
 * Setters create the entry they need, while getters return a default for a missing one and leave
 * the maps alone. The loader reports bad fields to a ReadContext and carries on, so a faulty field
 * does not cost the rest of the material.
 */
#include "engine/render/Material.h"

#include "engine/assets/Resources.h"
#include "engine/core/FieldCodec.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/serial/Json.h"

namespace engine {
namespace {

// The id is looked up on the first call and kept, which also avoids relying on the start-up order
// of statics in other files.
int ColorId() {
  static const int id = Shader::PropertyToID("_Color");
  return id;
}
int MainTexId() {
  static const int id = Shader::PropertyToID("_MainTex");
  return id;
}

// Red, green, blue and alpha become x, y, z and w, so GetVector can read a value stored by
// SetColor.
Vector4 ToVector(Color c) { return {c.r, c.g, c.b, c.a}; }
Color ToColor(Vector4 v) { return {v.x, v.y, v.z, v.w}; }

// A JSON null is a valid way to ask for no texture and reports nothing; a wrong type or a failed
// load reports an error and also gives null.
std::shared_ptr<Texture> LoadTexture(const Json& value, ReadContext& context) {
  if (value.is_null()) return nullptr;
  if (!value.is_string()) {
    context.Error("expected a texture path");
    return nullptr;
  }
  auto texture = Resources::Get().Load<Texture2D>(value.get<std::string>());
  if (!texture) context.Error("cannot load the texture '" + value.get<std::string>() + "'");
  return texture;
}

// Hands each well-read entry of the object under `key` to `apply`. A missing key is no error, and
// a bad entry is skipped while the others still count.
template <class T, class Apply>
void ReadTable(const Json& json, const char* key, ReadContext& context, Apply apply) {
  auto it = json.find(key);
  if (it == json.end()) return;
  ReadScope scope(context, key);
  if (!it->is_object()) {
    context.Error("expected an object of property names");
    return;
  }
  for (const auto& [name, value] : it->items()) {
    ReadScope property(context, name);
    T parsed{};
    // Comparing the count before and after shows whether this value failed, whatever went wrong
    // earlier: with 2 errors before and 3 after, the entry is skipped, and the next one starts
    // from 3.
    const int errors = context.ErrorCount();
    FieldCodec<T>::Read(value, parsed, context);
    if (context.ErrorCount() == errors) apply(name, parsed);
  }
}

// True when the key is present and its value added no error. Callers use `out` only then, which
// lets LoadMaterial share one Vector2 between two fields.
template <class T>
bool ReadOne(const Json& json, const char* key, T& out, ReadContext& context) {
  auto it = json.find(key);
  if (it == json.end()) return false;
  ReadScope scope(context, key);
  const int errors = context.ErrorCount();
  FieldCodec<T>::Read(*it, out, context);
  return context.ErrorCount() == errors;
}

// Returns null, with `error` set, only when the text is not a JSON object. Errors in single fields
// go to the context and do not stop the load.
std::shared_ptr<Asset> LoadMaterial(const ResourceFile& file, std::string& error) {
  Json json = ParseJsonOrDiscarded(file.bytes);
  if (json.is_discarded() || !json.is_object()) {
    error = "a material file must be a JSON object";
    return nullptr;
  }
  ReadContext context(file.filePath);
  auto material = std::make_shared<Material>();
  std::string shader;
  // Without a readable "shader" the constructor's default name stays.
  if (ReadOne(json, "shader", shader, context)) material->SetShaderName(shader);
  Color color;
  if (ReadOne(json, "color", color, context)) material->SetColor(color);
  if (auto it = json.find("mainTexture"); it != json.end()) {
    ReadScope scope(context, "mainTexture");
    material->SetMainTexture(LoadTexture(*it, context));
  }
  Vector2 v;
  if (ReadOne(json, "mainTextureOffset", v, context)) material->SetMainTextureOffset(v);
  if (ReadOne(json, "mainTextureScale", v, context)) material->SetMainTextureScale(v);
  // The tables come after the single fields and share their stores, so the order decides: "_Color"
  // under "colors" replaces "color", and "_Color" under "vectors" replaces both.
  ReadTable<float>(json, "floats", context, [&](const std::string& n, float x) { material->SetFloat(n, x); });
  ReadTable<Color>(json, "colors", context, [&](const std::string& n, Color x) { material->SetColor(n, x); });
  ReadTable<Vector4>(json, "vectors", context, [&](const std::string& n, Vector4 x) { material->SetVector(n, x); });
  if (auto it = json.find("textures"); it != json.end() && it->is_object()) {
    ReadScope scope(context, "textures");
    for (const auto& [name, value] : it->items()) {
      ReadScope property(context, name);
      // The entry is set even when no texture was loaded, so HasProperty is true for the name
      // while GetTexture gives null.
      material->SetTexture(name, LoadTexture(value, context));
    }
  }
  return material;
}

}  // namespace

const AssetType& Material::StaticAssetType() {
  static const AssetType type{"Material", {".json"}, LoadMaterial};
  return type;
}

Material::Material(std::string shaderName) : shaderName_(std::move(shaderName)) {
  // These two entries make HasProperty true for "_Color" and "_MainTex" from the start; the empty
  // slot has offset (0, 0) and scale (1, 1).
  vectors_[ColorId()] = ToVector(Color::White());
  textures_[MainTexId()] = {};
}

// The maps are copied, so later changes to one material's values do not reach the other. A new
// member must be added to this list by hand, or copies will lack it.
Material::Material(const Material& other)
    : Asset(other),
      shaderName_(other.shaderName_),
      renderQueue_(other.renderQueue_),
      floats_(other.floats_),
      vectors_(other.vectors_),
      matrices_(other.matrices_),
      textures_(other.textures_) {}

int Material::Id(std::string_view name) { return Shader::PropertyToID(name); }

bool Material::HasProperty(int id) const {
  return floats_.contains(id) || vectors_.contains(id) || matrices_.contains(id) || textures_.contains(id);
}

Color Material::GetColor() const { return GetColor(ColorId()); }
void Material::SetColor(Color color) { SetColor(ColorId(), color); }
Color Material::GetColor(int id) const { return ToColor(GetVector(id)); }
void Material::SetColor(int id, Color color) { vectors_[id] = ToVector(color); }

float Material::GetFloat(int id) const {
  // Using find and not operator[] keeps a read from adding an entry, which would change what
  // HasProperty answers.
  auto it = floats_.find(id);
  return it == floats_.end() ? 0.0f : it->second;
}
void Material::SetFloat(int id, float value) { floats_[id] = value; }

Vector4 Material::GetVector(int id) const {
  auto it = vectors_.find(id);
  return it == vectors_.end() ? Vector4::Zero() : it->second;
}
void Material::SetVector(int id, Vector4 value) { vectors_[id] = value; }

Matrix4x4 Material::GetMatrix(int id) const {
  auto it = matrices_.find(id);
  return it == matrices_.end() ? Matrix4x4::Identity() : it->second;
}
void Material::SetMatrix(int id, const Matrix4x4& value) { matrices_[id] = value; }

std::shared_ptr<Texture> Material::GetMainTexture() const { return GetTexture(MainTexId()); }
void Material::SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(MainTexId(), std::move(texture)); }
Vector2 Material::GetMainTextureOffset() const { return GetTextureOffset(MainTexId()); }
void Material::SetMainTextureOffset(Vector2 offset) { SetTextureOffset(MainTexId(), offset); }
Vector2 Material::GetMainTextureScale() const { return GetTextureScale(MainTexId()); }
void Material::SetMainTextureScale(Vector2 scale) { SetTextureScale(MainTexId(), scale); }

// The pointer leads into the map, so it must not be kept across CopyPropertiesFromMaterial, which
// replaces the contents.
const Material::TextureSlot* Material::FindSlot(int id) const {
  auto it = textures_.find(id);
  return it == textures_.end() ? nullptr : &it->second;
}

std::shared_ptr<Texture> Material::GetTexture(int id) const {
  const TextureSlot* slot = FindSlot(id);
  return slot ? slot->texture : nullptr;
}
// Only the texture changes; an offset and scale set earlier stay with the slot.
void Material::SetTexture(int id, std::shared_ptr<Texture> texture) { Slot(id).texture = std::move(texture); }

Vector2 Material::GetTextureOffset(int id) const {
  const TextureSlot* slot = FindSlot(id);
  return slot ? slot->offset : Vector2{0.0f, 0.0f};
}
// Setting an offset before a texture creates a slot with a null texture.
void Material::SetTextureOffset(int id, Vector2 offset) { Slot(id).offset = offset; }

Vector2 Material::GetTextureScale(int id) const {
  const TextureSlot* slot = FindSlot(id);
  return slot ? slot->scale : Vector2{1.0f, 1.0f};
}
void Material::SetTextureScale(int id, Vector2 scale) { Slot(id).scale = scale; }

// Replaces the stores whole, so a property that `other` lacks is gone here afterwards. The shader
// name and render queue stay as they were.
void Material::CopyPropertiesFromMaterial(const Material& other) {
  floats_ = other.floats_;
  vectors_ = other.vectors_;
  matrices_ = other.matrices_;
  textures_ = other.textures_;
}

}  // namespace engine
