#include <gtest/gtest.h>

#include "StreamBytes.h"
#include "engine/serial/nrbf/NrbfList.h"
#include "engine/serial/nrbf/NrbfMembers.h"
#include "engine/serial/nrbf/NrbfReader.h"

// Streams a conforming writer other than ours may produce, assembled by hand.
using namespace engine;

namespace {

using B = NrbfBinaryType;
using P = NrbfPrimitiveType;
using R = NrbfRecordType;

constexpr const char* kOtherLibrary = "Other.Game, Version=9.9.9.9, Culture=neutral, PublicKeyToken=0123456789abcdef";

std::shared_ptr<NrbfRecord> ReadOk(const std::vector<std::uint8_t>& bytes) {
  auto read = NrbfReader::Read(bytes);
  EXPECT_TRUE(read) << read.Error();
  return read ? read.Value() : nullptr;
}

}  // namespace

// Members in another order than ours, a reference back to an object written
// before the root and one forward to an object after it, negative ids on the
// inline enumeration values, and metadata reused by a negative id.
TEST(NrbfReaderVariants, MemberOrderReferencesBothWaysAndNegativeIds) {
  StreamBytes s;
  s.Header(1).Library(2, kOtherLibrary);
  s.Record(R::ClassWithMembersAndTypes).Int32(10).String("GoodData").Int32(2).String("goodType").String("level");
  s.Kind(B::Class).Kind(B::Primitive).String("GoodTypes").Int32(2).Primitive(P::Int32).Int32(2);
  s.EnumValue(-3, "GoodTypes", 4, 2).Int32(7);
  s.Record(R::ClassWithMembersAndTypes).Int32(1).String("Holder").Int32(2).String("early").String("late");
  s.Kind(B::Class).Kind(B::Class).String("GoodData").Int32(2).String("GoodData").Int32(2).Int32(2);
  s.Reference(10).Reference(11);
  s.Record(R::ClassWithId).Int32(11).Int32(10);
  s.Record(R::ClassWithId).Int32(-4).Int32(-3).Int32(5).Int32(8);
  s.End();
  const auto root = ReadOk(s.Take());
  ASSERT_TRUE(root);
  EXPECT_EQ(root->ClassName(), "Holder");
  NrbfMembers holder(*root);
  const auto early = holder.Object("early");
  const auto late = holder.Object("late");
  ASSERT_TRUE(early && late) << holder.Error();
  NrbfMembers first(*early);
  NrbfMembers second(*late);
  EXPECT_EQ(first.Int32("level"), 7);
  EXPECT_EQ(first.EnumValue("goodType"), 4);
  EXPECT_EQ(second.Int32("level"), 8);
  EXPECT_EQ(second.EnumValue("goodType"), 5);
  EXPECT_TRUE(first.Ok() && second.Ok()) << first.Error() << second.Error();
  EXPECT_EQ(early->Find("goodType")->TypeName(), "GoodTypes");
}

// A list written as a user-library class, as a runtime that files the list
// under a forwarded library name does; a library announced in the middle of a
// record; the items as an object array with a long null run and one object
// twice.
TEST(NrbfReaderVariants, ListUnderAnyLibraryWithLongNullRun) {
  const std::string listName =
      "System.Collections.Generic.List`1[[Item, Game.Items, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null]]";
  StreamBytes s;
  s.Header(1).Library(2, "Game.Items").Library(3, "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089");
  s.Record(R::ClassWithMembersAndTypes).Int32(1).String("Holder").Int32(1).String("items");
  s.Kind(B::Class).String(listName).Int32(3).Int32(2);
  s.Reference(4);
  s.Record(R::ClassWithMembersAndTypes).Int32(4).String(listName).Int32(3).String("_items").String("_size").String("_version");
  s.Kind(B::ObjectArray).Kind(B::Primitive).Kind(B::Primitive).Primitive(P::Int32).Primitive(P::Int32).Int32(3);
  s.Library(5, "Late.Library");
  s.Record(R::ArraySingleObject).Int32(6).Int32(300);
  s.Reference(7).Record(R::ObjectNullMultiple).Int32(298).Reference(7);
  s.Int32(300).Int32(12);
  s.Record(R::ClassWithMembersAndTypes).Int32(7).String("Item").Int32(1).String("level");
  s.Kind(B::Primitive).Primitive(P::Int32).Int32(5).Int32(42);
  s.End();
  const auto root = ReadOk(s.Take());
  ASSERT_TRUE(root);
  NrbfMembers holder(*root);
  const auto items = holder.List("items");
  ASSERT_TRUE(items) << holder.Error();
  EXPECT_EQ(items->ElementClass(), "Item");
  ASSERT_EQ(items->Items().size(), 300u);
  ASSERT_TRUE(items->Items()[0]);
  EXPECT_EQ(items->Items()[0].get(), items->Items()[299].get());
  EXPECT_EQ(std::count(items->Items().begin(), items->Items().end(), nullptr), 298);
  EXPECT_EQ(NrbfMembers(*items->Items()[0]).Int32("level"), 42);
}

// Records without member types: values come as typed primitives and records,
// a null run covers two members, a string is referenced a second time.
TEST(NrbfReaderVariants, RecordsWithoutMemberTypes) {
  StreamBytes s;
  s.Header(1).Library(2, "Game");
  s.Record(R::ClassWithMembers).Int32(1).String("Holder").Int32(8);
  for (const char* name : {"count", "flag", "kind", "name", "nothing", "alsoNothing", "again", "list"}) s.String(name);
  s.Int32(2);
  s.Record(R::MemberPrimitiveTyped).Primitive(P::Int32).Int32(5);
  s.Record(R::MemberPrimitiveTyped).Primitive(P::Boolean).Byte(1);
  s.Record(R::ClassWithMembers).Int32(3).String("GoodTypes").Int32(1).String("value__").Int32(2);
  s.Record(R::MemberPrimitiveTyped).Primitive(P::Int32).Int32(2);
  s.Record(R::BinaryObjectString).Int32(4).String("hi");
  s.Record(R::ObjectNullMultiple256).Byte(2);
  s.Reference(4).Reference(5);
  s.Record(R::SystemClassWithMembers).Int32(5).String("System.Collections.Generic.List`1[[Item, Game]]").Int32(3);
  s.String("_items").String("_size").String("_version");
  s.Null().Record(R::MemberPrimitiveTyped).Primitive(P::Int32).Int32(0);
  s.Record(R::MemberPrimitiveTyped).Primitive(P::Int32).Int32(0);
  s.End();
  const auto root = ReadOk(s.Take());
  ASSERT_TRUE(root);
  NrbfMembers in(*root);
  EXPECT_EQ(in.Int32("count"), 5);
  EXPECT_TRUE(in.Bool("flag"));
  EXPECT_EQ(in.EnumValue("kind"), 2);
  EXPECT_EQ(in.String("name"), "hi");
  EXPECT_EQ(in.String("again"), "hi");
  EXPECT_EQ(in.Object("nothing"), nullptr);
  EXPECT_EQ(in.List("alsoNothing"), nullptr);
  const auto list = in.List("list");
  EXPECT_TRUE(in.Ok()) << in.Error();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->ElementClass(), "Item");
  EXPECT_TRUE(list->Items().empty());
  EXPECT_EQ(root->Find("kind")->TypeName(), "GoodTypes");
  EXPECT_EQ(root->Find("nothing")->Kind(), NrbfKind::Null);
}

// A writer may qualify a base-class member with its class.
TEST(NrbfReaderVariants, BaseMembersQualifiedByTheirClass) {
  StreamBytes s;
  s.Header(1).Library(2, "Game");
  s.Record(R::ClassWithMembersAndTypes).Int32(1).String("BreadData").Int32(2);
  s.String("breadType").String("GoodData+level");
  s.Kind(B::Class).Kind(B::Primitive).String("BreadTypes").Int32(2).Primitive(P::Int32).Int32(2);
  s.EnumValue(3, "BreadTypes", 1, 2).Int32(3);
  s.End();
  const auto root = ReadOk(s.Take());
  ASSERT_TRUE(root);
  NrbfMembers bread(*root);
  EXPECT_EQ(bread.Int32("level"), 3);
  EXPECT_EQ(bread.EnumValue("breadType"), 1);
  EXPECT_TRUE(bread.Ok()) << bread.Error();
}
