/*
 * Keeps a material's properties in four stores by id: floats, vectors, matrices and texture slots.
 * The overloads that take a name turn it into an id and call the id overload, so both reach the
 * same entry, and code that uses a property often can look its id up once. The main colour and
 * main texture methods are shortcuts to ordinary entries in the same stores.
 */
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture.h"

namespace engine {

// Shader settings by property name or id (Shader::PropertyToID). Colours and vectors
// share one store, as do floats and ints. A new material has "_Color" white and an
// empty "_MainTex".
class Material : public Asset {
 public:
  // Authored as JSON: {"shader", "color", "mainTexture", "mainTextureOffset",
  // "mainTextureScale", "floats": {...}, "colors": {...}, "vectors": {...}, "textures": {...}}.
  static const AssetType& StaticAssetType();

  // Explicit, so a string does not silently turn into a material.
  explicit Material(std::string shaderName = "Standard");
  // A copy with every property; its textures are shared.
  Material(const Material& other);
  // Use CopyPropertiesFromMaterial to carry values over to an existing material.
  Material& operator=(const Material&) = delete;

  const std::string& ShaderName() const { return shaderName_; }
  // Changes the name alone; property values set earlier stay.
  void SetShaderName(std::string name) { shaderName_ = std::move(name); }
  int RenderQueue() const { return renderQueue_; }
  void SetRenderQueue(int queue) { renderQueue_ = queue; }

  bool HasProperty(std::string_view name) const { return HasProperty(Id(name)); }
  bool HasProperty(int id) const;

  // "_Color".
  Color GetColor() const;
  void SetColor(Color color);
  Color GetColor(std::string_view name) const { return GetColor(Id(name)); }
  // An unset colour reads as (0, 0, 0, 0), the zero vector of the shared store.
  Color GetColor(int id) const;
  void SetColor(std::string_view name, Color color) { SetColor(Id(name), color); }
  void SetColor(int id, Color color);

  float GetFloat(std::string_view name) const { return GetFloat(Id(name)); }
  // 0 when unset.
  float GetFloat(int id) const;
  void SetFloat(std::string_view name, float value) { SetFloat(Id(name), value); }
  void SetFloat(int id, float value);
  int GetInt(std::string_view name) const { return GetInt(Id(name)); }
  // The cast cuts towards zero: a stored 2.9 reads as 2 and -2.9 as -2.
  int GetInt(int id) const { return static_cast<int>(GetFloat(id)); }
  // A float holds whole numbers exactly up to 16777216; 16777217 would read back as 16777216.
  void SetInt(std::string_view name, int value) { SetFloat(Id(name), static_cast<float>(value)); }
  void SetInt(int id, int value) { SetFloat(id, static_cast<float>(value)); }

  Vector4 GetVector(std::string_view name) const { return GetVector(Id(name)); }
  // The zero vector when unset.
  Vector4 GetVector(int id) const;
  void SetVector(std::string_view name, Vector4 value) { SetVector(Id(name), value); }
  void SetVector(int id, Vector4 value);

  // Identity when unset.
  Matrix4x4 GetMatrix(std::string_view name) const { return GetMatrix(Id(name)); }
  Matrix4x4 GetMatrix(int id) const;
  void SetMatrix(std::string_view name, const Matrix4x4& value) { SetMatrix(Id(name), value); }
  void SetMatrix(int id, const Matrix4x4& value);

  // "_MainTex".
  std::shared_ptr<Texture> GetMainTexture() const;
  void SetMainTexture(std::shared_ptr<Texture> texture);
  Vector2 GetMainTextureOffset() const;
  void SetMainTextureOffset(Vector2 offset);
  Vector2 GetMainTextureScale() const;
  void SetMainTextureScale(Vector2 scale);

  std::shared_ptr<Texture> GetTexture(std::string_view name) const { return GetTexture(Id(name)); }
  // Null both when the property is unset and when its slot holds no texture; HasProperty tells the
  // two apart.
  std::shared_ptr<Texture> GetTexture(int id) const;
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) { SetTexture(Id(name), std::move(texture)); }
  void SetTexture(int id, std::shared_ptr<Texture> texture);
  // Offset (0, 0) and scale (1, 1) when unset.
  Vector2 GetTextureOffset(std::string_view name) const { return GetTextureOffset(Id(name)); }
  Vector2 GetTextureOffset(int id) const;
  void SetTextureOffset(std::string_view name, Vector2 offset) { SetTextureOffset(Id(name), offset); }
  void SetTextureOffset(int id, Vector2 offset);
  Vector2 GetTextureScale(std::string_view name) const { return GetTextureScale(Id(name)); }
  Vector2 GetTextureScale(int id) const;
  void SetTextureScale(std::string_view name, Vector2 scale) { SetTextureScale(Id(name), scale); }
  void SetTextureScale(int id, Vector2 scale);

  void CopyPropertiesFromMaterial(const Material& other);

 private:
  // These defaults match what the getters return when there is no slot, so setting one part leaves
  // the others reading the same. Keep the two in step.
  struct TextureSlot {
    std::shared_ptr<Texture> texture;
    Vector2 offset{0.0f, 0.0f};
    Vector2 scale{1.0f, 1.0f};
  };
  static int Id(std::string_view name);
  // Adds a default slot when the id is new, so it serves the setters; getters go through FindSlot,
  // which gives null instead.
  TextureSlot& Slot(int id) { return textures_[id]; }
  const TextureSlot* FindSlot(int id) const;

  std::string shaderName_;
  int renderQueue_ = -1;
  // Ints are stored here too, so SetInt and SetFloat on one id overwrite each other.
  std::map<int, float> floats_;
  // Colours are stored here too, red to alpha in x to w.
  std::map<int, Vector4> vectors_;
  std::map<int, Matrix4x4> matrices_;
  std::map<int, TextureSlot> textures_;
};

}  // namespace engine
