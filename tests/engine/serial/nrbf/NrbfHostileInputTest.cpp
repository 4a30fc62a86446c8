/*
 * Feeds the NRBF reader damaged and hostile streams and checks that each ends in the expected
 * error while little memory is requested. Helpers build the common start of a stream, and a table
 * of cases appends one fault to it. Each read runs under an allocation probe, which returns the
 * outcome together with the bytes requested. Two further tests cut valid streams at every length
 * and append stray bytes after their end.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "AllocationProbe.h"
#include "StreamBytes.h"
#include "engine/core/Log.h"
#include "engine/serial/nrbf/NrbfList.h"
#include "engine/serial/nrbf/NrbfReader.h"
#include "engine/serial/nrbf/NrbfWriter.h"
#include "support/LogCapture.h"

// Untrusted bytes: every fault is one clear error, never a crash, and reading
// them allocates little whatever lengths and counts they claim.
using namespace engine;

namespace {

using B = NrbfBinaryType;
using P = NrbfPrimitiveType;
using R = NrbfRecordType;

// Far below what the lengths in these streams claim, far above what honest
// reading of a few hundred bytes needs; longer streams may take a fixed
// multiple of their size.
constexpr std::size_t kSmallBound = 256 * 1024;
constexpr std::size_t kBoundPerByte = 256;

// The two limits meet at 1024 bytes. A stream of 646 bytes gets the flat 262,144, since 256 * 646
// is only 165,376; one of 10,000 bytes gets 2,560,000.
std::size_t BoundFor(std::size_t size) { return std::max(kSmallBound, kBoundPerByte * size); }

std::vector<std::uint8_t> Golden() {
  std::ifstream in(std::string(FARM_SOURCE_DIR) + "/tests/engine/serial/nrbf/golden/TinyGraph.bin", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A graph using every record the writer emits: list, items array, class with
// id, enumeration array, string, null runs, primitives of each size.
std::vector<std::uint8_t> Rich() {
  auto egg = NrbfRecord::Create("EggData");
  egg->Add("eggCollected", NrbfValue::EnumArray("EggTypes", std::vector<std::int32_t>{3, 0, 2, 1}))
      .Add("level", NrbfValue::Int32(2))
      .Add("goodType", NrbfValue::Enum("GoodTypes", 4));
  auto goods = NrbfList::Create("GoodData");
  // The same egg stands on both sides of a null, so the graph shares one object between two
  // places.
  goods->Add(egg).Add(nullptr).Add(egg);
  NrbfRecord root("Rich");
  root.Add("goods", NrbfValue::List(goods))
      .Add("name", NrbfValue::String("farm"))
      .Add("big", NrbfValue::Int64(-2))
      .Add("ratio", NrbfValue::Double(0.5))
      .Add("none", NrbfValue::NullList("GoodData"));
  // Value() is taken unchecked; the truncation test asserts that the result reads back.
  return NrbfWriter().Write(root).Value();
}

// What one read left behind, kept apart from the read result so that the result can be destroyed
// before the total is taken.
struct Outcome {
  bool ok = false;
  std::string error;
  std::size_t allocated = 0;
};

Outcome ReadProbed(const std::vector<std::uint8_t>& bytes, std::string_view rootClass = {}) {
  Outcome outcome;
  // Has to be armed before the read and stay alive until the total is taken. Requests on this
  // thread in between count, including those for the copy of the error text.
  AllocationProbe probe;
  {
    // An empty class name selects the overload without a root check, so most cases need not name
    // their root.
    const auto read = rootClass.empty() ? NrbfReader::Read(bytes) : NrbfReader::Read(bytes, rootClass);
    outcome.ok = read.Ok();
    outcome.error = read.Error();
  }
  outcome.allocated = probe.TotalBytes();
  return outcome;
}

// Header, library 2 "Game", then a class record "Holder" with one member of
// the given type, whose value follows.
StreamBytes HolderOf(B kind, std::string_view typeName = {}) {
  // Stops just before the member's value, which the caller appends. Object 1 is the Holder and
  // also the root named in the header, so values added by callers use ids from 3 on, unless a
  // clash is the point.
  StreamBytes s;
  s.Header(1).Library(2, "Game");
  s.Record(R::ClassWithMembersAndTypes).Int32(1).String("Holder").Int32(1).String("field").Kind(kind);
  // Each kind carries its own type details: a class has a name and a library id, a system class
  // just a name, a primitive its type code. Other kinds add nothing.
  if (kind == B::Class) s.String(typeName).Int32(2);
  if (kind == B::SystemClass) s.String(typeName);
  if (kind == B::Primitive) s.Primitive(P::Int32);
  // The library of Holder itself, not part of the member's type.
  return s.Int32(2);
}

// Names the element class and its library inside the type name, matching library 2 "Game" that
// HolderOf declares.
const std::string kItemList = "System.Collections.Generic.List`1[[Item, Game]]";

// A list record with the given items array id and size.
StreamBytes& ListRecord(StreamBytes& s, std::int32_t id, std::int32_t itemsId, std::int32_t size) {
  // The caller picks the numbers, so the size can disagree with the array that follows.
  s.Record(R::SystemClassWithMembersAndTypes).Int32(id).String(kItemList).Int32(3);
  s.String("_items").String("_size").String("_version");
  // All three kinds come first and their details follow in the same order: the array's class name
  // and library, then the two primitive types.
  s.Kind(B::Class).Kind(B::Primitive).Kind(B::Primitive).String("Item[]").Int32(2).Primitive(P::Int32).Primitive(P::Int32);
  // The three member values: the items array by reference, the size, and a version of 0.
  return s.Reference(itemsId).Int32(size).Int32(0);
}

StreamBytes& ItemsArray(StreamBytes& s, std::int32_t id, std::int32_t length) {
  // Writes only the array's head, with one dimension and elements of class Item from library 2.
  // The elements are up to the caller, which is how a case can claim more than it supplies.
  return s.Record(R::BinaryArray).Int32(id).Byte(0).Int32(1).Int32(length).Kind(B::Class).String("Item").Int32(2);
}

// The bytes come from a function, so each stream is built when its case runs and outside the
// probe. The error is a part of the message, not the whole of it.
struct Case {
  const char* name;
  std::function<std::vector<std::uint8_t>()> bytes;
  const char* error;
  const char* rootClass = "";
};

std::vector<Case> HostileCases() {
  // String lengths are stored seven bits to a byte, low bits first, so FF FF FF FF 07 in the first
  // case claims 2147483647. The header fills 17 bytes, the record type one and the library id
  // four, which puts that length at offset 22.
  return {
      {"huge string length",
       [] { return StreamBytes().Header(1).Record(R::BinaryLibrary).Int32(2).Byte(0xFF).Byte(0xFF).Byte(0xFF).Byte(0xFF).Byte(0x07).Take(); },
       "library name runs past the end of the data at offset 22"},
      {"string length of six groups",
       [] {
         StreamBytes s;
         s.Header(1).Library(2, "Game").Record(R::ClassWithMembersAndTypes).Int32(1);
         // A set high bit promises another byte. Five groups already hold 35 bits, more than a
         // 32-bit length needs, so the reader has to give up rather than go on to the sixth.
         for (int i = 0; i < 5; ++i) s.Byte(0x80);
         return s.Byte(0x01).Take();
       },
       "bad length of class name"},
      {"huge member count",
       [] {
         StreamBytes s;
         s.Header(1).Library(2, "Game").Record(R::ClassWithMembersAndTypes).Int32(1).String("Holder").Int32(0x7FFFFFFF);
         return s.Take();
       },
       "member count 2147483647 is out of range"},
      {"member count beyond the bytes",
       [] {
         StreamBytes s;
         // 4000 is not refused as a number, unlike the count in the case before; it fails because
         // just two short names follow.
         s.Header(1).Library(2, "Game").Record(R::ClassWithMembersAndTypes).Int32(1).String("Holder").Int32(4000);
         return s.String("a").String("b").Take();
       },
       "member count 4000 is more than the data left can hold"},
      {"huge array length",
       [] {
         StreamBytes s = HolderOf(B::Class, "Item[]");
         s.Reference(3);
         ItemsArray(s, 3, 0x7FFFFFFF);
         return s.Take();
       },
       "array length 2147483647 is out of range"},
      {"huge null run",
       [] {
         StreamBytes s = HolderOf(B::Class, "Item[]");
         s.Reference(3);
         // The array has four slots, so the run is measured against the four still open and not
         // against its own claim.
         ItemsArray(s, 3, 4).Record(R::ObjectNullMultiple).Int32(0x7FFFFFFF);
         return s.Take();
       },
       "null run of 2147483647 where 4 values are left"},
      {"list of millions of nulls in a few bytes",
       [] {
         StreamBytes s = HolderOf(B::SystemClass, kItemList);
         s.Reference(3);
         // Size, array length and null run all say 16,000,000, so they agree with one another and
         // just the limit tied to the stream's size can stop them.
         ListRecord(s, 3, 4, 16'000'000);
         ItemsArray(s, 4, 16'000'000).Record(R::ObjectNullMultiple).Int32(16'000'000);
         return s.End().Take();
       },
       "object graph is too large for a stream of its size"},
      {"self-referencing id",
       [] {
         StreamBytes s;
         s.Header(1).Library(2, "Game");
         s.Record(R::ClassWithMembersAndTypes).Int32(1).String("Loop").Int32(1).String("self");
         // The first 2 completes the type of the member, the second is the library of the class;
         // the value then points back to object 1.
         s.Kind(B::Class).String("Loop").Int32(2).Int32(2).Reference(1);
         return s.End().Take();
       },
       "object 1 refers back to itself"},
      {"cycle through a list",
       [] {
         StreamBytes s = HolderOf(B::SystemClass, kItemList);
         s.Reference(3);
         ListRecord(s, 3, 4, 1);
         // Closes the loop from Holder 1 to list 3, to array 4 and back to 1, so the check has to
         // follow lists as well as plain members.
         ItemsArray(s, 4, 1).Reference(1);
         return s.End().Take();
       },
       "refers back to itself"},
      {"class metadata naming itself",
       [] { return StreamBytes().Header(1).Record(R::ClassWithId).Int32(1).Int32(1).End().Take(); },
       "class metadata 1 is not defined before its use at offset 17"},
      {"unknown record type",
       [] {
         auto bytes = Golden();
         // Overwrites the last byte, where the end record stood. The stream is 646 bytes long,
         // hence offset 645 in the message, and 0x2A is 42.
         bytes.back() = 0x2A;
         return bytes;
       },
       "unknown record type 42 at offset 645"},
      {"unknown record type as a value",
       [] { return HolderOf(B::Object).Byte(0x13).End().Take(); },
       "unknown record type 19"},
      {"remote call record",
       [] { return StreamBytes().Header(1).Record(R::MethodCall).Take(); },
       "unexpected MethodCall record at offset 17"},
      {"wrong root class", [] { return Golden(); }, "the root is a Sample, not a Storage.InventoryData",
       "Storage.InventoryData"},
      {"duplicate id",
       [] {
         StreamBytes s = HolderOf(B::String);
         // Id 1 already belongs to the Holder record.
         s.Record(R::BinaryObjectString).Int32(1).String("again");
         return s.End().Take();
       },
       "object id 1 defined twice"},
      {"unresolved reference",
       [] { return HolderOf(B::String).Reference(99).End().Take(); },
       "reference to object 99, which the stream does not define,"},
      {"string where a list is declared",
       [] { return HolderOf(B::SystemClass, kItemList).Record(R::BinaryObjectString).Int32(3).String("x").End().Take(); },
       "member field of Holder: expected a list, found a string"},
      {"primitive where a class is declared",
       [] {
         return HolderOf(B::Class, "Item").Record(R::MemberPrimitiveTyped).Primitive(P::Int32).Int32(1).End().Take();
       },
       "expected an object, found a primitive value"},
      {"null in an enumeration array",
       [] {
         StreamBytes s = HolderOf(B::Class, "EggTypes[]");
         s.Reference(3).Record(R::BinaryArray).Int32(3).Byte(0).Int32(1).Int32(1).Kind(B::Class).String("EggTypes").Int32(2);
         return s.Null().End().Take();
       },
       "expected enumeration values, found a null"},
      {"list size beyond its capacity",
       [] {
         StreamBytes s = HolderOf(B::SystemClass, kItemList);
         s.Reference(3);
         ListRecord(s, 3, 4, 5);
         // Four slots, all filled with nulls, while the list claims five items. Array and run are
         // consistent, so the size alone is at fault.
         ItemsArray(s, 4, 4).Record(R::ObjectNullMultiple256).Byte(4);
         return s.End().Take();
       },
       "size of 5 beyond its capacity of 4"},
      {"unknown library",
       [] {
         StreamBytes s;
         // No library record comes before this, so id 7 stands for nothing.
         s.Header(1).Record(R::ClassWithMembersAndTypes).Int32(1).String("Holder").Int32(0).Int32(7);
         return s.End().Take();
       },
       "unknown library id 7"},
      {"unsupported primitive type",
       [] {
         StreamBytes s;
         s.Header(1).Library(2, "Game");
         s.Record(R::ClassWithMembersAndTypes).Int32(1).String("Holder").Int32(1).String("price");
         // The value itself is written out in full, so the refusal rests on the type and not on
         // missing data.
         return s.Kind(B::Primitive).Primitive(P::Decimal).Int32(2).String("1.5").End().Take();
       },
       "member price of Holder has the unsupported type Decimal"},
      {"null run over a primitive member",
       [] {
         StreamBytes s;
         s.Header(1).Library(2, "Game");
         s.Record(R::ClassWithMembersAndTypes).Int32(1).String("Holder").Int32(2).String("a").String("b");
         s.Kind(B::Object).Kind(B::Primitive).Primitive(P::Int32).Int32(2);
         // The run covers both members. Member a is an object and may be null, but b is a plain
         // Int32 with no null form.
         return s.Record(R::ObjectNullMultiple256).Byte(2).End().Take();
       },
       "null run over the primitive member b of Holder"},
      {"root that is a string",
       [] { return StreamBytes().Header(1).Record(R::BinaryObjectString).Int32(1).String("x").End().Take(); },
       "the root object 1 is not a record of a class"},
      {"missing root",
       [] { return StreamBytes().Header(5).Library(2, "Game").End().Take(); },
       "root object 5 is not in the stream"},
      {"records nested too deep",
       [] {
         StreamBytes s;
         s.Header(1).Library(2, "Game");
         s.Record(R::ClassWithMembersAndTypes).Int32(1).String("Node").Int32(1).String("child").Kind(B::Object).Int32(2);
         // No references here: each record is itself the child value of the one before it, so 99
         // records lie inside one another and the limit has to act during parsing.
         for (int id = 2; id < 100; ++id) s.Record(R::ClassWithId).Int32(id).Int32(1);
         return s.Null().End().Take();
       },
       "records nested deeper than 64"},
      {"graph nested too deep through references",
       [] {
         StreamBytes s;
         s.Header(1).Library(2, "Game");
         s.Record(R::ClassWithMembersAndTypes).Int32(1).String("Node").Int32(1).String("child");
         s.Kind(B::Class).String("Node").Int32(2).Int32(2).Reference(2);
         // The same kind of chain, but each child is a reference to the next id. The records lie
         // side by side in the stream, and the depth of 100 objects appears only when references
         // are followed.
         for (int id = 2; id < 100; ++id) s.Record(R::ClassWithId).Int32(id).Int32(1).Reference(id + 1);
         s.Record(R::ClassWithId).Int32(100).Int32(1).Null();
         return s.End().Take();
       },
       "object graph nested deeper than 64"},
      {"not a stream", [] { return std::vector<std::uint8_t>{0x05, 0x01, 0x00}; }, "not a binary object stream"},
      {"other format version",
       [] { return StreamBytes().Byte(0).Int32(1).Int32(-1).Int32(2).Int32(0).End().Take(); },
       "unsupported format version 2.0"},
      {"empty input", [] { return std::vector<std::uint8_t>(); }, "unexpected end of data at offset 0"},
      {"wide metadata reused by many tiny records",
       [] {
         // The root has 4000 members; 300 records reuse its metadata, each
         // filling all 4000 with one null run.
         constexpr int kMembers = 4000;
         // Each copy takes 14 bytes and stands for 4000 members, so 4200 bytes would grow into
         // 1,200,000 values.
         constexpr int kCopies = 300;
         StreamBytes s;
         s.Header(1).Library(2, "Game");
         s.Record(R::ClassWithMembersAndTypes).Int32(1).String("Wide").Int32(kMembers);
         for (int i = 0; i < kMembers; ++i) s.String("m");
         for (int i = 0; i < kMembers; ++i) s.Kind(B::Object);
         s.Int32(2);
         for (int id = 3; id < 3 + kCopies; ++id) s.Reference(id);
         // The root has 4000 members as well: 300 references to the copies and a run of 3700 nulls
         // for the rest.
         s.Record(R::ObjectNullMultiple).Int32(kMembers - kCopies);
         for (int id = 3; id < 3 + kCopies; ++id) {
           s.Record(R::ClassWithId).Int32(id).Int32(1).Record(R::ObjectNullMultiple).Int32(kMembers);
         }
         return s.End().Take();
       },
       "object graph is too large for a stream of its size"},
  };
}

}  // namespace

TEST(NrbfHostileInput, EachIsOneClearErrorWithLittleAllocated) {
  for (const Case& c : HostileCases()) {
    // Names the case in each failure below, as all cases share the same checks.
    SCOPED_TRACE(c.name);
    const auto bytes = c.bytes();
    const Outcome outcome = ReadProbed(bytes, c.rootClass);
    EXPECT_FALSE(outcome.ok);
    // Looks for the expected text anywhere in the message, so a case may leave out the offset or
    // the object's name.
    EXPECT_NE(outcome.error.find(c.error), std::string::npos) << outcome.error;
    EXPECT_LT(outcome.allocated, BoundFor(bytes.size())) << bytes.size() << " bytes";
  }
}

TEST(NrbfHostileInput, TruncatedAtEveryOffset) {
  for (const auto& valid : {Golden(), Rich()}) {
    // Without this check a stream that never read at all would pass each cut below.
    ASSERT_TRUE(NrbfReader::Read(valid)) << "the untruncated stream reads";
    std::size_t most = 0;
    // Runs from the empty stream to one byte short of the whole; that last cut loses just the end
    // record and still has to fail.
    for (std::size_t size = 0; size < valid.size(); ++size) {
      const std::vector<std::uint8_t> cut(valid.begin(), valid.begin() + size);
      const Outcome outcome = ReadProbed(cut);
      ASSERT_FALSE(outcome.ok) << "cut at " << size;
      ASSERT_FALSE(outcome.error.empty()) << "cut at " << size;
      // The flat bound is enough for streams this short; the limit per byte is not needed.
      EXPECT_LT(outcome.allocated, kSmallBound) << "cut at " << size;
      most = std::max(most, outcome.allocated);
    }
    // A probe that counted nothing would pass the bound above every time, so at least one cut must
    // have allocated.
    EXPECT_GT(most, 0u) << "the probe counts";
  }
}

// Bytes after the end record are ignored with one warning, as the class
// library's reader ignores them; they earn the graph no extra memory.
TEST(NrbfHostileInput, StrayBytesAfterTheEndAreIgnored) {
  // The last tail is far longer than the golden stream, so memory granted by total input size
  // would show a difference.
  const std::vector<std::vector<std::uint8_t>> tails = {{0}, {0x0B}, std::vector<std::uint8_t>(5000, 0xAB)};
  for (const auto& valid : {Golden(), Rich()}) {
    const auto clean = NrbfReader::Read(valid);
    ASSERT_TRUE(clean) << clean.Error();
    for (const auto& tail : tails) {
      SCOPED_TRACE(tail.size());
      auto bytes = valid;
      bytes.insert(bytes.end(), tail.begin(), tail.end());
      // Made anew for each tail and before the read, so the count of one warning belongs to that
      // read alone.
      test::LogCapture log;
      const auto read = NrbfReader::Read(bytes);
      ASSERT_TRUE(read) << read.Error();
      // Writes both graphs out and compares the bytes, which covers each value the writer puts in
      // the stream.
      EXPECT_EQ(NrbfWriter().Write(*read.Value()).Value(), NrbfWriter().Write(*clean.Value()).Value());
      EXPECT_EQ(log.Count(LogType::Warning), 1);
      // The warning gives the number of stray bytes and the offset where they begin, which is the
      // length of the valid stream.
      EXPECT_EQ(log.CountContaining(std::to_string(tail.size()) + " bytes after the end of the stream at offset " +
                                    std::to_string(valid.size())),
                1);
    }
  }
  for (const Case& c : HostileCases()) {
    // Picks the case by its name, so this text and the one in the table have to stay the same.
    if (std::string_view(c.name) != "wide metadata reused by many tiny records") continue;
    auto bytes = c.bytes();
    // Pads the stream with zeros to 64 times its length. If the padding counted towards the size
    // limit, the graph would be allowed 64 times as much; the same error shows that it does not.
    bytes.resize(bytes.size() * 64, 0);
    const Outcome outcome = ReadProbed(bytes);
    EXPECT_FALSE(outcome.ok);
    EXPECT_NE(outcome.error.find(c.error), std::string::npos) << outcome.error;
  }
}
