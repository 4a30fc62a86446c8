/*
 * Appends and removes shared records; null and repeated entries are accepted, and removal compares
 * pointers, not contents, taking out the first match only.
 */
#include "game/foundation/economy/GoodDataContainer.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace farm {

void GoodDataContainer::AddGood(std::shared_ptr<GoodData> good) { goods.push_back(std::move(good)); }

void GoodDataContainer::RemoveGood(const std::shared_ptr<GoodData>& good) {
  auto it = std::find(goods.begin(), goods.end(), good);
  if (it == goods.end()) {
    engine::Log::Info("FAIL");
    return;
  }
  goods.erase(it);
}

}  // namespace farm
