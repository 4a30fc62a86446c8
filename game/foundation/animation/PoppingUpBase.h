#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace farm {

// A part that pops its own object up after an optional delay and always says when it is up.
class PoppingUpBase : public engine::Component {
  ENGINE_TYPE(PoppingUpBase, engine::Component)

 public:
  static void Reflect(engine::Fields<PoppingUpBase>& f) { f.Add("delayedStart", &PoppingUpBase::delayedStart); }

  engine::Event<PoppingUpBase*> OnPoppingUpDone;
  float delayedStart = 0.0f;

  // The delay is a Helper timer: a scene change cancels it, and the part then never reports.
  void Popup();
  virtual void StartPoppingUp() {}
  virtual void PoppingUpComplete() { OnPoppingUpDone.Raise(this); }

 protected:
  PoppingUpBase() = default;
};

}  // namespace farm
