/*
 * Declares a component that holds a source and a target storage and moves a good between them on
 * request. Reflect registers both references and MoveStorage by name, so they can be reached
 * through reflection as well as from code.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/machines/MachineGoodsStorage.h"

namespace farm {

// Hands the comb's good on from one storage to the next.
class BeeMoveStorage : public engine::Component {
  ENGINE_TYPE(BeeMoveStorage, engine::Component)

 public:
  static void Reflect(engine::Fields<BeeMoveStorage>& f) {
    f.Add("fromStorage", &BeeMoveStorage::fromStorage)
        .Add("toStorage", &BeeMoveStorage::toStorage)
        .Method("MoveStorage", &BeeMoveStorage::MoveStorage);
  }

  engine::Ref<MachineGoodsStorage> fromStorage;
  engine::Ref<MachineGoodsStorage> toStorage;

  void MoveStorage();
  bool IsBehaviour() const override { return false; }
};

}  // namespace farm
