#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A generation-checked slot in the process-wide object table. {0, 0} is none.
struct ObjectHandle {
  uint32_t index = 0;
  uint32_t generation = 0;
  bool IsNone() const { return generation == 0; }
  friend bool operator==(ObjectHandle, ObjectHandle) = default;
};

class TypeInfo;
class Component;

// Base of everything a Ref can point at: scene objects, components and data assets.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  virtual const std::string& Name() const { return name_; }
  virtual void SetName(std::string name) { name_ = std::move(name); }
  ObjectHandle Handle() const { return handle_; }
  int GetInstanceID() const { return static_cast<int>(handle_.index); }

  virtual const TypeInfo& GetTypeInfo() const;
  static const TypeInfo& StaticType();

  // True from the moment Destroy is called; the object stays reachable until the end of the frame.
  bool IsDestroying() const { return destroying_; }

  // Marks now, removes at the end of the frame (or after `delay` seconds of scaled time).
  static void Destroy(Object* object, float delay = 0.0f);
  static void DestroyImmediate(Object* object);

  // Resolves a handle; null when the object is gone.
  static Object* Resolve(ObjectHandle handle);

  // Live components of type T in the loaded scenes (the persistent one last), in hierarchy
  // order; those on inactive objects only with `includeInactive`. Templates are in no scene,
  // and a component marked for destruction counts as gone.
  template <class T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
  template <class T>
  static T* FindObjectOfType(bool includeInactive = false);
  template <class T>
  static size_t CountObjectsOfType(bool includeInactive = false);

 protected:
  std::string name_;

 private:
  friend class World;
  friend class SceneObject;
  ObjectHandle handle_;
  bool destroying_ = false;

  // Calls `visit` on every live component of the loaded scenes until it answers false.
  static void VisitSceneComponents(bool includeInactive, bool (*visit)(Component*, void*), void* context);
};

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
  std::vector<T*> found;
  VisitSceneComponents(includeInactive, [](Component* c, void* context) {
    if (auto* typed = dynamic_cast<T*>(c)) static_cast<std::vector<T*>*>(context)->push_back(typed);
    return true;
  }, &found);
  return found;
}

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
  T* found = nullptr;
  VisitSceneComponents(includeInactive, [](Component* c, void* context) {
    auto* typed = dynamic_cast<T*>(c);
    if (typed) *static_cast<T**>(context) = typed;
    return typed == nullptr;
  }, &found);
  return found;
}

template <class T>
size_t Object::CountObjectsOfType(bool includeInactive) {
  size_t count = 0;
  VisitSceneComponents(includeInactive, [](Component* c, void* context) {
    if (dynamic_cast<T*>(c)) ++*static_cast<size_t*>(context);
    return true;
  }, &count);
  return count;
}

}  // namespace engine
