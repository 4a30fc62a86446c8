/*
 * Clones an object tree in two passes. CloneTree first creates every object and component and
 * records in the context which copy stands for which original; only then are the fields copied, so
 * a reference to any part of the tree can find its copy. A BuildBracket spans both passes and is
 * ended once the clone is complete. The other overloads end up in the first one.
 */
#include "engine/scene/Instantiate.h"

#include <unordered_set>

#include "engine/assets/ResourceRefs.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/ReadContext.h"
#include "engine/core/Transform.h"
#include "engine/core/ObjectLifecycle.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

// Queued by CloneTree for the field pass. A component that could not be created has no pair, so
// its fields are skipped.
struct ClonePair {
  Component* original;
  Component* copy;
};

// `made` holds the copies made so far: a clone parented inside its own original must not be
// cloned again when the walk reaches its parent.
SceneObject* CloneTree(SceneObject* original, Transform* parent, CloneContext& context, std::vector<ClonePair>& pairs,
                       std::unordered_set<const SceneObject*>& made) {
  SceneObject* copy = SceneObject::Create(original->Name(), parent);
  made.insert(copy);
  copy->SetLayer(original->Layer());
  copy->SetTag(original->Tag());
  context.Map(original, copy);
  for (Component* c : original->Components()) {
    Component* target = nullptr;
    if (c == original->GetTransform()) {
      // The copy already has a plain Transform from its creation, so that one is reused; another
      // transform type has to be added by its type.
      if (&c->GetTypeInfo() != &Transform::StaticType()) target = copy->AddComponent(c->GetTypeInfo());
      else target = copy->GetTransform();
    } else {
      target = copy->AddComponent(c->GetTypeInfo());
    }
    if (!target) {
      Log::Error("Instantiate: component " + c->GetTypeInfo().Name() + " of '" + original->Name() +
                 "' cannot be created and is left out");
      continue;
    }
    context.Map(c, target);
    pairs.push_back({c, target});
  }
  // The child count is read anew on each turn, since a clone parented under this object adds a
  // child during the walk.
  for (size_t i = 0; i < original->GetTransform()->ChildCount(); ++i) {
    SceneObject* child = original->GetTransform()->GetChild(i)->GetSceneObject();
    if (made.contains(child)) continue;
    CloneTree(child, copy->GetTransform(), context, pairs, made);
  }
  // Done after the children are cloned. Only the object's own flag is carried over, not inactivity
  // that comes from a parent.
  if (!original->ActiveSelf()) copy->SetActive(false);
  return copy;
}

}  // namespace

SceneObject* Instantiate(SceneObject* original, Transform* parent, bool instantiateInWorldSpace) {
  if (!original) {
    Log::Error("The object you want to instantiate is null.");
    return nullptr;
  }
  // The original's world pose, put back after the field pass, which would otherwise overwrite it.
  const Vector3 worldPosition = original->GetTransform()->Position();
  const Quaternion worldRotation = original->GetTransform()->Rotation();
  BuildBracket build;
  // A template's prototype lives in a hidden scene; its clones go to the active one.
  CloneContext context;
  std::vector<ClonePair> pairs;
  std::unordered_set<const SceneObject*> made;
  SceneObject* copy = CloneTree(original, parent, context, pairs, made);
  for (const ClonePair& pair : pairs) {
    for (const FieldInfo* field : pair.original->GetTypeInfo().AllFields()) field->copy(pair.original, pair.copy, context);
    if (!pair.original->Enabled()) pair.copy->SetEnabled(false);
  }
  // Only the root is renamed, so cloning "Box" twice over gives "Box(Clone)(Clone)".
  copy->SetName(original->Name() + "(Clone)");
  if (instantiateInWorldSpace) {
    copy->GetTransform()->SetPosition(worldPosition);
    copy->GetTransform()->SetRotation(worldRotation);
  }
  build.End();
  return copy;
}

SceneObject* Instantiate(SceneObject* original, const Vector3& position, const Quaternion& rotation, Transform* parent) {
  if (!original) {
    Log::Error("The object you want to instantiate is null.");
    return nullptr;
  }
  // This outer bracket stays open across the inner call, so the pose is set before the build ends
  // here.
  BuildBracket build;
  SceneObject* copy = Instantiate(original, parent, false);
  // The inner call gives null only for a null original, which is ruled out above.
  copy->GetTransform()->SetPosition(position);
  copy->GetTransform()->SetRotation(rotation);
  build.End();
  return copy;
}

SceneObject* Instantiate(const TemplateRef& ref, Transform* parent, bool instantiateInWorldSpace) {
  SceneObject* prototype = ref.Prototype();
  if (!prototype) {
    // Only an unset reference is reported here; a path that fails to load just gives null.
    if (ref.Path().empty()) Log::Error("The template you want to instantiate is not set.");
    return nullptr;
  }
  return Instantiate(prototype, parent, instantiateInWorldSpace);
}

}  // namespace engine
