#pragma once
#include "engine/core/Component.h"

namespace QZ::ParentsLock::UI {

// Marks a text label as the slot of one digit of the year: 0 for the first digit up to 3.
class QZParentsLockUIEnteredDigit : public engine::Component {
  ENGINE_TYPE(QZParentsLockUIEnteredDigit, engine::Component)

 public:
  int digitPlace = 0;

  static void Reflect(engine::Fields<QZParentsLockUIEnteredDigit>& fields) {
    fields.Add("digitPlace", &QZParentsLockUIEnteredDigit::digitPlace);
  }
  bool IsBehaviour() const override { return false; }
};

}  // namespace QZ::ParentsLock::UI
