#pragma once
#include <vector>

#include "engine/core/ReadContext.h"
#include "engine/core/TypeInfo.h"

namespace engine {

class SceneObject;
class Transform;

// Builds scene objects from authored JSON. The caller holds the lifecycle
// (a BuildBracket) and resolves references after the build.
//
// An object: {"name", "active", "layer", "tag", "position", "rotation", "scale",
//             "template": "Resource/Path", "components": [{"type": "T", "enabled", fields...}],
//             "children": [objects]}
// A field of type TemplateRef or DataRef<R> is authored as a resource path ("Misc/Tile").
// A template that contains itself, directly or through others, is an error naming the chain.
class ObjectBuilder {
 public:
  static std::vector<SceneObject*> BuildAll(const Json& objects, ReadContext& context, Transform* parent);
  static SceneObject* Build(const Json& object, ReadContext& context, Transform* parent);
  // Sets the context's reference lookup to paths rooted at `roots` ("Root/Child/Leaf").
  static void UseRoots(ReadContext& context, std::vector<SceneObject*> roots);
  // Reads a component's authored fields (every key but "type" and "enabled").
  static void ReadFields(void* target, const TypeInfo& type, const Json& json, ReadContext& context);
};

}  // namespace engine
