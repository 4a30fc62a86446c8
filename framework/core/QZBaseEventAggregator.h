#pragma once
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "engine/loop/World.h"

namespace QZ::Base::EventAggregator {

// The bus: one instance of each event class for the whole run, created on first use.
class QZBaseEventAggregator : public engine::WorldService {
 public:
  template <class E>
  static E& GetEvent() {
    static_assert(std::is_default_constructible_v<E>, "an event class needs a default constructor");
    return engine::World::Current().Service<QZBaseEventAggregator>().Find<E>();
  }

 private:
  template <class E>
  E& Find() {
    auto& slot = _events[typeid(E)];
    if (!slot) slot = std::make_shared<E>();
    return *static_cast<E*>(slot.get());
  }

  std::unordered_map<std::type_index, std::shared_ptr<void>> _events;
};

}  // namespace QZ::Base::EventAggregator
