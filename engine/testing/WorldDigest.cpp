/*
 * Folds the loaded scenes, the persistent scene, the active scene's name and any stored settings
 * into one 64-bit hash, returned as hex text for comparing worlds. Objects are walked depth first,
 * and order matters: swapping two differing siblings or scenes changes the input. Of a component
 * only its type name is included, so a change in its fields alone does not show.
 */
#include "engine/testing/WorldDigest.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/platform/StoredSettings.h"
#include "engine/serial/Json.h"

namespace engine {
namespace {

// FNV-1a: small, and the same on every host.
class Hash {
 public:
  void Bytes(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) value_ = (value_ ^ p[i]) * 1099511628211ull;
  }
  void Text(std::string_view text) {
    // The length goes first so neighbouring texts cannot run together: "ab" then "c" differs from
    // "a" then "bc".
    Int(static_cast<int64_t>(text.size()));
    Bytes(text.data(), text.size());
  }
  void Int(int64_t v) { Bytes(&v, sizeof v); }
  // Bit patterns, with the two zeros made one.
  void Float(float f) {
    if (f == 0.0f) f = 0.0f;
    uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    Int(bits);
  }
  void Vector(const Vector3& v) {
    Float(v.x);
    Float(v.y);
    Float(v.z);
  }
  uint64_t Value() const { return value_; }

 private:
  uint64_t value_ = 14695981039346656037ull;
};

void AddTree(Hash& hash, const SceneObject* object) {
  hash.Text(object->Name());
  hash.Int(object->ActiveSelf());
  hash.Text(object->Tag());
  hash.Int(object->Layer());
  for (const Component* component : object->Components()) hash.Text(component->GetTypeInfo().Name());
  const Transform* t = object->GetTransform();
  hash.Vector(t->LocalPosition());
  const Quaternion q = t->LocalRotation();
  hash.Float(q.x);
  hash.Float(q.y);
  hash.Float(q.z);
  hash.Float(q.w);
  hash.Vector(t->LocalScale());
  // The count marks where a child list ends, which tells a grandchild from a second child.
  hash.Int(static_cast<int64_t>(object->ChildCount()));
  for (size_t i = 0; i < object->ChildCount(); ++i) AddTree(hash, object->ChildAt(i));
}

void AddScene(Hash& hash, Scene scene) {
  // An invalid scene adds nothing, not even a marker.
  if (!scene.IsValid()) return;
  hash.Text(scene.Name());
  const auto roots = scene.GetRootObjects();
  hash.Int(static_cast<int64_t>(roots.size()));
  for (const SceneObject* root : roots) AddTree(hash, root);
}

}  // namespace

std::string WorldDigest(World& world) {
  Hash hash;
  SceneManager& scenes = world.Scenes();
  for (int i = 0; i < scenes.SceneCount(); ++i) AddScene(hash, scenes.GetSceneAt(i));
  AddScene(hash, scenes.PersistentScene());
  hash.Text(scenes.GetActiveScene().IsValid() ? scenes.GetActiveScene().Name() : std::string());
  if (auto* settings = world.FindService<StoredSettingsService>()) hash.Text(settings->Store().Entries().dump());
  // Sixteen hex digits, zero-padded, plus the terminator.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash.Value()));
  return text;
}

}  // namespace engine
