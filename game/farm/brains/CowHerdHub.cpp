/*
 * Holds the world's current hub in a slot, next to a handle to the object that owns it. Cows ask
 * Current each time and must be ready for null.
 */
#include "game/farm/brains/CowHerdHub.h"

#include "engine/core/Ref.h"
#include "engine/loop/World.h"

namespace farm {

namespace {
struct HubSlot : engine::WorldService {
  CowHerdHub* hub = nullptr;
  engine::ObjectHandle owner;
};
HubSlot& Slot() { return engine::World::Current().Service<HubSlot>(); }
}  // namespace

CowHerdHub* CowHerdHub::Current() {
  HubSlot& slot = Slot();
  // The raw pointer cannot tell whether the hub still exists, so the owner's handle is resolved
  // before the pointer is given out.
  if (!slot.hub || !engine::Object::Resolve(slot.owner)) return nullptr;
  return slot.hub;
}

void CowHerdHub::SetCurrent(CowHerdHub* hub, const engine::Object* owner) {
  HubSlot& slot = Slot();
  slot.hub = hub;
  slot.owner = owner ? owner->Handle() : engine::ObjectHandle{};
}

void CowHerdHub::ClearCurrent(const CowHerdHub* hub) {
  HubSlot& slot = Slot();
  // A hub that has already been replaced must not wipe its successor's entry.
  if (slot.hub != hub) return;
  slot.hub = nullptr;
  slot.owner = {};
}

}  // namespace farm
