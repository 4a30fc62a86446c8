/*
 * Builds scene nodes and runs their component lists, cached activity and message delivery. An
 * object reaches its parent and children through its transform, which stays at index 0 from
 * construction on. The lists components_ and owned_ run in parallel: an index found in one is used
 * on the other, so both must change together. Attaching and messaging can run component code that
 * destroys things, so pointers that must survive such a call are held as handles and resolved
 * again.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectLifecycle.h"
#include "engine/core/Transform.h"

namespace engine {

// Built on the first call and kept for good; its address is the identity that IsA compares.
const TypeInfo& SceneObject::StaticType() {
  static const TypeInfo info("SceneObject", &Object::StaticType());
  return info;
}
const TypeInfo& SceneObject::GetTypeInfo() const { return StaticType(); }

// The transform is wired up by hand instead of through Attach, so no attach notice goes to the
// lifecycle from here.
SceneObject::SceneObject(ObjectLifecycle& lifecycle, std::string name) : lifecycle_(lifecycle) {
  name_ = std::move(name);
  auto transform = std::make_unique<Transform>();
  transform->owner_ = this;
  transform->ownerActive_ = activeInHierarchy_;
  transform_ = transform.get();
  components_.push_back(transform_);
  owned_.push_back(std::move(transform));
}

// owned_[0] is the transform, so it goes last and is still alive while the other components are
// destroyed.
SceneObject::~SceneObject() {
  // Newest first; the list itself stays whole while they go.
  while (!owned_.empty()) owned_.pop_back();
}

SceneObject* SceneObject::Create(std::string name) {
  ObjectLifecycle* lifecycle = ObjectLifecycle::Current();
  if (!lifecycle) {
    Log::Error("No World is alive");
    std::abort();
  }
  return lifecycle->CreateObject(std::move(name), lifecycle->CreationScene());
}

// The object starts as a root and is then moved. Passing false keeps its local values, so it lands
// on the parent's origin; a null parent leaves it at the root.
SceneObject* SceneObject::Create(std::string name, Transform* parent) {
  SceneObject* object = Create(std::move(name));
  if (parent) object->transform_->SetParent(parent, false);
  return object;
}

bool SceneObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  // Owner and activity are filled in before the lifecycle hears of the component, because that
  // call may run its Awake or OnEnable.
  raw->owner_ = this;
  raw->ownerActive_ = activeInHierarchy_;
  components_.push_back(raw);
  owned_.push_back(std::move(component));
  return lifecycle_.OnComponentAttached(raw);
}

Component* SceneObject::AddComponent(const TypeInfo& type) {
  if (!type.IsA(Component::StaticType()) || !type.CanCreate()) return nullptr;
  std::unique_ptr<Object> created = type.Create();
  auto* component = dynamic_cast<Component*>(created.get());
  if (!component) return nullptr;
  // Ownership passes to the unique_ptr made below; until here an early return still frees the new
  // object.
  created.release();
  if (auto* transform = dynamic_cast<Transform*>(component)) {
    // ReplaceTransform reports nothing back, so a handle taken beforehand tells whether the
    // transform survived being attached.
    const ObjectHandle handle = transform->Handle();
    ReplaceTransform(std::unique_ptr<Transform>(transform));
    return Object::Resolve(handle) ? transform : nullptr;
  }
  return Attach(std::unique_ptr<Component>(component)) ? component : nullptr;
}

void SceneObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
  Transform* old = transform_;
  Transform* fresh = replacement.get();
  fresh->owner_ = this;
  fresh->ownerActive_ = activeInHierarchy_;
  // A new transform in the chain, with the old pose copied past the setters.
  Transform::NotePosesChanged();
  fresh->localPosition_ = old->localPosition_;
  fresh->localRotation_ = old->localRotation_;
  fresh->localScale_ = old->localScale_;
  fresh->parent_ = old->parent_;
  // The children move over and are pointed at the new transform before the old one dies, so none
  // keeps a dangling parent.
  fresh->children_ = std::move(old->children_);
  for (Transform* child : fresh->children_) child->parent_ = fresh;
  if (old->parent_) {
    // Overwriting the slot in place keeps the sibling order.
    for (Transform*& sibling : old->parent_->children_) {
      if (sibling == old) sibling = fresh;
    }
  }
  components_[0] = fresh;
  transform_ = fresh;
  std::unique_ptr<Component> gone = std::exchange(owned_[0], std::move(replacement));
  // By now both lists, transform_ and the hierarchy links name the new transform, so nothing run
  // by this destruction finds the old one through them.
  gone.reset();
  lifecycle_.OnComponentAttached(fresh);
}

void SceneObject::RemoveComponent(Component* component) {
  auto it = std::find(components_.begin(), components_.end(), component);
  // The transform is refused as well as unknown pointers, since other methods use transform_
  // without a null check.
  if (it == components_.end() || it == components_.begin()) return;
  const auto index = it - components_.begin();
  // The component leaves both lists before it is destroyed, so a lookup made during its
  // destruction cannot return it.
  components_.erase(it);
  std::unique_ptr<Component> gone = std::move(owned_[index]);
  owned_.erase(owned_.begin() + index);
  gone.reset();
}

Component* SceneObject::GetComponent(const TypeInfo& type) const {
  for (Component* c : components_) {
    if (c->GetTypeInfo().IsA(type)) return c;
  }
  return nullptr;
}

Component* SceneObject::GetComponent(std::string_view typeName) const {
  for (Component* c : components_) {
    // Climbing the base types lets a base name match a derived component; the earliest component
    // in the list wins.
    for (const TypeInfo* t = &c->GetTypeInfo(); t; t = t->Base()) {
      if (t->Name() == typeName) return c;
    }
  }
  return nullptr;
}

SceneObject* SceneObject::Parent() const {
  Transform* parent = transform_->Parent();
  return parent ? parent->GetSceneObject() : nullptr;
}

size_t SceneObject::ChildCount() const { return transform_->ChildCount(); }

SceneObject* SceneObject::ChildAt(size_t index) const {
  Transform* child = transform_->GetChild(index);
  return child ? child->GetSceneObject() : nullptr;
}

void SceneObject::RefreshActivity() {
  const SceneObject* parent = Parent();
  const bool active = activeSelf_ && (!parent || parent->activeInHierarchy_);
  // An unchanged result ends the descent, because everything below depends on this value. With A
  // over B over C and B switched off itself, switching A off and on stops at B each time and never
  // visits C.
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  for (Component* c : components_) c->ownerActive_ = active;
  for (Transform* child : transform_->children_) child->GetSceneObject()->RefreshActivity();
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  const SceneObject* parent = Parent();
  const bool parentActive = !parent || parent->ActiveInHierarchy();
  // Deactivation is announced while the flags still say active, activation only once they are
  // updated. Under an inactive parent only activeSelf_ changes and neither notice is sent.
  if (!active && parentActive) lifecycle_.OnObjectDeactivated(this);
  activeSelf_ = active;
  RefreshActivity();
  if (active && parentActive) lifecycle_.OnObjectActivated(this);
}

int SceneObject::DeliverMessage(std::string_view method, const MessageArg& arg) {
  int delivered = 0;
  // A receiver may add or destroy components, so the loop runs over handles taken up front:
  // destroyed ones are skipped and ones added meanwhile do not get this message.
  std::vector<ObjectHandle> handles;
  handles.reserve(components_.size());
  for (Component* c : components_) handles.push_back(c->Handle());
  for (ObjectHandle h : handles) {
    auto* c = static_cast<Component*>(Object::Resolve(h));
    if (!c) continue;
    const MethodInfo* info = c->GetTypeInfo().FindMethod(method);
    if (!info) continue;
    // Only a call that returns false counts as a mismatch; if the call ends without assigning a
    // result, it still counts as delivered.
    bool fits = true;
    lifecycle_.Guard(c, std::string(method).c_str(), [&] { fits = info->call(c, arg); });
    if (fits) ++delivered;
    else Log::Error("Failed to call function " + std::string(method) + " of class " + c->GetTypeInfo().Name() +
                    ": the argument does not fit");
  }
  return delivered;
}

void SceneObject::SendMessage(std::string_view method, const MessageArg& arg, SendMessageOptions options) {
  if (!ActiveInHierarchy()) return;
  int delivered = DeliverMessage(method, arg);
  if (delivered == 0 && options == SendMessageOptions::RequireReceiver) {
    Log::Error("SendMessage " + std::string(method) + " has no receiver!");
  }
}

void SceneObject::SendMessageUpwards(std::string_view method, const MessageArg& arg, SendMessageOptions options) {
  int delivered = 0;
  std::vector<ObjectHandle> chain;
  // The chain is fixed before the first delivery, so a receiver that reparents something does not
  // change who is asked. Inactive objects are skipped one by one, and an active ancestor above
  // them still receives.
  for (SceneObject* o = this; o; o = o->Parent()) chain.push_back(o->Handle());
  for (ObjectHandle h : chain) {
    auto* o = static_cast<SceneObject*>(Object::Resolve(h));
    if (o && o->ActiveInHierarchy()) delivered += o->DeliverMessage(method, arg);
  }
  if (delivered == 0 && options == SendMessageOptions::RequireReceiver) {
    Log::Error("SendMessage " + std::string(method) + " has no receiver!");
  }
}

void SceneObject::BroadcastMessage(std::string_view method, const MessageArg& arg, SendMessageOptions options) {
  std::vector<ObjectHandle> targets;
  // Activity is judged here, while collecting, and not again at delivery. An inactive starting
  // object yields no targets, so RequireReceiver then logs the error.
  VisitSubtree(false, [&targets](SceneObject* o) {
    targets.push_back(o->Handle());
    return true;
  });
  int delivered = 0;
  for (ObjectHandle h : targets) {
    if (auto* o = static_cast<SceneObject*>(Object::Resolve(h))) delivered += o->DeliverMessage(method, arg);
  }
  if (delivered == 0 && options == SendMessageOptions::RequireReceiver) {
    Log::Error("BroadcastMessage " + std::string(method) + " has no receiver!");
  }
}

// Over the loaded scenes' roots in order (persistent scene last), until `visit` says stop.
void Object::VisitSceneComponents(bool includeInactive, bool (*visit)(Component*, void*), void* context) {
  ObjectLifecycle* lifecycle = ObjectLifecycle::Current();
  if (!lifecycle) return;
  bool going = true;
  for (int handle : lifecycle->SearchOrder()) {
    for (SceneObject* root : lifecycle->RootsOf(handle)) {
      root->VisitSubtree(includeInactive, [&](SceneObject* o) {
        for (Component* c : o->Components()) {
          if (c->IsDestroying() || o->IsDestroying()) continue;
          if (!visit(c, context)) {
            // The break leaves only the component loop; returning going as false ends the subtree
            // walk, and the check after it ends the walk over the roots.
            going = false;
            break;
          }
        }
        return going;
      });
      if (!going) return;
    }
  }
}

}  // namespace engine
