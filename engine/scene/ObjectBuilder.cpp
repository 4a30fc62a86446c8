/*
 * Turns authored JSON into scene objects. Build makes one object, new or copied from a template,
 * then applies the header, the components, the children and the active flag in that order, going
 * through BuildAll again for the children. Errors go to the ReadContext, whose scopes mark the
 * place in the JSON being read, and reading carries on with the next part where it can. UseRoots
 * is a separate step: it gives the context a lookup that finds references by path once the objects
 * exist.
 */
#include "engine/scene/ObjectBuilder.h"

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Layers.h"
#include "engine/serial/Json.h"

namespace engine {
namespace {

// Each part starts from the transform's current local value, and a missing key leaves that part
// alone, so a template copy keeps the pose it came with where the JSON is silent.
void ReadPose(SceneObject* object, const Json& json, ReadContext& context) {
  Transform* t = object->GetTransform();
  if (auto it = json.find("position"); it != json.end()) {
    ReadScope scope(context, "position");
    Vector3 p = t->LocalPosition();
    FieldCodec<Vector3>::Read(*it, p, context);
    t->SetLocalPosition(p);
  }
  if (auto it = json.find("rotation"); it != json.end()) {
    ReadScope scope(context, "rotation");
    Quaternion q = t->LocalRotation();
    FieldCodec<Quaternion>::Read(*it, q, context);
    t->SetLocalRotation(q);
  }
  if (auto it = json.find("scale"); it != json.end()) {
    ReadScope scope(context, "scale");
    Vector3 s = t->LocalScale();
    // A single number means a uniform scale: 2 gives (2, 2, 2).
    if (it->is_number()) s = Vector3::One() * it->get<float>();
    else FieldCodec<Vector3>::Read(*it, s, context);
    t->SetLocalScale(s);
  }
}

void ReadHeader(SceneObject* object, const Json& json, ReadContext& context) {
  if (auto it = json.find("name"); it != json.end() && it->is_string()) object->SetName(it->get<std::string>());
  if (auto it = json.find("tag"); it != json.end() && it->is_string()) object->SetTag(it->get<std::string>());
  if (auto it = json.find("layer"); it != json.end()) {
    ReadScope scope(context, "layer");
    if (it->is_number_integer()) {
      object->SetLayer(it->get<int>());
    } else if (it->is_string()) {
      int layer = Layers::NameToLayer(it->get<std::string>());
      // A negative index means the name is unknown; the object then keeps the layer it had.
      if (layer < 0) context.Error("unknown layer '" + it->get<std::string>() + "'");
      else object->SetLayer(layer);
    }
  }
  ReadPose(object, json, context);
}

void BuildComponents(SceneObject* object, const Json& list, ReadContext& context) {
  if (!list.is_array()) {
    context.Error("expected a list of components");
    return;
  }
  for (size_t i = 0; i < list.size(); ++i) {
    ReadScope scope(context, i);
    const Json& entry = list[i];
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
      context.Error("a component needs a \"type\"");
      continue;
    }
    const std::string typeName = entry["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
    if (!type || !type->IsA(Component::StaticType())) {
      context.Error("unknown component type '" + typeName + "'");
      continue;
    }
    Component* component = nullptr;
    // An object already has its transform, so an entry for it edits that one instead of adding
    // another.
    if (type == &Transform::StaticType()) {
      component = object->GetTransform();
    } else if (type->IsA(Transform::StaticType()) && object->GetTransform()->GetTypeInfo().IsA(*type)) {
      // The entry names a type derived from Transform that the object's own transform already is
      // or derives from.
      component = object->GetTransform();
    } else {
      // No existing component of the type is looked for, so on a template copy this entry asks for
      // a further component rather than an edit.
      component = object->AddComponent(*type);
    }
    if (!component) {
      context.Error("component type '" + typeName + "' cannot be created");
      continue;
    }
    if (auto it = entry.find("enabled"); it != entry.end() && it->is_boolean()) component->SetEnabled(it->get<bool>());
    ObjectBuilder::ReadFields(component, *type, entry, context);
  }
}

}  // namespace

// The target is untyped, so the caller must pass an object that `type` describes. An unknown key
// is reported and the remaining ones are still read.
void ObjectBuilder::ReadFields(void* target, const TypeInfo& type, const Json& json, ReadContext& context) {
  for (auto it = json.begin(); it != json.end(); ++it) {
    if (it.key() == "type" || it.key() == "enabled") continue;
    ReadScope scope(context, it.key());
    const FieldInfo* field = type.FindField(it.key());
    if (!field) {
      context.Error("unknown field '" + it.key() + "' of " + type.Name());
      continue;
    }
    field->read(target, it.value(), context);
  }
  // Fields are written past the setters, poses among them.
  Transform::NotePosesChanged();
}

// Returns null only when the JSON is not an object or its template cannot be had; errors further
// on are reported and the object is kept.
SceneObject* ObjectBuilder::Build(const Json& json, ReadContext& context, Transform* parent) {
  if (!json.is_object()) {
    context.Error("expected an object");
    return nullptr;
  }
  SceneObject* object = nullptr;
  if (auto it = json.find("template"); it != json.end()) {
    ReadScope scope(context, "template");
    if (!it->is_string()) {
      context.Error("expected a template path");
      return nullptr;
    }
    std::string error;
    SceneObject* prototype = World::Current().GetResources().LoadTemplate(it->get<std::string>(), error);
    if (!prototype) {
      context.Error(error);
      return nullptr;
    }
    object = Instantiate(prototype, parent, false);
    // The copy takes the prototype's name first, so ReadHeader can still replace it with an
    // authored one.
    object->SetName(prototype->Name());
  } else {
    object = SceneObject::Create("New Object", parent);
  }
  ReadHeader(object, json, context);
  if (auto it = json.find("components"); it != json.end()) {
    ReadScope scope(context, "components");
    BuildComponents(object, *it, context);
  }
  if (auto it = json.find("children"); it != json.end()) {
    ReadScope scope(context, "children");
    BuildAll(*it, context, object->GetTransform());
  }
  if (auto it = json.find("active"); it != json.end() && it->is_boolean()) object->SetActive(it->get<bool>());
  return object;
}

// Failed entries leave no gap: if the second of three fails, the result holds the first and third,
// so positions need not match the JSON.
std::vector<SceneObject*> ObjectBuilder::BuildAll(const Json& objects, ReadContext& context, Transform* parent) {
  std::vector<SceneObject*> built;
  if (!objects.is_array()) {
    context.Error("expected a list of objects");
    return built;
  }
  for (size_t i = 0; i < objects.size(); ++i) {
    ReadScope scope(context, i);
    if (SceneObject* object = Build(objects[i], context, parent)) built.push_back(object);
  }
  return built;
}

void ObjectBuilder::UseRoots(ReadContext& context, std::vector<SceneObject*> roots) {
  // The lookup runs after this call returns, so it captures handles by value, and a root destroyed
  // in the meantime is passed over.
  std::vector<ObjectHandle> handles;
  for (SceneObject* root : roots) handles.push_back(root->Handle());
  context.SetResolver([handles](std::string_view path, std::string_view componentType, const TypeInfo* wanted,
                                std::string& error) -> Object* {
    // "Root/Child/Leaf" splits into "Root" and "Child/Leaf"; a path without a slash leaves the
    // rest empty.
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    SceneObject* object = nullptr;
    for (ObjectHandle h : handles) {
      auto* root = static_cast<SceneObject*>(Object::Resolve(h));
      if (!root || root->Name() != head) continue;
      // Roots may share a name: when one lacks the rest of the path, the search goes on to the
      // next.
      Transform* t = root->GetTransform()->Find(rest);
      if (t) {
        object = t->GetSceneObject();
        break;
      }
    }
    if (!object) {
      error = "unresolved reference '" + std::string(path) + "'";
      return nullptr;
    }
    if (!componentType.empty()) {
      Component* c = object->GetComponent(componentType);
      if (!c) error = "'" + std::string(path) + "' has no component " + std::string(componentType);
      return c;
    }
    if (!wanted || wanted->IsA(SceneObject::StaticType())) return object;
    if (wanted->IsA(Component::StaticType())) {
      Component* c = object->GetComponent(*wanted);
      if (!c) error = "'" + std::string(path) + "' has no component " + wanted->Name();
      return c;
    }
    return object;
  });
}

}  // namespace engine
