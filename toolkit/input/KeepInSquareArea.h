#pragma once
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"

namespace QZCommon {

// Keeps its object inside an axis-aligned box by clamping its position at the chosen moments,
// and tells after every pass, moved or not.
class KeepInSquareArea : public engine::Component {
  ENGINE_TYPE(KeepInSquareArea, engine::Component)

 public:
  using EventHandler = engine::Delegate<KeepInSquareArea*>;

  // Clamp the local position, in the parent's space; worldCenter is then a point of that space.
  bool local = false;
  engine::Vector3 worldCenter;
  // The box's full extent per axis.
  engine::Vector3 size;
  bool doOnFixedUpdate = true;
  bool doOnLateUpdate = true;
  bool doOnUpdate = false;

  engine::Event<KeepInSquareArea*> OnPositionCorrect;

  static void Reflect(engine::Fields<KeepInSquareArea>& fields) {
    fields.Add("local", &KeepInSquareArea::local)
        .Add("worldCenter", &KeepInSquareArea::worldCenter)
        .Add("size", &KeepInSquareArea::size)
        .Add("doOnFixedUpdate", &KeepInSquareArea::doOnFixedUpdate)
        .Add("doOnLateUpdate", &KeepInSquareArea::doOnLateUpdate)
        .Add("doOnUpdate", &KeepInSquareArea::doOnUpdate);
  }

  void KeepInSquare();

  void FixedUpdate() override {
    if (doOnFixedUpdate) KeepInSquare();
  }
  void Update() override {
    if (doOnUpdate) KeepInSquare();
  }
  void LateUpdate() override {
    if (doOnLateUpdate) KeepInSquare();
  }
};

}  // namespace QZCommon
