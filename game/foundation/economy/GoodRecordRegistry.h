#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "game/foundation/economy/GoodData.h"

namespace farm {

// One product line's record class as the foundation sees it.
struct GoodRecordClass {
  std::string className;     // "BreadData": the name the save files store
  std::string visualizerId;  // the view's template, of resource kind Goods
  GoodTypes goodType = GoodTypes::Bread;
  std::type_index type = typeid(GoodData);
  std::function<std::shared_ptr<GoodData>()> create;
  // The class itself or one derived from it.
  std::function<bool(const GoodData&)> matches;
};

// The line records, registered by the product lines, which sit above the foundation: the
// foundation makes and recognises them through this table without knowing their classes.
class GoodRecordRegistry {
 public:
  // A class registered again replaces its first registration (by class name).
  static void Register(GoodRecordClass recordClass);
  template <class R>
  static void Register(std::string className, std::string visualizerId) {
    GoodRecordClass recordClass;
    recordClass.className = std::move(className);
    recordClass.visualizerId = std::move(visualizerId);
    recordClass.goodType = R().goodType;
    recordClass.type = typeid(R);
    recordClass.create = [] { return std::make_shared<R>(); };
    recordClass.matches = [](const GoodData& data) { return dynamic_cast<const R*>(&data) != nullptr; };
    Register(std::move(recordClass));
  }

  // The table outlives every world: a test that registers a line of its own takes it out again.
  static void Unregister(std::string_view className);

  // The class of a good kind; null for a kind no line registered (or outside 0-5).
  static const GoodRecordClass* ForGoodType(GoodTypes goodType);
  static const GoodRecordClass* ForClassName(std::string_view className);
  // The line whose class the record is or derives from, tested in the fixed order Bread, Jam,
  // Eggs, Salad, Milk, Honey; null for a bare GoodData or an unknown class.
  static const GoodRecordClass* ForRecord(const GoodData& data);
  // The registered class the record is exactly; null when it is none of them.
  static const GoodRecordClass* ExactClassOf(const GoodData& data);

  // A new record of the kind's class; null when no line registered the kind.
  static std::shared_ptr<GoodData> Create(GoodTypes goodType);
  static std::shared_ptr<GoodData> Create(std::string_view className);

  static const std::vector<GoodRecordClass>& All();
};

}  // namespace farm
