#pragma once
#include "engine/core/Component.h"

namespace farm {

// A customer lane's drop area (a trigger in front of the stalls). The lanes hand it out; the
// serving of customers on it is built with the customers.
class CustomerArea : public engine::Component {
  ENGINE_TYPE(CustomerArea, engine::Component)

 public:
  bool IsBehaviour() const override { return false; }
};

}  // namespace farm
