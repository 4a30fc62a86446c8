#pragma once
#include "engine/core/Component.h"

namespace farm {

// Bound to a scene control; the game never quits itself, so Quit does nothing.
class QuitApplication : public engine::Component {
  ENGINE_TYPE(QuitApplication, engine::Component)

 public:
  static void Reflect(engine::Fields<QuitApplication>& f) { f.Method("Quit", &QuitApplication::Quit); }
  void Quit() {}
  bool IsBehaviour() const override { return false; }
};

}  // namespace farm
