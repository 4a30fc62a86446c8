/*
 * Converts goods to stored records and back. ToRecord asks GoodRecordRegistry for the record's
 * line, then looks up that class name's member table here; FromRecord goes the other way, from the
 * stored name to the table and a new object. Both handle the line's own members before the two
 * shared ones. The list functions apply these conversions to each item.
 */
#include "game/foundation/economy/GoodDataFormat.h"

#include <algorithm>

#include "game/foundation/economy/GoodRecordRegistry.h"

namespace farm {

namespace {

// Built on first use, so a product line may register during static initialisation, whatever the
// order of the source files.
std::vector<GoodRecordFormat>& Formats() {
  static std::vector<GoodRecordFormat> formats;
  return formats;
}

}  // namespace

void GoodDataFormat::Register(GoodRecordFormat format) {
  auto& formats = Formats();
  auto same = std::find_if(formats.begin(), formats.end(),
                           [&](const GoodRecordFormat& f) { return f.className == format.className; });
  if (same != formats.end()) {
    *same = std::move(format);
    return;
  }
  formats.push_back(std::move(format));
}

// The pointer leads into the vector: a later Register may move the entries, so don't keep it.
const GoodRecordFormat* GoodDataFormat::Find(std::string_view className) {
  for (const auto& format : Formats()) {
    if (format.className == className) return &format;
  }
  return nullptr;
}

std::shared_ptr<engine::NrbfRecord> GoodDataFormat::ToRecord(const GoodData& good) {
  const GoodRecordClass* recordClass = GoodRecordRegistry::ForRecord(good);
  // A class known to the registry but without a table here is also written as a bare GoodData,
  // keeping just level and kind.
  const GoodRecordFormat* format = recordClass ? Find(recordClass->className) : nullptr;
  auto record = engine::NrbfRecord::Create(format ? format->className : kGoodDataClass);
  if (format && format->writeOwnMembers) format->writeOwnMembers(good, *record);
  record->Add("level", engine::NrbfValue::Int32(good.level))
      .Add("goodType", engine::NrbfValue::Enum(kGoodTypesType, good.goodType));
  return record;
}

engine::NrbfResult<std::shared_ptr<GoodData>> GoodDataFormat::FromRecord(const engine::NrbfRecord& record) {
  using Result = engine::NrbfResult<std::shared_ptr<GoodData>>;
  std::shared_ptr<GoodData> good;
  const GoodRecordFormat* format = nullptr;
  if (record.ClassName() == kGoodDataClass) {
    good = std::make_shared<GoodData>();
  } else {
    format = Find(record.ClassName());
    // Both registrations are needed: the table says how to read the members, the registry makes
    // the object they are read into.
    if (format) good = GoodRecordRegistry::Create(record.ClassName());
    if (!good) return Result::Failure("unknown good class \"" + record.ClassName() + "\"");
  }
  engine::NrbfMembers in(record);
  if (format && format->readOwnMembers) format->readOwnMembers(in, *good);
  good->level = in.Int32("level");
  good->goodType = in.Enum<GoodTypes>("goodType");
  // One check covers every read above, the line's own members included; after a failure the
  // half-filled good is dropped.
  if (!in.Ok()) return Result::Failure(record.ClassName() + ": " + in.Error());
  return Result::Success(std::move(good));
}

engine::NrbfValue GoodDataFormat::ToList(const std::vector<std::shared_ptr<GoodData>>& goods) {
  auto list = engine::NrbfList::Create(kGoodDataClass);
  list->Reserve(goods.size());
  // A null good has no stored form; the readers refuse null items.
  for (const auto& good : goods) {
    if (good) list->Add(ToRecord(*good));
  }
  return engine::NrbfValue::List(std::move(list));
}

std::vector<std::shared_ptr<GoodData>> GoodDataFormat::ListFrom(engine::NrbfMembers& in, std::string_view member) {
  return in.ListOf(member, FromRecord);
}

}  // namespace farm
