#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/MessageArg.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
class Transform;
class ObjectLifecycle;

enum class SendMessageOptions { DontRequireReceiver, RequireReceiver };

// A node of a scene: a transform, components and children. Owned by the world.
class SceneObject final : public Object {
 public:
  static const TypeInfo& StaticType();
  const TypeInfo& GetTypeInfo() const override;

  // Creates an active object at the root of the active scene of the current world.
  static SceneObject* Create(std::string name = "New Object");
  // Creates an object as a child of `parent` (keeping a local identity pose).
  static SceneObject* Create(std::string name, Transform* parent);

  ~SceneObject() override;

  Transform* GetTransform() const { return transform_; }

  // Null when the component is already gone again (it destroyed itself or its object in Awake or OnEnable).
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    return Attach(std::move(component)) ? raw : nullptr;
  }
  // Adds a component created by its type's factory; null if the type cannot be created
  // or the component is already gone again.
  Component* AddComponent(const TypeInfo& type);
  // Replaces the transform with a derived kind (e.g. a UI rectangle), keeping the local pose.
  template <class T>
  T* UseTransform() {
    auto transform = std::make_unique<T>();
    T* raw = transform.get();
    ReplaceTransform(std::move(transform));
    return raw;
  }

  template <class T>
  T* GetComponent() const {
    for (Component* c : components_) {
      if (auto* typed = dynamic_cast<T*>(c)) return typed;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> result;
    for (Component* c : components_) {
      if (auto* typed = dynamic_cast<T*>(c)) result.push_back(typed);
    }
    return result;
  }
  Component* GetComponent(const TypeInfo& type) const;
  Component* GetComponent(std::string_view typeName) const;

  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitSubtree(includeInactive, [&found](SceneObject* o) {
      found = o->GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> result;
    VisitSubtree(includeInactive, [&result](SceneObject* o) {
      for (T* c : o->GetComponents<T>()) result.push_back(c);
      return true;
    });
    return result;
  }
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const SceneObject* o = this; o; o = o->Parent()) {
      if (!includeInactive && !o->ActiveInHierarchy()) continue;
      if (T* c = o->GetComponent<T>()) return c;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
    std::vector<T*> result;
    for (const SceneObject* o = this; o; o = o->Parent()) {
      if (!includeInactive && !o->ActiveInHierarchy()) continue;
      for (T* c : o->GetComponents<T>()) result.push_back(c);
    }
    return result;
  }

  const std::vector<Component*>& Components() const { return components_; }
  SceneObject* Parent() const;
  size_t ChildCount() const;
  SceneObject* ChildAt(size_t index) const;

  bool ActiveSelf() const { return activeSelf_; }
  // Kept up to date on every activation and reparent, so asking is free.
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  int SceneHandle() const { return scene_; }

  // Calls `method` on every component of this object that has it.
  void SendMessage(std::string_view method, const MessageArg& arg = {},
                   SendMessageOptions options = SendMessageOptions::DontRequireReceiver);
  // The same on this object and then each ancestor.
  void SendMessageUpwards(std::string_view method, const MessageArg& arg = {},
                          SendMessageOptions options = SendMessageOptions::DontRequireReceiver);
  // The same on this object and every active descendant.
  void BroadcastMessage(std::string_view method, const MessageArg& arg = {},
                        SendMessageOptions options = SendMessageOptions::DontRequireReceiver);

  // Depth-first over this object and its descendants; stop when `visit` returns false.
  template <class F>
  bool VisitSubtree(bool includeInactive, F&& visit) const;

 private:
  friend class World;
  friend class Transform;
  friend class Component;
  SceneObject(ObjectLifecycle& lifecycle, std::string name);
  // False when the component did not survive its own Awake or OnEnable.
  bool Attach(std::unique_ptr<Component> component);
  // Recomputes the cached hierarchy activity from the parent's, down the subtree as far as it changes.
  void RefreshActivity();
  void ReplaceTransform(std::unique_ptr<Transform> transform);
  void RemoveComponent(Component* component);
  int DeliverMessage(std::string_view method, const MessageArg& arg);

  ObjectLifecycle& lifecycle_;
  Transform* transform_ = nullptr;       // components_[0]
  std::vector<Component*> components_;  // in order; [0] is the transform
  std::vector<std::unique_ptr<Component>> owned_;  // the same components, in the same order
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool inBuild_ = false;  // created inside the running build bracket, which awakens it at its end
  int layer_ = 0;
  std::string tag_ = "Untagged";
  int scene_ = 0;
};

template <class F>
bool SceneObject::VisitSubtree(bool includeInactive, F&& visit) const {
  if (!includeInactive && !ActiveInHierarchy()) return true;
  if (!visit(const_cast<SceneObject*>(this))) return false;
  const size_t count = ChildCount();
  for (size_t i = 0; i < count && i < ChildCount(); ++i) {
    if (!ChildAt(i)->VisitSubtree(includeInactive, visit)) return false;
  }
  return true;
}

}  // namespace engine
