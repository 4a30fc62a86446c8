/*
 * Writes record graphs and checks the outcome at three depths: raw patterns in the bytes, the
 * slots that NrbfParser finds, and the graph that NrbfReader rebuilds. Item, Holder and Write are
 * the shared helpers: a record with one level, a root with one items member, and a write that
 * reports its error. The last test is the reverse, with graphs that the writer must refuse and the
 * message it must give.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "engine/serial/nrbf/NrbfList.h"
#include "engine/serial/nrbf/NrbfMembers.h"
#include "engine/serial/nrbf/NrbfParser.h"
#include "engine/serial/nrbf/NrbfReader.h"
#include "engine/serial/nrbf/NrbfWriter.h"

using namespace engine;

namespace {

std::shared_ptr<NrbfRecord> Item(std::int32_t level) {
  auto item = NrbfRecord::Create("Item");
  item->Add("level", NrbfValue::Int32(level));
  return item;
}

NrbfRecord Holder(NrbfValue items) {
  NrbfRecord holder("Holder");
  holder.Add("items", std::move(items));
  return holder;
}

std::vector<std::uint8_t> Write(const NrbfRecord& root, const NrbfWriter& writer = NrbfWriter()) {
  auto bytes = writer.Write(root);
  EXPECT_TRUE(bytes) << bytes.Error();
  return bytes ? bytes.Value() : std::vector<std::uint8_t>();
}

// Looks for the text as raw bytes, which works because stream strings are plain UTF-8. Keep the
// text ASCII: where char is signed, a non-ASCII one is negative and matches no byte.
bool Contains(const std::vector<std::uint8_t>& bytes, std::string_view text) {
  return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
}

}  // namespace

TEST(NrbfWriter, PrimitiveMembersRoundTripExactly) {
  // 300 is 2 * 128 + 44, so the length prefix takes the bytes 0xAC 0x02: the low group with its
  // continuation bit, then the high one.
  const std::string longText(300, 'x');  // a length of two 7-bit groups
  NrbfRecord record("Primitives");
  record.Add("no", NrbfValue::Bool(false))
      .Add("yes", NrbfValue::Bool(true))
      .Add("int32", NrbfValue::Int32(std::numeric_limits<std::int32_t>::min()))
      .Add("int64", NrbfValue::Int64(std::numeric_limits<std::int64_t>::max()))
      .Add("negativeZero", NrbfValue::Float(-0.0f))
      .Add("nan", NrbfValue::Float(std::numeric_limits<float>::quiet_NaN()))
      .Add("tiny", NrbfValue::Double(std::numeric_limits<double>::denorm_min()))
      .Add("text", NrbfValue::String("Grüße, 农场"))
      .Add("long", NrbfValue::String(longText))
      .Add("empty", NrbfValue::String(""))
      .Add("none", NrbfValue::NullString())
      .Add("anything", NrbfValue::Null());
  const auto read = NrbfReader::Read(Write(record), "Primitives");
  ASSERT_TRUE(read) << read.Error();
  NrbfMembers in(*read.Value());
  EXPECT_FALSE(in.Bool("no"));
  EXPECT_TRUE(in.Bool("yes"));
  EXPECT_EQ(in.Int32("int32"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(in.Int64("int64"), std::numeric_limits<std::int64_t>::max());
  // Zero and negative zero compare equal, so only the bit pattern shows that the sign came
  // through. NaN differs even from itself, hence isnan on the next line.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(in.Float("negativeZero")), std::bit_cast<std::uint32_t>(-0.0f));
  EXPECT_TRUE(std::isnan(in.Float("nan")));
  EXPECT_EQ(in.Double("tiny"), std::numeric_limits<double>::denorm_min());
  EXPECT_EQ(in.String("text"), "Grüße, 农场");
  EXPECT_EQ(in.String("long"), longText);
  EXPECT_EQ(in.String("empty"), "");
  EXPECT_EQ(in.String("none"), std::nullopt);
  EXPECT_EQ(in.Object("anything"), nullptr);
  EXPECT_TRUE(in.Ok()) << in.Error();
  // Object also gives null for a typed null, so the kind is checked to show that the value is
  // still untyped.
  EXPECT_EQ(read.Value()->Find("anything")->Kind(), NrbfKind::Null);
}

TEST(NrbfWriter, LibraryNameIsASettingAndReadingIgnoresIt) {
  auto list = NrbfList::Create("Item");
  list->Add(Item(1));
  const NrbfRecord root = Holder(NrbfValue::List(list));
  const NrbfWriter custom("Farm.Records, Version=2.1.0.0, Culture=neutral, PublicKeyToken=null");
  EXPECT_EQ(NrbfWriter().LibraryName(), NrbfWriter::kDefaultLibraryName);
  const auto customBytes = Write(root, custom);
  // The library name also stands inside the list's class name, after its element class, so it must
  // follow the setting there as well.
  EXPECT_TRUE(Contains(customBytes, "[[Item, Farm.Records, Version=2.1.0.0"));
  EXPECT_FALSE(Contains(customBytes, "Assembly-CSharp"));
  const auto read = NrbfReader::Read(customBytes);
  ASSERT_TRUE(read) << read.Error();
  // The graph read back keeps no trace of the custom name: written with the default one, it gives
  // the same bytes as the source graph.
  EXPECT_EQ(Write(*read.Value()), Write(root));
}

// The items array has the capacity a list grown one item at a time would have;
// the spare places and null items go out as the shortest null records.
TEST(NrbfWriter, ListItemsCarrySpareCapacityAsNullRuns) {
  using SlotKind = NrbfParsedStream::SlotKind;
  struct Case {
    int items;
    int nullsAfterFirst;
    std::int32_t capacity;
    std::vector<std::int32_t> runs;  // the null records in order: 1 for ObjectNull
  };
  // An empty list has 0 places; after that the capacity is 4 and doubles. Five items and one null
  // fill 6 of 8 places, so the runs are 1 and 2. With one item and one null, the null touches the
  // two spare places and all three go out as a single run. 300 entries need 512 places, of which
  // 511 are null.
  const std::vector<Case> cases = {
      {0, 0, 0, {}},       {1, 0, 4, {3}},      {2, 0, 4, {2}},     {4, 0, 4, {}},
      {5, 0, 8, {3}},      {1, 1, 4, {3}},      {1, 299, 512, {511}}, {257, 0, 512, {255}},
      {5, 1, 8, {1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.items << " items, " << c.nullsAfterFirst << " nulls");
    auto list = NrbfList::Create("Item");
    for (int i = 0; i < c.items; ++i) {
      list->Add(Item(i));
      if (i == 0) {
        for (int n = 0; n < c.nullsAfterFirst; ++n) list->Add(nullptr);
      }
    }
    const auto bytes = Write(Holder(NrbfValue::List(list)));
    auto parsed = NrbfParser(bytes).Parse();
    ASSERT_TRUE(parsed) << parsed.Error();
    const auto array = std::find_if(parsed.Value().objects.begin(), parsed.Value().objects.end(),
                                    [](const auto& o) { return o.kind == NrbfParsedStream::ObjectKind::Array; });
    ASSERT_NE(array, parsed.Value().objects.end());
    EXPECT_EQ(array->length, c.capacity);
    std::vector<std::int32_t> runs;
    for (const auto& slot : array->slots) {
      // A lone null and a counted run are separate slot kinds; both go into one sequence, so their
      // order is checked too.
      if (slot.kind == SlotKind::Null) runs.push_back(1);
      if (slot.kind == SlotKind::NullRun) runs.push_back(slot.count);
    }
    EXPECT_EQ(runs, c.runs);
    const auto read = NrbfReader::Read(bytes);
    ASSERT_TRUE(read) << read.Error();
    // The spare places must not come back as items: the last case returns 6 entries, not 8.
    EXPECT_EQ(read.Value()->Find("items")->AsList()->Items().size(), list->Items().size());
  }
}

TEST(NrbfWriter, NullRunRecordsByLength) {
  const auto runOf = [](int nulls) {
    auto list = NrbfList::Create("Item");
    list->Add(Item(0));
    for (int n = 0; n < nulls; ++n) list->Add(nullptr);
    list->Add(Item(1));  // keeps the run apart from the spare capacity
    return Write(Holder(NrbfValue::List(list)));
  };
  const auto contains = [](const std::vector<std::uint8_t>& bytes, std::vector<std::uint8_t> pattern) {
    return std::search(bytes.begin(), bytes.end(), pattern.begin(), pattern.end()) != bytes.end();
  };
  // After the reference to the first item, object 5: the null records.
  EXPECT_TRUE(contains(runOf(1), {0x09, 0x05, 0, 0, 0, 0x0A, 0x09}));
  // The pattern is a reference (0x09) to object 5 as a little-endian int32, the null record, and
  // the 0x09 of the next reference, which proves that nothing else stands between. From two nulls
  // on, 0x0D carries the count in one byte.
  EXPECT_TRUE(contains(runOf(2), {0x09, 0x05, 0, 0, 0, 0x0D, 0x02, 0x09}));
  EXPECT_TRUE(contains(runOf(255), {0x09, 0x05, 0, 0, 0, 0x0D, 0xFF, 0x09}));
  // 256 no longer fits one byte, so 0x0E is used with the count as an int32, low byte first: 00 01
  // 00 00.
  EXPECT_TRUE(contains(runOf(256), {0x09, 0x05, 0, 0, 0, 0x0E, 0x00, 0x01, 0, 0, 0x09}));
}

TEST(NrbfWriter, SharedObjectsAreWrittenOnceAndReadBackShared) {
  auto list = NrbfList::Create("Item");
  auto item = Item(7);
  // The item is reached in three ways, twice in the list and once as a member, and the list in
  // two.
  list->Add(item).Add(item);
  NrbfRecord root("Pair");
  root.Add("first", NrbfValue::List(list)).Add("second", NrbfValue::List(list)).Add("one", NrbfValue::Object("Item", item));
  const auto bytes = Write(root);
  auto parsed = NrbfParser(bytes).Parse();
  ASSERT_TRUE(parsed) << parsed.Error();
  EXPECT_EQ(parsed.Value().objects.size(), 4u) << "root, list, its items array, one item";
  const auto read = NrbfReader::Read(bytes);
  ASSERT_TRUE(read) << read.Error();
  const auto& first = read.Value()->Find("first")->AsList();
  EXPECT_EQ(first.get(), read.Value()->Find("second")->AsList().get());
  ASSERT_EQ(first->Items().size(), 2u);
  EXPECT_EQ(first->Items()[0].get(), first->Items()[1].get());
  EXPECT_EQ(first->Items()[0].get(), read.Value()->Find("one")->AsObject().get());
}

TEST(NrbfWriter, RefusesGraphsTheFormatCannotCarry) {
  struct Case {
    const char* name;
    std::function<NrbfRecord()> graph;
    const char* error;
  };
  const std::vector<Case> cases = {
      {"class with two layouts",
       [] {
         auto other = NrbfRecord::Create("Item");
         other->Add("count", NrbfValue::Int32(1));
         NrbfRecord root("Root");
         root.Add("a", NrbfValue::Object("Item", Item(1))).Add("b", NrbfValue::Object("Item", other));
         return root;
       },
       "class Item is written with two different member layouts"},
      {"enumeration and record of one name",
       [] {
         // Enumerations and records share one set of class names, so the type Item of a and the
         // class Item of b collide.
         NrbfRecord root("Root");
         root.Add("a", NrbfValue::Enum("Item", 1)).Add("b", NrbfValue::Object("Item", Item(1)));
         return root;
       },
       "class Item is written with two different member layouts"},
      {"member twice",
       [] {
         NrbfRecord root("Root");
         root.Add("a", NrbfValue::Int32(1)).Add("a", NrbfValue::Int32(2));
         return root;
       },
       "member a twice"},
      {"member without name",
       [] {
         NrbfRecord root("Root");
         root.Add("", NrbfValue::Int32(1));
         return root;
       },
       "a member has no name"},
      {"bracketed class name", [] { return NrbfRecord("Root[]"); }, "cannot be written"},
      {"empty class name", [] { return NrbfRecord(""); }, "cannot be written"},
      {"enumeration without type",
       [] {
         NrbfRecord root("Root");
         root.Add("kind", NrbfValue::Enum("", 1));
         return root;
       },
       "member kind has no usable type name"},
      {"list without element class", [] { return Holder(NrbfValue::NullList("")); }, "no usable type name"},
      {"record shaped like an enumeration",
       [] {
         // A record whose sole member is value__ has the form of an enumeration value, so a reader
         // could not tell it from one.
         auto fake = NrbfRecord::Create("Fake");
         fake->Add("value__", NrbfValue::Int32(1));
         NrbfRecord root("Root");
         root.Add("a", NrbfValue::Object("Fake", fake));
         return root;
       },
       "is an enumeration"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto result = NrbfWriter().Write(c.graph());
    ASSERT_FALSE(result);
    // The table may hold only a part of the message, so the search is for a substring;
    // ASSERT_FALSE above makes sure there is an error to read.
    EXPECT_NE(result.Error().find(c.error), std::string::npos) << result.Error();
  }
}
