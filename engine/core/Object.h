#pragma once
#include <cstdint>
#include <string>

namespace engine {

// A generation-checked slot in the process-wide object table. {0, 0} is none.
struct ObjectHandle {
  uint32_t index = 0;
  uint32_t generation = 0;
  bool IsNone() const { return generation == 0; }
  friend bool operator==(ObjectHandle, ObjectHandle) = default;
};

class TypeInfo;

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

 protected:
  std::string name_;

 private:
  friend class World;
  friend class SceneObject;
  ObjectHandle handle_;
  bool destroying_ = false;
};

}  // namespace engine
