#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace farm {

// One state of an animal brain: a plain object made once per brain and reused, so its fields
// keep their values between runs.
class AiBaseState {
 public:
  virtual ~AiBaseState() = default;

  engine::Event<AiBaseState*, bool> OnComplete;
  engine::Ref<engine::SceneObject> brainObject;

  virtual void Initialize(engine::SceneObject* brain) { brainObject = engine::Ref<engine::SceneObject>(brain); }
  virtual void Start() {}
  virtual void Update() {}
  virtual void Cancel() { Complete(true); }
  virtual void Complete(bool wasCanceled) {
    if (!OnComplete.Empty()) OnComplete.Raise(this, wasCanceled);
  }
};

}  // namespace farm
