#pragma once
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {

// An authored call made when an authored tween reaches a point: sends `method` by name to the
// components of `target`. Authored as {"target": "Root/Child", "method": "Name"}.
struct TweenCall {
  Ref<SceneObject> target;
  std::string method;

  void Invoke() const;

  static void Reflect(Fields<TweenCall>& f) { f.Add("target", &TweenCall::target).Add("method", &TweenCall::method); }
};

}  // namespace engine
