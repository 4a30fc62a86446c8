#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serial/nrbf/NrbfList.h"
#include "engine/serial/nrbf/NrbfMembers.h"
#include "engine/serial/nrbf/NrbfRecord.h"
#include "engine/serial/nrbf/NrbfResult.h"
#include "game/foundation/economy/GoodData.h"

namespace farm {

// How one product line's record class stores its own members: they come before the base's
// `level` and `goodType`, in the order the class declares them.
struct GoodRecordFormat {
  std::string className;
  std::function<void(const GoodData&, engine::NrbfRecord&)> writeOwnMembers;
  // Reads into a new record of the class; a missing or mistyped member fails `in`.
  std::function<void(engine::NrbfMembers& in, GoodData&)> readOwnMembers;
};

// The stored form of goods. The product lines register their classes' members here, as they
// register the classes themselves with GoodRecordRegistry; the foundation maps them by name.
class GoodDataFormat {
 public:
  static constexpr const char* kGoodDataClass = "GoodData";
  static constexpr const char* kGoodTypesType = "GoodTypes";

  // A class registered again replaces its first registration.
  static void Register(GoodRecordFormat format);
  static const GoodRecordFormat* Find(std::string_view className);

  // A record of a class no line registered is stored as a bare GoodData.
  static std::shared_ptr<engine::NrbfRecord> ToRecord(const GoodData& good);
  // Fails on a class that is neither GoodData nor registered with both tables.
  static engine::NrbfResult<std::shared_ptr<GoodData>> FromRecord(const engine::NrbfRecord& record);

  // A list of GoodData, as the containers and the customers store their goods.
  static engine::NrbfValue ToList(const std::vector<std::shared_ptr<GoodData>>& goods);
  static std::vector<std::shared_ptr<GoodData>> ListFrom(engine::NrbfMembers& in, std::string_view member);
};

}  // namespace farm
