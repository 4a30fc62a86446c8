#pragma once
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/loop/World.h"
#include "framework/core/QZBaseImplementer.h"

namespace QZ::Base {

// Finds the implementers of a framework interface: module proxies, the game-settings proxy, promotion
// proxies, module version descriptors. There is no run-time type discovery in C++, so each interface
// keeps an explicit table in declaration order, `static std::vector<QZBaseImplementer<I>>
// DeclaredImplementers()`, and the order of that table is the order of creation.
class QZBaseReflectionHelper {
 public:
  // Tells the framework how to create class T of a library above it: fills the declared entry of that
  // name, or adds the class after the declared ones when the table does not name it. Call it from the
  // library's registration function, before the first world starts.
  template <class I, class T>
  static void Register(const std::string& className) {
    auto implementer = QZBaseImplementer<I>::template Of<T>(className);
    auto& table = ProcessTable<I>();
    for (auto& entry : table) {
      if (entry.className == className) {
        entry = std::move(implementer);
        return;
      }
    }
    table.push_back(std::move(implementer));
  }

  // The names of the implementers that can be created, in declaration order.
  template <class I>
  static std::vector<std::string> GetInterfaceImplementers() {
    std::vector<std::string> names;
    for (const auto& entry : Table<I>()) {
      if (entry.create) names.push_back(entry.className);
    }
    return names;
  }

  // One new instance of every implementer, in declaration order.
  template <class I>
  static std::vector<std::shared_ptr<I>> CreateInstance() {
    std::vector<std::shared_ptr<I>> instances;
    for (auto& created : CreateNamedInstances<I>()) instances.push_back(std::move(created.instance));
    return instances;
  }

  // The same, each with its class name.
  template <class I>
  static std::vector<QZBaseCreatedInstance<I>> CreateNamedInstances() {
    std::vector<QZBaseCreatedInstance<I>> instances;
    // A copy: a constructor may itself look implementers up.
    const std::vector<QZBaseImplementer<I>> table = Table<I>();
    for (const auto& entry : table) {
      if (!entry.create) continue;
      if (std::shared_ptr<I> instance = entry.create()) instances.push_back({entry.className, std::move(instance)});
    }
    return instances;
  }

  // Replaces the implementers of I for the current world only, so a test can run its own fakes.
  template <class I>
  static void UseImplementersInWorld(std::vector<QZBaseImplementer<I>> implementers) {
    auto& tables = engine::World::Current().Service<WorldTables>().tables;
    tables[typeid(I)] = std::make_shared<std::vector<QZBaseImplementer<I>>>(std::move(implementers));
  }

 private:
  struct WorldTables : engine::WorldService {
    std::unordered_map<std::type_index, std::shared_ptr<void>> tables;
  };

  template <class I>
  static std::vector<QZBaseImplementer<I>>& ProcessTable() {
    static std::vector<QZBaseImplementer<I>> table = I::DeclaredImplementers();
    return table;
  }

  template <class I>
  static const std::vector<QZBaseImplementer<I>>& Table() {
    if (auto* world = engine::World::TryCurrent()) {
      if (auto* own = world->FindService<WorldTables>()) {
        auto it = own->tables.find(typeid(I));
        if (it != own->tables.end()) return *static_cast<const std::vector<QZBaseImplementer<I>>*>(it->second.get());
      }
    }
    return ProcessTable<I>();
  }
};

}  // namespace QZ::Base
