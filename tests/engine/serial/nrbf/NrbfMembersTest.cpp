/*
 * Checks typed reads of members from hand-built records, without any byte stream. A reader keeps
 * its first error and answers later reads with defaults, so the tests build a fresh reader over
 * the same record for a further failure. ItemFrom serves as the mapping that ListOf applies to the
 * items, and ItemRecord builds items whose level may be of a wrong kind.
 */
#include <gtest/gtest.h>

#include "engine/serial/nrbf/NrbfList.h"
#include "engine/serial/nrbf/NrbfMembers.h"

using namespace engine;

namespace {

enum class Color { Red, Green, Blue };

struct Item {
  std::int32_t level = 0;
  bool operator==(const Item&) const = default;
};

NrbfResult<Item> ItemFrom(const NrbfRecord& record) {
  NrbfMembers in(record);
  Item item{in.Int32("level")};
  // One check after the reads is enough, as the first error is kept; the item must not be used
  // when it is set.
  if (!in.Ok()) return NrbfResult<Item>::Failure(in.Error());
  return NrbfResult<Item>::Success(item);
}

std::shared_ptr<NrbfRecord> ItemRecord(NrbfValue level) {
  auto item = NrbfRecord::Create("Item");
  item->Add("level", std::move(level));
  return item;
}

}  // namespace

TEST(NrbfMembers, FirstFailureIsKeptAndLaterReadsGiveDefaults) {
  NrbfRecord record("Thing");
  record.Add("count", NrbfValue::Int32(3)).Add("color", NrbfValue::Enum("Color", Color::Blue));
  NrbfMembers in(record);
  EXPECT_EQ(in.Enum<Color>("color"), Color::Blue);
  EXPECT_EQ(in.Int32("missing"), 0);
  EXPECT_EQ(in.Error(), "Thing.missing: missing");
  EXPECT_EQ(in.Int32("count"), 0) << "after a failure every read is a default";
  EXPECT_FALSE(in.Ok());

  NrbfMembers typed(record);
  EXPECT_FALSE(typed.Bool("count"));
  EXPECT_EQ(typed.Error(), "Thing.count: expected Boolean, found Int32");
}

TEST(NrbfMembers, ListOfMapsItemsAndNamesTheFailingOne) {
  auto list = NrbfList::Create("Item");
  list->Add(ItemRecord(NrbfValue::Int32(1))).Add(ItemRecord(NrbfValue::Int32(2)));
  NrbfRecord record("Holder");
  record.Add("items", NrbfValue::List(list)).Add("none", NrbfValue::NullList("Item"));
  NrbfMembers in(record);
  EXPECT_EQ(in.ListOf("items", ItemFrom), (std::vector<Item>{{1}, {2}}));
  EXPECT_TRUE(in.ListOf("none", ItemFrom).empty());
  EXPECT_TRUE(in.Ok()) << in.Error();

  // The record holds the same list object, so the third item shows up in it without another Add to
  // the record. Index 2 in the message counts from zero, and the item's own error follows the
  // list's.
  list->Add(ItemRecord(NrbfValue::String("three")));
  NrbfMembers badItem(record);
  badItem.ListOf("items", ItemFrom);
  EXPECT_EQ(badItem.Error(), "Holder.items[2]: Item.level: expected Int32, found string");

  auto withNull = NrbfList::Create("Item");
  withNull->Add(nullptr);
  NrbfRecord holder("Holder");
  holder.Add("items", NrbfValue::List(withNull));
  NrbfMembers nullItem(holder);
  nullItem.ListOf("items", ItemFrom);
  EXPECT_EQ(nullItem.Error(), "Holder.items[0]: null item");
}

TEST(NrbfMembers, NullsOfEveryNullableKind) {
  NrbfRecord record("Holder");
  record.Add("text", NrbfValue::NullString())
      .Add("colors", NrbfValue::NullEnumArray("Color"))
      .Add("object", NrbfValue::Object("Item", nullptr))
      .Add("untyped", NrbfValue::Null());
  NrbfMembers in(record);
  EXPECT_EQ(in.String("text"), std::nullopt);
  EXPECT_TRUE(in.EnumArray<Color>("colors").empty());
  EXPECT_EQ(in.Object("object"), nullptr);
  EXPECT_EQ(in.List("untyped"), nullptr) << "a null of System.Object fits any nullable kind";
  EXPECT_TRUE(in.Ok()) << in.Error();
  // This read comes last because its error sticks: an untyped null passes as a list above but not
  // as an Int32, which has no null.
  EXPECT_FALSE(in.Int32("untyped"));
  EXPECT_EQ(in.Error(), "Holder.untyped: expected Int32, found null");
}
