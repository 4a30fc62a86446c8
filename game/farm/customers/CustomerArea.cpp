/*
 * Tracks the one customer on a lane and offers it the goods dropped there.
 */
#include "game/farm/customers/CustomerArea.h"

#include "game/farm/yard/CustomerAnimal.h"
#include "game/farm/yard/FarmStallItem.h"

namespace farm {

void CustomerArea::AddAnimal(CustomerAnimal* animal) { customerAnimal = engine::Ref<CustomerAnimal>(animal); }

void CustomerArea::RemoveAnimal(CustomerAnimal* animal) {
  if (customerAnimal.Get() == animal) customerAnimal = {};
}

bool CustomerArea::AddFarmStallItem(FarmStallItem* item) {
  CustomerAnimal* animal = customerAnimal.Get();
  if (!item || !animal || !animal->Data() || animal->Data()->customerState != CustomerState::Requesting) return false;
  const GoodTypes type = item->GoodType();
  // TakeGood is tried just for the requested type, and its answer is the result. The type was read
  // beforehand, so the reaction, shown for right and wrong goods alike, doesn't need the item
  // again.
  const bool taken = type == animal->Data()->requestedGood && animal->TakeGood(item);
  animal->ShowReaction(type);
  return taken;
}

}  // namespace farm
