#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace farm {

class CustomerAnimal;
class FarmStallItem;

// A customer lane's drop area (a trigger in front of the stalls): the customer standing on the
// lane takes the goods dropped here.
class CustomerArea : public engine::Component {
  ENGINE_TYPE(CustomerArea, engine::Component)

 public:
  // Set while a customer stands on the lane; never authored.
  engine::Ref<CustomerAnimal> customerAnimal;

  void AddAnimal(CustomerAnimal* animal);
  // Only the customer standing here is let go; a late call from an earlier one changes nothing.
  void RemoveAnimal(CustomerAnimal* animal);
  // Whether the customer here took the dropped good. Refused without a requesting customer; a
  // wrong good is refused after the customer has shown it does not want it.
  virtual bool AddFarmStallItem(FarmStallItem* item);

  bool IsBehaviour() const override { return false; }
};

}  // namespace farm
