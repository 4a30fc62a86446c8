#pragma once
#include "engine/core/Component.h"

namespace farm {

class FarmStallItem;

// A customer lane's drop area (a trigger in front of the stalls). The lanes hand it out; the
// serving of customers on it is built with the customers.
class CustomerArea : public engine::Component {
  ENGINE_TYPE(CustomerArea, engine::Component)

 public:
  // Whether a customer here takes the dropped good; until customers stand on the area, none does.
  virtual bool AddFarmStallItem(FarmStallItem* /*item*/) { return false; }

  bool IsBehaviour() const override { return false; }
};

}  // namespace farm
